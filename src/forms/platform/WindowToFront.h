// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace forms {

// Shows window (restored when minimised), raises it and makes it the active window, as a
// request from another start of the program asks.
void bringToFront(QWidget* window);

} // namespace forms
