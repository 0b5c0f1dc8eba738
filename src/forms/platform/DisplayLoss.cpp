// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/platform/DisplayLoss.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

#include <cstdio>

namespace forms {
namespace {

std::function<void()> saveNow;
QtMessageHandler passOn = nullptr;
bool saved = false; // or being saved: once only

// What Qt's platform plugins say just before they end the program: the X11 one from its event
// dispatch and from Xlib's I/O error handler, the Wayland one when the compositor is gone.
bool saysDisplayBroke(const QString& message)
{
    return message.startsWith(QLatin1String("The X11 connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection"));
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only the GUI thread may read the windows; a message the save itself causes passes on.
    if ((type == QtWarningMsg || type == QtFatalMsg) && !saved && saveNow &&
        saysDisplayBroke(message) && QCoreApplication::instance() &&
        QThread::currentThread() == QCoreApplication::instance()->thread()) {
        saved = true;
        saveNow();
    }
    if (passOn)
        passOn(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

void onDisplayLoss(std::function<void()> save)
{
    saveNow = std::move(save);
    passOn = qInstallMessageHandler(handleMessage);
}

} // namespace forms
