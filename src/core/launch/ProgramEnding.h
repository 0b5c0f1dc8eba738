// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace core {

// How a started program ended, on either system: with an exit status of its own, ended by a
// signal (POSIX), or crashed with an exception (Windows).
struct ProgramEnding
{
    enum class Way
    {
        Exited,
        Signalled,
        Crashed,
    };
    Way way = Way::Exited;
    // The exit status (0 to 255 on POSIX; on Windows the exit code as a signed 32-bit number, as
    // %ERRORLEVEL% shows it), the signal's number, or the exception code.
    std::int64_t code = 0;
    // The signal's or the exception's name; empty when the system has none for it.
    std::string name;

    // Anything but an exit status of 0.
    bool failed() const { return way != Way::Exited || code != 0; }

    friend bool operator==(const ProgramEnding& a, const ProgramEnding& b)
    {
        return a.way == b.way && a.code == b.code && a.name == b.name;
    }
};

ProgramEnding exitedWith(std::int64_t status);
ProgramEnding signalledBy(int signal, std::string name);
ProgramEnding crashedWith(std::uint32_t exceptionCode);

// The ending a Windows exit code means: an exception code (isWindowsExceptionCode) is a crash,
// anything else the program's own status.
ProgramEnding endingOfWindowsExitCode(std::uint32_t exitCode);

#ifndef _WIN32
// The ending waitpid() reports in status, the signal named by strsignal().
ProgramEnding endingOfWaitStatus(int status);
#endif

// The code as it is shown: the status or the signal's number in decimal, an exception code as
// 0x and eight upper-case hexadecimal digits.
std::string codeText(const ProgramEnding& ending);

// The line for standard error that says how the emulator of romPath (empty for none) ended
// badly, without its line end; empty when it did not fail.
std::string endingReportLine(const ProgramEnding& ending, const std::string& romPath);

} // namespace core
