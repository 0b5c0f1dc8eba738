// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace core {
struct AppliedCommandLine;
}

// A start refused for its argument has said why on standard error; started from a menu or a
// file manager nobody sees that, so the reason is shown in the error box as well, where there
// is a display to show it on. Returns the status to exit with.
int refuseStart(char* program, const core::AppliedCommandLine& refused);
