// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/NameList.h"

#include <string>
#include <string_view>
#include <vector>

namespace core {

// True when name matches a wildcard mask ('*' any run, '?' one byte), ASCII letters compared
// without regard to case, so "GAME.BIN" matches "*.bin".
bool matchesMask(std::string_view name, std::string_view mask);

// The ROM images a ROM folder lists, in one list: the program's own mask.
inline constexpr const char* kRomImageMask = "*.bin;*.a52";

// True when name matches one of the masks in list, separated by ';' ("*.bin;*.a52").
bool matchesMaskList(std::string_view name, std::string_view list);

// The names of the plain files in directory that match mask (one mask, or several separated by
// ';'), sorted alphabetically without regard to case, all in one list. Folders, FIFOs, devices,
// dangling links and hidden names (leading '.') are left out; a link to a plain file counts. A
// directory that cannot be read lists nothing.
NameList listNames(const std::string& directory, const std::string& mask);
// The same, one string for each name.
std::vector<std::string> listDirectory(const std::string& directory, const std::string& mask);

// Sorts names in caseInsensitiveLess order.
void sortCaseInsensitive(NameList& names);

// True when directory holds at least one file that listDirectory would list for mask; stops at
// the first, so a large folder is not read whole.
bool holdsMatchingFile(const std::string& directory, const std::string& mask);

// Case-insensitive order with a byte-wise tie-break, so the order is total and stable.
bool caseInsensitiveLess(const std::string& a, const std::string& b);

} // namespace core
