// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/mainwindow/UserStoreFailure.h"
#include "core/user/WindowPlace.h"

#include <string>

class QWidget;

// The main window's size and place as the player left them, kept per user: restored before the
// window is first shown, on a screen that still exists and never smaller than its stored layout
// (the window's smallest size, see GrowingLayout.h), and remembered when it closes.
class KeptWindowPlace
{
public:
    KeptWindowPlace(QWidget* window, const std::string& userFolder);

    // Before the window is shown; where nothing was kept, the window stays where it is.
    void restore();
    // At the close and at the session's end, while the window is still up; a save that fails is
    // told through stores as tell says.
    void remember(UserStoreFailure& stores, UserStoreFailure::Tell tell);

private:
    QWidget* window_;
    core::WindowPlace place_;
};
