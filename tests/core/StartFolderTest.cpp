// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/start/StartFolder.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testsupport::TempDir;

TEST(StartFolder, Choice)
{
    TempDir root;
    const std::string roms = root.file("roms");
    const std::string settingsOnly = root.file("settings");
    const std::string empty = root.file("empty");
    const std::string other = root.file("other");
    for (const auto& folder : {roms, settingsOnly, empty, other})
        std::filesystem::create_directory(folder);
    root.write("roms/GAME.A52", "x");
    root.write("settings/Quorvelin5200.cfg", "");
    root.write("empty/readme.txt", "x");
    const std::string gone = root.file("gone");

    struct
    {
        const char* what;
        std::string current;
        bool given;
        std::vector<std::string> recent;
        std::string folder;
        bool remember;
    } const cases[] = {
        {"given on the command line", empty, true, {other}, empty, true},
        {"started in a ROM folder", roms, false, {other}, roms, true},
        {"started beside a settings file", settingsOnly, false, {other}, settingsOnly, true},
        {"started elsewhere: the last folder used", empty, false, {other, roms}, other, false},
        {"the last folder used has gone", empty, false, {gone, roms}, empty, false},
        {"the last folder used is now a file",
         empty,
         false,
         {root.file("empty/readme.txt")},
         empty,
         false},
        {"nothing remembered", empty, false, {}, empty, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const core::StartFolder start = core::chooseStartFolder(c.current, c.given, c.recent);
        EXPECT_EQ(start.folder, c.folder);
        EXPECT_EQ(start.remember, c.remember);
    }
}

TEST(StartFolder, WhatADropOpens)
{
    TempDir root;
    std::filesystem::create_directory(root.file("roms"));
    root.write("roms/Game.BIN", "x");
    root.write("roms/notes.txt", "x");
    struct
    {
        std::string path;
        std::optional<std::string> folder;
    } const cases[] = {
        {root.file("roms"), root.file("roms")},
        {root.file("roms/Game.BIN"), root.file("roms")},
        {root.file("roms/notes.txt"), std::nullopt},
        {root.file("roms/absent.bin"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(core::folderToOpen(c.path), c.folder);
    }
}

} // namespace
