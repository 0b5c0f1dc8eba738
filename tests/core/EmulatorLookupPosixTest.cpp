// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX only: the emulator's candidates found on disk, by executable bits and PATH's ':'.
#include "core/launch/EmulatorLookup.h"

#include "core/launch/ProgramLookup.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

using testsupport::CurrentDirectory;
using testsupport::TempDir;
using Outcome = core::EmulatorLookup::Outcome;

const std::string kScript = "#!/bin/sh\nexit 0\n";

// Trusts the paths it holds, and notes every path it was asked about.
struct Trust
{
    std::set<std::string> trusted;
    std::vector<std::string> asked;

    std::function<bool(const std::string&)> check()
    {
        return [this](const std::string& path) {
            asked.push_back(path);
            return trusted.count(path) > 0;
        };
    }
};

TEST(EmulatorLookupPosix, TheFoldersOwnProgramRunsOnceTrusted)
{
    TempDir folder, onPath;
    const std::string own = folder.write("5200", kScript, true);
    const std::string other = onPath.write("5200", kScript, true);
    Trust trust;

    auto found = core::findEmulatorCandidates("5200", folder.path(), std::nullopt, onPath.path(),
                                              "", trust.check());
    EXPECT_EQ(found.folderProgram, own);
    EXPECT_FALSE(found.folderProgramTrusted);
    EXPECT_EQ(found.onSearchPath, other);
    EXPECT_EQ(trust.asked, std::vector<std::string>{own}); // nothing else needs a digest
    auto lookup = core::lookUpEmulator(found);
    EXPECT_EQ(lookup.outcome, Outcome::AskFirst);
    EXPECT_EQ(lookup.program, own);
    EXPECT_EQ(lookup.alternative, other);

    trust.trusted.insert(own);
    lookup = core::lookUpEmulator(core::findEmulatorCandidates("5200", folder.path(), std::nullopt,
                                                               onPath.path(), "", trust.check()));
    EXPECT_EQ(lookup.outcome, Outcome::Run);
    EXPECT_EQ(lookup.program, own);
}

// Something named 5200 in the folder that cannot be started is no program of the folder's: the
// lookup passes over it without asking.
TEST(EmulatorLookupPosix, WhatCannotBeStartedIsNoProgramOfTheFolder)
{
    TempDir notExecutable, directory, onPath;
    notExecutable.write("5200", kScript, false);
    std::filesystem::create_directory(directory.file("5200"));
    const std::string other = onPath.write("5200", kScript, true);
    for (const TempDir* folder : {&notExecutable, &directory}) {
        Trust trust;
        const auto found = core::findEmulatorCandidates("5200", folder->path(), std::nullopt,
                                                        onPath.path(), "", trust.check());
        EXPECT_EQ(found.folderProgram, std::nullopt);
        EXPECT_EQ(trust.asked, std::vector<std::string>{});
        EXPECT_EQ(core::lookUpEmulator(found).program, other);
    }
}

// No PATH entry reaches into the opened folder past the question: its own name, a link to it,
// and every entry relative to the current directory (the folder) are left out.
TEST(EmulatorLookupPosix, SearchPathEntriesInsideTheFolderAreLeftOut)
{
    TempDir folder, onPath, links;
    CurrentDirectory inFolder(folder.path());
    folder.write("5200", kScript, true);
    std::filesystem::create_directory(folder.file("bin"));
    folder.write("bin/5200", kScript, true);
    std::filesystem::create_directory_symlink(folder.path(), links.file("roms"));
    const std::string other = onPath.write("5200", kScript, true);

    const std::string cases[] = {
        "",
        ":",
        ".",
        "./",
        "bin",
        "./bin",
        folder.path(),
        folder.path() + "/",
        folder.path() + "/.",
        links.file("roms"),
        "/nonexistent-dir",
    };
    for (const std::string& entry : cases) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(core::findProgramOutside("5200", folder.path(), entry, ""), std::nullopt);
        EXPECT_EQ(core::findProgramOutside("5200", folder.path(), entry + ":" + onPath.path(), ""),
                  other);
    }
    // What lies below the folder, named by its full path, is the player's own setting.
    EXPECT_EQ(core::findProgramOutside("5200", folder.path(), folder.file("bin"), ""),
              folder.file("bin/5200"));
}

TEST(EmulatorLookupPosix, AChosenProgramThatHasGoneIsNamed)
{
    TempDir folder, emulators, onPath;
    onPath.write("5200", kScript, true);
    const std::string gone = emulators.file("5200");
    const std::string notExecutable = emulators.write("5200-old", kScript, false);
    const std::string chosen = emulators.write("5200-new", kScript, true);
    Trust trust;
    struct
    {
        std::string chosen;
        Outcome outcome;
        const char* reason;
    } const cases[] = {
        {gone, Outcome::ChosenMissing, "No such file or directory"},
        {notExecutable, Outcome::ChosenMissing, "Permission denied"},
        {chosen, Outcome::Run, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        const auto lookup = core::lookUpEmulator(core::findEmulatorCandidates(
            "5200", folder.path(), c.chosen, onPath.path(), "", trust.check()));
        EXPECT_EQ(lookup.outcome, c.outcome);
        EXPECT_EQ(lookup.program, c.chosen);
        if (c.reason) {
            EXPECT_EQ(core::unstartableReason(c.chosen), c.reason);
        }
    }
    // No choice at all: PATH's.
    EXPECT_EQ(core::lookUpEmulator(core::findEmulatorCandidates("5200", folder.path(), "",
                                                                onPath.path(), "", trust.check()))
                  .source,
              core::EmulatorSource::SearchPath);
}

} // namespace
