// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/LastGames.h"

#include "core/files/PathNames.h"

#include <algorithm>

namespace core {

// Remembers one game per folder in a list ordered by latest play, which is also the order of the
// records written. The first lookup or play loads the file; after that, both work on the list in
// memory. A play moves its folder to the front and marks a change, and save or prepareWrite turns
// the list into records when that mark is set.
LastGames::LastGames(const std::string& userFolder) : file_(userFolder, "last-games", 1) {}

void LastGames::load()
{
    loaded_ = true;
    std::vector<std::pair<std::string, std::string>> read;
    const bool whole = file_.read([&](StoreRecord& record) {
        if (record.size() != 2 || record[0].empty() || record[1].empty())
            return false;
        // A folder twice is no file this store writes.
        if (std::any_of(read.begin(), read.end(),
                        [&](const auto& game) { return game.first == record[0]; }))
            return false;
        read.emplace_back(std::move(record[0]), std::move(record[1]));
        return true;
    });
    // One refused record empties the whole list. A list cut here is not marked changed, so the
    // file keeps its extra records until a play alters the list.
    games_ = whole ? std::move(read) : decltype(read){};
    if (games_.size() > kMaxLastGames)
        games_.resize(kMaxLastGames);
}

std::optional<std::string> LastGames::lastIn(const std::string& folder)
{
    if (!loaded_)
        load();
    for (const auto& [played, name] : games_)
        if (played == folder)
            return name;
    return std::nullopt;
}

void LastGames::played(const std::string& romPath)
{
    // Without this load, a play before any lookup would start from an empty list, and the next
    // save would drop the other folders' games.
    if (!loaded_)
        load();
    PathParts parts = splitPath(romPath);
    if (parts.name.empty())
        return;
    const auto same = std::find_if(games_.begin(), games_.end(),
                                   [&](const auto& game) { return game.first == parts.directory; });
    // Playing the front folder's same game again changes nothing, so no write follows. Another
    // game there, or the same game in a folder further down, goes on to be moved to the front.
    if (same != games_.end() && same == games_.begin() && same->second == parts.name)
        return;
    // Erasing before inserting keeps each folder in the list once, which load insists on.
    if (same != games_.end())
        games_.erase(same);
    games_.insert(games_.begin(), {std::move(parts.directory), std::move(parts.name)});
    if (games_.size() > kMaxLastGames)
        games_.resize(kMaxLastGames);
    changed_ = true;
}

void LastGames::save()
{
    if (!changed_)
        return;
    file_.write(records());
    changed_ = false;
}

std::optional<PreparedWrite> LastGames::prepareWrite() const
{
    // Still changed for the close's save: a write of its own may fail unseen.
    if (!changed_)
        return std::nullopt;
    return file_.prepareWrite(records());
}

std::vector<StoreRecord> LastGames::records() const
{
    std::vector<StoreRecord> records;
    records.reserve(games_.size());
    for (const auto& [folder, name] : games_)
        records.push_back({folder, name});
    return records;
}

} // namespace core
