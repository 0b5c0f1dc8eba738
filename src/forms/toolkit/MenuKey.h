// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace forms {

// Makes Shift+F10 open the focused widget's context menu in every window of the program, as the
// Menu key does (keyboards without one, and the desktops' own convention). The widget gets the
// same keyboard context-menu request, at the same place, so whatever builds its menu answers.
// Call once, after the application object exists.
void installMenuKey();

} // namespace forms
