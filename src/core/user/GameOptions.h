// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/launch/EmulatorKind.h"
#include "core/records/KeptNumbers.h"
#include "core/records/SettingsRecord.h"
#include "core/user/UserFile.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace core {

// A game's number that a save kept from the file, and the text its edit held.
struct UnsavedGameNumber
{
    std::string folder;
    std::string fileName;
    UnsavedNumber number;
};

// Options kept for single games, per user: the device choice, the eight switches and the three
// number texts (the language is the folder's), the emulator the game plays on, and whether its
// cartridge is one of two chips. A game is known by its folder's full path and its file name. The
// file "game-options" in the per-user folder holds one record per game: the folder, the file
// name, the options' fields (OptionFields.h), then the emulator's program, its kind's keyword
// (EmulatorKind.h) and its arguments (all three empty for none), and the cartridge's layout
// ("two-chips", or empty for one chip). A version 1 record ends after the options: no emulator,
// one chip. A keyword no kind has (a newer launcher's kind) is read as the original kind and
// reported once, not set aside, so that the game keeps its options.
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

    // An empty folder or file name names no game: nothing is kept for it. A game that had
    // options keeps its emulator and layout; a new one has none and one chip.
    void keep(const std::string& folder, const std::string& fileName, const OptionValues& values);
    // Forgets the game's options, its emulator and layout with them.
    void forget(const std::string& folder, const std::string& fileName);

    // The emulator the game plays on; none for the one Play runs otherwise (and for a game
    // without options of its own).
    std::optional<EmulatorSetup> emulatorOf(const std::string& folder,
                                            const std::string& fileName) const;
    // For a game with options of its own only: the others have nowhere to keep it. An empty
    // program is none.
    void keepEmulator(const std::string& folder, const std::string& fileName,
                      const std::optional<EmulatorSetup>& setup);
    // Whether the game's 16 KiB cartridge is two chips rather than one; false for a game without
    // options of its own.
    bool twoChips(const std::string& folder, const std::string& fileName) const;
    // For a game with options of its own only, as keepEmulator.
    void keepTwoChips(const std::string& folder, const std::string& fileName, bool twoChips);

    // The games of folder whose options hold a number that a settings save would refuse, typed
    // since the file was read or saved (a file's own text is never refused again), sorted.
    std::vector<std::string> refusedIn(const std::string& folder) const;

    // Writes the options when they changed since they were read or last saved. Throws IoError
    // when the per-user folder cannot be written; the options stay, and the next save tries
    // again.
    void save();
    // The same where nobody can correct a number: each one refused keeps what the file held for
    // that game (defaults' for a game new since), and is returned. The options in memory stay as
    // typed.
    std::vector<UnsavedGameNumber> saveKeepingRefused(const OptionValues& defaults);
    // What saveKeepingRefused would write, for a writer of its own; nothing when nothing changed.
    std::optional<PreparedWrite> prepareKeepingRefused(const OptionValues& defaults);

private:
    struct Game
    {
        OptionValues values;
        std::optional<EmulatorSetup> emulator;
        bool twoChips = false;
        // The values as the file holds them (or is being given them); none for a game new since.
        std::optional<OptionValues> saved;
    };
    using Folder = std::map<std::string, Game>; // by file name

    const Game* gameOf(const std::string& folder, const std::string& fileName) const;
    Game* gameOf(const std::string& folder, const std::string& fileName);
    // The records to write, each game's values as they go into them appended to written (in the
    // store's order): as typed, or with refused numbers kept (told in unsaved) when keepingFrom
    // gives the defaults.
    std::vector<StoreRecord> recordsToSave(const OptionValues* keepingFrom,
                                           std::vector<UnsavedGameNumber>* unsaved,
                                           std::vector<OptionValues>& written) const;
    // Each game's values as the file holds them from now on, in the store's order.
    void markSaved(std::vector<OptionValues> written);
    void write(const OptionValues* keepingFrom, std::vector<UnsavedGameNumber>* unsaved);

    UserFile file_;
    std::map<std::string, Folder> folders_; // by folder
    std::size_t count_ = 0;
    bool changed_ = false;
};

} // namespace core
