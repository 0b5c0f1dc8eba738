// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace core {

// The local socket a running launcher listens on: one per user and display. With a per-user
// runtime folder (XDG_RUNTIME_DIR, private to the user) a full path in it; without one a bare
// name, which Qt puts in its shared default folder, so it carries the user id. display: X11's
// DISPLAY or Wayland's WAYLAND_DISPLAY as set, empty when neither is; characters other than
// letters, digits, '.', '-' and '_' become '_' ("localhost:10.0" -> "localhost_10.0").
std::string handOverSocketName(const std::string& runtimeDirectory, const std::string& userId,
                               const std::string& display);

} // namespace core
