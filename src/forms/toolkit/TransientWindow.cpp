// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/TransientWindow.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace forms {

QWidget* openingWindow(const QWidget* opened)
{
    for (QWidget* candidate : {QApplication::activeModalWidget(), QApplication::activeWindow()}) {
        if (candidate && candidate->window() != opened && candidate->isVisible())
            return candidate->window();
    }
    // Nothing active (the program is in the background, or the window that had the focus has
    // just closed): the program's one plain window, its main window, is the opener.
    QWidget* main = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A plain window that leaves the program running when it closes (a failure window) is
        // not the main window.
        if (window == opened || !window->isVisible() || window->windowType() != Qt::Window ||
            !window->testAttribute(Qt::WA_QuitOnClose))
            continue;
        if (main)
            return nullptr;
        main = window;
    }
    return main;
}

void makeTransientForOpener(QWidget* window)
{
    QWidget* opener = openingWindow(window);
    if (!opener)
        return;
    // The native window must exist to carry the tie; it is read when the window is shown.
    window->winId();
    opener->winId();
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(opener->windowHandle());
}

} // namespace forms
