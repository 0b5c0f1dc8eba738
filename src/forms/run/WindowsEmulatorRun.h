// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#ifdef _WIN32

#include "core/launch/OutputTail.h"
#include "forms/run/EmulatorFailure.h"

#include <QObject>

#include <memory>
#include <string>

class QWinEventNotifier;

namespace forms {

// One started emulator on Windows, watched by the event loop until it has ended and its standard
// error is closed: a QWinEventNotifier on its process handle, and overlapped reads of the named
// pipe of its standard error (errorPipe, null when not captured; core::ErrorPipe's read end),
// each read's event watched by a second QWinEventNotifier. What it writes is passed on to this
// program's standard error, if it has one, as it arrives, and its last lines are kept. When it
// ends badly, the line on standard error is written; onEnding is told of every end, with those
// lines (one whose exit code cannot be had as a clean one).
// Nothing here ever waits for the emulator: a flood costs one read of what is there per turn of
// the event loop, and a pipe that a program it started keeps open does not hold the report back.
// Takes both handles.
class WindowsEmulatorRun : public QObject
{
    Q_OBJECT
public:
    WindowsEmulatorRun(void* process, void* errorPipe, std::string romPath, EndingHandler onEnding,
                       QObject* parent);
    // A read still pending is cancelled and this program's end of the pipe closed: the emulator,
    // which outlives this program, then has its writes fail at once (the pipe is being closed)
    // rather than wait for a reader, and runs on; Windows has no signal that would end it. A
    // process of our own to pass the rest on was not chosen: with this program gone, nobody
    // reads what it would pass on.
    ~WindowsEmulatorRun() override;

private:
    struct Read;

    void collect();
    void readDone();
    void startRead();
    void take(unsigned long size);
    void drainAtEnd();
    void finishRead();
    void closeErrorPipe();
    void finishWhenDone();

    void* process_;
    void* pipe_;
    std::string romPath_;
    EndingHandler onEnding_;
    std::unique_ptr<Read> read_;
    QWinEventNotifier* processNotifier_ = nullptr;
    QWinEventNotifier* readNotifier_ = nullptr;
    core::OutputTail tail_;
    bool passOn_ = true; // false once this program's standard error refuses bytes
};

} // namespace forms

#endif
