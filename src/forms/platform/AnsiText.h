// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

namespace forms {

// Texts stored in records are Windows-1252 bytes; on screen they are Unicode.
QString fromAnsi(const std::string& bytes);
// A character the code page lacks becomes '?'.
std::string toAnsi(const QString& text);

} // namespace forms
