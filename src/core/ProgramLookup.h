#pragma once

#include <optional>
#include <string>

namespace core {

// Finds a program the way the classic command interpreter did: the current directory first,
// then each directory of the search path (an empty entry means the current directory).
// Returns the path to start, or nothing when no executable file of that name is found.
std::optional<std::string> findProgram(const std::string& name, const std::string& currentDirectory,
                                       const std::string& searchPath);

// findProgram with the process's current directory and PATH.
std::optional<std::string> findProgram(const std::string& name);

} // namespace core
