// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class QRect;
class QSize;
class QWidget;

namespace forms {

// The pixels rect covers; 0 for an empty one.
long long area(const QRect& rect);

// The height of a window's title bar: frameTop, the frame's top margin where the window manager
// gave one, else the style's.
int titleBarHeight(const QWidget* window, int frameTop);

// rect moved just enough to lie wholly within available (its top-left kept inside when it is
// the larger of the two); unchanged when it already does.
QRect fittedInto(const QRect& rect, const QRect& available);

// A window's kept frame on the screen whose free area is available: its size kept where the
// screen holds it, else made as small as the screen, and never smaller than smallest (the
// window's own smallest size); then moved just enough to lie wholly on it (its top-left on it
// when it is still the larger).
QRect keptFrameOnScreen(const QRect& frame, const QSize& smallest, const QRect& available);

// Of the screens' free areas, the one that holds most of frame; where none holds any of it, the
// one numbered stored, else the first. None are given: frame itself.
QRect screenHolding(const QRect& frame, const std::vector<QRect>& availables, int stored);

// frame moved by step down and right, or up and left along an axis where the screen's free area
// available has no room that way, so that it leaves a title bar's height of another window at
// frame in view; not moved along an axis where neither way has room.
QRect steppedAside(const QRect& frame, const QRect& available, int step);

// Moves a top-level window placed where its layout says onto its screen's available area when
// part of it would be off; where it fits, its position stands. Called before the window is
// shown, when its frame is not known yet: the window's own area is fitted, and the frame is
// left to the window manager.
void keepOnScreen(QWidget* window);

} // namespace forms
