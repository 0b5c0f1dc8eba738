// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/platform/WindowSystemStart.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace forms {
namespace {

std::string programName;
int exitStatus = 1;
QtMessageHandler passOn = nullptr;
// Qt's first word on the platform (e.g. "could not connect to display :9"), which says more
// than its final "no Qt platform plugin could be initialized".
QByteArray platformReason;

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (platformReason.isEmpty() && context.category &&
            QByteArray(context.category).startsWith("qt.qpa"))
            platformReason = message.trimmed().toLocal8Bit();
        if (passOn)
            passOn(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        return;
    }
    const QByteArray reason = platformReason.isEmpty()
                                  ? message.section(QLatin1Char('\n'), 0, 0).toLocal8Bit()
                                  : platformReason;
    std::fprintf(stderr, "%s: cannot open a window: %s\n", programName.c_str(), reason.constData());
    std::fflush(stderr);
    // Nothing is open yet that an orderly exit would need to close.
    std::_Exit(exitStatus);
}

} // namespace

WindowSystemStart::WindowSystemStart(std::string program, int failureStatus)
{
    programName = std::move(program);
    exitStatus = failureStatus;
    previous_ = qInstallMessageHandler(handleMessage);
    passOn = previous_;
}

WindowSystemStart::~WindowSystemStart()
{
    qInstallMessageHandler(previous_);
}

} // namespace forms
