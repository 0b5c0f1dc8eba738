// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/ChosenEmulator.h"

#include "ReportedLines.h"
#include "core/files/IoError.h"
#include "core/files/PathNames.h"
#include "core/user/StoreText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testsupport::readFile;
using testsupport::ReportedLines;
using testsupport::TempDir;

using core::EmulatorKind;
using core::EmulatorSetup;
using Program = std::optional<std::string>;
using MaybeSetup = std::optional<EmulatorSetup>;

class ChosenEmulatorTest : public ::testing::Test
{
protected:
    TempDir root;
    const std::string user = root.file("quorvelin5200");
    // As the store names itself in a report: with the system's separator.
    const std::string file = core::joinPath(user, "emulator");
    ReportedLines reports;

    Program afterRestart() const
    {
        core::ChosenEmulator again(user);
        again.load();
        return again.program();
    }
    MaybeSetup setupAfterRestart() const
    {
        core::ChosenEmulator again(user);
        again.load();
        return again.setup();
    }
    // The emulator file holding text alone, nothing set aside beside it.
    void putFile(const std::string& text) const
    {
        std::filesystem::remove_all(user);
        std::filesystem::create_directory(user);
        root.write("quorvelin5200/emulator", text);
    }
    std::string unknownKindReport(const std::string& word) const
    {
        return file + ": the emulator kind '" + word +
               "' is not known; the original 5200 kind is used";
    }
};

TEST_F(ChosenEmulatorTest, KeptForTheNextStart)
{
    const std::string paths[] = {
        "/home/player/emulators/5200/5200",
        "C:\\Program Files\\5200\\5200.exe",
        "/odd\tname/with\nbreak\\and backslash",
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        core::ChosenEmulator emulator(user);
        emulator.load();
        emulator.choose(core::EmulatorSetup{path, core::EmulatorKind::Original, {}});
        EXPECT_EQ(emulator.program(), path);
        emulator.save();
        EXPECT_EQ(afterRestart(), path);
    }
    EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

TEST_F(ChosenEmulatorTest, NoneUntilChosenAndAfterItIsForgotten)
{
    core::ChosenEmulator emulator(user);
    emulator.load();
    EXPECT_EQ(emulator.program(), std::nullopt);
    emulator.save(); // nothing chosen, nothing changed: no file
    EXPECT_FALSE(std::filesystem::exists(file));

    emulator.choose(core::EmulatorSetup{"/usr/games/5200", core::EmulatorKind::Original, {}});
    emulator.save();
    EXPECT_EQ(readFile(file), "quorvelin5200 emulator 2\n/usr/games/5200\t5200\t\n");
    emulator.choose(
        core::EmulatorSetup{"", core::EmulatorKind::Original, {}}); // no path, no choice
    emulator.save();
    EXPECT_EQ(readFile(file), "quorvelin5200 emulator 2\n");
    EXPECT_EQ(afterRestart(), std::nullopt);
}

TEST_F(ChosenEmulatorTest, ADamagedFileIsNoChoice)
{
    const std::string cases[] = {
        "quorvelin5200 emulator 1\n/a\n/b\n",
        "quorvelin5200 emulator 1\n/a\textra\n",
        "quorvelin5200 emulator 1\n\t\n",
        "/usr/games/5200\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        std::filesystem::remove_all(user);
        std::filesystem::create_directory(user);
        root.write("quorvelin5200/emulator", text);
        EXPECT_EQ(afterRestart(), std::nullopt);
        EXPECT_EQ(readFile(file + ".damaged"), text);
    }
    EXPECT_EQ(reports.lines.size(), std::size(cases));
}

TEST_F(ChosenEmulatorTest, AFailedSaveKeepsTheChoiceAndTriesAgain)
{
    root.write("quorvelin5200", "a file in the folder's place");
    core::ChosenEmulator emulator(user);
    emulator.load();
    emulator.choose(core::EmulatorSetup{"/opt/5200", core::EmulatorKind::Original, {}});
    EXPECT_THROW(emulator.save(), core::IoError);
    EXPECT_EQ(emulator.program(), "/opt/5200");

    std::filesystem::remove(user);
    emulator.save();
    EXPECT_EQ(afterRestart(), "/opt/5200");
}

// A choice kept before there were kinds ran the program with the original command line, so it
// still does, whatever its file name says now.
TEST_F(ChosenEmulatorTest, AVersion1ChoiceIsTheOriginalKind)
{
    const std::string paths[] = {
        "/usr/games/5200",
        "/usr/bin/mame",
        "C:\\Emulators\\Altirra64.exe",
        "/opt/atari800/bin/atari800",
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        putFile("quorvelin5200 emulator 1\n" + core::formatStoreLine({path}) + "\n");
        EXPECT_EQ(setupAfterRestart(), (EmulatorSetup{path, EmulatorKind::Original, {}}));
        EXPECT_FALSE(std::filesystem::exists(file + ".damaged"));
    }
    EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

TEST_F(ChosenEmulatorTest, EverySetupComesBackAfterASaveAndALoad)
{
    const EmulatorSetup setups[] = {
        {"/usr/games/5200", EmulatorKind::Original, {}},
        {"/usr/bin/mame", EmulatorKind::Mame, {}},
        {"/usr/bin/atari800", EmulatorKind::Atari800, {}},
        {"C:\\Program Files\\Altirra\\Altirra64.exe", EmulatorKind::Altirra, {}},
        {"/opt/my emu/run", EmulatorKind::Own, "-cart %rom% -x \"a b\""},
        {"/odd\tname/with\nbreak\rand\\backslash", EmulatorKind::Own, "\t\\t\n\\n\r\\"},
        {"/home/j\xC3\xB6rg/\xE3\x82\xA8\xE3\x83\x9F\xE3\x83\xA5/\xFF\xFE", EmulatorKind::Own,
         "--name=\xC3\xA9t\xC3\xA9 \xFF"},
        // Arguments are the own kind's, but a setup keeps whatever it was given.
        {"/usr/bin/mame", EmulatorKind::Mame, "left from your command"},
    };
    for (const EmulatorSetup& setup : setups) {
        SCOPED_TRACE(setup.program + " / " + setup.arguments);
        core::ChosenEmulator emulator(user);
        emulator.load();
        emulator.choose(setup);
        EXPECT_EQ(emulator.setup(), setup);
        EXPECT_EQ(emulator.program(), setup.program);
        emulator.save();
        EXPECT_EQ(setupAfterRestart(), setup);
    }
    EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

TEST_F(ChosenEmulatorTest, WrittenAsProgramKindAndArguments)
{
    const struct
    {
        EmulatorSetup setup;
        std::string record;
    } cases[] = {
        {{"/usr/games/5200", EmulatorKind::Original, {}}, "/usr/games/5200\t5200\t"},
        {{"/usr/bin/mame", EmulatorKind::Mame, {}}, "/usr/bin/mame\tmame\t"},
        {{"/a", EmulatorKind::Atari800, {}}, "/a\tatari800\t"},
        {{"/a", EmulatorKind::Altirra, {}}, "/a\taltirra\t"},
        {{"/my\temu", EmulatorKind::Own, "%rom%\t-x\\"}, "/my\\temu\town\t%rom%\\t-x\\\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        core::ChosenEmulator emulator(user);
        emulator.choose(c.setup);
        emulator.save();
        EXPECT_EQ(readFile(file), "quorvelin5200 emulator 2\n" + c.record + "\n");
    }
}

// A newer launcher's kind: the program stays chosen, as the original kind, and the file stays
// where it is for that launcher.
TEST_F(ChosenEmulatorTest, AnUnknownKindIsTheOriginalAndToldOnce)
{
    const struct
    {
        std::string record;
        EmulatorSetup read;
        std::string word; // as the report shows it
    } cases[] = {
        {"/opt/next/emu\tfuture\t-fast",
         {"/opt/next/emu", EmulatorKind::Original, "-fast"},
         "future"},
        {"/opt/5200\tMAME\t", {"/opt/5200", EmulatorKind::Original, {}}, "MAME"},
        {"/opt/5200\tnew\\tline\\n\t", {"/opt/5200", EmulatorKind::Original, {}}, "new\\tline\\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        reports.lines.clear();
        const std::string text = "quorvelin5200 emulator 2\n" + c.record + "\n";
        putFile(text);
        EXPECT_EQ(setupAfterRestart(), c.read);
        EXPECT_EQ(reports.lines, std::vector<std::string>{unknownKindReport(c.word)});
        EXPECT_EQ(readFile(file), text);
        EXPECT_FALSE(std::filesystem::exists(file + ".damaged"));
        EXPECT_FALSE(std::filesystem::exists(file + ".newer"));
    }
}

// Set aside with one report each: an unknown kind in a file that is set aside anyway is not told
// besides.
TEST_F(ChosenEmulatorTest, ADamagedVersion2FileIsNoChoice)
{
    const std::string cases[] = {
        "/a\t5200\n",
        "/a\t5200\t\textra\n",
        "\t5200\t-x\n",
        "\tmame\t\n",
        "/a\t\t-x\n",
        "/a\t5200\t\n/b\t5200\t\n",
        "/a\tfuture\t\n/b\tmame\t\n",
        "/a\n/b\tmame\t\n",
    };
    for (const std::string& records : cases) {
        SCOPED_TRACE(records);
        const std::string text = "quorvelin5200 emulator 2\n" + records;
        putFile(text);
        EXPECT_EQ(setupAfterRestart(), std::nullopt);
        EXPECT_EQ(readFile(file + ".damaged"), text);
    }
    EXPECT_EQ(reports.lines.size(), std::size(cases));
}

// Left as an editor on Windows left it until the choice itself changes: its kind or arguments
// as much as its program.
TEST_F(ChosenEmulatorTest, WrittenOnlyWhenTheSetupChanged)
{
    const std::string text = "quorvelin5200 emulator 1\r\n/usr/bin/mame\r\n";
    putFile(text);
    const EmulatorSetup kept{"/usr/bin/mame", EmulatorKind::Original, {}};
    const EmulatorSetup changes[] = {
        {"/usr/bin/mame", EmulatorKind::Mame, {}},
        {"/usr/bin/mame", EmulatorKind::Mame, "-window"},
        {"/usr/bin/mame2", EmulatorKind::Mame, "-window"},
    };
    core::ChosenEmulator emulator(user);
    emulator.load();
    emulator.choose(kept);
    emulator.save();
    EXPECT_EQ(readFile(file), text);
    for (const EmulatorSetup& setup : changes) {
        SCOPED_TRACE(setup.program + " / " + setup.arguments);
        emulator.choose(setup); // one field other than the one before
        emulator.save();
        EXPECT_EQ(setupAfterRestart(), setup);
    }
    emulator.choose(EmulatorSetup{"", EmulatorKind::Mame, "-window"}); // no program: none
    EXPECT_EQ(emulator.setup(), std::nullopt);
    emulator.save();
    EXPECT_EQ(setupAfterRestart(), std::nullopt);
    EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

} // namespace
