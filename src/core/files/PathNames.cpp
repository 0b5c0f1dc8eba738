// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/PathNames.h"

#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <climits>
#include <unistd.h>
#endif

namespace core {
namespace {

constexpr bool isWindowsSeparator(char c)
{
    return c == '/' || c == '\\';
}

// How many characters at the start of the path name a root: "/" (and "C:\" or "C:" by Windows'
// rules), which a split never takes apart.
template <typename IsSeparator>
std::size_t rootLength(const std::string& path, bool windows, IsSeparator isSeparator)
{
    const auto letter = static_cast<unsigned char>(path.empty() ? 0 : path[0]);
    if (windows && path.size() >= 2 && path[1] == ':' &&
        ((letter | 0x20) >= 'a' && (letter | 0x20) <= 'z'))
        return path.size() >= 3 && isSeparator(path[2]) ? 3 : 2;
    return !path.empty() && isSeparator(path[0]) ? 1 : 0;
}

std::size_t rootLength(const std::string& path)
{
#ifdef _WIN32
    return rootLength(path, true, isPathSeparator);
#else
    return rootLength(path, false, isPathSeparator);
#endif
}

template <typename IsSeparator>
PathParts split(const std::string& path, std::size_t root, IsSeparator isSeparator)
{
    std::size_t slash = path.size();
    while (slash > root && !isSeparator(path[slash - 1]))
        --slash;
    PathParts parts{std::string(), path.substr(slash)};
    std::size_t end = slash;
    while (end > root && isSeparator(path[end - 1]))
        --end;
    parts.directory = path.substr(0, end);
    return parts;
}

} // namespace

PathParts splitPath(const std::string& path)
{
    return split(path, rootLength(path), isPathSeparator);
}

PathParts splitWindowsPath(const std::string& path)
{
    return split(path, rootLength(path, true, isWindowsSeparator), isWindowsSeparator);
}

std::string parentDirectory(const std::string& path)
{
    const std::size_t root = rootLength(path);
    std::size_t end = path.size();
    while (end > root && isPathSeparator(path[end - 1]))
        --end;
    const std::string directory = splitPath(path.substr(0, end)).directory;
    return directory.empty() ? std::string(".") : directory;
}

std::string joinPath(const std::string& directory, const std::string& name)
{
    std::string path;
    path.reserve(directory.size() + 1 + name.size());
    path += directory;
    if (directory.empty() || !isPathSeparator(directory.back()))
        path += kPathSeparator;
    path += name;
    return path;
}

std::string currentDirectory()
{
#ifndef _WIN32
    // Straight into a buffer: std::filesystem::current_path also allocates the name twice and
    // takes it apart into components, and every Play asks.
    char name[PATH_MAX];
    if (::getcwd(name, sizeof name))
        return name;
#endif
    std::error_code error;
    const std::filesystem::path path = std::filesystem::current_path(error);
    // UTF-8 on Windows, where string() would give the ANSI code page and lose what it lacks.
    return error ? std::string(".") : path.u8string();
}

} // namespace core
