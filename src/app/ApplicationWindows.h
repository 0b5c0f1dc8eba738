// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Creates the program's four windows in their fixed order, each built completely (the main
// window's creation handler included) before the next; all start hidden. recentFolders: the
// remembered ROM folders as read at start.
void createApplicationWindows(std::vector<std::string> recentFolders);
// The same, reading the remembered folders from the per-user file.
void createApplicationWindows();

// Shows the main window, as start-up does once the windows exist.
void showMainWindow();

// Destroys them again, without running any close handler.
void destroyApplicationWindows();
