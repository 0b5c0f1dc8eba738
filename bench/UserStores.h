// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace bench {

// The per-user stores of a player who has used the launcher a long time, written into
// userFolder: options kept for 1,000 games (those of romFolder's ROMs first, the rest in other
// folders) and 100 trusted folder programs, none of them romFolder's own.
void writeLongUseStores(const std::string& userFolder, const std::string& romFolder);

} // namespace bench
