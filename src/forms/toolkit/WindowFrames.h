// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

namespace forms {

// A resizable frame with close and minimise boxes and no maximise box.
inline constexpr Qt::WindowFlags kResizableWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// The same frame for a window opened from another one: a dialog, which the window manager keeps
// with its opener.
inline constexpr Qt::WindowFlags kResizableDialogFlags =
    (kResizableWindowFlags & ~Qt::WindowType_Mask) | Qt::Dialog;

} // namespace forms
