// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/ProgramLookup.h"

#include "core/files/PathNames.h"

#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include "core/files/SystemFile.h"
#include "core/launch/ProgramExtensions.h"
#include "core/launch/WindowsProcess.h"
#include "core/text/WideText.h"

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
#endif

// Calls visit with each path findProgram tries in directory, in order, until it returns true;
// returns whether one did.
template <typename Visit>
bool visitCandidates(const std::string& directory, const std::string& name,
                     const std::string& pathExt, Visit&& visit)
{
#ifdef _WIN32
    for (const std::string& fileName : windowsProgramNames(name, pathExt))
        if (visit(joinPath(directory, fileName)))
            return true;
    return false;
#else
    (void)pathExt;
    return visit(joinPath(directory, name));
#endif
}

// Calls visit with each directory findProgram looks in, in order, until it returns true; returns
// whether one did. The search path is taken apart only as far as it is needed, so that a program
// in the current directory costs no more than that one directory.
template <typename Visit>
bool visitSearchDirectories(const std::string& currentDirectory, const std::string& searchPath,
                            Visit&& visit)
{
    if (visit(currentDirectory))
        return true;
    std::string entry;
    bool quoted = false;
    for (std::size_t i = 0; i <= searchPath.size(); ++i) {
        const char c = i < searchPath.size() ? searchPath[i] : kPathListSeparator;
        if (kQuotedEntries && c == '"') {
            // As the command interpreter reads PATH: quotes are dropped, and a separator between
            // them is part of the folder's name ("D:\My;Tools").
            quoted = !quoted;
        } else if (c == kPathListSeparator && !(quoted && i < searchPath.size())) {
            if (visit(entry.empty() ? currentDirectory : entry))
                return true;
            entry.clear();
        } else {
            entry += c;
        }
    }
    return false;
}

// The system's own words for a program that is there but cannot be run, or is not there: on
// Windows its message in the user's language (the C runtime's strerror has only English).
std::string notStartedReason(bool present)
{
#ifdef _WIN32
    return systemMessage(present ? ERROR_ACCESS_DENIED : ERROR_FILE_NOT_FOUND);
#else
    return std::make_error_code(present ? std::errc::permission_denied
                                        : std::errc::no_such_file_or_directory)
        .message();
#endif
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
    std::vector<std::string> directories;
    visitSearchDirectories(currentDirectory, searchPath, [&](const std::string& directory) {
        directories.push_back(directory);
        return false;
    });
    return directories;
}

std::optional<std::string> findProgram(const std::string& name, const std::string& currentDirectory,
                                       const std::string& searchPath, const std::string& pathExt)
{
    std::optional<std::string> found;
    visitSearchDirectories(currentDirectory, searchPath, [&](const std::string& directory) {
        return visitCandidates(directory, name, pathExt, [&](std::string candidate) {
            if (!isStartable(candidate))
                return false;
            found = std::move(candidate);
            return true;
        });
    });
    return found;
}

std::optional<std::string> findProgram(const std::string& name)
{
    return findProgram(name, currentDirectory(), searchPathOfProcess(),
                       programExtensionsOfProcess());
}

std::vector<std::string> programCandidates(const std::string& directory, const std::string& name,
                                           const std::string& pathExt)
{
    std::vector<std::string> found;
    visitCandidates(directory, name, pathExt, [&](std::string candidate) {
        found.push_back(std::move(candidate));
        return false;
    });
    return found;
}

bool isStartableProgram(const std::string& path)
{
    return isStartable(path);
}

std::optional<ProgramFileFault> programFileFault(const std::string& path,
                                                 const std::string& pathExt)
{
    std::error_code error;
    const std::filesystem::path file = std::filesystem::u8path(path);
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status))
        return ProgramFileFault::Missing;
    if (!std::filesystem::is_regular_file(status))
        return ProgramFileFault::NotAFile;
#ifdef _WIN32
    // The name as given comes first only when it already ends in one of the extensions.
    const std::string name = file.filename().u8string();
    if (windowsProgramNames(name, pathExt).front() != name)
        return ProgramFileFault::NotAProgramName;
#else
    (void)pathExt;
    if (!isStartable(path))
        return ProgramFileFault::NotExecutable;
#endif
    return std::nullopt;
}

std::string unstartableReason(const std::string& path)
{
    std::error_code error;
    return notStartedReason(std::filesystem::exists(std::filesystem::u8path(path), error));
}

std::string programNotFoundReason(const std::string& name, const std::string& currentDirectory,
                                  const std::string& searchPath, const std::string& pathExt)
{
    // Something by that name that findProgram passed over can only be one that cannot be run.
    const bool passedOver =
        visitSearchDirectories(currentDirectory, searchPath, [&](const std::string& directory) {
            return visitCandidates(directory, name, pathExt, [](const std::string& candidate) {
                std::error_code error;
                return std::filesystem::exists(std::filesystem::u8path(candidate), error);
            });
        });
    return notStartedReason(passedOver);
}

} // namespace core
