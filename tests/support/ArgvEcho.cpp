// Windows test helper: writes the command line it was given, then each argument after its own
// name as CommandLineToArgvW splits it, to the file named by QUORVELIN_ARGV_ECHO, all UTF-8 and
// each followed by a NUL byte. Written to a temporary name and renamed, so the file is whole.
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

} // namespace

int main()
{
    wchar_t output[MAX_PATH];
    const DWORD length = ::GetEnvironmentVariableW(L"QUORVELIN_ARGV_ECHO", output, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return 2;
    const wchar_t* line = ::GetCommandLineW();
    int count = 0;
    wchar_t** argv = ::CommandLineToArgvW(line, &count);
    if (argv == nullptr)
        return 3;
    std::string bytes = utf8(line) + '\0';
    for (int i = 1; i < count; ++i)
        bytes += utf8(argv[i]) + '\0';
    ::LocalFree(argv);

    const std::wstring temporary = std::wstring(output) + L".part";
    const HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 4;
    DWORD written = 0;
    const bool ok = ::WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
    ::CloseHandle(file);
    if (!ok || !::MoveFileExW(temporary.c_str(), output, MOVEFILE_REPLACE_EXISTING))
        return 5;
    return 0;
}
