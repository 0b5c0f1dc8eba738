#pragma once

#include <optional>
#include <string>
#include <vector>

namespace core {
struct EmulatorCommand;
}

namespace forms {

// Starts program with exactly these arguments, with no shell in between, and returns without
// waiting for it; when it ends with an error status or a signal, says so on standard error,
// naming the ROM of romPath. Throws std::system_error (std::runtime_error on Windows, where a
// batch file is run through cmd.exe and an argument it cannot be given is refused) when it
// cannot be started at all.
void startDetached(const std::string& programPath, const std::vector<std::string>& arguments,
                   const std::string& romPath = {});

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
// where it looked and the system's reason.
void startEmulator(const core::EmulatorCommand& command);

} // namespace forms
