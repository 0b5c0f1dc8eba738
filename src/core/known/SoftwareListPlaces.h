// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace core {

// Where the list of known cartridges is looked for, in this order: beside the chosen MAME
// program (its "hash" folder, where MAME itself keeps its lists), the system's MAME data (not
// on Windows, which has no such place), then the file the player named. The first that reads
// as a list is used.
std::vector<std::string> softwareListPlaces(const std::optional<std::string>& mameProgram,
                                            const std::optional<std::string>& namedFile);

} // namespace core
