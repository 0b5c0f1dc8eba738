// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/user/UserFile.h"

#include <optional>
#include <string>

namespace core {

// How the player wants the ROM list shown, kept per user: the titles of known games, or the
// plain file names. The file "list" in the per-user folder holds one record, "titles" or
// "file-names".
class ListLook
{
public:
    explicit ListLook(const std::string& userFolder);

    // Reads the choice kept before; titles when there is none (or the file is set aside).
    void load();
    const std::string& path() const { return file_.path(); }
    bool showsFileNames() const { return fileNames_; }
    void remember(bool fileNames);
    // Writes the choice when it changed since it was read or last saved. Throws IoError when the
    // per-user folder cannot be written.
    void save();
    // What save would write, for a writer of its own; nothing when nothing changed.
    std::optional<PreparedWrite> prepareWrite() const;

private:
    UserFile file_;
    bool fileNames_ = false;
    bool changed_ = false;
};

} // namespace core
