// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace bench {

// A directory of count ROM-like files ("Game Name 10036 (1984).bin", every seventh ".BIN"), plus
// one non-matching file per ten ROMs and a few folders, made once and kept under the working
// directory's bench-data/ for later runs. Returns its path. A copy names a second folder of the
// same files, for switching between two folders alike.
std::string romDirectory(int count, const std::string& copy = {});

// The floor a ROM list is measured against: the OS's listing call, the same filter, and a
// case-insensitive sort, with nothing else.
std::size_t rawListing(const std::string& directory);

} // namespace bench
