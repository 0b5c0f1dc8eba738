// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/LastGames.h"

#include "ReportedLines.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testsupport::readFile;
using testsupport::ReportedLines;
using testsupport::TempDir;

// Checks the store that remembers the game last played in each folder. Paths go in through
// played(), save() writes them to the file last-games in the user folder, and a second store built
// on that folder stands for a restart, so its answers have to come from disk. The tests also pin
// down when nothing is written, which folder is forgotten at the limit, and how a file that breaks
// the format is put aside.
struct PlayCase
{
    const char* what;
    std::vector<std::string> played;
    // folder -> what lastIn gives after a restart ("" for nothing)
    std::vector<std::pair<std::string, std::string>> expected;
};

TEST(LastGames, TheLastPlayOfEachFolderSurvivesARestart)
{
    // Folders are compared as text: after a play in /roms, asking for "/roms/" still gives
    // nothing. The row with escapes puts a tab and a line feed into the path because these
    // separate fields and records in the file.
    const PlayCase cases[] = {
        {"one play", {"/roms/Pengo.a52"}, {{"/roms", "Pengo.a52"}, {"/other", ""}}},
        {"the latest of a folder wins",
         {"/roms/Pengo.a52", "/roms/Qix.bin"},
         {{"/roms", "Qix.bin"}}},
        {"a ROM from another folder counts for its own",
         {"/roms/Pengo.a52", "/elsewhere/Zone.rom"},
         {{"/roms", "Pengo.a52"}, {"/elsewhere", "Zone.rom"}}},
        {"folders are told apart by their whole path",
         {"/roms/a/Pengo.a52", "/roms/Qix.bin"},
         {{"/roms/a", "Pengo.a52"}, {"/roms", "Qix.bin"}, {"/roms/", ""}}},
        {"names that need escapes", {"/r\to\\ms/Pen\ngo.a52"}, {{"/r\to\\ms", "Pen\ngo.a52"}}},
        {"a path without a name is no play", {"/roms/"}, {{"/roms", ""}}},
    };
    for (const PlayCase& test : cases) {
        SCOPED_TRACE(test.what);
        TempDir root;
        ReportedLines reports;
        // The folder does not exist yet, so save() has to create it as well as the file.
        const std::string user = root.file("user");
        {
            // The inner block ends this store's life before the next one reads the file.
            core::LastGames games(user);
            for (const std::string& rom : test.played)
                games.played(rom);
            games.save();
        }
        core::LastGames afterRestart(user);
        for (const auto& [folder, name] : test.expected)
            EXPECT_EQ(afterRestart.lastIn(folder).value_or(""), name) << folder;
        EXPECT_EQ(reports.lines, std::vector<std::string>{});
    }
}

TEST(LastGames, WritesOnlyWhatChangedTheLatestFirst)
{
    TempDir root;
    const std::string user = root.file("user");
    core::LastGames games(user);
    EXPECT_EQ(games.lastIn("/roms"), std::nullopt);
    EXPECT_EQ(games.prepareWrite(), std::nullopt);
    games.save();
    EXPECT_FALSE(std::filesystem::exists(user)); // nothing played: nothing written

    games.played("/roms/Pengo.a52");
    games.played("/b/Qix.bin");
    games.played("/roms/Pengo.a52"); // played again: first once more
    // Asking whether there is something to write must not use up the change: the save() that
    // follows still has to write it.
    ASSERT_TRUE(games.prepareWrite());
    games.save();
    // Three plays leave two records, because playing a folder again moves its record to the front
    // instead of adding another.
    EXPECT_EQ(readFile(root.file("user/last-games")),
              "quorvelin5200 last-games 1\n/roms\tPengo.a52\n/b\tQix.bin\n");
    games.played("/roms/Pengo.a52"); // already the latest: no change
    EXPECT_EQ(games.prepareWrite(), std::nullopt);
}

TEST(LastGames, KeepsTheFoldersPlayedInLatest)
{
    TempDir root;
    const std::string user = root.file("user");
    {
        core::LastGames games(user);
        // The <= is meant: it plays kMaxLastGames + 1 folders, one more than fit, so folder 0
        // drops out and folder 1 is the oldest one kept.
        for (std::size_t i = 0; i <= core::kMaxLastGames; ++i)
            games.played("/roms/" + std::to_string(i) + "/game.bin");
        games.save();
    }
    core::LastGames afterRestart(user);
    EXPECT_EQ(afterRestart.lastIn("/roms/0"), std::nullopt); // the oldest is forgotten
    EXPECT_EQ(afterRestart.lastIn("/roms/1"), "game.bin");
    EXPECT_EQ(afterRestart.lastIn("/roms/" + std::to_string(core::kMaxLastGames)), "game.bin");
}

TEST(LastGames, ADamagedFileIsSetAsideAndGivesNone)
{
    // In order: no name, a field too many, an empty name, a folder listed twice, and another word
    // in the header.
    const std::string cases[] = {
        "quorvelin5200 last-games 1\n/roms\n",
        "quorvelin5200 last-games 1\n/roms\tPengo.a52\textra\n",
        "quorvelin5200 last-games 1\n/roms\t\n",
        "quorvelin5200 last-games 1\n/roms\tPengo.a52\n/roms\tQix.bin\n",
        "quorvelin5200 last-folder 1\n/roms\tPengo.a52\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        TempDir root;
        ReportedLines reports;
        std::filesystem::create_directory(root.file("user"));
        root.write("user/last-games", text);
        core::LastGames games(root.file("user"));
        // Some of these texts hold a well-formed record for /roms, yet it is not used: one fault
        // rejects the whole file.
        EXPECT_EQ(games.lastIn("/roms"), std::nullopt);
        EXPECT_EQ(readFile(root.file("user/last-games.damaged")), text);
        EXPECT_EQ(reports.lines.size(), 1u);
        // Played on: the store starts afresh in its own file.
        games.played("/roms/Pengo.a52");
        games.save();
        EXPECT_EQ(core::LastGames(root.file("user")).lastIn("/roms"), "Pengo.a52");
    }
}

} // namespace
