// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace core {

// The title of error and message boxes: the program file's name without its directory, cut at
// its first '.', every letter after the first lower-cased ("/opt/QUORVELIN5200.EXE" ->
// "Quorvelin5200").
std::string applicationTitle(const std::string& programPath);

} // namespace core
