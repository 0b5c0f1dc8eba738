// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/platform/TerminationSignals.h"

#ifndef _WIN32
#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>
#endif

namespace forms {

#ifndef _WIN32
namespace {

int signalPipe[2] = {-1, -1};

void writeSignalNumber(int signal)
{
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // Non-blocking: a pipe full of unread signals drops this one rather than hang the program.
    if (::write(signalPipe[1], &number, 1) < 0) {
    }
    errno = savedErrno;
}

} // namespace

void onTerminationSignals(QObject* context, std::function<void(int)> handler)
{
    if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [handler] {
        unsigned char number = 0;
        while (::read(signalPipe[0], &number, 1) == 1)
            handler(number);
    });
    struct sigaction action
    {
    };
    action.sa_handler = writeSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}
#else
void onTerminationSignals(QObject*, std::function<void(int)>) {}
#endif

} // namespace forms
