// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

#include <vector>

class QRect;
class QSize;

namespace forms {

// Where the frame of a new failure window of frame size size goes, all rectangles being frames
// on one screen whose free area is available, while the failure windows openFrames are open.
// Where the screen has room, the new one covers neither the main window nor any of them, and
// lies beside the main window: to its right, else its left, else below, else above, as near to
// it as it can. Where it has none, it hides as little of any one window as it can, as a share
// of that window (a step off one of them at the most). Kept inside available wherever it fits.
QPoint failureWindowPlace(const QRect& mainFrame, const QRect& available, const QSize& size,
                          const std::vector<QRect>& openFrames, int step);

} // namespace forms
