// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run/FailureWindowPlace.h"

#include "forms/toolkit/ScreenFit.h"

#include <QRect>
#include <QSize>

namespace forms {
namespace {

QRect firstPlace(const QRect& mainFrame, const QRect& available, const QSize& size)
{
    const QRect right(QPoint(mainFrame.right() + 1, mainFrame.top()), size);
    if (right.right() <= available.right())
        return right;
    const QRect left(QPoint(mainFrame.left() - size.width(), mainFrame.top()), size);
    if (left.left() >= available.left())
        return left;
    const QRect below(QPoint(mainFrame.left(), mainFrame.bottom() + 1), size);
    if (below.bottom() <= available.bottom())
        return below;
    const QRect above(QPoint(mainFrame.left(), mainFrame.top() - size.height()), size);
    if (above.top() >= available.top())
        return above;
    // It has to cover some of the main window: at the screen's edge it covers the least.
    const int roomRight = available.right() - mainFrame.right();
    const int roomLeft = mainFrame.left() - available.left();
    const int x = roomRight >= roomLeft ? available.right() + 1 - size.width() : available.left();
    return QRect(QPoint(x, mainFrame.top()), size);
}

} // namespace

QPoint failureWindowPlace(const QRect& mainFrame, const QRect& available, const QSize& size,
                          const std::vector<QRect>& openFrames, int step)
{
    // Fitted first: the main window may stand partly off the screen.
    const QRect first = fittedInto(firstPlace(mainFrame, available, size), available);
    if (openFrames.empty())
        return first.topLeft();
    QRect next(openFrames.back().topLeft() + QPoint(step, step), size);
    if (next.bottom() > available.bottom())
        next.moveTop(first.top());
    if (next.right() > available.right())
        next.moveLeft(first.left());
    return fittedInto(next, available).topLeft();
}

} // namespace forms
