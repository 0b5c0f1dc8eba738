// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records/SettingsRecord.h"
#include "core/user/UserFile.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace core {

// Options kept for single games, per user: the device choice, the eight switches and the three
// number texts (the language is the folder's). A game is known by its folder's full path and its
// file name. The file "game-options" in the per-user folder holds one record per game: the
// folder, the file name, then the options' fields (OptionFields.h).
class GameOptions
{
public:
    explicit GameOptions(const std::string& userFolder);

    // Reads the games' options kept before; none when there is no file (or it is set aside).
    void load();
    // The game's own options, or nothing when it has none.
    std::optional<OptionValues> find(const std::string& folder, const std::string& fileName) const;
    // The file names of the games in folder that have options of their own, sorted.
    std::vector<std::string> gamesIn(const std::string& folder) const;
    std::size_t size() const { return count_; }

    // An empty folder or file name names no game: nothing is kept for it.
    void keep(const std::string& folder, const std::string& fileName, const OptionValues& values);
    void forget(const std::string& folder, const std::string& fileName);

    // Writes the options when they changed since they were read or last saved. Throws IoError
    // when the per-user folder cannot be written; the options stay, and the next save tries
    // again.
    void save();

private:
    using Folder = std::map<std::string, OptionValues>; // by file name

    UserFile file_;
    std::map<std::string, Folder> folders_; // by folder
    std::size_t count_ = 0;
    bool changed_ = false;
};

} // namespace core
