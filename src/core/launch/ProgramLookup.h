// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace core {

// Finds a program the way the command interpreter does: the current directory first, then each
// directory of the search path (an empty entry means the current directory). On Windows, in
// each directory, the name with each extension of pathExt in turn (see windowsProgramNames):
// "5200" finds 5200.exe, 5200.com, 5200.bat or 5200.cmd; elsewhere pathExt is not used and the
// file must be executable. Returns the path to start, or nothing when no such file is found.
std::optional<std::string> findProgram(const std::string& name, const std::string& currentDirectory,
                                       const std::string& searchPath,
                                       const std::string& pathExt = "");

// findProgram with the process's current directory, PATH and (on Windows) PATHEXT.
std::optional<std::string> findProgram(const std::string& name);

// The process's PATH and PATHEXT (empty when unset; PATHEXT is empty outside Windows).
std::string searchPathOfProcess();
std::string programExtensionsOfProcess();

// The directories findProgram looks in, in order. On Windows, an entry of the search path may
// be quoted ("D:\My Tools"): the quotes are dropped, and a ';' between them does not separate.
std::vector<std::string> programSearchDirectories(const std::string& currentDirectory,
                                                  const std::string& searchPath);

// The paths findProgram tries in one directory, in the order it tries them.
std::vector<std::string> programCandidates(const std::string& directory, const std::string& name,
                                           const std::string& pathExt = "");

// Whether findProgram takes the file at path as one it can start: on POSIX a regular file with
// permission to run it, on Windows any file that is no folder.
bool isStartableProgram(const std::string& path);

// Why a file the player picks cannot be the emulator, as a file manager would refuse to run it.
enum class ProgramFileFault
{
    Missing,
    NotAFile,        // a folder, a device, a pipe
    NotExecutable,   // POSIX: not marked as executable for this user
    NotAProgramName, // Windows: its name ends in none of the program extensions of pathExt
};

// Nothing when the file at path can be started as an emulator (see windowsProgramNames for the
// extensions on Windows; pathExt is not used elsewhere).
std::optional<ProgramFileFault> programFileFault(const std::string& path,
                                                 const std::string& pathExt);

// Why the program at path cannot be started, in the words of programNotFoundReason.
std::string unstartableReason(const std::string& path);

// Why findProgram found nothing, in the system's words and language: "Permission denied" when a
// file of that name is there but cannot be run, "No such file or directory" when there is none
// at all (on Windows the system's messages of the same: "Access denied", "File not found").
std::string programNotFoundReason(const std::string& name, const std::string& currentDirectory,
                                  const std::string& searchPath, const std::string& pathExt = "");

} // namespace core
