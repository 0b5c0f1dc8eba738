// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/KeptContextMenu.h"

#include <QAbstractScrollArea>
#include <QActionEvent>

namespace forms {

KeptContextMenu* KeptContextMenu::of(QWidget* widget)
{
    if (auto* menu = widget->findChild<KeptContextMenu*>(QString(), Qt::FindDirectChildrenOnly))
        return menu;
    return new KeptContextMenu(widget);
}

KeptContextMenu::KeptContextMenu(QWidget* widget) : QMenu(widget), widget_(widget)
{
    setObjectName(QStringLiteral("contextMenu"));
    addActions(widget->actions());
    widget->installEventFilter(this);
    // Qt emits the request after the widget's event filters have seen the event, so a part that
    // writes an entry's text as the menu opens still does so first.
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this, &KeptContextMenu::open);
}

void KeptContextMenu::open(QPoint at)
{
    // A scroll area's request comes in its viewport's coordinates.
    const auto* scrolled = qobject_cast<QAbstractScrollArea*>(widget_);
    const QWidget* origin = scrolled ? scrolled->viewport() : widget_;
    exec(origin->mapToGlobal(at));
}

bool KeptContextMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget_) {
        if (event->type() == QEvent::ActionAdded) {
            const auto* added = static_cast<QActionEvent*>(event);
            insertAction(actions().contains(added->before()) ? added->before() : nullptr,
                         added->action());
        } else if (event->type() == QEvent::ActionRemoved) {
            removeAction(static_cast<QActionEvent*>(event)->action());
        }
    }
    return QMenu::eventFilter(watched, event);
}

} // namespace forms
