// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/ProgramLookup.h"

#include "core/files/PathNames.h"

#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include "core/WideText.h"
#include "core/files/SystemFile.h"
#include "core/launch/ProgramExtensions.h"

#include <windows.h>
#else
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace core {
namespace {

#ifdef _WIN32
constexpr char kPathListSeparator = ';';
constexpr bool kQuotedEntries = true;

// Any file that is no folder: Windows starts it by its extension, not by a permission bit.
bool isStartable(const std::string& path)
{
    return isExistingNonDirectory(path);
}

std::vector<std::string> fileNames(const std::string& name, const std::string& pathExt)
{
    return windowsProgramNames(name, pathExt);
}

// The variable as UTF-8 (the narrow getenv gives the ANSI code page), empty when unset.
std::string environmentVariable(const wchar_t* name)
{
    const DWORD length = ::GetEnvironmentVariableW(name, nullptr, 0);
    if (length == 0)
        return {};
    std::wstring value(length, L'\0');
    value.resize(::GetEnvironmentVariableW(name, value.data(), length));
    return narrow(value);
}
#else
constexpr char kPathListSeparator = ':';
constexpr bool kQuotedEntries = false;

bool isStartable(const std::string& path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> fileNames(const std::string& name, const std::string&)
{
    return {name};
}
#endif

std::vector<std::string> candidates(const std::string& directory, const std::string& name,
                                    const std::string& pathExt)
{
    std::vector<std::string> paths;
    for (const std::string& fileName : fileNames(name, pathExt))
        paths.push_back(joinPath(directory, fileName));
    return paths;
}

} // namespace

std::string searchPathOfProcess()
{
#ifdef _WIN32
    return environmentVariable(L"PATH");
#else
    const char* path = std::getenv("PATH");
    return path ? path : "";
#endif
}

std::string programExtensionsOfProcess()
{
#ifdef _WIN32
    return environmentVariable(L"PATHEXT");
#else
    return {};
#endif
}

std::vector<std::string> programSearchDirectories(const std::string& currentDirectory,
                                                  const std::string& searchPath)
{
    std::vector<std::string> directories{currentDirectory};
    std::string entry;
    bool quoted = false;
    for (std::size_t i = 0; i <= searchPath.size(); ++i) {
        const char c = i < searchPath.size() ? searchPath[i] : kPathListSeparator;
        if (kQuotedEntries && c == '"') {
            // As the command interpreter reads PATH: quotes are dropped, and a separator between
            // them is part of the folder's name ("D:\My;Tools").
            quoted = !quoted;
        } else if (c == kPathListSeparator && !(quoted && i < searchPath.size())) {
            directories.push_back(entry.empty() ? currentDirectory : entry);
            entry.clear();
        } else {
            entry += c;
        }
    }
    return directories;
}

std::optional<std::string> findProgram(const std::string& name, const std::string& currentDirectory,
                                       const std::string& searchPath, const std::string& pathExt)
{
    for (const std::string& directory : programSearchDirectories(currentDirectory, searchPath))
        for (const std::string& candidate : candidates(directory, name, pathExt))
            if (isStartable(candidate))
                return candidate;
    return std::nullopt;
}

std::optional<std::string> findProgram(const std::string& name)
{
    return findProgram(name, currentDirectory(), searchPathOfProcess(),
                       programExtensionsOfProcess());
}

std::vector<std::string> programCandidates(const std::string& directory, const std::string& name,
                                           const std::string& pathExt)
{
    return candidates(directory, name, pathExt);
}

bool isStartableProgram(const std::string& path)
{
    return isStartable(path);
}

std::string unstartableReason(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::u8path(path), error))
        return std::make_error_code(std::errc::permission_denied).message();
    return std::make_error_code(std::errc::no_such_file_or_directory).message();
}

std::string programNotFoundReason(const std::string& name, const std::string& currentDirectory,
                                  const std::string& searchPath, const std::string& pathExt)
{
    // Something by that name that findProgram passed over can only be one that cannot be run.
    for (const std::string& directory : programSearchDirectories(currentDirectory, searchPath))
        for (const std::string& candidate : candidates(directory, name, pathExt)) {
            std::error_code error;
            if (std::filesystem::exists(std::filesystem::u8path(candidate), error))
                return std::make_error_code(std::errc::permission_denied).message();
        }
    return std::make_error_code(std::errc::no_such_file_or_directory).message();
}

} // namespace core
