#pragma once

// Creates the program's four windows in their fixed order, each built completely (the main
// window's creation handler included) before the next; all start hidden.
void createApplicationWindows();

// Destroys them again, without running any close handler.
void destroyApplicationWindows();
