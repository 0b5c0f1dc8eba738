// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

namespace core {
struct AppliedCommandLine;
}

// What the box says of a refused start, in the user's language: the path by its own name.
QString startRefusalText(const core::AppliedCommandLine& refused);

// A start refused for its argument has said why on standard error; started from a menu or a
// file manager nobody sees that, so the reason is shown in the error box as well, where there
// is a display to show it on, unless it is known to have been seen (on Windows: in the console
// the program was started from, or in a file it was sent to). Returns the status to exit with.
int refuseStart(char* program, const core::AppliedCommandLine& refused, bool seen);

// The help or the version, asked for where no console shows it (a shortcut's command line on
// Windows), in a box, as Windows programs answer there. Returns the status to exit with.
int showStartAnswer(char* program, const std::string& text);
