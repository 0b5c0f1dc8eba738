// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/start/CommandLine.h"

#include "core/files/PathNames.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>

namespace {

using testsupport::CurrentDirectory;
using testsupport::TempDir;

// Placeholders in a case's arguments, replaced by paths of the test's own directory.
constexpr const char* kFolder = "<folder>";
constexpr const char* kFile = "<file>";
constexpr const char* kMissing = "<missing>";
constexpr const char* kDashFolder = "<dash-folder>";
constexpr const char* kRom = "<rom>";                  // roms/Game.A52
constexpr const char* kRelativeRom = "<relative-rom>"; // roms/Game.A52 from where it starts

struct Case
{
    const char* name;
    std::vector<std::string> arguments;
    std::optional<int> status; // nothing: the program goes on to its window
    const char* enters; // the directory current afterwards: a placeholder, or "" for unchanged
    const char* out;    // expected on standard output, whole
    const char* errorContains; // expected in standard error ("" for nothing at all)
    const char* romName = "";  // the ROM to select
    const char* path = "";     // the absolute path left for the program: a placeholder, or ""
    std::optional<core::PathKind> refused = std::nullopt;
};

const std::string kUsage =
    "Usage: Quorvelin5200 [--help | --version] [--new-instance] [DIR | ROM]\n";

class CommandLineTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(CommandLineTest, ActsBeforeAnyWindow)
{
    const Case& c = GetParam();
    TempDir dir;
    const std::string folder = dir.file("roms");
    const std::string dashFolder = dir.file("-roms");
    std::filesystem::create_directory(folder);
    std::filesystem::create_directory(dashFolder);
    const std::string file = dir.write("notes.txt", "text");
    const std::string rom = dir.write("roms/Game.A52", "rom");
    const auto place = [&](const std::string& text) {
        if (text == kFolder)
            return folder;
        if (text == kFile)
            return file;
        if (text == kMissing)
            return dir.file("missing");
        if (text == kDashFolder)
            return std::string("-roms");
        if (text == kRom)
            return rom;
        if (text == kRelativeRom)
            return std::string("roms/Game.A52");
        return text;
    };
    std::vector<std::string> arguments;
    for (const std::string& argument : c.arguments)
        arguments.push_back(place(argument));

    const std::string start = dir.path();
    CurrentDirectory cwd(start);
    std::ostringstream out, err;
    const core::AppliedCommandLine applied = core::applyCommandLine(arguments, out, err);

    EXPECT_EQ(applied.exitStatus, c.status);
    EXPECT_EQ(applied.romName, c.romName);
    EXPECT_EQ(applied.refusedKind, c.refused);
    // A refused path travels as given, beside the fault's text.
    EXPECT_EQ(applied.refusedPath, c.refused ? arguments.back() : std::string());
    // Relative paths are made absolute from where the program started.
    const std::string given = std::string(c.path).empty() ? std::string() : place(c.path);
    const bool relative = !given.empty() && !std::filesystem::path(given).is_absolute();
    EXPECT_EQ(applied.path, relative ? core::joinPath(start, given) : given);
    const std::string expectedDirectory =
        std::string(c.enters).empty()
            ? start
            : (c.enters == std::string(kDashFolder) ? dashFolder : place(c.enters));
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(expectedDirectory));
    EXPECT_EQ(out.str(), c.out);
    if (std::string(c.errorContains).empty()) {
        EXPECT_EQ(err.str(), "");
    } else {
        EXPECT_NE(err.str().find(place(c.errorContains)), std::string::npos) << err.str();
        // One line saying what is wrong, then the usage.
        EXPECT_EQ(err.str().substr(err.str().find('\n') + 1), kUsage);
    }
}

const std::string kHelp = core::helpText();
const std::string kVersion = core::versionText();

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        Case{"None", {}, std::nullopt, "", "", ""},
        Case{"Folder", {kFolder}, std::nullopt, kFolder, "", "", "", kFolder},
        Case{"FolderAfterDoubleDash",
             {"--", kDashFolder},
             std::nullopt,
             kDashFolder,
             "",
             "",
             "",
             kDashFolder},
        Case{"MissingFolder",
             {kMissing},
             2,
             "",
             "",
             "No such file or directory",
             "",
             "",
             core::PathKind::Missing},
        Case{"AFile",
             {kFile},
             2,
             "",
             "",
             "notes.txt: not a ROM image (*.bin, *.a52) or a folder",
             "",
             "",
             core::PathKind::OtherFile},
        Case{"EmptyName",
             {""},
             2,
             "",
             "",
             "No such file or directory",
             "",
             "",
             core::PathKind::Missing},
        Case{"ARomOpensItsFolder", {kRom}, std::nullopt, kFolder, "", "", "Game.A52", kRom},
        Case{"ARelativeRomIsMadeAbsolute",
             {kRelativeRom},
             std::nullopt,
             kFolder,
             "",
             "",
             "Game.A52",
             kRelativeRom},
        Case{
            "NewInstance", {"--new-instance", kFolder}, std::nullopt, kFolder, "", "", "", kFolder},
        Case{"HelpWinsOverNewInstance", {"--new-instance", "-h"}, 0, "", kHelp.c_str(), ""},
        Case{"Help", {"--help"}, 0, "", kHelp.c_str(), ""},
        Case{"HelpShort", {"-h"}, 0, "", kHelp.c_str(), ""},
        Case{"HelpWinsOverAFolder", {kMissing, "--help"}, 0, "", kHelp.c_str(), ""},
        Case{"HelpAfterAFolderEntersNone", {kFolder, "--help"}, 0, "", kHelp.c_str(), ""},
        Case{"HelpAfterAnUnknownOption", {"--fullscreen", "--help"}, 0, "", kHelp.c_str(), ""},
        Case{"VersionAfterAnUnknownOption", {"--fullscreen", "-v"}, 0, "", kVersion.c_str(), ""},
        Case{"Version", {"--version"}, 0, "", kVersion.c_str(), ""},
        Case{"VersionShort", {"-v"}, 0, "", kVersion.c_str(), ""},
        Case{"UnknownOption", {"--fullscreen"}, 2, "", "", "unknown option --fullscreen"},
        Case{"QtOption", {"-platform", "offscreen"}, 2, "", "", "unknown option -platform"},
        Case{"DashFolderWithoutDoubleDash", {kDashFolder}, 2, "", "", "unknown option -roms"},
        Case{"TwoFolders", {kFolder, kFolder}, 2, "", "", "only one folder or ROM"},
        Case{"AFolderAndARom", {kFolder, kRom}, 2, "", "", "only one folder or ROM"},
        Case{"HelpAfterDoubleDashIsAFolderName",
             {"--", "--help"},
             2,
             "",
             "",
             "--help: No such file or directory",
             "",
             "",
             core::PathKind::Missing}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Standard output that takes nothing (closed, a full disk): what was asked for was not shown, so
// the run fails and says so where it can.
TEST(CommandLine, HelpOrVersionThatCannotBeWrittenIsAFailure)
{
    for (const char* option : {"--help", "--version"}) {
        std::ostringstream out, err;
        out.setstate(std::ios::badbit);
        const std::optional<int> status = core::applyCommandLine({option}, out, err).exitStatus;
        ASSERT_TRUE(status.has_value()) << option;
        EXPECT_NE(*status, 0) << option;
        EXPECT_EQ(err.str(), "Quorvelin5200: cannot write to standard output\n") << option;
    }
}

TEST(CommandLine, HelpAndVersionNameTheProgram)
{
    EXPECT_EQ(core::versionText().rfind("Quorvelin5200 ", 0), 0u);
    EXPECT_EQ(core::helpText().rfind(kUsage, 0), 0u);
    EXPECT_NE(core::helpText().find("--version"), std::string::npos);
}

// The help is read in a terminal: no line wider than 80 columns, every line ended.
TEST(CommandLine, HelpFitsATerminal)
{
    std::istringstream help(core::helpText());
    std::string line;
    while (std::getline(help, line))
        EXPECT_LE(line.size(), 80u) << line;
    EXPECT_EQ(core::helpText().back(), '\n');
}

} // namespace
