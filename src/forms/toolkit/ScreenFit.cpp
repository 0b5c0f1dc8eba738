// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/ScreenFit.h"

#include <QRect>
#include <QScreen>
#include <QSize>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace forms {

// Places window rectangles within the free areas of screens. fittedInto does the moving both for
// keptFrameOnScreen, which settles a size first, and for keepOnScreen, which applies the result to
// a real window.
QRect fittedInto(const QRect& rect, const QRect& available)
{
    QRect fitted = rect;
    // Right and bottom first, then left and top, so a window too large keeps its title bar and
    // left edge reachable.
    fitted.moveRight(std::min(fitted.right(), available.right()));
    fitted.moveBottom(std::min(fitted.bottom(), available.bottom()));
    // A rect 1200 wide at 0 on a screen spanning 0 to 999 has its left at -200 by now; this brings
    // it back to 0.
    fitted.moveLeft(std::max(fitted.left(), available.left()));
    fitted.moveTop(std::max(fitted.top(), available.top()));
    return fitted;
}

QRect keptFrameOnScreen(const QRect& frame, const QSize& smallest, const QRect& available)
{
    // The smallest size is applied last, so it wins over the screen: width 1500, screen 1000 and
    // smallest 1100 give 1100.
    const QSize size(std::max(std::min(frame.width(), available.width()), smallest.width()),
                     std::max(std::min(frame.height(), available.height()), smallest.height()));
    return fittedInto(QRect(frame.topLeft(), size), available);
}

long long area(const QRect& rect)
{
    // Widened before multiplying, so the product cannot overflow int.
    return rect.isEmpty() ? 0 : static_cast<long long>(rect.width()) * rect.height();
}

int titleBarHeight(const QWidget* window, int frameTop)
{
    return frameTop > 0 ? frameTop : window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

QRect screenHolding(const QRect& frame, const std::vector<QRect>& availables, int stored)
{
    if (availables.empty())
        return frame;
    const QRect* best = nullptr;
    long long bestArea = 0;
    for (const QRect& available : availables) {
        const long long held = area(available.intersected(frame));
        // Strictly greater: equal shares keep the earlier screen, and no overlap at all leaves
        // best null.
        if (held > bestArea) {
            best = &available;
            bestArea = held;
        }
    }
    if (best)
        return *best;
    return stored >= 0 && std::size_t(stored) < availables.size() ? availables[std::size_t(stored)]
                                                                  : availables.front();
}

QRect steppedAside(const QRect& frame, const QRect& available, int step)
{
    // Down or right is tried first. With a step of 30 on 0 to 999, 300 to 899 gives 30, 380 to 979
    // gives -30, and 10 to 989 gives 0.
    const auto offset = [step](int low, int high, int first, int last) {
        if (high + step <= last)
            return step;
        if (low - step >= first)
            return -step;
        return 0;
    };
    return frame.translated(
        offset(frame.left(), frame.right(), available.left(), available.right()),
        offset(frame.top(), frame.bottom(), available.top(), available.bottom()));
}

void keepOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect placed(window->pos(), window->size());
    const QRect fitted = fittedInto(placed, screen->availableGeometry());
    // fittedInto never resizes, so moving the top-left corner is enough.
    if (fitted != placed)
        window->move(fitted.topLeft());
}

} // namespace forms
