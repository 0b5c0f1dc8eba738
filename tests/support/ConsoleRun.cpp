// SPDX-License-Identifier: GPL-3.0-or-later
// Windows test helper: starts a program the way a shell in a console window starts it, and
// writes what the console then shows.
//
//   console_run [--no-handles] TEXT PROGRAM [ARGUMENT...]
//       makes a console of its own (as cmd.exe has one, 200 columns wide), with its standard
//       handles on it and a prompt written, starts PROGRAM in it, waits for it, writes the
//       console's lines (UTF-8, trailing blanks cut) to the file TEXT and exits with PROGRAM's
//       status. PROGRAM gets the console and standard handles the system hands down (wine hands
//       both to a GUI program too); with --no-handles it gets neither, as a GUI program started
//       from cmd.exe on Windows: only attaching to its parent's console reaches that.
//   console_run --no-console PROGRAM [ARGUMENT...]
//       starts PROGRAM as Explorer does: no console to attach to, no standard handles.
//
// Arguments are quoted whole; the tests give none with a quote in it.
#include <string>

#include "WindowsFileWrite.h"

#include <windows.h>

namespace {

std::string utf8(const std::wstring& text)
{
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                             nullptr, nullptr);
    std::string bytes(std::size_t(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), length, nullptr,
                          nullptr);
    return bytes;
}

// The console's text up to the cursor's line, a line each, blanks at line ends cut.
std::string consoleText(HANDLE console)
{
    CONSOLE_SCREEN_BUFFER_INFO screen{};
    if (!::GetConsoleScreenBufferInfo(console, &screen))
        return "(no console)\n";
    std::string text;
    for (SHORT row = 0; row <= screen.dwCursorPosition.Y; ++row) {
        std::wstring line(std::size_t(screen.dwSize.X), L' ');
        DWORD read = 0;
        ::ReadConsoleOutputCharacterW(console, line.data(), DWORD(line.size()), COORD{0, row},
                                      &read);
        line.resize(read);
        line.erase(line.find_last_not_of(L' ') + 1);
        text += utf8(line) + '\n';
    }
    return text;
}

int fail(const char* what)
{
    const HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
    DWORD written = 0;
    const std::string line = std::string("console_run: ") + what + "\n";
    ::WriteFile(error, line.data(), DWORD(line.size()), &written, nullptr);
    return 125;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    const bool withConsole = mode != L"--no-console";
    const bool withHandles = mode.rfind(L"--", 0) != 0;
    const int first = mode == L"--no-handles" ? 3 : 2;
    if (argc <= first)
        return fail("usage: console_run [--no-handles] TEXT | --no-console, then PROGRAM "
                    "[ARGUMENT...]");
    const wchar_t* textPath = argv[first - 1];
    std::wstring commandLine;
    for (int i = first; i < argc; ++i)
        commandLine += (i > first ? L" \"" : L"\"") + std::wstring(argv[i]) + L"\"";

    STARTUPINFOW start{};
    start.cb = sizeof start;
    HANDLE console = nullptr;
    ::FreeConsole();
    if (withConsole) {
        if (!::AllocConsole())
            return fail("no console could be made");
        console =
            ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        const HANDLE input =
            ::CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        // Wider than any line the tests expect, so that none wraps.
        ::SetConsoleScreenBufferSize(console, COORD{200, 300});
        // As cmd.exe's: its standard handles are its console's.
        ::SetStdHandle(STD_INPUT_HANDLE, input);
        ::SetStdHandle(STD_OUTPUT_HANDLE, console);
        ::SetStdHandle(STD_ERROR_HANDLE, console);
        // A prompt, which the program's text must not run into.
        DWORD written = 0;
        ::WriteConsoleW(console, L"C:\\>", 4, &written, nullptr);
    }
    if (!withHandles)
        start.dwFlags = STARTF_USESTDHANDLES;
    PROCESS_INFORMATION process{};
    const DWORD flags = withHandles ? 0 : DETACHED_PROCESS;
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, flags, nullptr,
                          nullptr, &start, &process))
        return fail("the program could not be started");
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    if (withConsole && !testsupport::writeFileBytes(textPath, consoleText(console)))
        return fail("the console's text could not be written");
    return int(status);
}
