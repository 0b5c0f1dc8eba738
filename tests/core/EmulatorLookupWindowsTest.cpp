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
    // The path as the lookup names it, with PATHEXT's extension: the key the window trusts.
    const std::string exe = core::joinPath(folder.path(), "5200.EXE");
    const std::set<std::string> trusted{exe};
    const auto lookUp = [&](const std::string& pathExt, std::vector<std::string>& asked) {
        return core::lookUpEmulator(
            core::findEmulatorCandidates("5200", folder.path(), std::nullopt, onPath.path(),
                                         pathExt, [&](const std::string& path) {
                                             asked.push_back(path);
                                             return trusted.count(path) > 0;
                                         }));
    };

    // Beside the trusted program, a batch file and then a .com file: in PATHEXT's order, the
    // first that is there is the folder's program, and trusting another says nothing about it.
    const struct
    {
        const char* added;
        std::string pathExt;
        Outcome outcome;
        std::string program;
    } cases[] = {
        {nullptr, kDefault, Outcome::Run, exe},
        {"5200.bat", kDefault, Outcome::Run, exe},
        {nullptr, ".BAT;.EXE", Outcome::AskFirst, core::joinPath(folder.path(), "5200.BAT")},
        {"5200.com", kDefault, Outcome::AskFirst, core::joinPath(folder.path(), "5200.COM")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pathExt + " " + (c.added ? c.added : ""));
        if (c.added)
            folder.write(c.added, "@echo off\r\n");
        std::vector<std::string> asked;
        const auto lookup = lookUp(c.pathExt, asked);
        EXPECT_EQ(lookup.outcome, c.outcome);
        EXPECT_EQ(lookup.program, c.program);
        EXPECT_EQ(asked, std::vector<std::string>{c.program});
        if (c.outcome == Outcome::AskFirst) {
            EXPECT_TRUE(lookup.alternative);
        }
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
