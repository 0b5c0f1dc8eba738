// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace core {

// What the program's command line asks for: `Quorvelin5200 [--help | --version] [DIR]`.
struct CommandLine
{
    enum class Action
    {
        Run,     // open the main window, in `directory` when one was given
        Help,    // print helpText() to standard output and exit 0
        Version, // print versionText() to standard output and exit 0
        Error,   // print `error` and usageText() to standard error and exit kUsageExitStatus
    };
    Action action = Action::Run;
    std::optional<std::string> directory;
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

// Acts on the command line before any window exists: prints the help or version to out, or a
// fault and the usage to err, and returns the status to exit with; or enters the folder given
// and returns nothing, for the program to go on.
std::optional<int> applyCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                    std::ostream& err);

} // namespace core
