// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/ChosenEmulator.h"

#include "ReportedLines.h"
#include "core/files/IoError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testsupport::readFile;
using testsupport::ReportedLines;
using testsupport::TempDir;

using Program = std::optional<std::string>;

class ChosenEmulatorTest : public ::testing::Test
{
protected:
    TempDir root;
    const std::string user = root.file("quorvelin5200");
    const std::string file = root.file("quorvelin5200/emulator");
    ReportedLines reports;

    Program afterRestart() const
    {
        core::ChosenEmulator again(user);
        again.load();
        return again.program();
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
        emulator.choose(path);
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

    emulator.choose(std::string("/usr/games/5200"));
    emulator.save();
    EXPECT_EQ(readFile(file), "quorvelin5200 emulator 1\n/usr/games/5200\n");
    emulator.choose(std::string()); // an empty path is no choice
    emulator.save();
    EXPECT_EQ(readFile(file), "quorvelin5200 emulator 1\n");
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
    emulator.choose(std::string("/opt/5200"));
    EXPECT_THROW(emulator.save(), core::IoError);
    EXPECT_EQ(emulator.program(), "/opt/5200");

    std::filesystem::remove(user);
    emulator.save();
    EXPECT_EQ(afterRestart(), "/opt/5200");
}

} // namespace
