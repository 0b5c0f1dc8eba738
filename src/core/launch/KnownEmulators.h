// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/launch/EmulatorKind.h"

#include <optional>
#include <string>
#include <vector>

namespace core {

// A known emulator that is installed: MAME, then atari800, then Altirra (on Windows), each
// looked for on the search path outside the ROM folder, then where its package puts it
// (/usr/games, /usr/local/games: Debian's MAME is /usr/games/mame, which is on no root's PATH).
// The first found, with its kind; nothing when none is.
std::optional<EmulatorSetup> findKnownEmulator(const std::string& folder,
                                               const std::string& searchPath,
                                               const std::string& pathExt);
// The same, with the packages' folders given (tried after the search path for each program).
std::optional<EmulatorSetup> findKnownEmulator(const std::string& folder,
                                               const std::string& searchPath,
                                               const std::string& pathExt,
                                               const std::vector<std::string>& packageFolders);

} // namespace core
