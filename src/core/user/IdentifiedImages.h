// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/FileStamp.h"
#include "core/user/UserFile.h"

#include <map>
#include <optional>
#include <string>

namespace core {

// What the list of known cartridges made of each ROM image already read, kept per user so that
// a folder seen before reads no image again. An image is known by its path, size, modification
// time and file (device and inode): one touched, replaced or of another size is read again.
// The results hold for one list only: they are kept with the list's own stamp, and another list
// (a new MAME version's, one the player named) forgets them all, "not known" ones included.
// The file "known-images" in the per-user folder holds a record of the list's stamp, then one
// record per image: path, size, modified, device, file, the entry's short name (empty: not
// known).
class IdentifiedImages
{
public:
    explicit IdentifiedImages(const std::string& userFolder);

    void load();
    // The list the results are for; any other forgets what was kept.
    void useList(const std::string& listStamp);
    const std::string& list() const { return list_; }
    // The short name an image was found to be ("" when it is not known), or nothing when it was
    // not read with this stamp.
    std::optional<std::string> find(const std::string& path, const FileStamp& stamp) const;
    void remember(const std::string& path, const FileStamp& stamp, const std::string& shortName);
    std::size_t size() const { return images_.size(); }
    bool changed() const { return changed_; }
    // Writes the results when they changed since read or last saved. Throws IoError when the
    // per-user folder cannot be written; the results stay, and the next save tries again.
    void save();

private:
    struct Image
    {
        std::uint64_t size = 0;
        std::int64_t modified = 0;
        std::uint64_t device = 0;
        std::uint64_t file = 0;
        std::string shortName;
    };
    static bool sameFile(const Image& image, const FileStamp& stamp);

    UserFile file_;
    std::string list_;
    std::map<std::string, Image> images_;
    bool changed_ = false;
};

} // namespace core
