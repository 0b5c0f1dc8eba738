// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/GameOptions.h"

#include "core/user/OptionFields.h"

#include <string_view>
#include <utility>

namespace core {
namespace {

// A record's fields: the folder and file name, the options, then (from version 2 on) the
// emulator's program, kind and arguments and the cartridge's layout.
constexpr std::size_t kFirstOption = 2;
constexpr std::size_t kFirstEmulatorField = kFirstOption + kOptionFieldCount;
constexpr std::size_t kFieldsBeforeEmulator = kFirstEmulatorField; // version 1
constexpr std::size_t kFieldsWithEmulator = kFirstEmulatorField + 4;

constexpr std::string_view kTwoChips = "two-chips";

// The emulator in record's fields: nothing in emulator for no program; false when the fields
// hold what this program never writes. A kind no keyword names is the original, and its word is
// put in unknownKind when that holds none yet.
bool emulatorFromFields(StoreRecord& record, std::optional<EmulatorSetup>& emulator,
                        std::optional<std::string>& unknownKind)
{
    std::string& program = record[kFirstEmulatorField];
    std::string& keyword = record[kFirstEmulatorField + 1];
    std::string& arguments = record[kFirstEmulatorField + 2];
    if (program.empty()) {
        emulator.reset();
        return keyword.empty() && arguments.empty();
    }
    if (keyword.empty())
        return false; // every kind has a word: this is no newer launcher's record
    const std::optional<EmulatorKind> kind = kindOfKeyword(keyword);
    if (!kind && !unknownKind)
        unknownKind = keyword;
    emulator = EmulatorSetup{std::move(program), kind.value_or(EmulatorKind::Original),
                             std::move(arguments)};
    return true;
}

} // namespace

GameOptions::GameOptions(const std::string& userFolder) : file_(userFolder, "game-options", 2) {}

void GameOptions::load()
{
    std::map<std::string, Folder> read;
    std::size_t count = 0;
    std::optional<std::string> unknownKind;
    const bool whole = file_.read([&](StoreRecord& record) {
        if ((record.size() != kFieldsBeforeEmulator && record.size() != kFieldsWithEmulator) ||
            record[0].empty() || record[1].empty())
            return false;
        std::optional<OptionValues> values = optionsFromFields(record, kFirstOption);
        if (!values)
            return false;
        Game game{*values, std::nullopt, false, *values};
        if (record.size() == kFieldsWithEmulator) {
            if (!emulatorFromFields(record, game.emulator, unknownKind))
                return false;
            const std::string& layout = record[kFirstEmulatorField + 3];
            if (!layout.empty() && layout != kTwoChips)
                return false;
            game.twoChips = !layout.empty();
        }
        // A game named twice (a file edited by hand): the later line holds.
        const bool added = read[std::move(record[0])]
                               .insert_or_assign(std::move(record[1]), std::move(game))
                               .second;
        count += added ? 1 : 0;
        return true;
    });
    // Once, however many games name it, and only for a file that is kept: one set aside is
    // reported already.
    if (whole && unknownKind)
        reportUserFileLine(file_.path() + ": the emulator kind '" +
                           formatStoreLine({*unknownKind}) + "' is not known; the original " +
                           kindName(EmulatorKind::Original) + " kind is used");
    folders_ = whole ? std::move(read) : std::map<std::string, Folder>();
    count_ = whole ? count : 0;
    changed_ = false;
}

const GameOptions::Game* GameOptions::gameOf(const std::string& folder,
                                             const std::string& fileName) const
{
    const auto inFolder = folders_.find(folder);
    if (inFolder == folders_.end())
        return nullptr;
    const auto game = inFolder->second.find(fileName);
    return game == inFolder->second.end() ? nullptr : &game->second;
}

GameOptions::Game* GameOptions::gameOf(const std::string& folder, const std::string& fileName)
{
    return const_cast<Game*>(std::as_const(*this).gameOf(folder, fileName));
}

std::optional<OptionValues> GameOptions::find(const std::string& folder,
                                              const std::string& fileName) const
{
    const Game* game = gameOf(folder, fileName);
    if (!game)
        return std::nullopt;
    return game->values;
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
        games.emplace(fileName, Game{values, std::nullopt, false, std::nullopt});
        ++count_;
        changed_ = true;
    } else if (game->second.values != values) {
        game->second.values = values;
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

std::optional<EmulatorSetup> GameOptions::emulatorOf(const std::string& folder,
                                                     const std::string& fileName) const
{
    const Game* game = gameOf(folder, fileName);
    return game ? game->emulator : std::nullopt;
}

void GameOptions::keepEmulator(const std::string& folder, const std::string& fileName,
                               const std::optional<EmulatorSetup>& setup)
{
    Game* game = gameOf(folder, fileName);
    if (!game)
        return;
    const std::optional<EmulatorSetup> kept =
        setup && !setup->program.empty() ? setup : std::nullopt;
    if (game->emulator != kept) {
        game->emulator = kept;
        changed_ = true;
    }
}

bool GameOptions::twoChips(const std::string& folder, const std::string& fileName) const
{
    const Game* game = gameOf(folder, fileName);
    return game && game->twoChips;
}

void GameOptions::keepTwoChips(const std::string& folder, const std::string& fileName,
                               bool twoChips)
{
    Game* game = gameOf(folder, fileName);
    if (game && game->twoChips != twoChips) {
        game->twoChips = twoChips;
        changed_ = true;
    }
}

std::vector<std::string> GameOptions::refusedIn(const std::string& folder) const
{
    std::vector<std::string> names;
    const auto inFolder = folders_.find(folder);
    if (inFolder == folders_.end())
        return names;
    for (const auto& [fileName, game] : inFolder->second)
        if (game.values != game.saved && !keepRefusedNumbers(game.values, {}, {}).unsaved.empty())
            names.push_back(fileName);
    return names;
}

std::vector<StoreRecord> GameOptions::recordsToSave(const OptionValues* keepingFrom,
                                                    std::vector<UnsavedGameNumber>* unsaved,
                                                    std::vector<OptionValues>& written) const
{
    std::vector<StoreRecord> records;
    records.reserve(count_);
    written.reserve(count_);
    for (const auto& [folder, games] : folders_)
        for (const auto& [fileName, game] : games) {
            OptionValues values = game.values;
            if (keepingFrom) {
                KeptNumbers kept = keepRefusedNumbers(game.values, game.saved, *keepingFrom);
                // A text the file holds already is no change that went unsaved.
                for (UnsavedNumber& number : kept.unsaved)
                    if (numberText(values, number.field) != numberText(kept.values, number.field))
                        unsaved->push_back({folder, fileName, std::move(number)});
                values = std::move(kept.values);
            }
            StoreRecord record{folder, fileName};
            appendOptionFields(record, values);
            if (game.emulator) {
                record.push_back(game.emulator->program);
                record.emplace_back(kindKeyword(game.emulator->kind));
                record.push_back(game.emulator->arguments);
            } else {
                record.insert(record.end(), 3, std::string());
            }
            record.emplace_back(game.twoChips ? kTwoChips : std::string_view());
            records.push_back(std::move(record));
            written.push_back(std::move(values));
        }
    return records;
}

void GameOptions::markSaved(std::vector<OptionValues> written)
{
    auto next = written.begin();
    for (auto& inFolder : folders_)
        for (auto& game : inFolder.second)
            game.second.saved = std::move(*next++);
}

void GameOptions::write(const OptionValues* keepingFrom, std::vector<UnsavedGameNumber>* unsaved)
{
    std::vector<OptionValues> written;
    file_.write(recordsToSave(keepingFrom, unsaved, written));
    // Only once written: a write that fails leaves the file as it was.
    markSaved(std::move(written));
}

void GameOptions::save()
{
    if (!changed_)
        return;
    write(nullptr, nullptr);
    changed_ = false;
}

std::vector<UnsavedGameNumber> GameOptions::saveKeepingRefused(const OptionValues& defaults)
{
    std::vector<UnsavedGameNumber> unsaved;
    if (!changed_)
        return unsaved;
    write(&defaults, &unsaved);
    // What was typed and not written is still to save.
    changed_ = !unsaved.empty();
    return unsaved;
}

std::optional<PreparedWrite> GameOptions::prepareKeepingRefused(const OptionValues& defaults)
{
    if (!changed_)
        return std::nullopt;
    std::vector<UnsavedGameNumber> unsaved;
    std::vector<OptionValues> written;
    std::optional<PreparedWrite> write =
        file_.prepareWrite(recordsToSave(&defaults, &unsaved, written));
    // Taken as written: a background write that fails is done again by the next full save.
    markSaved(std::move(written));
    return write;
}

} // namespace core
