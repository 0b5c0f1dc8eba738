// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/KeptWindowPlace.h"

#include "forms/toolkit/SavedGeometry.h"
#include "forms/toolkit/ScreenFit.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

std::vector<QRect> screensAvailable()
{
    std::vector<QRect> availables;
    for (const QScreen* screen : QGuiApplication::screens())
        availables.push_back(screen->availableGeometry());
    return availables;
}

// The frame around a window's own area, as saved; never inside out.
QMargins frameMargins(const forms::SavedGeometry& saved)
{
    return QMargins(std::max(0, saved.geometry.left() - saved.frame.left()),
                    std::max(0, saved.geometry.top() - saved.frame.top()),
                    std::max(0, saved.frame.right() - saved.geometry.right()),
                    std::max(0, saved.frame.bottom() - saved.geometry.bottom()));
}

} // namespace

KeptWindowPlace::KeptWindowPlace(QWidget* window, const std::string& userFolder)
    : window_(window), place_(userFolder)
{}

void KeptWindowPlace::restore()
{
    place_.load();
    const auto& bytes = place_.bytes();
    if (!bytes)
        return;
    const QByteArray saved = QByteArray::fromStdString(*bytes);
    const std::optional<forms::SavedGeometry> kept = forms::readSavedGeometry(saved);
    if (!kept || kept->fullScreen) {
        // Qt moves a place on a screen that has gone onto one that is there.
        window_->restoreGeometry(saved);
        return;
    }
    // Not restoreGeometry(), which gives up on a screen of another width and moves a window
    // onto a smaller screen sideways only: the whole frame is put on the screen that holds most
    // of it, made smaller only where that screen is.
    margins_ = frameMargins(*kept);
    const QRect frame = (kept->maximized ? kept->normal : kept->geometry).marginsAdded(margins_);
    const QRect available = forms::screenHolding(frame, screensAvailable(), kept->screen);
    const QSize smallest = window_->minimumSize().grownBy(margins_);
    window_->setGeometry(
        forms::keptFrameOnScreen(frame, smallest, available).marginsRemoved(margins_));
    placedOwnArea_ = true;
    if (kept->maximized)
        window_->setWindowState(window_->windowState() | Qt::WindowMaximized);
}

void KeptWindowPlace::stepAside(int times)
{
    const int titleBar = forms::titleBarHeight(window_, margins_.top());
    // Before the window is shown: placed by its own area where it was restored, else by its
    // frame's top-left (as move() places a window not yet shown), the frame's size a guess.
    const QRect frame = placedOwnArea_
                            ? window_->geometry().marginsAdded(margins_)
                            : QRect(window_->pos(), window_->size() + QSize(0, titleBar));
    const QRect available = forms::screenHolding(frame, screensAvailable(), 0);
    const QPoint step =
        forms::steppedAside(frame, available, times * titleBar).topLeft() - frame.topLeft();
    if (placedOwnArea_)
        window_->setGeometry(window_->geometry().translated(step));
    else
        window_->move(window_->pos() + step);
}

void KeptWindowPlace::remember(UserStoreFailure& stores, UserStoreFailure::Tell tell)
{
    place_.remember(window_->saveGeometry().toStdString());
    stores.save([this] { place_.save(); }, tell);
}
