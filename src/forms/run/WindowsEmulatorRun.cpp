// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run/WindowsEmulatorRun.h"

#ifdef _WIN32

#include "core/launch/ProgramEnding.h"
#include "forms/run/EndingReport.h"

#include <QWinEventNotifier>

#include <algorithm>
#include <vector>

#include <windows.h>

namespace forms {
namespace {

constexpr DWORD kReadSize = 65536;
// Read at once when the emulator has ended, so that the lines it wrote just before are shown;
// bounded, since a program it started may keep writing.
constexpr int kReadsAtEnd = 64;

// Passes bytes on to this program's standard error; false when there is none, or it takes no
// more. Raw bytes through the handle: the C runtime's text mode would add a CR before each LF.
bool passOn(const char* data, DWORD size)
{
    const HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
    if (error == nullptr || error == INVALID_HANDLE_VALUE)
        return false;
    while (size > 0) {
        DWORD written = 0;
        if (!::WriteFile(error, data, size, &written, nullptr) || written == 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

// One overlapped read into the pipe: its buffer and OVERLAPPED must stay where they are while
// it is pending.
struct WindowsEmulatorRun::Read
{
    OVERLAPPED overlapped = {};
    std::vector<char> buffer = std::vector<char>(kReadSize);
    bool pending = false;
};

WindowsEmulatorRun::WindowsEmulatorRun(void* process, void* errorPipe, std::string romPath,
                                       EndingHandler onEnding, QObject* parent)
    : QObject(parent), process_(process), pipe_(errorPipe), romPath_(std::move(romPath)),
      onEnding_(std::move(onEnding)), read_(std::make_unique<Read>())
{
    processNotifier_ = new QWinEventNotifier(process_, this);
    connect(processNotifier_, &QWinEventNotifier::activated, this, &WindowsEmulatorRun::collect);
    if (pipe_) {
        // Manual reset: the system sets it when a read completes, and a new read clears it.
        read_->overlapped.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
        if (read_->overlapped.hEvent == nullptr) {
            ::CloseHandle(pipe_); // unread, it is given up: the emulator's writes fail
            pipe_ = nullptr;
            return;
        }
        readNotifier_ = new QWinEventNotifier(read_->overlapped.hEvent, this);
        connect(readNotifier_, &QWinEventNotifier::activated, this, &WindowsEmulatorRun::readDone);
        startRead();
    }
}

WindowsEmulatorRun::~WindowsEmulatorRun()
{
    // Not waited on any more before its handle goes.
    processNotifier_->setEnabled(false);
    if (process_)
        ::CloseHandle(process_);
    if (pipe_)
        closeErrorPipe();
    if (read_->overlapped.hEvent)
        ::CloseHandle(read_->overlapped.hEvent);
}

void WindowsEmulatorRun::collect()
{
    // Signalled, the process has ended; an exit code that cannot be had is not guessed at.
    DWORD code = 0;
    const bool known = ::GetExitCodeProcess(process_, &code);
    processNotifier_->setEnabled(false);
    ::CloseHandle(process_);
    process_ = nullptr;
    if (!known) {
        if (onEnding_)
            onEnding_(EmulatorFailure{romPath_, core::exitedWith(0), tail_.text()});
        finishWhenDone();
        return;
    }

    // What it wrote just before it ended comes before the line that says how it ended.
    drainAtEnd();
    tellEnding(romPath_, core::endingOfWindowsExitCode(code), tail_.text(), onEnding_);
    finishWhenDone();
}

void WindowsEmulatorRun::readDone()
{
    if (!pipe_ || !read_->pending)
        return;
    DWORD got = 0;
    if (!::GetOverlappedResult(pipe_, &read_->overlapped, &got, FALSE)) {
        if (::GetLastError() == ERROR_IO_INCOMPLETE)
            return;
        // ERROR_BROKEN_PIPE: every writer has closed it.
        read_->pending = false;
        closeErrorPipe();
        finishWhenDone();
        return;
    }
    read_->pending = false;
    take(got);
    startRead();
}

void WindowsEmulatorRun::startRead()
{
    // Completed at once or pending, the event is set when it completes: readDone takes it.
    if (::ReadFile(pipe_, read_->buffer.data(), kReadSize, nullptr, &read_->overlapped) ||
        ::GetLastError() == ERROR_IO_PENDING) {
        read_->pending = true;
        return;
    }
    closeErrorPipe();
    finishWhenDone();
}

void WindowsEmulatorRun::take(unsigned long size)
{
    if (size == 0)
        return;
    passOn_ = passOn_ && passOn(read_->buffer.data(), size);
    tail_.append(read_->buffer.data(), size);
}

void WindowsEmulatorRun::drainAtEnd()
{
    if (!pipe_)
        return;
    // A pending read may hold part of it: cancelled, it ends at once with what it had got.
    finishRead();
    for (int i = 0; i < kReadsAtEnd && pipe_; ++i) {
        DWORD available = 0;
        if (!::PeekNamedPipe(pipe_, nullptr, 0, nullptr, &available, nullptr)) {
            closeErrorPipe();
            break;
        }
        if (available == 0)
            break;
        DWORD got = 0;
        // The bytes are there: the read completes without waiting for a writer.
        if (!::ReadFile(pipe_, read_->buffer.data(), std::min(available, kReadSize), nullptr,
                        &read_->overlapped) &&
            ::GetLastError() != ERROR_IO_PENDING) {
            closeErrorPipe();
            break;
        }
        if (!::GetOverlappedResult(pipe_, &read_->overlapped, &got, TRUE)) {
            closeErrorPipe();
            break;
        }
        take(got);
    }
    // Later output of a program it started, or the pipe's end, as they come.
    if (pipe_)
        startRead();
}

void WindowsEmulatorRun::finishRead()
{
    if (!read_->pending)
        return;
    ::CancelIoEx(pipe_, &read_->overlapped);
    DWORD got = 0;
    // Waits only for the cancel, or for a completion that came before it.
    if (::GetOverlappedResult(pipe_, &read_->overlapped, &got, TRUE))
        take(got);
    read_->pending = false;
}

void WindowsEmulatorRun::closeErrorPipe()
{
    if (readNotifier_)
        readNotifier_->setEnabled(false);
    finishRead();
    ::CloseHandle(pipe_);
    pipe_ = nullptr;
}

void WindowsEmulatorRun::finishWhenDone()
{
    if (!process_ && !pipe_)
        deleteLater();
}

} // namespace forms

#endif
