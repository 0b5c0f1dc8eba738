// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace core {

// Building the one command-line string that Windows hands a new process. Texts are UTF-8; the
// rules only look at ASCII characters, so they hold for the UTF-16 line made from them.

// An argument that cannot be passed on without changing its meaning (a NUL byte anywhere; a line
// break or a program name a batch file cannot be given; a name that the emulator's code page
// would split), or a command line too long to be passed at all. Its text says which and why.
class UnsafeArgument : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One argument written so that CommandLineToArgvW and the C runtime read it back exactly: quoted
// when empty or when it holds a blank, tab, line break or quote; inside quotes, a run of
// backslashes is doubled before a quote (its own or the closing one) and the quote escaped.
std::string quoteWindowsArgument(const std::string& argument);

// The command line for starting program directly: its path in quotes (a Windows path holds no
// quote, so none is escaped), then each argument quoted as above.
std::string windowsCommandLine(const std::string& program,
                               const std::vector<std::string>& arguments);

// The longest command lines, in UTF-16 characters: what CreateProcessW accepts (its terminating
// NUL not counted), and what the command interpreter runs.
inline constexpr std::size_t kMaxCommandLine = 32766;
inline constexpr std::size_t kMaxInterpreterLine = 8191;

// The length of a UTF-8 text in UTF-16 characters, as Windows counts the command line.
std::size_t utf16Length(const std::string& utf8);

// Throws UnsafeArgument, saying how long the line is and what reader (e.g. "Windows") takes at
// most, when the line is longer than limit: started anyway, it would run nothing or a cut line.
void refuseOverlongCommandLine(const std::string& line, std::size_t limit,
                               const std::string& reader);

// The path as Windows opens the file: without the dots and blanks at the end of its name, which
// the system drops ("5200.BAT " opens 5200.BAT).
std::string nameAsOpened(const std::string& path);

// True for a name ending in ".bat" or ".cmd" in any letter case, as Windows opens it (see
// nameAsOpened): Windows starts such a file through the command interpreter, which reads the
// line by rules of its own.
bool isBatchFile(const std::string& program);

// The command line, after "cmd.exe", that runs a batch file with these arguments while no
// argument can be read as a command, a redirection or a variable: command extensions on,
// delayed expansion and AutoRun off, the whole line in one pair of quotes, every argument with
// anything beyond letters, digits and #$*+-./:?@\_ quoted, quotes doubled, each % (in the
// script's own path too, which the interpreter expands alike) defused into a no-op substring of
// %cd%. Throws UnsafeArgument for an argument with a line break or NUL (the
// interpreter ends the command there) and for a script path with a quote or a trailing
// backslash.
std::string batchCommandLine(const std::string& script, const std::vector<std::string>& arguments);

} // namespace core
