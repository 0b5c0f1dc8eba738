// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/WindowsProcess.h"

#include "core/WideText.h"
#include "core/launch/AnsiCommandLine.h"
#include "core/launch/WindowsCommandLine.h"

#include <stdexcept>

#include <windows.h>

namespace core {
namespace {

std::string systemMessage(DWORD error)
{
    wchar_t* buffer = nullptr;
    // The system allocates the buffer and stores its address through the cast pointer, so it has
    // to go back through LocalFree. Inserts such as %1 stay as they are, since no values are
    // passed for them.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length > 0 ? std::wstring(buffer, length) : std::wstring();
    ::LocalFree(buffer);
    // System messages usually end in a full stop and a line break, which would spoil the longer
    // sentence the callers build.
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.'))
        text.pop_back();
    return text.empty() ? "error " + std::to_string(error) : narrow(text);
}

} // namespace

StartedProcess::~StartedProcess()
{
    // The handle is null once the object has been moved from; the new owner closes it then.
    if (handle_)
        ::CloseHandle(handle_);
}

std::optional<unsigned long> StartedProcess::wait(unsigned long milliseconds) const
{
    // A timeout and a failed wait both give nothing; 0 milliseconds only polls.
    if (::WaitForSingleObject(handle_, milliseconds) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD code = 0;
    // Asked only after the wait has succeeded, because a process still running reports
    // STILL_ACTIVE (259) as its code.
    if (!::GetExitCodeProcess(handle_, &code))
        return std::nullopt;
    return code;
}

std::string commandInterpreter()
{
    wchar_t directory[MAX_PATH];
    // On success the length leaves out the terminating NUL; for a buffer too small it is the size
    // needed, hence the check against MAX_PATH below.
    const UINT length = ::GetSystemDirectoryW(directory, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        throw std::runtime_error("cannot find the system directory: " +
                                 systemMessage(::GetLastError()));
    return narrow(std::wstring(directory, length) + L"\\cmd.exe");
}

StartedProcess startProcess(const std::string& programPath,
                            const std::vector<std::string>& arguments)
{
    // The emulator, or the program behind a batch file, may read its line in the ANSI code page.
    refuseSplitByAnsiCodePage(programPath);
    for (const std::string& argument : arguments)
        refuseSplitByAnsiCodePage(argument);
    if (isBatchFile(programPath)) {
        // The script's name is cut to what Windows opens, so "run.bat " is handed over as
        // "run.bat". The leading "cmd.exe " is part of the line and counts toward the
        // interpreter's limit.
        const std::string line =
            "cmd.exe " + batchCommandLine(nameAsOpened(programPath), arguments);
        refuseOverlongCommandLine(line, kMaxInterpreterLine, "the command interpreter");
        return startWithCommandLine(commandInterpreter(), line);
    }
    const std::string line = windowsCommandLine(programPath, arguments);
    refuseOverlongCommandLine(line, kMaxCommandLine, "Windows");
    return startWithCommandLine(programPath, line);
}

StartedProcess startWithCommandLine(const std::string& application, const std::string& commandLine)
{
    std::wstring line = widen(commandLine);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    // The application name is given, so the system never searches for the program; the line is
    // passed as it is and may be changed in place, hence the copy.
    if (!::CreateProcessW(widen(application).c_str(), line.data(), nullptr, nullptr, FALSE, 0,
                          nullptr, nullptr, &startup, &process))
        throw std::runtime_error("cannot start " + application + ": " +
                                 systemMessage(::GetLastError()));
    ::CloseHandle(process.hThread);
    // The result takes over the process handle and closes it in its destructor; the thread handle
    // is not needed.
    return StartedProcess(process.hProcess);
}

} // namespace core
