// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/ScreenFit.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace forms {

QRect fittedInto(const QRect& rect, const QRect& available)
{
    QRect fitted = rect;
    // Right and bottom first, then left and top, so a window too large keeps its title bar and
    // left edge reachable.
    fitted.moveRight(std::min(fitted.right(), available.right()));
    fitted.moveBottom(std::min(fitted.bottom(), available.bottom()));
    fitted.moveLeft(std::max(fitted.left(), available.left()));
    fitted.moveTop(std::max(fitted.top(), available.top()));
    return fitted;
}

void keepOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect placed(window->pos(), window->size());
    const QRect fitted = fittedInto(placed, screen->availableGeometry());
    if (fitted != placed)
        window->move(fitted.topLeft());
}

} // namespace forms
