// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QObject;

namespace forms {

// From now on a connection to the X session manager that breaks (the session manager gone
// without a word) no longer ends the program at once, as libICE's own handler does with
// "ICE default IO error handler doing an exit()": handler runs in the event loop instead, for
// as long as context lives, and is to end the program. Does nothing where the program is built
// without session management (Windows).
void onSessionManagerLoss(QObject* context, std::function<void()> handler);

} // namespace forms
