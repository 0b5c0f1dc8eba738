// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// From now on the end of the session closes the main window the way Close does, its settings
// saved, and ends the run, whatever modal window is open: SIGTERM, SIGHUP and SIGINT, a logout
// that the session manager announces, and a session manager that goes away. When the display
// goes away, the same save runs before Qt ends the program. No box is shown then; a number that
// Close would refuse keeps what the file held and is named on standard error, and a save that
// fails is told there too.
void closeMainWindowAtSessionEnd();
