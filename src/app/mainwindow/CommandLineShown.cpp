// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/CommandLineShown.h"

#include "core/launch/EmulatorCommand.h"
#include "forms/platform/SystemText.h"
#include "forms/run/ProgramStarter.h"
#include "forms/toolkit/HandlerGuard.h"
#include "forms/toolkit/KeptContextMenu.h"
#include "forms/toolkit/PlainToolTip.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include <stdexcept>

CommandLineShown::CommandLineShown(QWidget* playButton, QWidget* romList,
                                   std::function<core::EmulatorCommand()> commandNow,
                                   std::function<std::optional<std::string>()> programNow)
    : QObject(playButton), playButton_(playButton), commandNow_(std::move(commandNow)),
      programNow_(std::move(programNow))
{
    // An entry of each menu's own: a screen reader knows an entry as an item of one menu.
    for (QWidget* widget : {playButton, romList}) {
        forms::KeptContextMenu::of(widget);
        auto* copyAction = new QAction(tr("Copy command line"), widget);
        connect(copyAction, &QAction::triggered, this, &CommandLineShown::copy);
        widget->addAction(copyAction);
    }
    playButton->installEventFilter(this);
}

QString CommandLineShown::text() const
{
    return forms::fromSystemText(forms::emulatorCommandLine(commandNow_(), programNow_()));
}

void CommandLineShown::copy()
{
    forms::runHandler([this] { QGuiApplication::clipboard()->setText(text()); });
}

QString CommandLineShown::textOrRefusal() const
{
    // A Play that would be refused says why instead, without a box.
    try {
        return text();
    } catch (const std::runtime_error& refused) {
        return QString::fromUtf8(refused.what());
    }
}

void CommandLineShown::describe()
{
    // Worked out as Play takes the focus, which is when a screen reader reads it out.
    QString shown;
    try {
        shown = textOrRefusal();
    } catch (const std::exception& failed) {
        // No box for a focus change: the first Play tells it.
        shown = QString::fromUtf8(failed.what());
    }
    playButton_->setAccessibleDescription(shown);
}

bool CommandLineShown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == playButton_ && event->type() == QEvent::ToolTip) {
        forms::runHandler([&] {
            const QString shown = textOrRefusal();
            playButton_->setAccessibleDescription(shown);
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                               forms::plainToolTip(shown), playButton_);
        });
        return true;
    }
    if (watched == playButton_ && event->type() == QEvent::FocusIn)
        describe();
    return QObject::eventFilter(watched, event);
}
