// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/known/KnownCartridge.h"
#include "core/launch/EmulatorKind.h"
#include "core/records/NumberField.h"
#include "core/records/Switches.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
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

// What the kinds that are told the cartridge's type need to know of the ROM: its size in bytes
// (nothing when it cannot be read), whether a 16 KiB one is of two chips as the player says, and
// the layout the list of known cartridges gives it, which wins where there is one.
struct CartridgeFacts
{
    // A constructor rather than an aggregate: callers that know no layout leave it out.
    CartridgeFacts(std::optional<std::uintmax_t> size = std::nullopt, bool twoChips = false,
                   std::optional<CartridgeLayout> listed = std::nullopt)
        : size(size), twoChips(twoChips), listed(listed)
    {}

    std::optional<std::uintmax_t> size;
    bool twoChips = false;
    std::optional<CartridgeLayout> listed;
};

struct EmulatorCommand
{
    // Made from its fields in their order; the leading ones alone are the original kind's.
    EmulatorCommand(std::string program = {}, std::string romPath = {},
                    std::vector<std::string> options = {}, std::vector<std::string> leading = {},
                    bool passesRom = true)
        : program(std::move(program)), romPath(std::move(romPath)), options(std::move(options)),
          leading(std::move(leading)), passesRom(passesRom)
    {}

    std::string program;              // "5200", the name looked up where no program is set
    std::string romPath;              // passed as one argument, never split or quoted
    std::vector<std::string> options; // "-control=key", "-pengo", "-mouse=0", ...
    // Another kind's arguments before the ROM path (MAME's "a5200 -cart"); and whether the ROM
    // path is an argument of its own there (not with no ROM selected, nor in a template, which
    // places it itself).
    std::vector<std::string> leading;
    bool passesRom = true;

    // The classic one-line form, e.g. 5200 "/roms/game.bin" -control=key -pengo; shown to the
    // user and compared in tests, never handed to a shell.
    std::string displayLine() const;
    // The argument vector after the program name: leading, the ROM path, then each option.
    std::vector<std::string> arguments() const;
};

// A Play that cannot be started as the controls stand; what() says why in English, and the
// fields let a window say it in the player's language.
class LaunchRefused : public std::runtime_error
{
public:
    enum class Reason
    {
        NumberOutOfRange, // field holds no number from smallest to largest
        CartridgeSize,    // the ROM's size (romSize) matches no cartridge type
        CartridgeUnread,  // the ROM's size could not be read
        ListedSize,       // the ROM's size (romSize) does not fit the layout the list gives it
        OwnCommand,       // the template does not split (what() says why)
    };
    LaunchRefused(Reason reason, EmulatorKind kind, const std::string& message);

    Reason reason;
    EmulatorKind kind;
    NumberField field = NumberField::Mouse;
    int smallest = 0;
    int largest = 0;
    std::uintmax_t romSize = 0;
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

// The original kind's command: the launcher's own options, the numbers as typed.
EmulatorCommand buildEmulatorCommand(const LaunchRequest& request);
// The command for setup's kind (kindOptions): the options it has an equivalent for, the numbers
// checked, the cartridge type from the ROM's size, or a template's arguments. Throws
// LaunchRefused when a number is out of the kind's range, or the cartridge's type cannot be
// told.
EmulatorCommand buildEmulatorCommand(const LaunchRequest& request, const EmulatorSetup& setup,
                                     const CartridgeFacts& cartridge = {});

} // namespace core
