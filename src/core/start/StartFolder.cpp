// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/start/StartFolder.h"

#include "core/files/DirectoryListing.h"
#include "core/files/PathNames.h"
#include "core/files/RecordFile.h"
#include "core/records/SettingsRecord.h"
#include "core/start/PathKind.h"

#include <filesystem>
#include <system_error>

namespace core {

// Decides which folder the program works in, at the start and when a path is handed over later.
// The checks look at the disk at the moment of the call and change nothing, neither the current
// directory nor the recent list; acting on the result is left to the caller.
bool isRomFolder(const std::string& folder)
{
    return holdsMatchingFile(folder, kRomImageMask) ||
           RecordFile::exists(joinPath(folder, kSettingsFileName));
}

StartFolder chooseStartFolder(const std::string& current, bool folderGiven,
                              const std::vector<std::string>& recent)
{
    if (folderGiven || isRomFolder(current))
        return {current, true};
    std::error_code error;
    // Only the first entry is tried: when it is gone, later ones are not looked at. The error_code
    // form keeps an unreadable path from throwing; it just counts as no folder.
    if (!recent.empty() &&
        std::filesystem::is_directory(std::filesystem::u8path(recent.front()), error))
        return {recent.front(), false};
    return {current, false};
}

std::optional<std::string> folderToOpen(const std::string& path)
{
    switch (classifyPath(path)) {
    case PathKind::Folder:
        return path;
    case PathKind::RomImage:
        return parentDirectory(path);
    case PathKind::OtherFile:
    case PathKind::Missing:
        break;
    }
    return std::nullopt;
}

} // namespace core
