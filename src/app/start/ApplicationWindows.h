// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Creates the program's four windows in their fixed order, each built completely (the main
// window's creation handler included) before the next; all start hidden. The main window's
// recent folders are read from the per-user file.
void createApplicationWindows();

// The main window alone, as start-up makes it: the first paint waits for nothing it does not
// show. The other three follow in their order with createOtherWindows(). recentFolders: the
// remembered ROM folders as read at start.
void createMainWindow(std::vector<std::string> recentFolders);

// Creates the About box, the Languages window and the language creator, unless they exist; the
// handlers that open them call it first.
void createOtherWindows();

// Shows the main window, as start-up does once the windows exist.
void showMainWindow();

// Destroys them again, without running any close handler.
void destroyApplicationWindows();
