// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Windows only: the pipe a started program's standard error goes into.
namespace core {

// A named pipe of its own, made for one program: this program's end reads, with overlapped I/O
// so that an event loop can wait for what arrives; the other end writes, blocking as a standard
// error is expected to, and is inheritable so that it can be handed to the program as its
// hStdError (startProcess gives it to that program alone). An anonymous pipe was not chosen: its
// ends cannot be read with overlapped I/O.
class ErrorPipe
{
public:
    // Throws std::runtime_error with the system's reason.
    ErrorPipe();
    ~ErrorPipe();
    ErrorPipe(const ErrorPipe&) = delete;
    ErrorPipe& operator=(const ErrorPipe&) = delete;

    void* readEnd() const { return read_; }
    void* writeEnd() const { return write_; }
    // Gives up this program's end: the caller closes it.
    void* releaseReadEnd();
    // Once the program holds its own copy: this program must not hold one too, or the pipe
    // would never tell that the program's end was closed.
    void closeWriteEnd();

private:
    void* read_ = nullptr;
    void* write_ = nullptr;
};

} // namespace core
