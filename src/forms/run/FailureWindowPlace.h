// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

#include <vector>

class QRect;
class QSize;

namespace forms {

// Where the frame of a new failure window of frame size size goes, all rectangles being frames
// on one screen whose free area is available. The first one goes beside the main window where
// the screen has room for it: to its right, else its left, else below, else above; with no room
// beside, at the screen's edge on the roomier side, over part of the main window. While others
// are open (openFrames, oldest first), the new one is a step down and right of the last of them,
// starting again from the first place along the edge it would cross. Kept inside available
// wherever it fits there.
QPoint failureWindowPlace(const QRect& mainFrame, const QRect& available, const QSize& size,
                          const std::vector<QRect>& openFrames, int step);

} // namespace forms
