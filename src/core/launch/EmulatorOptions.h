// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/launch/EmulatorKind.h"
#include "core/records/Switches.h"

#include <array>
#include <cstddef>

namespace core {

// What one of the launcher's options becomes on one kind's command line.
struct OptionEquivalent
{
    bool exists = false;                // false: the kind has none; nothing is passed for it
    std::array<const char*, 2> words{}; // the arguments it passes (unused ones null)
};

// What one of the three numbers becomes.
struct NumberEquivalent
{
    bool exists = false;
    // The option: "-frameskip" passes the value as the next argument; one ending in "="
    // ("-mouse=") has the value joined to it.
    const char* word = nullptr;
    // The original passes the text as typed; a checked number is read as the settings read it
    // ("$1F", " 7") and passed in decimal, and one outside smallest..largest stops the Play.
    bool checked = false;
    int smallest = 0;
    int largest = 0;
};

// The one table of how each kind is started: its leading arguments, how the ROM is passed,
// and each option. The original kind's command is the launcher's own, byte for byte.
struct KindOptions
{
    EmulatorKind kind;
    std::array<const char*, 2> leading;
    // The option that the ROM path follows ("-cart"); null: the ROM path is the first argument
    // after leading, alone (the original), or the template places it (the own kind).
    const char* cartridge;
    // The option that the cartridge type follows (CartridgeType.h); null: the kind tells it
    // itself.
    const char* cartridgeType;
    std::array<OptionEquivalent, 4> devices; // by device choice: key, sticka, stickd, mouse
    std::array<OptionEquivalent, kSwitchCount> switches;
    std::array<NumberEquivalent, 3> numbers; // Mouse, Frame, Top
};

const KindOptions& kindOptions(EmulatorKind kind);

} // namespace core
