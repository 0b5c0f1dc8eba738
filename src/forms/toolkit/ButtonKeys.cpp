// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/ButtonKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QShortcutEvent>

namespace forms {
namespace {

// The one enabled, visible button of window that the key presses; none when there is none or
// more than one (Qt then moves the focus between them, as it always has).
QAbstractButton* soleButtonFor(const QKeySequence& key, const QWidget* window)
{
    QAbstractButton* found = nullptr;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->shortcut() != key || !button->isVisible() || !button->isEnabled())
            continue;
        if (found)
            return nullptr;
        found = button;
    }
    return found;
}

// What the button's own accelerator does, without the animation: a check box or choice takes
// the focus, then the button is clicked.
void press(QAbstractButton* button)
{
    if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
        button->setFocus(Qt::ShortcutFocusReason);
    button->click();
}

class ButtonKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            return returnPressed(watched, static_cast<QKeyEvent*>(event)) ||
                   menuKeyPressed(watched, static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::Shortcut)
            return acceleratorPressed(watched, static_cast<QShortcutEvent*>(event));
        return false;
    }

private:
    static bool returnPressed(QObject* watched, const QKeyEvent* event)
    {
        auto* button = qobject_cast<QPushButton*>(watched);
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if (!button || modifiers != Qt::NoModifier ||
            (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter))
            return false;
        button->click();
        return true;
    }

    static bool menuKeyPressed(QObject* watched, const QKeyEvent* event)
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || event->key() != Qt::Key_F10 ||
            (event->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier)
            return false;
        // An open menu takes the keys itself.
        if (QApplication::activePopupWidget() || !widget->isEnabled())
            return false;
        // Where Qt puts the Menu key's menu: at the current item or the text cursor.
        const QPoint at = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at),
                                  event->modifiers());
        QApplication::sendEvent(widget, &request);
        return true;
    }

    static bool acceleratorPressed(QObject* watched, const QShortcutEvent* event)
    {
        // Only the accelerators of buttons and labels; a label has one only with a buddy.
        auto* owner = qobject_cast<QWidget*>(watched);
        if (!qobject_cast<QAbstractButton*>(owner) && !qobject_cast<QLabel*>(owner))
            return false;
        QAbstractButton* button = soleButtonFor(event->key(), owner->window());
        if (!button)
            return false;
        press(button);
        return true;
    }
};

} // namespace

void installButtonKeys()
{
    static QPointer<ButtonKeys> installed;
    if (installed)
        return;
    installed = new ButtonKeys(qApp);
    qApp->installEventFilter(installed);
}

} // namespace forms
