// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ContextMenu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace testsupport {

bool withContextMenu(QWidget* widget, const std::function<void(QMenu*)>& use)
{
    bool opened = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        opened = true;
        use(menu);
        menu->close();
    });
    poll.start(10);
    QTimer::singleShot(5000, &poll, &QTimer::stop);
    const QPoint at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    return opened;
}

QStringList openContextMenu(QWidget* widget, bool triggerFirst)
{
    QStringList entries;
    withContextMenu(widget, [&](QMenu* menu) {
        // What the menu shows: an entry hidden for this row is not one.
        for (QAction* action : menu->actions())
            if (action->isVisible())
                entries << action->text();
        if (triggerFirst && !menu->actions().isEmpty())
            menu->actions().first()->trigger();
    });
    return entries;
}

bool triggerMenuEntry(QWidget* widget, const QString& text)
{
    for (QAction* action : widget->actions())
        if (action->text() == text) {
            action->trigger();
            return true;
        }
    return false;
}

} // namespace testsupport
