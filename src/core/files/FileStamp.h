// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace core {

// What tells one state of a file from another without reading it: which file it is (device and
// file number), its size, and when its contents and its entry last changed. The entry's change
// time moves with every write, rename and replacement, and no program can set it back, so a file
// whose stamp is the same has not been touched since.
struct FileStamp
{
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0; // in the system's own units
    std::int64_t changed = 0;

    bool operator==(const FileStamp& other) const
    {
        return device == other.device && file == other.file && size == other.size &&
               modified == other.modified && changed == other.changed;
    }
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

// The stamp of the file at path (a link is followed), or none when it cannot be had.
std::optional<FileStamp> fileStamp(const std::string& path);
#ifndef _WIN32
// The stamp of an open file: no path looked up again.
std::optional<FileStamp> fileStampOf(int descriptor);
#endif

} // namespace core
