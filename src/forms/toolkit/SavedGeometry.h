// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <optional>

class QByteArray;

namespace forms {

// What QWidget::saveGeometry() keeps of a window, read back without Qt's restoreGeometry(),
// which gives up when the screen's width changed by more than a quarter.
struct SavedGeometry
{
    QRect frame;    // with the window manager's frame
    QRect normal;   // the window's own area when neither maximised nor full screen
    QRect geometry; // the window's own area
    int screen = 0;
    bool maximized = false;
    bool fullScreen = false;
};

// The fields of bytes saved by Qt 5.12 or later (its format 3); none for any other bytes.
std::optional<SavedGeometry> readSavedGeometry(const QByteArray& bytes);

} // namespace forms
