// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/user/UserFile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace core {

// How many folders keep their last game: the ones played in longest ago are forgotten first.
inline constexpr std::size_t kMaxLastGames = 500;

// The ROM last played from each folder, kept per user so that it is selected again when its
// folder opens. The file "last-games" in the per-user folder holds one record a folder, the one
// played in last first: the folder's path, then the ROM's file name. Read at the first lookup;
// small, so that a start only pays for one short file.
class LastGames
{
public:
    explicit LastGames(const std::string& userFolder);

    // The file name of the ROM last played from folder (as the ROM list names its folder);
    // nothing for a folder never played.
    std::optional<std::string> lastIn(const std::string& folder);
    // Play ran the ROM of romPath: it counts for the folder that holds it, whichever is open.
    void played(const std::string& romPath);
    // Writes the store when it changed since it was read or last saved. Throws IoError when the
    // per-user folder cannot be written; what is held stays, and the next save tries again.
    void save();
    // What save would write, for a writer of its own; nothing when nothing changed.
    std::optional<PreparedWrite> prepareWrite() const;

private:
    void load();
    std::vector<StoreRecord> records() const;

    UserFile file_;
    std::vector<std::pair<std::string, std::string>> games_; // folder, name; the latest first
    bool loaded_ = false;
    bool changed_ = false;
};

} // namespace core
