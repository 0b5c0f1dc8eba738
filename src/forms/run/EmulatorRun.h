// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#ifndef _WIN32

#include "core/launch/OutputTail.h"
#include "forms/run/EmulatorFailure.h"

#include <QObject>

#include <string>

#include <sys/types.h>

class QSocketNotifier;

namespace forms {

// One started emulator, watched by the event loop until it has ended and its standard error is
// closed. Its end is collected through a process descriptor (processFd, -1 when someone else
// collects it; an end that someone else collected first is told as a clean one, its status being
// gone); what it writes to the pipe errorFd (-1 when not captured) is passed on to this program's
// standard error as it arrives, and its last lines are kept. When it ends badly, the line on
// standard error is written; onEnding is told of every end, with those lines. Nothing here ever
// waits: a flood, a line that never ends, or a pipe that a grandchild keeps open cost no more than
// reading what is there. Takes both descriptors.
class EmulatorRun : public QObject
{
    Q_OBJECT
public:
    EmulatorRun(pid_t pid, int processFd, int errorFd, std::string romPath, EndingHandler onEnding,
                QObject* parent);
    // A pipe still open then is handed to a small process of its own that passes the rest on,
    // so that the emulator, which outlives this program, never writes into a pipe without a
    // reader (which would end it).
    ~EmulatorRun() override;

private:
    enum class Read
    {
        Data,
        Empty,
        Closed,
    };
    void collect();
    void relay();
    Read readOnce();
    void closeErrorPipe();
    void finishWhenDone();

    pid_t pid_;
    int processFd_;
    int errorFd_;
    std::string romPath_;
    EndingHandler onEnding_;
    QSocketNotifier* processNotifier_ = nullptr;
    QSocketNotifier* errorNotifier_ = nullptr;
    core::OutputTail tail_;
    bool passOn_ = true; // false once this program's standard error refuses bytes
};

} // namespace forms

#endif
