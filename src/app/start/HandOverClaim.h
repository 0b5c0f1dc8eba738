// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>
#include <optional>

#ifdef _WIN32
#include <QLocalServer>
#include <QLockFile>
// Qt Network's local socket, a named pipe there.
using HandOverListener = QLocalServer;
#else
#include "core/start/LocalChannel.h"
// The platform's own local socket: no network library is loaded for it.
using HandOverListener = core::LocalListener;
#endif

namespace core {
struct HandOverMessage;
}

// One launcher per user and display. At start, before any window: a running launcher is asked
// to take this start's request; otherwise this start claims the place and, once its window is
// painted, listens there. Two starting at once take turns through a lock file beside the
// socket, so that only one of them ever listens; a start that finds a launcher answering never
// touches the lock.
class HandOverClaim
{
public:
    // socketName: see core::handOverSocketName. waitMilliseconds: how long a start waits in all
    // for its turn and the running launcher's answer.
    explicit HandOverClaim(QString socketName, int waitMilliseconds = 2000);
    ~HandOverClaim();
    HandOverClaim(const HandOverClaim&) = delete;
    HandOverClaim& operator=(const HandOverClaim&) = delete;

    // The socket name for this user and display, from the environment.
    static QString socketNameHere();

    enum class Outcome
    {
        HandedOver, // the running launcher answered: this start is done
        Serve,      // no launcher runs: this one is to listen
        RunAlone,   // one may run but did not answer in time, or the socket is another
                    // user's: run without serving
    };
    // Never waits longer than about waitMilliseconds in all.
    Outcome handOver(const core::HandOverMessage& request);

    // After Serve, once the application object exists: a socket left by a launcher that ended
    // without removing it is replaced. Nothing when listening fails (the launcher then runs
    // alone).
    std::unique_ptr<HandOverListener> listen();

private:
    QString name_;
    int waitMilliseconds_;
#ifdef _WIN32
    QLockFile lock_;
#else
    core::FileLock lock_;
#endif
};
