// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/CommandLineShown.h"

#include "core/launch/EmulatorCommand.h"
#include "forms/platform/SystemText.h"
#include "forms/run/ProgramStarter.h"
#include "forms/toolkit/HandlerGuard.h"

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
    auto* copyAction = new QAction(tr("Copy command line"), playButton);
    connect(copyAction, &QAction::triggered, this, &CommandLineShown::copy);
    for (QWidget* widget : {playButton, romList}) {
        widget->setContextMenuPolicy(Qt::ActionsContextMenu);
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

bool CommandLineShown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == playButton_ && event->type() == QEvent::ToolTip) {
        forms::runHandler([&] {
            // A Play that would be refused says why instead, without a box.
            QString shown;
            try {
                shown = text();
            } catch (const std::runtime_error& refused) {
                shown = QString::fromUtf8(refused.what());
            }
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), shown, playButton_);
        });
        return true;
    }
    return QObject::eventFilter(watched, event);
}
