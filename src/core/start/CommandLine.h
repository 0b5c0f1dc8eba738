// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/start/PathKind.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace core {

// What the program's command line asks for:
// `Quorvelin5200 [--help | --version] [--new-instance] [DIR | ROM]`.
struct CommandLine
{
    enum class Action
    {
        Run,     // open the main window, on `path` when one was given
        Help,    // print helpText() to standard output and exit 0
        Version, // print versionText() to standard output and exit 0
        Error,   // print `error` and usageText() to standard error and exit kUsageExitStatus
    };
    Action action = Action::Run;
    std::optional<std::string> path; // a folder or a ROM image
    bool newInstance = false;        // neither hands over to a running launcher nor serves
    std::string error;
};

// The status of a run refused for its command line, as the usual command-line tools give it.
inline constexpr int kUsageExitStatus = 2;

// Reads the arguments after the program name. Options come first; "--" ends them, so a folder
// whose name starts with '-' can still be given.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

std::string usageText();
std::string helpText();
std::string versionText();

// Makes directory the current one, so that every file the program reads or writes is found
// there. Returns the reason when it cannot ("No such file or directory", "Not a directory").
std::optional<std::string> enterStartDirectory(const std::string& directory);

// What the command line leaves to the program once it has acted on it.
struct AppliedCommandLine
{
    std::optional<int> exitStatus; // set: the run ends now, with this status
    // A refused run: the fault as printed (after the program's name), and for a refused path
    // what it named and the path itself as given, for a box that says it in the user's language.
    std::string fault;
    std::optional<PathKind> refusedKind;
    std::string refusedPath;
    std::string path;    // the path given, absolute (from where the program started); or empty
    std::string romName; // a ROM image given: its name in its folder, which is now current
    bool newInstance = false;
};

// Acts on the command line before any window exists: prints the help or version to out, or a
// fault and the usage to err, and says the status to exit with; or enters the folder given (a
// ROM image's folder) and says what else was asked, for the program to go on.
AppliedCommandLine applyCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                    std::ostream& err);

} // namespace core
