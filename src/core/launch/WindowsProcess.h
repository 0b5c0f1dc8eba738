// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Windows only: starting a program with an exact argument vector, without a command interpreter
// for a program and with a defused one for a batch file.
namespace core {

// A started process. Letting it go does not end or wait for the process.
class StartedProcess
{
public:
    explicit StartedProcess(void* handle) : handle_(handle) {}
    ~StartedProcess();
    StartedProcess(StartedProcess&& other) noexcept : handle_(other.handle_)
    {
        other.handle_ = nullptr;
    }
    StartedProcess& operator=(StartedProcess&&) = delete;
    StartedProcess(const StartedProcess&) = delete;
    StartedProcess& operator=(const StartedProcess&) = delete;

    // The exit code once the process has ended within milliseconds, else nothing.
    std::optional<unsigned long> wait(unsigned long milliseconds) const;

    // Gives up the process handle: the caller closes it.
    void* release()
    {
        void* const handle = handle_;
        handle_ = nullptr;
        return handle;
    }

private:
    void* handle_;
};

// A program the system would not start. what() names it, in English for a log; reason() is the
// system's own text alone, in the system's language, for a sentence of the caller's.
class ProgramNotStarted : public std::runtime_error
{
public:
    ProgramNotStarted(const std::string& program, unsigned long error);
    unsigned long error() const { return error_; }
    const std::string& reason() const { return reason_; }

private:
    ProgramNotStarted(const std::string& program, unsigned long error, std::string reason);

    unsigned long error_;
    std::string reason_;
};

// Starts programPath (UTF-8) with these arguments and returns without waiting. A .bat or .cmd
// file runs under the system's cmd.exe with batchCommandLine; anything else is started directly
// with windowsCommandLine, which the program's CommandLineToArgvW or C runtime reads back as the
// same arguments. With standardError (an inheritable handle, ErrorPipe's write end), that is the
// program's standard error, its standard input and output are none, and it inherits that handle
// and no other; without, it inherits nothing. Throws UnsafeArgument when an argument cannot be
// passed safely (see also refuseSplitByAnsiCodePage) or the line is longer than the system or
// cmd.exe takes, and std::runtime_error with the system's reason when the program cannot be
// started.
StartedProcess startProcess(const std::string& programPath,
                            const std::vector<std::string>& arguments,
                            void* standardError = nullptr);

// The system's own cmd.exe, never one that the current directory or PATH offers.
std::string commandInterpreter();

// Starts application with commandLine exactly as given (its first word is the program's name
// for itself), with standardError as startProcess takes it. Throws ProgramNotStarted.
StartedProcess startWithCommandLine(const std::string& application, const std::string& commandLine,
                                    void* standardError = nullptr);

// The system's text for a Win32 error code (UTF-8, in the user's language), without its full
// stop; each insert it has (%1: "Bad EXE format for %1.") is filled with subject, or with "…".
std::string systemMessage(unsigned long error, std::string_view subject = "\u2026");

} // namespace core
