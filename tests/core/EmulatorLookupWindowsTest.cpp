// SPDX-License-Identifier: GPL-3.0-or-later
// Windows only: each name that PATHEXT makes of "5200" in the folder is trusted on its own.
#include "core/launch/EmulatorLookup.h"

#include "core/files/PathNames.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using testsupport::CurrentDirectory;
using testsupport::TempDir;
using Outcome = core::EmulatorLookup::Outcome;

const std::string kDefault = ".COM;.EXE;.BAT;.CMD";

TEST(EmulatorLookupWindows, EachNameInTheFolderIsTrustedOnItsOwn)
{
    TempDir folder, onPath;
    folder.write("5200.exe", "MZ");
    onPath.write("5200.exe", "MZ");
    // The path as the lookup names it, with PATHEXT's extension (the key the window trusts).
    const std::set<std::string> trusted{core::joinPath(folder.path(), "5200.EXE")};
    std::vector<std::string> asked;
    const auto isTrusted = [&](const std::string& path) {
        asked.push_back(path);
        return trusted.count(path) > 0;
    };

    auto lookup = core::lookUpEmulator(core::findEmulatorCandidates(
        "5200", folder.path(), std::nullopt, onPath.path(), kDefault, isTrusted));
    EXPECT_EQ(lookup.outcome, Outcome::Run);
    EXPECT_EQ(lookup.source, core::EmulatorSource::Folder);

    // A batch file beside it comes first in PATHEXT's order: trusting the program says nothing
    // about it.
    for (const std::string& extension : {std::string(".BAT"), std::string(".COM")}) {
        SCOPED_TRACE(extension);
        folder.write("5200" + extension, "@echo off\r\n");
        asked.clear();
        lookup = core::lookUpEmulator(core::findEmulatorCandidates(
            "5200", folder.path(), std::nullopt, onPath.path(), kDefault, isTrusted));
        EXPECT_EQ(lookup.outcome, Outcome::AskFirst);
        EXPECT_EQ(asked.size(), 1u);
        EXPECT_EQ(lookup.program, asked.at(0));
        EXPECT_EQ(lookup.program, core::joinPath(folder.path(), "5200" + extension));
        EXPECT_TRUE(lookup.alternative);
    }
}

TEST(EmulatorLookupWindows, SearchPathEntriesInsideTheFolderAreLeftOut)
{
    TempDir folder, onPath;
    CurrentDirectory inFolder(folder.path());
    folder.write("5200.exe", "MZ");
    const std::string other = onPath.write("5200.exe", "MZ");
    for (const std::string& entry :
         {std::string(), std::string("."), folder.path(), "\"" + folder.path() + "\""}) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(core::findProgramOutside("5200", folder.path(), entry, kDefault), std::nullopt);
        const auto found =
            core::findProgramOutside("5200", folder.path(), entry + ";" + onPath.path(), kDefault);
        ASSERT_TRUE(found);
        EXPECT_EQ(core::splitPath(*found).directory, onPath.path());
    }
}

} // namespace
