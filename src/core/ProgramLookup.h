#pragma once

#include <optional>
#include <string>
#include <vector>

namespace core {

// Finds a program the way the classic command interpreter did: the current directory first,
// then each directory of the search path (an empty entry means the current directory).
// Returns the path to start, or nothing when no executable file of that name is found.
std::optional<std::string> findProgram(const std::string& name, const std::string& currentDirectory,
                                       const std::string& searchPath);

// findProgram with the process's current directory and PATH.
std::optional<std::string> findProgram(const std::string& name);

// The directories findProgram looks in, in order.
std::vector<std::string> programSearchDirectories(const std::string& currentDirectory,
                                                  const std::string& searchPath);

// Why findProgram found nothing, in the system's words: "Permission denied" when a file of that
// name is there but cannot be run, "No such file or directory" when there is none at all.
std::string programNotFoundReason(const std::string& name, const std::string& currentDirectory,
                                  const std::string& searchPath);

// For the user: where the lookup goes, e.g. "/roms, then PATH (/usr/bin:/bin)".
std::string describeProgramSearch(const std::string& currentDirectory,
                                  const std::string& searchPath);

} // namespace core
