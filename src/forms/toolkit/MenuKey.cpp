// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/MenuKey.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace forms {
namespace {

class MenuKey : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || key->key() != Qt::Key_F10 ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier)
            return false;
        // An open menu takes the keys itself.
        if (QApplication::activePopupWidget() || !widget->isEnabled())
            return false;
        // Where Qt puts the Menu key's menu: at the current item or the text cursor.
        const QPoint at = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at),
                                  key->modifiers());
        QApplication::sendEvent(widget, &request);
        return true;
    }
};

} // namespace

void installMenuKey()
{
    static QPointer<MenuKey> installed;
    if (installed)
        return;
    installed = new MenuKey(qApp);
    qApp->installEventFilter(installed);
}

} // namespace forms
