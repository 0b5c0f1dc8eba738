// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/launch/EmulatorKind.h"
#include "core/launch/ProgramEnding.h"

namespace core {

// What an emulator's exit status means where its kind documents it: MAME's statuses tell why it
// played nothing (a missing BIOS above all). None for every other ending.
enum class EndingMeaning
{
    None,
    MameFailedValidity, // 1: a fault in its own drivers
    MameMissingFiles,   // 2: files it needs are missing, the 5200 BIOS co19156.u8 at the top
    MameFatalError,     // 3
    MameDevice,         // 4: the cartridge could not be loaded
    MameNoSuchSystem,   // 5: a MAME without a5200
    MameInvalidConfig,  // 6: an option on the command line or in mame.ini refused
};

EndingMeaning endingMeaning(EmulatorKind kind, const ProgramEnding& ending);

} // namespace core
