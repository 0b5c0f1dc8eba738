// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/start/PathKind.h"

#include "core/files/PathNames.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using core::PathKind;
using testsupport::TempDir;

TEST(PathKind, WhatAPathGivenNames)
{
    TempDir root;
    std::filesystem::create_directory(root.file("roms"));
    // A folder named like a ROM is a folder.
    std::filesystem::create_directory(root.file("roms/pack.bin"));
    root.write("roms/game.bin", "x");
    root.write("roms/GAME2.A52", "x");
    root.write("roms/Mixed.Bin", "x");
    root.write("roms/notes.txt", "x");
    root.write("roms/game.bin.txt", "x");
    root.write("roms/bin", "x");
    struct
    {
        std::string path;
        PathKind kind;
    } const cases[] = {
        {root.file("roms"), PathKind::Folder},
        {root.file("roms/pack.bin"), PathKind::Folder},
        {root.file("roms/game.bin"), PathKind::RomImage},
        {root.file("roms/GAME2.A52"), PathKind::RomImage},
        {root.file("roms/Mixed.Bin"), PathKind::RomImage},
        {root.file("roms/notes.txt"), PathKind::OtherFile},
        {root.file("roms/game.bin.txt"), PathKind::OtherFile},
        {root.file("roms/bin"), PathKind::OtherFile},
        {root.file("roms/absent.bin"), PathKind::Missing},
        {root.file("absent/game.bin"), PathKind::Missing},
        {"", PathKind::Missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(core::classifyPath(c.path), c.kind);
    }
}

#ifndef _WIN32
// What the list could never show cannot be selected: a pipe or a dangling link named as a ROM.
TEST(PathKind, OnlyPlainFilesAreRomImages)
{
    TempDir root;
    const std::string pipe = root.file("pipe.bin");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string dangling = root.file("dangling.bin");
    std::filesystem::create_symlink(root.file("gone.bin"), dangling);
    const std::string linked = root.file("linked.a52");
    std::filesystem::create_symlink(root.write("real.a52", "x"), linked);
    EXPECT_EQ(core::classifyPath(pipe), PathKind::OtherFile);
    EXPECT_EQ(core::classifyPath(dangling), PathKind::Missing);
    EXPECT_EQ(core::classifyPath(linked), PathKind::RomImage);
}
#endif

TEST(PathKind, AbsolutePathFromWhereTheProgramStarted)
{
    TempDir root;
    const std::string start = root.path();
    const std::string separator(1, core::kPathSeparator);
    EXPECT_EQ(core::absolutePath("game.bin", start), start + separator + "game.bin");
    EXPECT_EQ(core::absolutePath("../roms", start), start + separator + "../roms");
    EXPECT_EQ(core::absolutePath(root.file("x.bin"), "/elsewhere"), root.file("x.bin"));
    EXPECT_EQ(core::absolutePath("", start), "");
}

} // namespace
