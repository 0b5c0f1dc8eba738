// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/platform/WindowToFront.h"

#include <QWidget>

namespace forms {

void bringToFront(QWidget* window)
{
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace forms
