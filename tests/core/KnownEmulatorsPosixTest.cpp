// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/KnownEmulators.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using core::EmulatorKind;
using testsupport::TempDir;

// Checks which emulator is offered when none has been set up. Small scripts made runnable by their
// owner stand in for the programs, in temporary folders that play the ROM folder, the search path
// and the package folders. The search must return the full path and kind of the best one, or
// nothing.
std::string program(const TempDir& folder, const std::string& name)
{
    const std::string path = folder.write(name, "#!/bin/sh\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

TEST(KnownEmulators, MameFirstThenAtari800OnThePathThenWhereThePackagesPutThem)
{
    // The folders fill up step by step: each search sees the programs added before it, so a new
    // result shows that the newcomer takes precedence.
    TempDir roms, onPath, games;
    EXPECT_EQ(core::findKnownEmulator(roms.path(), onPath.path(), "", {games.path()}),
              std::nullopt);

    const std::string atari800 = program(games, "atari800");
    auto found = core::findKnownEmulator(roms.path(), onPath.path(), "", {games.path()});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->program, atari800);
    EXPECT_EQ(found->kind, EmulatorKind::Atari800);

    const std::string mame = program(games, "mame");
    found = core::findKnownEmulator(roms.path(), onPath.path(), "", {games.path()});
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, (core::EmulatorSetup{mame, EmulatorKind::Mame, {}}));

    // The one on the search path comes before the package's.
    const std::string mameOnPath = program(onPath, "mame");
    found = core::findKnownEmulator(roms.path(), onPath.path(), "", {games.path()});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->program, mameOnPath);
}

TEST(KnownEmulators, NoneIsOfferedFromTheRomFolderOrUnlessItCanRun)
{
    TempDir roms, games;
    // A downloaded ROM pack's own "mame" is the folder's program, asked about before it runs:
    // never offered as a known emulator.
    program(roms, "mame");
    // With read permission only, the file has the right name in a searched folder but cannot be
    // run.
    const std::string notRunnable = games.write("atari800", "not a program");
    std::filesystem::permissions(notRunnable, std::filesystem::perms::owner_read);
    EXPECT_EQ(core::findKnownEmulator(roms.path(), roms.path() + ":.", "", {games.path()}),
              std::nullopt);
}

} // namespace
