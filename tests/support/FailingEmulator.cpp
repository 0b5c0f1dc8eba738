// SPDX-License-Identifier: GPL-3.0-or-later
// Windows test helper: an emulator that ends as a test asks. A window program (no console), as
// an emulator is. Its first argument is the ROM; the ROM's name without folder and extension
// says what it does, each after writing "<name>: loading\n" to its standard error:
//   exit<N>  writes "<name>: cannot read the cartridge\n" and ends with status N;
//   ansi<N>  writes "<name>: läuft\n" in UTF-8, then "<name>: Kann nicht öffnen\n" in
//            Windows-1252, as a console program writes its own texts, and ends with status N;
//   crash    writes through a null pointer: an access violation, with no crash dialog or
//            debugger (wine would start its own), as a crash ends a program on a desktop;
//   flood    writes numbered lines, without a pause, until the file QUORVELIN_FLOOD_STOP names
//            exists (1,000,000 bytes when it names none), then "flood ends\n", status 4;
//   wait     waits for the file QUORVELIN_WAIT_GO names, writes 1 MiB more than a pipe holds,
//            then makes that file's name plus ".alive" and ends with status 0;
//   hold<N>  starts itself as "wait" with its own standard error, which that one keeps open,
//            and ends with status N.
// When QUORVELIN_FAILING_STARTS names a file, "<name> starts\n" is added to it first, and
// "<name> ends\n" last (not after a crash).
#include "WindowsFileWrite.h"

#include <string>

#include <windows.h>

#include <shellapi.h>

namespace {

std::wstring variable(const wchar_t* name)
{
    wchar_t value[MAX_PATH];
    const DWORD length = ::GetEnvironmentVariableW(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(value, length) : std::wstring();
}

bool exists(const std::wstring& path)
{
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// False once standard error takes no more: a reader that went away.
bool writeError(const std::string& text)
{
    DWORD written = 0;
    return ::WriteFile(::GetStdHandle(STD_ERROR_HANDLE), text.data(), DWORD(text.size()), &written,
                       nullptr) &&
           written == text.size();
}

void note(const std::string& line)
{
    const std::wstring path = variable(L"QUORVELIN_FAILING_STARTS");
    if (path.empty())
        return;
    const HANDLE file =
        ::CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    ::WriteFile(file, line.data(), DWORD(line.size()), &written, nullptr);
    ::CloseHandle(file);
}

std::string narrow(const std::wstring& wide)
{
    std::string text;
    for (const wchar_t c : wide)
        text += c < 0x80 ? char(c) : '?';
    return text;
}

// The ROM's name without its folder and extension.
std::wstring stem(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}

LONG WINAPI endWithTheCode(EXCEPTION_POINTERS*)
{
    return EXCEPTION_EXECUTE_HANDLER;
}

int flood(const std::string& name)
{
    const std::wstring stop = variable(L"QUORVELIN_FLOOD_STOP");
    std::size_t written = 0;
    for (unsigned line = 1; stop.empty() ? written < 1000000 : !exists(stop); ++line) {
        const std::string text =
            "flood line " + std::to_string(line) + " " + std::string(40, '.') + "\n";
        writeError(text);
        written += text.size();
    }
    writeError("flood ends\n");
    note(name + " ends\n");
    return 4;
}

int waitAndWrite(const std::string& name)
{
    const std::wstring go = variable(L"QUORVELIN_WAIT_GO");
    while (!exists(go))
        ::Sleep(20);
    const std::string block(65536, 'w');
    for (int i = 0; i < 17; ++i)
        writeError(block);
    testsupport::writeFileBytes((go + L".alive").c_str(), "alive\n");
    note(name + " ends\n");
    return 0;
}

// Starts this program again for a ROM named wait.bin, handing it this one's standard error.
bool startWaiting()
{
    wchar_t self[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return false;
    std::wstring line = L"\"" + std::wstring(self, length) + L"\" wait.bin";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessW(self, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                          &process))
        return false;
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return true;
}

} // namespace

int main()
{
    int count = 0;
    wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (argv == nullptr || count < 2)
        return 100;
    const std::wstring mode = stem(argv[1]);
    const std::string name = narrow(mode);
    ::LocalFree(argv);
    note(name + " starts\n");
    writeError(name + ": loading\n");
    if (mode.rfind(L"exit", 0) == 0 && mode.size() > 4) {
        writeError(name + ": cannot read the cartridge\n");
        note(name + " ends\n");
        return std::stoi(mode.substr(4));
    }
    if (mode.rfind(L"ansi", 0) == 0 && mode.size() > 4) {
        writeError(name + ": l\xc3\xa4uft\n");
        writeError(name + ": Kann nicht \xf6"
                          "ffnen\n");
        note(name + " ends\n");
        return std::stoi(mode.substr(4));
    }
    if (mode == L"crash") {
        ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
        ::SetUnhandledExceptionFilter(endWithTheCode);
        volatile int* volatile nowhere = nullptr;
        *nowhere = 1;
        return 101;
    }
    if (mode.rfind(L"hold", 0) == 0 && mode.size() > 4) {
        if (!startWaiting())
            return 103;
        writeError(name + ": left it running\n");
        note(name + " ends\n");
        return std::stoi(mode.substr(4));
    }
    if (mode == L"flood")
        return flood(name);
    if (mode == L"wait")
        return waitAndWrite(name);
    return 102;
}
