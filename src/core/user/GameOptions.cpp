// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/GameOptions.h"

#include "core/user/OptionFields.h"

namespace core {

GameOptions::GameOptions(const std::string& userFolder) : file_(userFolder, "game-options", 1) {}

void GameOptions::load()
{
    std::map<std::string, Folder> read;
    std::size_t count = 0;
    const bool whole = file_.read([&](StoreRecord& record) {
        if (record.size() != 2 + kOptionFieldCount || record[0].empty() || record[1].empty())
            return false;
        std::optional<OptionValues> values = optionsFromFields(record, 2);
        if (!values)
            return false;
        // A game named twice (a file edited by hand): the later line holds.
        const bool added = read[std::move(record[0])]
                               .insert_or_assign(std::move(record[1]), std::move(*values))
                               .second;
        count += added ? 1 : 0;
        return true;
    });
    folders_ = whole ? std::move(read) : std::map<std::string, Folder>();
    count_ = whole ? count : 0;
    changed_ = false;
}

std::optional<OptionValues> GameOptions::find(const std::string& folder,
                                              const std::string& fileName) const
{
    const auto inFolder = folders_.find(folder);
    if (inFolder == folders_.end())
        return std::nullopt;
    const auto game = inFolder->second.find(fileName);
    if (game == inFolder->second.end())
        return std::nullopt;
    return game->second;
}

std::vector<std::string> GameOptions::gamesIn(const std::string& folder) const
{
    std::vector<std::string> names;
    const auto inFolder = folders_.find(folder);
    if (inFolder != folders_.end())
        for (const auto& game : inFolder->second)
            names.push_back(game.first);
    return names;
}

void GameOptions::keep(const std::string& folder, const std::string& fileName,
                       const OptionValues& values)
{
    if (folder.empty() || fileName.empty())
        return; // no game to keep them for
    Folder& games = folders_[folder];
    const auto game = games.find(fileName);
    if (game == games.end()) {
        games.emplace(fileName, values);
        ++count_;
        changed_ = true;
    } else if (game->second != values) {
        game->second = values;
        changed_ = true;
    }
}

void GameOptions::forget(const std::string& folder, const std::string& fileName)
{
    const auto inFolder = folders_.find(folder);
    if (inFolder == folders_.end() || inFolder->second.erase(fileName) == 0)
        return;
    if (inFolder->second.empty())
        folders_.erase(inFolder);
    --count_;
    changed_ = true;
}

void GameOptions::save()
{
    if (!changed_)
        return;
    std::vector<StoreRecord> records;
    records.reserve(count_);
    for (const auto& [folder, games] : folders_)
        for (const auto& [fileName, values] : games) {
            StoreRecord record{folder, fileName};
            appendOptionFields(record, values);
            records.push_back(std::move(record));
        }
    file_.write(records);
    changed_ = false;
}

} // namespace core
