// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/ProgramEnding.h"

#include "core/files/PathNames.h"
#include "core/launch/WindowsExceptions.h"

#include <cstdio>
#include <utility>

#ifndef _WIN32
#include <cstring>

#include <sys/wait.h>
#endif

namespace core {

// Brings what each system reports about an ended process into one ProgramEnding, then puts it into
// words. The two endingOf functions sort the raw value and build the result through exitedWith,
// signalledBy or crashedWith. endingReportLine takes its number from codeText.
ProgramEnding exitedWith(std::int64_t status)
{
    return {ProgramEnding::Way::Exited, status, {}};
}

ProgramEnding signalledBy(int signal, std::string name)
{
    return {ProgramEnding::Way::Signalled, signal, std::move(name)};
}

ProgramEnding crashedWith(std::uint32_t exceptionCode)
{
    // The name may be null for a code without one, and a std::string must not be built from null.
    const char* name = windowsExceptionName(exceptionCode);
    return {ProgramEnding::Way::Crashed, exceptionCode, name ? name : ""};
}

ProgramEnding endingOfWindowsExitCode(std::uint32_t exitCode)
{
    if (isWindowsExceptionCode(exitCode))
        return crashedWith(exitCode);
    // The cast keeps the sign: 0xFFFFFFFF becomes -1, where widening it directly to 64 bits would
    // give 4294967295.
    return exitedWith(static_cast<std::int32_t>(exitCode));
}

#ifndef _WIN32
ProgramEnding endingOfWaitStatus(int status)
{
    // WEXITSTATUS means something only for a normal exit, so a signal is ruled out first.
    if (WIFSIGNALED(status))
        return signalledBy(WTERMSIG(status), ::strsignal(WTERMSIG(status)));
    return exitedWith(WEXITSTATUS(status));
}
#endif

std::string codeText(const ProgramEnding& ending)
{
    if (ending.way != ProgramEnding::Way::Crashed)
        return std::to_string(ending.code);
    char text[16];
    // Takes 10 characters and the ending null, as in 0xC0000005, which fits the 16.
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(ending.code));
    return text;
}

std::string endingReportLine(const ProgramEnding& ending, const std::string& romPath)
{
    if (!ending.failed())
        return {};
    std::string line = "Quorvelin5200: the emulator ";
    switch (ending.way) {
    case ProgramEnding::Way::Exited:
        line += "ended with status " + codeText(ending);
        break;
    case ProgramEnding::Way::Signalled:
        line += "was ended by signal " + codeText(ending) + ", " + ending.name;
        break;
    case ProgramEnding::Way::Crashed:
        line += "crashed with exception " + codeText(ending);
        if (!ending.name.empty())
            line += ", " + ending.name;
        break;
    }
    return line + " (ROM " + (romPath.empty() ? "no ROM" : splitPath(romPath).name) + ")";
}

} // namespace core
