// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records/Switches.h"

#include <array>
#include <string>
#include <vector>

namespace core {

// The launch options as the main window holds them at the moment of a Play.
struct LaunchRequest
{
    std::string romPath;   // bytes as the file system gives them; empty when no ROM is selected
    int controlIndex = -1; // 0 key, 1 sticka, 2 stickd, 3 mouse; anything else adds nothing
    SwitchStates switches{};
    std::string mouse;
    std::string frame;
    std::string top;
};

struct EmulatorCommand
{
    std::string program;              // "5200"
    std::string romPath;              // passed as one argument, never split or quoted
    std::vector<std::string> options; // "-control=key", "-pengo", "-mouse=0", ...

    // The classic one-line form, e.g. 5200 "/roms/game.bin" -control=key -pengo; shown to the
    // user and compared in tests, never handed to a shell.
    std::string displayLine() const;
    // The argument vector after the program name: the ROM path, then each option.
    std::vector<std::string> arguments() const;
};

inline constexpr const char* kEmulatorProgram = "5200";

// Keyword of each control-device choice, by position.
inline constexpr std::array kControlKeywords{"key", "sticka", "stickd", "mouse"};
// One for each device choice a language names (keyboard, two joysticks, mouse): a missing or
// extra keyword fails to compile.
static_assert(kControlKeywords.size() == 4);

// The choice a saved keyword selects: compared byte for byte, letter case and length included,
// so "Key" selects nothing. -1 when no keyword matches.
int controlIndexOf(const std::string& keyword);

EmulatorCommand buildEmulatorCommand(const LaunchRequest& request);

} // namespace core
