// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>

class QLocalServer;

namespace core {
struct HandOverMessage;
}

// One launcher per user and display. At start, before any window: a running launcher is asked
// to take this start's request; otherwise this start claims the place and, once the
// application object exists, listens there. Two starting at once take turns through a lock
// file beside the socket, so that only one of them ever listens.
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
    std::unique_ptr<QLocalServer> listen();

private:
    QString name_;
    int waitMilliseconds_;
    QLockFile lock_;
};
