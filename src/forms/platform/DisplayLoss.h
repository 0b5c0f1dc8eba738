// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace forms {

// From now on, when the connection to the display breaks (the X server or the compositor gone,
// an ssh -X link dropped), save runs once, on the GUI thread, before Qt ends the program. Qt
// gives no signal for it: its platform plugin says so in a warning and then ends the process
// with exit(1) from inside the event loop, so the warning is the last moment at which the
// windows are still whole. Every message passes on to the handler installed before.
void onDisplayLoss(std::function<void()> save);

} // namespace forms
