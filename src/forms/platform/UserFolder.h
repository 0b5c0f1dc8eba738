// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace forms {

// The program's per-user folder, as the system names it: $XDG_CONFIG_HOME/quorvelin5200
// (~/.config/quorvelin5200) on Linux, %LOCALAPPDATA%\quorvelin5200 on Windows (the variable, else
// the system's folder). Empty when the system gives no such place. Nothing is made here.
std::string userFolder();

} // namespace forms
