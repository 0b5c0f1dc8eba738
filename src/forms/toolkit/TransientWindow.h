// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace forms {

// The window a secondary window is opened from: the modal window in front, or else the active
// window, or else the one plain window shown (the main window); none when there is no such
// window (at start-up, before the main window is shown).
QWidget* openingWindow(const QWidget* opened);

// Ties window to the window it is opened from, before it is shown: the window manager keeps it
// above its opener, minimises the two together and gives it no taskbar entry of its own.
void makeTransientForOpener(QWidget* window);

} // namespace forms
