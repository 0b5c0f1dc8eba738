#pragma once

#include <string>

namespace core {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// directory + separator + name, without doubling a separator the directory already ends in
// (a drive's or the file system's root).
std::string joinPath(const std::string& directory, const std::string& name);

// The process's current directory as the OS gives it, or "." if it can no longer be named.
std::string currentDirectory();

} // namespace core
