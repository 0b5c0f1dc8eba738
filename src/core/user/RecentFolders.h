// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace core {

// How many ROM folders are remembered.
inline constexpr std::size_t kMaxRecentFolders = 8;

// The file of remembered folders in the per-user place. It is UTF-8 text (the file system's
// bytes on POSIX), one full folder path a line, each line ending in '\n', the last folder used
// first. A folder whose name holds a line break is not remembered.
std::string recentFoldersPath(const std::string& userFolder);

// The folders the text names, in its order: empty lines and repeats left out, at most
// kMaxRecentFolders.
std::vector<std::string> parseRecentFolders(const std::string& text);
std::string formatRecentFolders(const std::vector<std::string>& folders);

// folders with folder put first (and taken out where it was), cut to kMaxRecentFolders.
std::vector<std::string> withFolderFirst(std::vector<std::string> folders,
                                         const std::string& folder);

// Those of folders that are still folders, in their order: what the recent list offers.
std::vector<std::string> existingFolders(const std::vector<std::string>& folders);

// The remembered folders of userFolder; none when the file is missing or unreadable.
std::vector<std::string> readRecentFolders(const std::string& userFolder);

// Puts folder first in userFolder's remembered folders, with the safe save (making userFolder
// when missing). Throws IoError when it cannot be written.
void rememberFolder(const std::string& userFolder, const std::string& folder);
// The same for several folders used in this order (the last one first), in one save.
void rememberFolders(const std::string& userFolder, const std::vector<std::string>& usedInOrder);

} // namespace core
