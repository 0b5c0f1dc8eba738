// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/OptionsHeading.h"

#include "app/mainwindow/GameOptionsShown.h"
#include "forms/known/KnownCartridgeText.h"
#include "forms/toolkit/TFileListBox.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

OptionsHeading::OptionsHeading(QLabel* heading, QPushButton* button, forms::TFileListBox* list,
                               GameOptionsShown* games)
    : QObject(heading), heading_(heading), button_(button), list_(list), games_(games)
{
    heading_->setTextFormat(Qt::PlainText);
    connect(games_, &GameOptionsShown::shownGameChanged, this, [this] { showHeading(); });
    connect(games_, &GameOptionsShown::storeChanged, this, [this] { showHeading(); });
    connect(list_, &forms::TFileListBox::knownCartridgesChanged, this, [this] { showHeading(); });
    for (QAction* entry : {games_->keepAction(), games_->forgetAction()})
        connect(entry, &QAction::changed, this, [this] { showButton(); });
    connect(button_, &QPushButton::clicked, this, [this] {
        for (QAction* entry : {games_->keepAction(), games_->forgetAction()})
            if (entry->isEnabled())
                return entry->trigger();
    });
    showHeading();
    showButton();
}

void OptionsHeading::showHeading()
{
    const std::string& game = games_->shownGame();
    if (game.empty()) {
        heading_->setText(tr("Options for this folder"));
        return;
    }
    const QString name = forms::gameName(list_->knownCartridges(), game);
    heading_->setText(tr("Options for %1").arg(name));
}

void OptionsHeading::showButton()
{
    QAction* entry = nullptr;
    for (QAction* candidate : {games_->keepAction(), games_->forgetAction()})
        if (candidate->isEnabled())
            entry = candidate;
    button_->setVisible(entry != nullptr);
    if (!entry)
        return;
    // The entry's text without its Alt-key mark, which the window's own captions may hold.
    const QString text = entry->iconText();
    button_->setText(text);
    button_->setAccessibleName(text);
    // Where one line does not fit the column, two.
    const int room = button_->width() - 12;
    if (button_->fontMetrics().horizontalAdvance(text) > room) {
        const qsizetype middle = text.size() / 2;
        qsizetype split = text.lastIndexOf(QLatin1Char(' '), middle);
        const qsizetype after = text.indexOf(QLatin1Char(' '), middle);
        if (split < 0 || (after >= 0 && after - middle < middle - split))
            split = after;
        if (split > 0)
            button_->setText(text.left(split) + QLatin1Char('\n') + text.mid(split + 1));
    }
}
