// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QObject;

namespace forms {

// Calls then from the event loop once no modal window is open: soon when none is, else when the
// last one has closed (one that opens as another closes is waited for too). Nothing is called
// once context is gone.
void afterModalWindows(QObject* context, std::function<void()> then);

} // namespace forms
