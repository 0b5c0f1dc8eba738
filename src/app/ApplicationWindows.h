// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Creates the program's four windows in their fixed order, each built completely (the main
// window's creation handler included) before the next; all start hidden.
void createApplicationWindows();

// Shows the main window, as start-up does once the windows exist.
void showMainWindow();

// Destroys them again, without running any close handler.
void destroyApplicationWindows();
