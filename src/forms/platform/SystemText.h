// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace forms {

// Texts that core hands to the system (file names, the emulator's arguments) in the form core
// takes them: UTF-8 on Windows, where core calls the wide (W) functions; elsewhere the file
// system's own bytes (QFile::encodeName), so that a name that is no UTF-8 still names its file.
std::string toSystemText(const QString& text);
QString fromSystemText(std::string_view bytes);

} // namespace forms
