// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace core {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// '/' everywhere, and '\' on Windows too; elsewhere a backslash is an ordinary character of a name.
constexpr bool isPathSeparator(char c)
{
#ifdef _WIN32
    return c == '/' || c == '\\';
#else
    return c == '/';
#endif
}

struct PathParts
{
    std::string directory; // without the separators that end it, but a root stays "/" ("C:\");
                           // empty for a bare name
    std::string name;      // what follows the last separator; empty when the path ends in one
};

// Splits a path at its last separator: "dir/a.cfg" -> {"dir", "a.cfg"}, "/a.cfg" -> {"/", "a.cfg"},
// "a.cfg" -> {"", "a.cfg"}.
PathParts splitPath(const std::string& path);

// The same by Windows' rules on every platform ('\' and '/' separate, "C:" and "C:\" are roots):
// for the command lines made for Windows programs, which are built and tested everywhere.
PathParts splitWindowsPath(const std::string& path);

// The directory that holds what the path names, for asking the system about it: separators at the
// end are ignored ("dir/" names dir itself), and a bare name lies in ".".
std::string parentDirectory(const std::string& path);

// directory + separator + name, without doubling a separator the directory already ends in
// (a drive's or the file system's root).
std::string joinPath(const std::string& directory, const std::string& name);

// The process's current directory as the OS gives it, or "." if it can no longer be named.
std::string currentDirectory();

} // namespace core
