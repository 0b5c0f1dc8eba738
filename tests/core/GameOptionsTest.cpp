// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/GameOptions.h"

#include "ReportedLines.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using core::OptionValues;
using core::Switch;
using testsupport::readFile;
using testsupport::ReportedLines;
using testsupport::TempDir;
using Names = std::vector<std::string>;

OptionValues options(int controlIndex, std::initializer_list<Switch> ticked,
                     const std::string& mouse = "0")
{
    OptionValues values;
    values.controlIndex = controlIndex;
    for (const Switch id : ticked)
        values.ticked[std::size_t(id)] = true;
    values.mouse = mouse;
    values.frame = "1";
    values.top = "2";
    return values;
}

class GameOptionsTest : public ::testing::Test
{
protected:
    TempDir root;
    const std::string user = root.file("quorvelin5200");
    const std::string file = root.file("quorvelin5200/game-options");
    ReportedLines reports;

    const OptionValues trackball = options(3, {Switch::NoStick}, "12");
    const OptionValues pengo = options(0, {Switch::Pengo});
    const OptionValues bountyBob = options(1, {Switch::BountBob, Switch::Debug});
};

TEST_F(GameOptionsTest, KeptLookedUpAndForgottenByFolderAndFileName)
{
    core::GameOptions games(user);
    games.load();
    games.keep("/roms/a", "Pengo (USA).a52", pengo);
    games.keep("/roms/a", "Missile Command (USA).a52", trackball);
    games.keep("/roms/b", "Pengo (USA).a52", bountyBob);
    games.keep("/roms/a/", "Pengo (USA).a52", trackball); // another folder's name
    games.keep("/roms/a", "pengo (usa).a52", trackball);  // another file's name
    games.forget("/roms/a", "pengo (usa).a52");
    games.forget("/roms/a/", "Pengo (USA).a52");
    games.forget("/roms/c", "never kept.a52");
    games.save();

    core::GameOptions afterRestart(user);
    afterRestart.load();
    for (const core::GameOptions* kept : {&games, &afterRestart}) {
        EXPECT_EQ(kept->size(), 3u);
        EXPECT_EQ(kept->find("/roms/a", "Pengo (USA).a52"), pengo);
        EXPECT_EQ(kept->find("/roms/a", "Missile Command (USA).a52"), trackball);
        EXPECT_EQ(kept->find("/roms/b", "Pengo (USA).a52"), bountyBob);
        EXPECT_EQ(kept->find("/roms/a", "pengo (usa).a52"), std::nullopt);
        EXPECT_EQ(kept->find("/roms/a/", "Pengo (USA).a52"), std::nullopt);
        EXPECT_EQ(kept->find("/roms/b", "Missile Command (USA).a52"), std::nullopt);
        EXPECT_EQ(kept->gamesIn("/roms/a"),
                  (Names{"Missile Command (USA).a52", "Pengo (USA).a52"}));
        EXPECT_EQ(kept->gamesIn("/roms/c"), Names{});
    }

    afterRestart.forget("/roms/a", "Pengo (USA).a52");
    afterRestart.forget("/roms/a", "Missile Command (USA).a52");
    afterRestart.keep("/roms/b", "Pengo (USA).a52", pengo);
    afterRestart.save();
    EXPECT_EQ(readFile(file),
              "quorvelin5200 game-options 1\n/roms/b\tPengo (USA).a52\tkey\t-pengo\t0\t1\t2\n");
    EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

TEST_F(GameOptionsTest, NamesWithSeparatorsAndLineBreaks)
{
    const std::string folders[] = {"/roms/tab\there", "C:\\roms\\new\nline", "/roms/\\t"};
    core::GameOptions games(user);
    for (const std::string& folder : folders)
        games.keep(folder, folder.substr(6) + ".bin", trackball);
    games.save();
    core::GameOptions afterRestart(user);
    afterRestart.load();
    EXPECT_EQ(afterRestart.size(), std::size(folders));
    for (const std::string& folder : folders)
        EXPECT_EQ(afterRestart.gamesIn(folder), Names{folder.substr(6) + ".bin"}) << folder;
}

TEST_F(GameOptionsTest, AThousandGamesComeBack)
{
    const auto valuesOf = [](int i) {
        OptionValues values;
        values.controlIndex = i % 5 - 1;
        for (std::size_t s = 0; s < values.ticked.size(); ++s)
            values.ticked[s] = (i >> s) & 1;
        values.mouse = std::to_string(i % 256);
        values.frame = std::to_string(i % 7);
        values.top = std::to_string(i % 100);
        return values;
    };
    const auto folderOf = [](int i) { return "/roms/set " + std::to_string(i % 10); };
    const auto nameOf = [](int i) { return "Game " + std::to_string(i) + " (USA).a52"; };
    core::GameOptions games(user);
    for (int i = 0; i < 1000; ++i)
        games.keep(folderOf(i), nameOf(i), valuesOf(i));
    games.save();

    core::GameOptions afterRestart(user);
    afterRestart.load();
    EXPECT_EQ(afterRestart.size(), 1000u);
    EXPECT_EQ(afterRestart.gamesIn(folderOf(3)).size(), 100u);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(afterRestart.find(folderOf(i), nameOf(i)), valuesOf(i)) << i;
}

// A file that does not hold what this program wrote gives no game's options, not even those of
// its lines that would parse.
TEST_F(GameOptionsTest, ADamagedFileGivesNoOptions)
{
    const std::string good = "/roms\tPengo.a52\tkey\t-pengo\t0\t1\t2\n";
    const std::string cases[] = {
        good + "/roms\tBob.a52\tkey\t-bounty\t0\t1\t2\n",
        good + "/roms\tBob.a52\tjoystick\t\t0\t1\t2\n",
        good + "/roms\tBob.a52\tkey\t\t0\t1\n",
        good + "/roms\tBob.a52\tkey\t\t0\t1\t2\textra\n",
        good + "\tBob.a52\tkey\t\t0\t1\t2\n",
        good + "/roms\t\tkey\t\t0\t1\t2\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        std::filesystem::remove_all(user);
        std::filesystem::create_directory(user);
        root.write("quorvelin5200/game-options", "quorvelin5200 game-options 1\n" + text);
        core::GameOptions games(user);
        games.load();
        EXPECT_EQ(games.size(), 0u);
        EXPECT_EQ(games.find("/roms", "Pengo.a52"), std::nullopt);
        EXPECT_EQ(readFile(file + ".damaged"), "quorvelin5200 game-options 1\n" + text);
    }
    EXPECT_EQ(reports.lines.size(), std::size(cases));
}

// A save with nothing changed leaves the file as it is (here as an editor on Windows left it);
// the same game named twice reads as the later line.
TEST_F(GameOptionsTest, SavedOnlyWhenSomethingChanged)
{
    const std::string text = "quorvelin5200 game-options 1\r\n"
                             "/roms\tPengo.a52\tkey\t\t0\t1\t2\r\n"
                             "/roms\tPengo.a52\tkey\t-pengo\t0\t1\t2\r\n";
    std::filesystem::create_directory(user);
    root.write("quorvelin5200/game-options", text);
    core::GameOptions games(user);
    games.load();
    EXPECT_EQ(games.size(), 1u);
    EXPECT_EQ(games.find("/roms", "Pengo.a52"), pengo);
    games.keep("/roms", "Pengo.a52", pengo);
    games.forget("/roms", "Other.a52");
    games.keep("", "Pengo.a52", trackball); // no folder, no game
    games.keep("/roms", "", trackball);
    games.save();
    EXPECT_EQ(readFile(file), text);

    games.keep("/roms", "Pengo.a52", trackball);
    games.save();
    EXPECT_EQ(readFile(file),
              "quorvelin5200 game-options 1\n/roms\tPengo.a52\tmouse\t-nostick\t12\t1\t2\n");
}

} // namespace
