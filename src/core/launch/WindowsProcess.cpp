// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/WindowsProcess.h"

#include "core/launch/AnsiCommandLine.h"
#include "core/launch/WindowsCommandLine.h"
#include "core/text/MessageInserts.h"
#include "core/text/WideText.h"

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <windows.h>

namespace core {
namespace {

// Inherits exactly one handle, the one given: PROC_THREAD_ATTRIBUTE_HANDLE_LIST, so that no other
// inheritable handle of this program (one another part of it made, or a library) reaches the
// emulator and keeps a pipe or a file of ours open as long as it runs.
class InheritOnly
{
public:
    explicit InheritOnly(HANDLE handle) : handle_(handle)
    {
        SIZE_T size = 0;
        ::InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        buffer_.resize(size);
        list_ = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(buffer_.data());
        if (!::InitializeProcThreadAttributeList(list_, 1, 0, &size))
            fail();
        if (!::UpdateProcThreadAttribute(list_, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, &handle_,
                                         sizeof(handle_), nullptr, nullptr)) {
            const DWORD error = ::GetLastError();
            ::DeleteProcThreadAttributeList(list_);
            fail(error);
        }
    }
    ~InheritOnly() { ::DeleteProcThreadAttributeList(list_); }
    InheritOnly(const InheritOnly&) = delete;
    InheritOnly& operator=(const InheritOnly&) = delete;

    LPPROC_THREAD_ATTRIBUTE_LIST list() const { return list_; }

private:
    [[noreturn]] static void fail(DWORD error = ::GetLastError())
    {
        throw std::runtime_error("cannot hand the emulator its standard error: " +
                                 systemMessage(error));
    }

    HANDLE handle_; // the attribute list points here: it must live as long as the list
    std::vector<char> buffer_;
    LPPROC_THREAD_ATTRIBUTE_LIST list_ = nullptr;
};

} // namespace

std::string systemMessage(unsigned long error, std::string_view subject)
{
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length > 0 ? std::wstring(buffer, length) : std::wstring();
    ::LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.'))
        text.pop_back();
    // Without its arguments the text keeps its inserts, which only the caller can fill.
    return text.empty() ? "error " + std::to_string(error)
                        : fillMessageInserts(narrow(text), subject);
}

ProgramNotStarted::ProgramNotStarted(const std::string& program, unsigned long error)
    : ProgramNotStarted(program, error, systemMessage(error, program))
{}

ProgramNotStarted::ProgramNotStarted(const std::string& program, unsigned long error,
                                     std::string reason)
    : std::runtime_error("cannot start " + program + ": " + reason), error_(error),
      reason_(std::move(reason))
{}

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
                            const std::vector<std::string>& arguments, void* standardError)
{
    // The emulator, or the program behind a batch file, may read its line in the ANSI code page.
    refuseSplitByAnsiCodePage(programPath);
    for (const std::string& argument : arguments)
        refuseSplitByAnsiCodePage(argument);
    if (isBatchFile(programPath)) {
        const std::string line =
            "cmd.exe " + batchCommandLine(nameAsOpened(programPath), arguments);
        refuseOverlongCommandLine(line, kMaxInterpreterLine, "the command interpreter");
        return startWithCommandLine(commandInterpreter(), line, standardError);
    }
    const std::string line = windowsCommandLine(programPath, arguments);
    refuseOverlongCommandLine(line, kMaxCommandLine, "Windows");
    return startWithCommandLine(programPath, line, standardError);
}

StartedProcess startWithCommandLine(const std::string& application, const std::string& commandLine,
                                    void* standardError)
{
    std::wstring line = widen(commandLine);
    STARTUPINFOEXW startup = {};
    startup.StartupInfo.cb = sizeof(startup);
    std::optional<InheritOnly> inherited;
    DWORD flags = 0;
    if (standardError) {
        inherited.emplace(standardError);
        startup.lpAttributeList = inherited->list();
        flags |= EXTENDED_STARTUPINFO_PRESENT;
        startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
        startup.StartupInfo.hStdError = standardError;
    }
    PROCESS_INFORMATION process = {};
    // The application name is given, so the system never searches for the program; the line is
    // passed as it is and may be changed in place, hence the copy.
    if (!::CreateProcessW(widen(application).c_str(), line.data(), nullptr, nullptr,
                          standardError ? TRUE : FALSE, flags, nullptr, nullptr,
                          &startup.StartupInfo, &process))
        throw ProgramNotStarted(application, ::GetLastError());
    ::CloseHandle(process.hThread);
    return StartedProcess(process.hProcess);
}

} // namespace core
