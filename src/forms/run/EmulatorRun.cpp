// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run/EmulatorRun.h"

#ifndef _WIN32

#include "forms/run/EndingReport.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace forms {
namespace {

constexpr std::size_t kReadSize = 65536;
// Read at once when the emulator has ended, so that the lines it wrote just before are shown;
// bounded, since a grandchild may keep writing.
constexpr int kReadsAtEnd = 64;

// False when fd takes no more (closed, a full disk, a non-blocking pipe that is full).
bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= std::size_t(written);
    }
    return true;
}

// In a child of its own (in a session of its own, so that Ctrl+C or a closed terminal does not
// end it with this program), reads fd to its end and passes it on to standard error. Only
// async-signal-safe calls after fork(): this program has threads.
void passOnInTheBackground(int fd)
{
    const pid_t pid = ::fork();
    if (pid != 0) {
        ::close(fd);
        return;
    }
    ::setsid();
    struct sigaction defaults
    {
    };
    defaults.sa_handler = SIG_DFL;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &defaults, nullptr);
    struct sigaction ignore
    {
    };
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, nullptr);
    // Nothing else of this program stays open in it (the display connection above all).
    if (fd != 3 && ::dup2(fd, 3) < 0)
        ::_exit(1);
    if (::syscall(SYS_close_range, 4u, ~0u, 0u) != 0)
        for (int other = 4; other < 1024; ++other)
            ::close(other);
    ::fcntl(3, F_SETFL, 0);
    char buffer[4096];
    bool passOn = true;
    for (;;) {
        const ssize_t got = ::read(3, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        passOn = passOn && writeAll(2, buffer, std::size_t(got));
    }
    ::_exit(0);
}

} // namespace

EmulatorRun::EmulatorRun(pid_t pid, int processFd, int errorFd, std::string romPath,
                         EndingHandler onEnding, QObject* parent)
    : QObject(parent), pid_(pid), processFd_(processFd), errorFd_(errorFd),
      romPath_(std::move(romPath)), onEnding_(std::move(onEnding))
{
    if (processFd_ >= 0) {
        processNotifier_ = new QSocketNotifier(processFd_, QSocketNotifier::Read, this);
        connect(processNotifier_, &QSocketNotifier::activated, this, &EmulatorRun::collect);
    }
    if (errorFd_ >= 0) {
        // The read end of a fresh pipe has no other status flag to keep. Only this end: the
        // emulator's end stays blocking, as a standard error is expected to be.
        ::fcntl(errorFd_, F_SETFL, O_NONBLOCK);
        errorNotifier_ = new QSocketNotifier(errorFd_, QSocketNotifier::Read, this);
        connect(errorNotifier_, &QSocketNotifier::activated, this, &EmulatorRun::relay);
    }
}

EmulatorRun::~EmulatorRun()
{
    if (processFd_ >= 0)
        ::close(processFd_);
    if (errorFd_ >= 0)
        passOnInTheBackground(errorFd_);
}

void EmulatorRun::collect()
{
    int status = 0;
    const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
    // Collected already by someone else (a waitpid(-1) elsewhere in the process): its status is
    // gone, so there is nothing to tell, but the descriptor must go, or the event loop would
    // come back here on every pass.
    const bool collectedElsewhere = ended < 0 && errno == ECHILD;
    if (ended != pid_ && !collectedElsewhere)
        return;
    processNotifier_->setEnabled(false);
    ::close(processFd_);
    processFd_ = -1;
    if (collectedElsewhere) {
        if (onEnding_)
            onEnding_(EmulatorFailure{romPath_, core::exitedWith(0), tail_.text()});
        finishWhenDone();
        return;
    }

    // What it wrote just before it ended comes before the line that says how it ended.
    for (int i = 0; i < kReadsAtEnd && errorFd_ >= 0 && readOnce() == Read::Data; ++i) {
    }
    tellEnding(romPath_, core::endingOfWaitStatus(status), tail_.text(), onEnding_);
    finishWhenDone();
}

void EmulatorRun::relay()
{
    if (readOnce() == Read::Closed)
        finishWhenDone();
}

EmulatorRun::Read EmulatorRun::readOnce()
{
    char buffer[kReadSize];
    ssize_t got = 0;
    while ((got = ::read(errorFd_, buffer, sizeof buffer)) < 0 && errno == EINTR) {
    }
    if (got > 0) {
        passOn_ = passOn_ && writeAll(STDERR_FILENO, buffer, std::size_t(got));
        tail_.append(buffer, std::size_t(got));
        return Read::Data;
    }
    if (got < 0 && errno == EAGAIN)
        return Read::Empty;
    closeErrorPipe();
    return Read::Closed;
}

void EmulatorRun::closeErrorPipe()
{
    errorNotifier_->setEnabled(false);
    ::close(errorFd_);
    errorFd_ = -1;
}

void EmulatorRun::finishWhenDone()
{
    if (processFd_ < 0 && errorFd_ < 0)
        deleteLater();
}

} // namespace forms

#endif
