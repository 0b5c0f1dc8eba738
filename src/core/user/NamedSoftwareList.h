// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/user/UserFile.h"

#include <optional>
#include <string>

namespace core {

// The list of known cartridges the player named in the window, kept per user: the file
// "software-list" in the per-user folder holds its path as one record.
class NamedSoftwareList
{
public:
    explicit NamedSoftwareList(const std::string& userFolder);

    void load();
    const std::optional<std::string>& path() const { return path_; }
    void name(const std::string& path);
    // What save would write, for a writer of its own; nothing when nothing changed.
    std::optional<PreparedWrite> prepareWrite();

private:
    UserFile file_;
    std::optional<std::string> path_;
    bool changed_ = false;
};

} // namespace core
