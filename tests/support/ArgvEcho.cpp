// SPDX-License-Identifier: GPL-3.0-or-later
// Windows test helper: writes the command line it was given, then each argument after its own
// name as CommandLineToArgvW splits it, to the file named by QUORVELIN_ARGV_ECHO (and, when
// QUORVELIN_ARGV_ECHO_STARTS names a file, adds a line "started" to that one); and the
// arguments as the C runtime split them for wmain to that name plus ".crt". All UTF-8, each
// text followed by a NUL byte. Each file is written to a temporary name and renamed, so it is
// whole. When QUORVELIN_ARGV_ECHO_HOLD names a file, it ends only once that file is there (a
// minute at most), as an emulator ends when the player is done. Built with QUORVELIN_ANSI_MAIN,
// it is a program with an ANSI main(): the ".crt" file then holds what the C runtime split from
// the line the system converted to the ANSI code page.
#include "WindowsFileWrite.h"

#include <string>

#include <windows.h>

#include <shellapi.h>

namespace {

std::string utf8(const wchar_t* text)
{
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(std::size_t(length > 0 ? length - 1 : 0), '\0');
    if (length > 1)
        ::WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

bool writeWhole(const std::wstring& path, const std::string& bytes)
{
    const std::wstring temporary = path + L".part";
    return testsupport::writeFileBytes(temporary.c_str(), bytes) &&
           ::MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

// Adds a line to the file at path: an append, so that starts at the same moment lose none.
bool appendLine(const wchar_t* path)
{
    const HANDLE file = ::CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok = ::WriteFile(file, "started\n", 8, &written, nullptr) && written == 8;
    ::CloseHandle(file);
    return ok;
}

// Waits for the file at path to be there, a minute at most.
void waitForFile(const wchar_t* path)
{
    for (int waited = 0; waited < 60000 && ::GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES;
         waited += 20)
        ::Sleep(20);
}

} // namespace

#ifdef QUORVELIN_ANSI_MAIN
static std::string utf8(const char* ansi)
{
    const int length = ::MultiByteToWideChar(CP_ACP, 0, ansi, -1, nullptr, 0);
    std::wstring wide(std::size_t(length > 0 ? length : 1), L'\0');
    if (length > 0)
        ::MultiByteToWideChar(CP_ACP, 0, ansi, -1, wide.data(), length);
    return utf8(wide.c_str());
}

int main(int argc, char** crtArgv)
#else
int wmain(int argc, wchar_t** crtArgv)
#endif
{
    wchar_t output[MAX_PATH];
    const DWORD length = ::GetEnvironmentVariableW(L"QUORVELIN_ARGV_ECHO", output, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return 2;
    wchar_t starts[MAX_PATH];
    const DWORD startsLength =
        ::GetEnvironmentVariableW(L"QUORVELIN_ARGV_ECHO_STARTS", starts, MAX_PATH);
    if (startsLength > 0 && startsLength < MAX_PATH && !appendLine(starts))
        return 5;
    const wchar_t* line = ::GetCommandLineW();
    int count = 0;
    wchar_t** argv = ::CommandLineToArgvW(line, &count);
    if (argv == nullptr)
        return 3;
    std::string bytes = utf8(line) + '\0';
    for (int i = 1; i < count; ++i)
        bytes += utf8(argv[i]) + '\0';
    ::LocalFree(argv);
    std::string crtBytes;
    for (int i = 1; i < argc; ++i)
        crtBytes += utf8(crtArgv[i]) + '\0';

    if (!writeWhole(std::wstring(output) + L".crt", crtBytes) || !writeWhole(output, bytes))
        return 4;
    wchar_t hold[MAX_PATH];
    const DWORD holdLength = ::GetEnvironmentVariableW(L"QUORVELIN_ARGV_ECHO_HOLD", hold, MAX_PATH);
    if (holdLength > 0 && holdLength < MAX_PATH)
        waitForFile(hold);
    return 0;
}
