// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace forms {

// Makes the keyboard press buttons as the classic toolkit did, in every window of the program:
// - Return or Enter on a focused push button presses it, as Space does; no button becomes a
//   default that Return in an edit would press;
// - Alt+letter presses its button, check box or choice at once on each press (Qt animates the
//   press for 100 ms and merges the presses that come meanwhile into one);
// - where a label shares its letter with one such control, the control wins, so a language
//   cannot take a button's letter away by giving it to a label as well;
// - Shift+F10 opens the focused widget's context menu, as the Menu key does (keyboards without
//   one, and the desktops' own convention): the widget gets the same keyboard context-menu
//   request, at the same place, so whatever builds its menu answers.
// Call once, after the application object exists.
void installButtonKeys();

} // namespace forms
