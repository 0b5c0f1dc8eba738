// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace core {

// True when a window cannot be opened for want of a display, told from the environment alone
// (each argument is the variable's value, or null when it is not set): Qt's default platform
// with neither DISPLAY nor WAYLAND_DISPLAY, or the X11 platform ("xcb") without DISPLAY. Another
// platform chosen in QT_QPA_PLATFORM (offscreen, vnc, ...) needs neither.
bool lacksDisplay(const char* qpaPlatform, const char* display, const char* waylandDisplay);

} // namespace core
