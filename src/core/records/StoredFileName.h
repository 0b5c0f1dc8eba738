// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace core {

// File names as records store them (the settings file's LanguageFile). On Windows they are in
// the system's ANSI code page, as the earlier program wrote them, so that a settings file it
// left on the same machine keeps naming its language; elsewhere they are the file system's own
// bytes. Names in the program are UTF-8 on Windows.

// Nothing when the code page cannot hold the name exactly: a stored name must never name
// another file (no '?' and no best-fit letter in place of one it lacks).
std::optional<std::string> fileNameForRecord(const std::string& name);

std::string fileNameFromRecord(const std::string& stored);

} // namespace core
