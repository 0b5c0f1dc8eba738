// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// What command line an emulator program takes. The original `5200` takes the launcher's own
// options and stays the default; the others get each option as that emulator understands it
// (EmulatorOptions.h), and a command of the player's own gets the arguments of a template.
enum class EmulatorKind
{
    Original,
    Mame,
    Atari800,
    Altirra,
    Own,
};

inline constexpr std::array kEmulatorKinds{EmulatorKind::Original, EmulatorKind::Mame,
                                           EmulatorKind::Atari800, EmulatorKind::Altirra,
                                           EmulatorKind::Own};

// The word that names a kind in the per-user stores: "5200", "mame", "atari800", "altirra",
// "own".
const char* kindKeyword(EmulatorKind kind);
// The kind a store's word names; nothing for a word no kind has.
std::optional<EmulatorKind> kindOfKeyword(std::string_view keyword);
// The emulator's own name as players know it ("5200", "MAME", "atari800", "Altirra"); for the
// own kind, "your command".
const char* kindName(EmulatorKind kind);

// The kind a program's file name says: "mame…", "atari800…", "altirra…" (Altirra.exe,
// Altirra64.exe) without regard to case, and the original for any other, "5200" included.
EmulatorKind kindOfProgram(const std::string& path);

// An emulator as the player set it up: the program, its kind, and for the own kind the template
// of its arguments (OwnCommand.h).
struct EmulatorSetup
{
    std::string program;
    EmulatorKind kind = EmulatorKind::Original;
    std::string arguments;

    friend bool operator==(const EmulatorSetup& a, const EmulatorSetup& b)
    {
        return a.program == b.program && a.kind == b.kind && a.arguments == b.arguments;
    }
    friend bool operator!=(const EmulatorSetup& a, const EmulatorSetup& b) { return !(a == b); }
};

} // namespace core
