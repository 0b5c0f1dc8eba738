// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/GameOptions.h"

#include "ReportedLines.h"
#include "core/files/PathNames.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using core::EmulatorKind;
using core::EmulatorSetup;
using core::OptionValues;
using core::Switch;
using testsupport::readFile;
using testsupport::ReportedLines;
using testsupport::TempDir;
using Names = std::vector<std::string>;
using MaybeSetup = std::optional<EmulatorSetup>;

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
    // As the store names itself in a report: with the system's separator.
    const std::string file = core::joinPath(user, "game-options");
    ReportedLines reports;

    const OptionValues trackball = options(3, {Switch::NoStick}, "12");
    const OptionValues pengo = options(0, {Switch::Pengo});
    const OptionValues bountyBob = options(1, {Switch::BountBob, Switch::Debug});

    // The store file holding text alone, nothing set aside beside it.
    void putFile(const std::string& text) const
    {
        std::filesystem::remove_all(user);
        std::filesystem::create_directory(user);
        root.write("quorvelin5200/game-options", text);
    }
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
    EXPECT_EQ(readFile(file), "quorvelin5200 game-options 2\n"
                              "/roms/b\tPengo (USA).a52\tkey\t-pengo\t0\t1\t2\t\t\t\t\n");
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
    EXPECT_EQ(readFile(file), "quorvelin5200 game-options 2\n"
                              "/roms\tPengo.a52\tmouse\t-nostick\t12\t1\t2\t\t\t\t\n");
}

// A game's options kept before it could have an emulator or a layout of its own: the emulator
// Play runs for every game, and one chip, as it played then.
TEST_F(GameOptionsTest, AVersion1GameHasNoEmulatorAndOneChip)
{
    const std::string text = "quorvelin5200 game-options 1\n"
                             "/roms\tPengo.a52\tkey\t-pengo\t0\t1\t2\n"
                             "/roms\tmame.a52\tmouse\t-nostick\t12\t1\t2\n";
    putFile(text);
    core::GameOptions games(user);
    games.load();
    EXPECT_EQ(games.size(), 2u);
    EXPECT_EQ(games.find("/roms", "Pengo.a52"), pengo);
    EXPECT_EQ(games.find("/roms", "mame.a52"), trackball);
    for (const char* name : {"Pengo.a52", "mame.a52"}) {
        EXPECT_EQ(games.emulatorOf("/roms", name), std::nullopt) << name;
        EXPECT_FALSE(games.twoChips("/roms", name)) << name;
    }
    // What it holds already changes nothing: the file stays as version 1 wrote it.
    games.keepEmulator("/roms", "Pengo.a52", std::nullopt);
    games.keepEmulator("/roms", "mame.a52", EmulatorSetup{"", EmulatorKind::Mame, "-x"});
    games.keepTwoChips("/roms", "Pengo.a52", false);
    games.save();
    EXPECT_EQ(readFile(file), text);
    EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

TEST_F(GameOptionsTest, EmulatorAndLayoutComeBackAfterASaveAndALoad)
{
    const struct
    {
        MaybeSetup emulator;
        bool twoChips;
    } cases[] = {
        {std::nullopt, false},
        {std::nullopt, true},
        {EmulatorSetup{"/usr/games/5200", EmulatorKind::Original, {}}, false},
        {EmulatorSetup{"/usr/bin/mame", EmulatorKind::Mame, {}}, true},
        {EmulatorSetup{"/usr/bin/atari800", EmulatorKind::Atari800, {}}, false},
        {EmulatorSetup{"C:\\Altirra\\Altirra64.exe", EmulatorKind::Altirra, {}}, true},
        {EmulatorSetup{"/opt/my emu/run", EmulatorKind::Own, "-cart %rom% \"a b\""}, false},
        {EmulatorSetup{"/odd\tname/with\nbreak\rand\\backslash", EmulatorKind::Own,
                       "\t\\t\n\\n\r\\"},
         true},
        {EmulatorSetup{"/home/j\xC3\xB6rg/\xE3\x82\xA8\xE3\x83\x9F/\xFF\xFE", EmulatorKind::Own,
                       "--name=\xC3\xA9t\xC3\xA9 \xFF"},
         false},
    };
    const auto nameOf = [](std::size_t i) { return "Game " + std::to_string(i) + ".a52"; };
    core::GameOptions games(user);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        games.keep("/roms", nameOf(i), i % 2 ? pengo : trackball);
        games.keepEmulator("/roms", nameOf(i), cases[i].emulator);
        games.keepTwoChips("/roms", nameOf(i), cases[i].twoChips);
    }
    games.save();

    core::GameOptions afterRestart(user);
    afterRestart.load();
    EXPECT_EQ(afterRestart.size(), std::size(cases));
    for (const core::GameOptions* kept : {&games, &afterRestart})
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(nameOf(i));
            EXPECT_EQ(kept->find("/roms", nameOf(i)), i % 2 ? pengo : trackball);
            EXPECT_EQ(kept->emulatorOf("/roms", nameOf(i)), cases[i].emulator);
            EXPECT_EQ(kept->twoChips("/roms", nameOf(i)), cases[i].twoChips);
        }
    EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

TEST_F(GameOptionsTest, EmulatorAndLayoutWrittenAfterTheOptions)
{
    const struct
    {
        MaybeSetup emulator;
        bool twoChips;
        std::string fields; // after the options'
    } cases[] = {
        {std::nullopt, false, "\t\t\t"},
        {std::nullopt, true, "\t\t\ttwo-chips"},
        {EmulatorSetup{"/usr/bin/mame", EmulatorKind::Mame, {}}, false, "/usr/bin/mame\tmame\t\t"},
        {EmulatorSetup{"/e", EmulatorKind::Original, {}}, true, "/e\t5200\t\ttwo-chips"},
        {EmulatorSetup{"/e", EmulatorKind::Atari800, {}}, false, "/e\tatari800\t\t"},
        {EmulatorSetup{"/e", EmulatorKind::Altirra, {}}, false, "/e\taltirra\t\t"},
        {EmulatorSetup{"/my\temu", EmulatorKind::Own, "%rom%\t-x\\"}, true,
         "/my\\temu\town\t%rom%\\t-x\\\\\ttwo-chips"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        std::filesystem::remove_all(user);
        core::GameOptions games(user);
        games.keep("/roms", "Pengo.a52", pengo);
        games.keepEmulator("/roms", "Pengo.a52", c.emulator);
        games.keepTwoChips("/roms", "Pengo.a52", c.twoChips);
        games.save();
        EXPECT_EQ(readFile(file), "quorvelin5200 game-options 2\n"
                                  "/roms\tPengo.a52\tkey\t-pengo\t0\t1\t2\t" +
                                      c.fields + "\n");
    }
}

// A newer launcher's kind: the game keeps its options and its emulator's program, as the
// original kind, and the file stays where it is for that launcher. Told once for the file, not
// for each game that names one.
TEST_F(GameOptionsTest, AnUnknownKindIsTheOriginalAndToldOncePerLoad)
{
    const std::string text =
        "quorvelin5200 game-options 2\n"
        "/roms\tA.a52\tkey\t-pengo\t0\t1\t2\t/opt/next\tfuture\t-fast\t\n"
        "/roms\tB.a52\tkey\t-pengo\t0\t1\t2\t/usr/bin/mame\tmame\t\t\n"
        "/roms\tC.a52\tkey\t-pengo\t0\t1\t2\t/opt/later\tla\\tter\t\ttwo-chips\n";
    putFile(text);
    const std::string told = file + ": the emulator kind 'future' is not known; the original "
                                    "5200 kind is used";
    for (std::size_t load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        core::GameOptions games(user);
        games.load();
        EXPECT_EQ(games.size(), 3u);
        EXPECT_EQ(games.find("/roms", "A.a52"), pengo);
        EXPECT_EQ(games.emulatorOf("/roms", "A.a52"),
                  (EmulatorSetup{"/opt/next", EmulatorKind::Original, "-fast"}));
        EXPECT_EQ(games.emulatorOf("/roms", "B.a52"),
                  (EmulatorSetup{"/usr/bin/mame", EmulatorKind::Mame, {}}));
        EXPECT_EQ(games.emulatorOf("/roms", "C.a52"),
                  (EmulatorSetup{"/opt/later", EmulatorKind::Original, {}}));
        EXPECT_TRUE(games.twoChips("/roms", "C.a52"));
        EXPECT_EQ(reports.lines, std::vector<std::string>(load, told));
    }
    EXPECT_EQ(readFile(file), text);
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged"));
}

// Set aside with one report each: an unknown kind in a file that is set aside anyway is not told
// besides.
TEST_F(GameOptionsTest, ADamagedVersion2FileGivesNoOptions)
{
    const std::string options = "/roms\tBob.a52\tkey\t\t0\t1\t2";
    const std::string cases[] = {
        options + "\t\n",                                // 8 fields
        options + "\t\t\n",                              // 9
        options + "\t\t\t\n",                            // 10
        options + "\t\t\t\t\t\n",                        // 12
        options + "\t\t\t\tone-chip\n",                  // a layout no cartridge has
        options + "\t\t\t\tTwo-Chips\n",                 // ... nor another case of it
        options + "\t\tmame\t\t\n",                      // a kind without a program
        options + "\t\t\t-x\t\n",                        // arguments without a program
        options + "\t/usr/bin/mame\t\t\t\n",             // a program without a kind
        options + "\t/e\tfuture\t\tsix-chips\n",         // an unknown kind in a damaged record
        "/roms\tBob.a52\tjoystick\t\t0\t1\t2\t\t\t\t\n", // the options still count
        "\tBob.a52\tkey\t\t0\t1\t2\t\t\t\t\n",
    };
    const std::string good =
        "/roms\tPengo.a52\tkey\t-pengo\t0\t1\t2\t/opt/next\tfuture\t\ttwo-chips\n";
    for (const std::string& record : cases) {
        SCOPED_TRACE(record);
        const std::string text = "quorvelin5200 game-options 2\n" + good + record;
        putFile(text);
        core::GameOptions games(user);
        games.load();
        EXPECT_EQ(games.size(), 0u);
        EXPECT_EQ(games.find("/roms", "Pengo.a52"), std::nullopt);
        EXPECT_EQ(games.emulatorOf("/roms", "Pengo.a52"), std::nullopt);
        EXPECT_FALSE(games.twoChips("/roms", "Pengo.a52"));
        EXPECT_EQ(readFile(file + ".damaged"), text);
    }
    EXPECT_EQ(reports.lines.size(), std::size(cases));
}

// Only a game's own options have room for its emulator and layout: without them there is nothing
// to keep, nothing to save, and a game that gets options later starts with neither.
TEST_F(GameOptionsTest, EmulatorAndLayoutNeedTheGamesOwnOptions)
{
    const EmulatorSetup mame{"/usr/bin/mame", EmulatorKind::Mame, {}};
    core::GameOptions games(user);
    games.load();
    games.keep("/roms", "Pengo.a52", pengo);
    games.save();
    const std::string text = readFile(file);
    const struct
    {
        std::string folder;
        std::string fileName;
    } others[] = {
        {"/roms", "Bob.a52"},    {"/roms", "pengo.a52"}, {"/roms/", "Pengo.a52"},
        {"/other", "Pengo.a52"}, {"", "Pengo.a52"},      {"/roms", ""},
    };
    for (const auto& other : others) {
        SCOPED_TRACE(other.folder + " / " + other.fileName);
        games.keepEmulator(other.folder, other.fileName, mame);
        games.keepTwoChips(other.folder, other.fileName, true);
        EXPECT_EQ(games.emulatorOf(other.folder, other.fileName), std::nullopt);
        EXPECT_FALSE(games.twoChips(other.folder, other.fileName));
        EXPECT_EQ(games.find(other.folder, other.fileName), std::nullopt);
    }
    EXPECT_EQ(games.size(), 1u);
    EXPECT_EQ(games.emulatorOf("/roms", "Pengo.a52"), std::nullopt);
    EXPECT_FALSE(games.twoChips("/roms", "Pengo.a52"));
    games.save();
    EXPECT_EQ(readFile(file), text);

    games.keep("/roms", "Bob.a52", bountyBob);
    EXPECT_EQ(games.emulatorOf("/roms", "Bob.a52"), std::nullopt);
    EXPECT_FALSE(games.twoChips("/roms", "Bob.a52"));
}

// Changing a game's options keeps its emulator and layout; forgetting the game forgets them too,
// so that keeping options for it again starts afresh.
TEST_F(GameOptionsTest, EmulatorAndLayoutGoWithTheGamesOptions)
{
    const EmulatorSetup own{"/opt/emu", EmulatorKind::Own, "%rom%"};
    core::GameOptions games(user);
    games.keep("/roms", "Pengo.a52", pengo);
    games.keepEmulator("/roms", "Pengo.a52", own);
    games.keepTwoChips("/roms", "Pengo.a52", true);
    games.keep("/roms", "Bob.a52", bountyBob);
    games.keep("/roms", "Pengo.a52", trackball);
    games.keep("/roms", "Pengo.a52", trackball);
    games.save();

    core::GameOptions afterRestart(user);
    afterRestart.load();
    for (const core::GameOptions* kept : {&games, &afterRestart}) {
        EXPECT_EQ(kept->find("/roms", "Pengo.a52"), trackball);
        EXPECT_EQ(kept->emulatorOf("/roms", "Pengo.a52"), own);
        EXPECT_TRUE(kept->twoChips("/roms", "Pengo.a52"));
        EXPECT_EQ(kept->emulatorOf("/roms", "Bob.a52"), std::nullopt);
        EXPECT_FALSE(kept->twoChips("/roms", "Bob.a52"));
    }

    afterRestart.forget("/roms", "Pengo.a52");
    EXPECT_EQ(afterRestart.emulatorOf("/roms", "Pengo.a52"), std::nullopt);
    EXPECT_FALSE(afterRestart.twoChips("/roms", "Pengo.a52"));
    afterRestart.keep("/roms", "Pengo.a52", pengo);
    EXPECT_EQ(afterRestart.emulatorOf("/roms", "Pengo.a52"), std::nullopt);
    EXPECT_FALSE(afterRestart.twoChips("/roms", "Pengo.a52"));
    afterRestart.save();
    core::GameOptions again(user);
    again.load();
    EXPECT_EQ(again.emulatorOf("/roms", "Pengo.a52"), std::nullopt);
    EXPECT_FALSE(again.twoChips("/roms", "Pengo.a52"));
    EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

// A file left as an editor on Windows left it is written again only for a real change of a
// game's emulator or layout: its kind or arguments as much as its program.
TEST_F(GameOptionsTest, EmulatorAndLayoutSavedOnlyWhenTheyChanged)
{
    const std::string text = "quorvelin5200 game-options 2\r\n"
                             "/roms\tPengo.a52\tkey\t-pengo\t0\t1\t2\t/usr/bin/mame\tmame\t\t\r\n"
                             "/roms\tBob.a52\tkey\t-pengo\t0\t1\t2\t\t\t\ttwo-chips\r\n";
    putFile(text);
    core::GameOptions games(user);
    games.load();
    games.keepEmulator("/roms", "Pengo.a52",
                       EmulatorSetup{"/usr/bin/mame", EmulatorKind::Mame, {}});
    games.keepEmulator("/roms", "Bob.a52", std::nullopt);
    games.keepTwoChips("/roms", "Pengo.a52", false);
    games.keepTwoChips("/roms", "Bob.a52", true);
    games.keep("/roms", "Pengo.a52", pengo);
    games.save();
    EXPECT_EQ(readFile(file), text);

    const struct
    {
        MaybeSetup emulator;
        bool twoChips;
    } changes[] = {
        {EmulatorSetup{"/usr/bin/mame", EmulatorKind::Original, {}}, false},
        {EmulatorSetup{"/usr/bin/mame", EmulatorKind::Original, "-x"}, false},
        {EmulatorSetup{"/usr/bin/mame2", EmulatorKind::Original, "-x"}, false},
        {EmulatorSetup{"/usr/bin/mame2", EmulatorKind::Original, "-x"}, true},
        {std::nullopt, true},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.emulator ? change.emulator->program + " / " + change.emulator->arguments
                                     : std::string("none"));
        games.keepEmulator("/roms", "Pengo.a52", change.emulator);
        games.keepTwoChips("/roms", "Pengo.a52", change.twoChips);
        games.save();
        core::GameOptions afterRestart(user);
        afterRestart.load();
        EXPECT_EQ(afterRestart.emulatorOf("/roms", "Pengo.a52"), change.emulator);
        EXPECT_EQ(afterRestart.twoChips("/roms", "Pengo.a52"), change.twoChips);
    }
    EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

} // namespace

namespace {

// A refused number is one typed since the file was read or saved; a save where nobody can correct
// it keeps what the file held for that game, and the store still holds what was typed.
TEST_F(GameOptionsTest, ARefusedNumberTypedSinceTheSaveKeepsTheFilesValue)
{
    const std::string folder = "/roms";
    {
        core::GameOptions store(user);
        store.keep(folder, "pengo.bin", pengo);
        store.keep(folder, "bob.bin", bountyBob);
        store.save();
    }
    OptionValues typed = pengo;
    typed.top = "abc";
    OptionValues outOfRange = bountyBob;
    outOfRange.mouse = "300";
    OptionValues fresh = trackball;
    fresh.frame = "x";
    const OptionValues defaults = options(0, {}, "0");

    core::GameOptions store(user);
    store.load();
    EXPECT_EQ(store.refusedIn(folder), Names());
    store.keep(folder, "pengo.bin", typed);
    store.keep(folder, "bob.bin", outOfRange);
    store.keep(folder, "new.bin", fresh);
    store.keep("/other", "pengo.bin", typed);
    EXPECT_EQ(store.refusedIn(folder), (Names{"bob.bin", "new.bin", "pengo.bin"}));

    const std::vector<core::UnsavedGameNumber> unsaved = store.saveKeepingRefused(defaults);
    ASSERT_EQ(unsaved.size(), 4u);
    EXPECT_EQ(unsaved[0].folder, "/other");
    EXPECT_EQ(unsaved[1].fileName, "bob.bin");
    EXPECT_EQ(unsaved[1].number, (core::UnsavedNumber{core::NumberField::Mouse, "300"}));
    EXPECT_EQ(unsaved[2].fileName, "new.bin");
    EXPECT_EQ(unsaved[3].number, (core::UnsavedNumber{core::NumberField::Top, "abc"}));
    // In memory as typed, and still refused: the file holds what it held (the defaults' number
    // for the game new since).
    EXPECT_EQ(store.find(folder, "pengo.bin"), typed);
    EXPECT_EQ(store.refusedIn(folder), (Names{"bob.bin", "new.bin", "pengo.bin"}));
    core::GameOptions reread(user);
    reread.load();
    EXPECT_EQ(reread.find(folder, "pengo.bin"), pengo);
    EXPECT_EQ(reread.find(folder, "bob.bin"), bountyBob);
    EXPECT_EQ(reread.find(folder, "new.bin").value().frame, defaults.frame);
    EXPECT_EQ(reread.find(folder, "new.bin").value().mouse, "12");
    EXPECT_EQ(reread.refusedIn(folder), Names());
}

// A text that an earlier version stored is the file's own: it never stops a close again.
TEST_F(GameOptionsTest, ANumberTheFileHoldsIsNeverRefused)
{
    OptionValues typed = pengo;
    typed.top = "abc";
    {
        core::GameOptions earlier(user);
        earlier.keep("/roms", "pengo.bin", typed);
        earlier.save(); // as the close saved it before a game's numbers were checked
    }
    core::GameOptions store(user);
    store.load();
    ASSERT_EQ(store.find("/roms", "pengo.bin").value().top, "abc");
    EXPECT_EQ(store.refusedIn("/roms"), Names());
    store.keepTwoChips("/roms", "pengo.bin", true);
    EXPECT_TRUE(store.saveKeepingRefused(options(0, {})).empty());
}

// Prepared for a writer of its own: what saveKeepingRefused would write, and nothing when the
// store did not change.
TEST_F(GameOptionsTest, APreparedWriteIsWhatTheSaveWrites)
{
    core::GameOptions store(user);
    EXPECT_FALSE(store.prepareKeepingRefused(options(0, {})));
    OptionValues typed = pengo;
    typed.top = "abc";
    store.keep("/roms", "pengo.bin", typed);
    const auto write = store.prepareKeepingRefused(options(0, {}));
    ASSERT_TRUE(write);
    (*write)();
    const std::string prepared = readFile(file);
    std::filesystem::remove(file);
    store.saveKeepingRefused(options(0, {}));
    EXPECT_EQ(readFile(file), prepared);
    EXPECT_EQ(prepared.find("abc"), std::string::npos) << prepared;
    core::GameOptions reread(user);
    reread.load();
    EXPECT_EQ(reread.find("/roms", "pengo.bin").value().top, options(0, {}).top);
}

} // namespace
