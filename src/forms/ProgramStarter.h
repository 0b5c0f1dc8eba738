#pragma once

#include <string>
#include <vector>

namespace core {
struct EmulatorCommand;
}

namespace forms {

// Starts program with exactly these arguments, with no shell in between, and returns without
// waiting for it. Throws std::runtime_error when it cannot be started at all.
void startDetached(const std::string& programPath, const std::vector<std::string>& arguments);

// Looks the emulator up (current directory, then PATH) and starts it with the command's
// arguments. Throws std::runtime_error naming the program when it cannot be found or started.
void startEmulator(const core::EmulatorCommand& command);

} // namespace forms
