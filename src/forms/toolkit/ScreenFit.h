// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QRect;
class QWidget;

namespace forms {

// rect moved just enough to lie wholly within available (its top-left kept inside when it is
// the larger of the two); unchanged when it already does.
QRect fittedInto(const QRect& rect, const QRect& available);

// Moves a top-level window placed where its layout says onto its screen's available area when
// part of it would be off; where it fits, its position stands. Called before the window is
// shown, when its frame is not known yet: the window's own area is fitted, and the frame is
// left to the window manager.
void keepOnScreen(QWidget* window);

} // namespace forms
