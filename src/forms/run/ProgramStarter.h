// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/launch/EmulatorKind.h"
#include "forms/run/EmulatorFailure.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class QWidget;

namespace core {
struct EmulatorCommand;
struct EmulatorLookup;
} // namespace core

namespace forms {

// Starts program with exactly these arguments, with no shell in between, and returns without
// waiting for it; when it ends with an error status, a signal or (on Windows) an exception, says
// so on standard error, naming the ROM of romPath (on Windows only with an event loop to watch
// it).
// With onEnding (and an event loop to read a pipe), the program's standard error is passed on
// through this program's and its last lines kept, and onEnding is told of its end with them,
// a bad one or not. Throws std::system_error (std::runtime_error on Windows, where a batch file is
// run through cmd.exe and an argument it cannot be given is refused) when it cannot be started at
// all.
void startDetached(const std::string& programPath, const std::vector<std::string>& arguments,
                   const std::string& romPath = {}, EndingHandler onEnding = {});

// The command as one line for a shell: the program found at programPath (by its bare name when
// none was found), then each argument, quoted where a shell would change it. On Windows, the
// command line the program is given, quoted as its C runtime reads it.
std::string emulatorCommandLine(const core::EmulatorCommand& command,
                                const std::optional<std::string>& programPath);
// An emulator that cannot be found or started; its text names the program, where it was looked
// for and the system's reason.
class EmulatorNotStarted : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Writes the command line of the program that lookup found to standard error and starts it with
// the command's arguments. Throws EmulatorNotStarted when lookup found none that can be started,
// or the program cannot be started: a program found by its name is reported by that name with
// where it was looked for (the current directory, then PATH), the player's choice by its path.
// Its AskFirst is the caller's to answer before (std::logic_error here). With failureOwner, an
// emulator that ends badly is shown in a window of failureOwner's that blocks nothing
// (showEmulatorFailure).
// kind is the command line's, for what its statuses mean. With onEnd (and an event loop), its
// end is told too, with the failure's window.
void startEmulator(const core::EmulatorCommand& command, const core::EmulatorLookup& lookup,
                   QWidget* failureOwner = nullptr,
                   core::EmulatorKind kind = core::EmulatorKind::Original,
                   RunEndHandler onEnd = {});

} // namespace forms
