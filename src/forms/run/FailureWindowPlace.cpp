// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run/FailureWindowPlace.h"

#include "forms/toolkit/ScreenFit.h"

#include <QRect>
#include <QSize>

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace forms {
namespace {

// What a candidate hides (the most of any one window, as a share of it, then the area in all),
// then how far it is from where a player looks for it: beside the main window on its right,
// else its left, below, above; the nearer to the main window and the more level with its top
// (or its left edge, below and above) the better.
struct Cost
{
    double worst = 0;
    long long hidden = 0;
    int side = 0;
    int away = 0;
    int along = 0;
    int y = 0;
    int x = 0;

    bool operator<(const Cost& other) const
    {
        return std::tie(worst, hidden, side, away, along, y, x) <
               std::tie(other.worst, other.hidden, other.side, other.away, other.along, other.y,
                        other.x);
    }
};

Cost costOf(const QRect& place, const QRect& mainFrame, const std::vector<QRect>& openFrames)
{
    Cost cost;
    const auto hide = [&](const QRect& frame) {
        const long long hidden = area(place.intersected(frame));
        cost.hidden += hidden;
        if (hidden > 0)
            cost.worst = std::max(cost.worst, double(hidden) / double(area(frame)));
    };
    hide(mainFrame);
    for (const QRect& open : openFrames)
        hide(open);
    cost.y = place.top();
    cost.x = place.left();
    if (place.left() > mainFrame.right()) {
        cost.side = 0;
        cost.away = place.left() - mainFrame.right() - 1;
        cost.along = std::abs(place.top() - mainFrame.top());
    } else if (place.right() < mainFrame.left()) {
        cost.side = 1;
        cost.away = mainFrame.left() - place.right() - 1;
        cost.along = std::abs(place.top() - mainFrame.top());
    } else if (place.top() > mainFrame.bottom()) {
        cost.side = 2;
        cost.away = place.top() - mainFrame.bottom() - 1;
        cost.along = std::abs(place.left() - mainFrame.left());
    } else if (place.bottom() < mainFrame.top()) {
        cost.side = 3;
        cost.away = mainFrame.top() - place.bottom() - 1;
        cost.along = std::abs(place.left() - mainFrame.left());
    } else {
        cost.side = 4; // over the main window
        cost.along = std::abs(place.top() - mainFrame.top());
    }
    return cost;
}

} // namespace

QPoint failureWindowPlace(const QRect& mainFrame, const QRect& available, const QSize& size,
                          const std::vector<QRect>& openFrames, int step)
{
    // The places worth trying: each edge of the screen, of the main window and of the windows
    // open, met by an edge of the new one. A free place, where there is one, is among them.
    std::vector<int> xs{mainFrame.right() + 1, mainFrame.left() - size.width(),
                        mainFrame.left(),      mainFrame.right() + 1 - size.width(),
                        available.left(),      available.right() + 1 - size.width()};
    std::vector<int> ys{mainFrame.top(),        mainFrame.top() - size.height(),
                        mainFrame.bottom() + 1, mainFrame.bottom() + 1 - size.height(),
                        available.top(),        available.bottom() + 1 - size.height()};
    std::vector<QPoint> places;
    for (const QRect& open : openFrames) {
        xs.insert(xs.end(), {open.right() + 1, open.left() - size.width(), open.left()});
        ys.insert(ys.end(), {open.bottom() + 1, open.top() - size.height(), open.top()});
        // Where nothing is free, a step off a window open leaves its title and edge in view.
        for (const int dx : {step, -step}) {
            for (const int dy : {step, -step})
                places.push_back(open.topLeft() + QPoint(dx, dy));
        }
    }
    for (const int x : xs) {
        for (const int y : ys)
            places.emplace_back(x, y);
    }

    QRect best;
    Cost bestCost;
    for (const QPoint& place : places) {
        // On the screen wherever it fits there.
        const QRect candidate = fittedInto(QRect(place, size), available);
        const Cost cost = costOf(candidate, mainFrame, openFrames);
        if (best.isNull() || cost < bestCost) {
            best = candidate;
            bestCost = cost;
        }
    }
    return best.topLeft();
}

} // namespace forms
