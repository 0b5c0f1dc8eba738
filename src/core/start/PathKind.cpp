// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/start/PathKind.h"

#include "core/files/DirectoryListing.h"
#include "core/files/PathNames.h"

#include <filesystem>
#include <system_error>

namespace core {

PathKind classifyPath(const std::string& path)
{
    std::error_code error;
    const std::filesystem::file_status status =
        std::filesystem::status(std::filesystem::u8path(path), error);
    if (std::filesystem::is_directory(status))
        return PathKind::Folder;
    if (!std::filesystem::exists(status))
        return PathKind::Missing;
    // A pipe or a device named like a ROM is not listed, so it could not be selected either.
    if (std::filesystem::is_regular_file(status) &&
        matchesMaskList(splitPath(path).name, kRomImageMask))
        return PathKind::RomImage;
    return PathKind::OtherFile;
}

std::string absolutePath(const std::string& path, const std::string& directory)
{
    if (path.empty() || std::filesystem::u8path(path).is_absolute())
        return path;
    return joinPath(directory, path);
}

} // namespace core
