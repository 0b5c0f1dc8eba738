// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QObject;

namespace forms {

// From now on SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C) no longer end the
// program at once: handler runs in the event loop instead, with the signal's number, for as long
// as context lives. The signal handler only writes the number into a pipe that a QSocketNotifier
// reads, the pattern Qt's documentation gives for Unix signals. Does nothing on Windows.
void onTerminationSignals(QObject* context, std::function<void(int)> handler);

} // namespace forms
