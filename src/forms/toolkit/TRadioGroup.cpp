// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/TRadioGroup.h"

#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace forms {

TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(parent), buttons_(new QButtonGroup(this)), layout_(new QVBoxLayout(this))
{
    layout_->setContentsMargins(8, 2, 8, 2);
    layout_->setSpacing(0);
    connect(buttons_, &QButtonGroup::idToggled, this, &TRadioGroup::updateTabStops);
    connect(buttons_, &QButtonGroup::idClicked, this, &TRadioGroup::itemChosen);
}

QStringList TRadioGroup::items() const
{
    QStringList texts;
    for (QAbstractButton* button : buttons_->buttons())
        texts << button->text();
    return texts;
}

void TRadioGroup::setItems(const QStringList& items)
{
    clearItems();
    for (const QString& text : items)
        addItem(text);
}

void TRadioGroup::addItem(const QString& text)
{
    auto* button = new QRadioButton(text, this);
    button->installEventFilter(this);
    placeInTabOrder(button);
    buttons_->addButton(button, count());
    layout_->addWidget(button);
    uncheckAll();
}

void TRadioGroup::placeInTabOrder(QRadioButton* button)
{
    // Qt puts a new child at the end of its window's tab order; the choices belong where the
    // group stands. setTabOrder passes over a widget that takes no focus, as the group does, so
    // the group takes tab focus for the moment of the move.
    QWidget* previous = count() > 0 ? static_cast<QWidget*>(buttons_->button(count() - 1)) : this;
    const Qt::FocusPolicy groupPolicy = focusPolicy();
    setFocusPolicy(Qt::TabFocus);
    button->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(previous, button);
    setFocusPolicy(groupPolicy);
}

void TRadioGroup::updateTabStops()
{
    // With none selected, the first choice that can be chosen is the stop, as in a desktop's
    // radio group: otherwise the keyboard could never reach the group.
    QAbstractButton* stop = nullptr;
    for (QAbstractButton* button : buttons_->buttons())
        if (button->isChecked())
            stop = button;
    if (!stop)
        for (QAbstractButton* button : buttons_->buttons())
            if (button->isEnabled()) {
                stop = button;
                break;
            }
    for (QAbstractButton* button : buttons_->buttons())
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TRadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        updateTabStops();
    } else if (event->type() == QEvent::KeyPress && itemIndex() < 0) {
        // Qt's arrow keys move the selection only from a selected choice; with none selected
        // they would move the focus alone. Selecting the focused one first makes an arrow
        // select as it moves.
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (auto* button = qobject_cast<QAbstractButton*>(watched);
                button && button->hasFocus())
                button->click();
            break;
        default:
            break;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void TRadioGroup::clearItems()
{
    for (QAbstractButton* button : buttons_->buttons()) {
        buttons_->removeButton(button);
        delete button;
    }
}

int TRadioGroup::count() const
{
    return int(buttons_->buttons().size());
}

QString TRadioGroup::itemText(int index) const
{
    const QAbstractButton* button = buttons_->button(index);
    return button ? button->text() : QString();
}

QAbstractButton* TRadioGroup::itemButton(int index) const
{
    return buttons_->button(index);
}

int TRadioGroup::itemIndex() const
{
    return buttons_->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    index = std::clamp(index, -1, count() - 1);
    if (index < 0)
        uncheckAll();
    else
        buttons_->button(index)->setChecked(true);
}

void TRadioGroup::uncheckAll()
{
    // An exclusive group refuses to uncheck its last checked button.
    buttons_->setExclusive(false);
    for (QAbstractButton* button : buttons_->buttons())
        button->setChecked(false);
    buttons_->setExclusive(true);
    updateTabStops();
}

} // namespace forms
