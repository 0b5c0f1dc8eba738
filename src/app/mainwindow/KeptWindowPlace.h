// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/mainwindow/UserStoreFailure.h"
#include "core/user/WindowPlace.h"

#include <QMargins>

#include <string>

class QWidget;

// The main window's size and place as the player left them, kept per user: restored before the
// window is first shown, its whole frame moved onto a screen that is there and made smaller
// only where that screen is (never smaller than its stored layout, the window's smallest size,
// see GrowingLayout.h, unless the screen is), and remembered when it closes.
class KeptWindowPlace
{
public:
    KeptWindowPlace(QWidget* window, const std::string& userFolder);

    // Before the window is shown; where nothing was kept, the window stays where it is.
    void restore();
    // Before the window is shown, after restore(): times a title bar's height down and right
    // (up or left where the screen has no room that way), for a window beside times other
    // launchers' ones, which opened at the same kept place.
    void stepAside(int times);
    // At the close and at the session's end, while the window is still up; a save that fails is
    // told through stores as tell says.
    void remember(UserStoreFailure& stores, UserStoreFailure::Tell tell);

private:
    QWidget* window_;
    core::WindowPlace place_;
    QMargins margins_;           // the window manager's frame, as last saved
    bool placedOwnArea_ = false; // placed by its own area, not by its frame's top-left
};
