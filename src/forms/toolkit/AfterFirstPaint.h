// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace forms {

// Runs then once window's first paint has been handed to the window system (from the event
// loop, after that paint), so that work which does not show anything waits for no first frame.
// A window that is never painted (minimised, on no screen) runs it after about a second instead.
void afterFirstPaint(QWidget* window, std::function<void()> then);

} // namespace forms
