// SPDX-License-Identifier: GPL-3.0-or-later
// Windows only: a started program's standard error into a pipe of our own, and how it ended.
#include "core/launch/WindowsErrorPipe.h"
#include "core/launch/ProgramEnding.h"
#include "core/launch/WindowsProcess.h"
#include "core/text/WideText.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <windows.h>

namespace {

using testsupport::TempDir;
using Way = core::ProgramEnding::Way;

// tests/support/FailingEmulator.cpp, built beside this test program.
std::string failingEmulator()
{
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return (std::filesystem::path(std::wstring(path, length)).parent_path() /
            "failing_emulator.exe")
        .u8string();
}

// Everything written into the pipe, once every writer has closed it.
std::string readToEnd(void* pipe)
{
    std::string text;
    char buffer[4096];
    OVERLAPPED overlapped = {};
    overlapped.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(pipe, buffer, sizeof buffer, nullptr, &overlapped) &&
            ::GetLastError() != ERROR_IO_PENDING)
            break;
        if (!::GetOverlappedResult(pipe, &overlapped, &got, TRUE))
            break;
        text.append(buffer, got);
    }
    ::CloseHandle(overlapped.hEvent);
    return text;
}

TEST(WindowsErrorPipe, TheProgramsStandardErrorAndItsEnding)
{
    struct Case
    {
        const char* rom;
        core::ProgramEnding ending;
        std::string written;
    };
    const Case cases[] = {
        {"exit3.bin", core::exitedWith(3), "exit3: loading\nexit3: cannot read the cartridge\n"},
        {"exit0.bin", core::exitedWith(0), "exit0: loading\nexit0: cannot read the cartridge\n"},
        {"crash.bin", core::crashedWith(0xC0000005u), "crash: loading\n"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rom);
        core::ErrorPipe pipe;
        const core::StartedProcess process =
            core::startProcess(failingEmulator(), {dir.file(c.rom)}, pipe.writeEnd());
        pipe.closeWriteEnd();
        EXPECT_EQ(readToEnd(pipe.readEnd()), c.written);
        const auto exitCode = process.wait(60000);
        ASSERT_TRUE(exitCode.has_value());
        const core::ProgramEnding ending = core::endingOfWindowsExitCode(std::uint32_t(*exitCode));
        EXPECT_EQ(ending, c.ending) << core::endingReportLine(ending, c.rom);
    }
}

// Any handle of this program's that may be inherited stays here: had the program got one, it
// would hold open what that handle is (here a pipe, which would then never end).
TEST(WindowsErrorPipe, TheProgramInheritsNoOtherHandle)
{
    TempDir dir;
    SECURITY_ATTRIBUTES inheritable = {};
    inheritable.nLength = sizeof(inheritable);
    inheritable.bInheritHandle = TRUE;
    HANDLE otherRead = nullptr;
    HANDLE otherWrite = nullptr;
    ASSERT_TRUE(::CreatePipe(&otherRead, &otherWrite, &inheritable, 0));

    const std::string go = dir.file("go");
    ::SetEnvironmentVariableW(L"QUORVELIN_WAIT_GO", core::widen(go).c_str());
    core::ErrorPipe pipe;
    const core::StartedProcess process =
        core::startProcess(failingEmulator(), {dir.file("wait.bin")}, pipe.writeEnd());
    pipe.closeWriteEnd();
    // It waits for "go": it runs while the other pipe is looked at.
    ::CloseHandle(otherWrite);
    DWORD available = 0;
    EXPECT_FALSE(::PeekNamedPipe(otherRead, nullptr, 0, nullptr, &available, nullptr))
        << "the program holds the other pipe's write end";
    EXPECT_EQ(::GetLastError(), DWORD(ERROR_BROKEN_PIPE));
    ::CloseHandle(otherRead);

    dir.write("go", "");
    const std::string written = readToEnd(pipe.readEnd());
    EXPECT_EQ(written.size(), std::string("wait: loading\n").size() + 17 * 65536);
    EXPECT_EQ(process.wait(60000), 0ul);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(go + ".alive")));
    ::SetEnvironmentVariableW(L"QUORVELIN_WAIT_GO", nullptr);
}

// What the launcher's end does to a program still writing: with this program's end closed, its
// writes fail at once rather than wait for a reader that will not come, and it runs on.
TEST(WindowsErrorPipe, AProgramWritingIntoAClosedPipeRunsOn)
{
    TempDir dir;
    const std::string go = dir.file("go");
    const std::string starts = dir.file("starts");
    ::SetEnvironmentVariableW(L"QUORVELIN_WAIT_GO", core::widen(go).c_str());
    ::SetEnvironmentVariableW(L"QUORVELIN_FAILING_STARTS", core::widen(starts).c_str());
    auto pipe = std::make_unique<core::ErrorPipe>();
    const core::StartedProcess process =
        core::startProcess(failingEmulator(), {dir.file("wait.bin")}, pipe->writeEnd());
    // The launcher ends while the emulator runs, as it does on a desktop: not while the system
    // is still making the process.
    for (int i = 0; i < 3000 && testsupport::readFile(starts).empty(); ++i)
        ::Sleep(20);
    ASSERT_EQ(testsupport::readFile(starts), "wait starts\n");
    pipe.reset();
    dir.write("go", "");
    EXPECT_EQ(process.wait(60000), 0ul);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(go + ".alive")));
    ::SetEnvironmentVariableW(L"QUORVELIN_WAIT_GO", nullptr);
    ::SetEnvironmentVariableW(L"QUORVELIN_FAILING_STARTS", nullptr);
}

} // namespace
