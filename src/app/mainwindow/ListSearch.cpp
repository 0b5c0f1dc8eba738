// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/ListSearch.h"

#include "forms/toolkit/TFileListBox.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

ListSearch::ListSearch(QWidget* window, QLineEdit* box, forms::TFileListBox* list)
    : QObject(window), box_(box), list_(list)
{
    auto* find = new QAction(window);
    find->setShortcut(QKeySequence::Find);
    find->setShortcutContext(Qt::WindowShortcut);
    connect(find, &QAction::triggered, this, &ListSearch::focusBox);
    window->addAction(find);
    connect(box_, &QLineEdit::textChanged, this, &ListSearch::filterBy);
    connect(list_, &forms::TFileListBox::typedPastStarts, this, &ListSearch::takeTyped);
    connect(list_, &forms::TFileListBox::filterCleared, this, [this] {
        const QSignalBlocker quiet(box_);
        box_->clear();
    });
    box_->installEventFilter(this);
}

void ListSearch::offerClearing()
{
    // Its icon would cost the first paint about 3 ms, and it shows only over a text: it is made
    // with the first text.
    if (box_->isClearButtonEnabled())
        return;
    box_->setClearButtonEnabled(true);
    // Read by a screen reader as a button of its own: it needs a name.
    for (QToolButton* button : box_->findChildren<QToolButton*>())
        button->setAccessibleName(tr("Clear search"));
}

void ListSearch::filterBy(const QString& text)
{
    if (!text.isEmpty())
        offerClearing();
    list_->setNoMatchText(tr("No game in this folder matches \u201c%1\u201d.").arg(text));
    list_->setFilter(text);
}

void ListSearch::takeTyped(const QString& typed)
{
    box_->setFocus(Qt::OtherFocusReason);
    box_->setText(typed);
}

void ListSearch::focusBox()
{
    box_->setFocus(Qt::ShortcutFocusReason);
    box_->selectAll();
}

void ListSearch::leaveFolder()
{
    box_->clear();
}

bool ListSearch::selectAMatch()
{
    if (list_->itemIndex() < 0 && list_->count() > 0)
        list_->setItemIndex(0);
    return list_->itemIndex() >= 0;
}

bool ListSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_ || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Escape:
        // An empty box lets Escape do what it did before there was one.
        if (box_->text().isEmpty())
            return false;
        box_->clear();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (selectAMatch())
            emit playRequested();
        return true;
    case Qt::Key_Down:
        selectAMatch();
        list_->setFocus(Qt::TabFocusReason);
        return true;
    default:
        return false;
    }
}
