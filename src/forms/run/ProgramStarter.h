// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace core {
struct EmulatorCommand;
}

namespace forms {

struct EmulatorFailure;

// Starts program with exactly these arguments, with no shell in between, and returns without
// waiting for it; when it ends with an error status or a signal, says so on standard error,
// naming the ROM of romPath. With onFailure (and an event loop to read a pipe), the program's
// standard error is passed on through this program's and its last lines kept, and onFailure is
// told of a bad ending with them; not on Windows yet, where only the start is checked. Throws
// std::system_error (std::runtime_error on Windows, where a batch file is run through cmd.exe
// and an argument it cannot be given is refused) when it cannot be started at all.
void startDetached(const std::string& programPath, const std::vector<std::string>& arguments,
                   const std::string& romPath = {},
                   std::function<void(const EmulatorFailure&)> onFailure = {});

// The command as one line for a shell: the program found at programPath (by its bare name when
// none was found), then each argument, quoted where a shell would change it. On Windows, the
// command line the program is given, quoted as its C runtime reads it.
std::string emulatorCommandLine(const core::EmulatorCommand& command,
                                const std::optional<std::string>& programPath);
// The same for the emulator that Play would start now.
std::string emulatorCommandLine(const core::EmulatorCommand& command);

// Looks the emulator up (current directory, then PATH; on Windows with PATHEXT's extensions),
// writes the command line to standard error and starts the emulator with the command's
// arguments. Throws std::runtime_error when it cannot be found or started, naming the program,
// where it looked and the system's reason. With failureOwner, an emulator that ends badly is
// shown in a window of failureOwner's that blocks nothing (showEmulatorFailure).
void startEmulator(const core::EmulatorCommand& command, QWidget* failureOwner = nullptr);

} // namespace forms
