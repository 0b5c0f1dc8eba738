// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/EndingMeaning.h"

namespace core {

EndingMeaning endingMeaning(EmulatorKind kind, const ProgramEnding& ending)
{
    if (kind != EmulatorKind::Mame || ending.way != ProgramEnding::Way::Exited)
        return EndingMeaning::None;
    // MAME's documented exit statuses (0 says nothing: it is given even for a BIOS it does not
    // know, which only warns).
    switch (ending.code) {
    case 1:
        return EndingMeaning::MameFailedValidity;
    case 2:
        return EndingMeaning::MameMissingFiles;
    case 3:
        return EndingMeaning::MameFatalError;
    case 4:
        return EndingMeaning::MameDevice;
    case 5:
        return EndingMeaning::MameNoSuchSystem;
    case 6:
        return EndingMeaning::MameInvalidConfig;
    default:
        return EndingMeaning::None;
    }
}

} // namespace core
