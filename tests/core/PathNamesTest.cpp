// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/PathNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PathCase
{
    const char* path;
    const char* directory; // splitPath's directory
    const char* name;      // splitPath's name
    const char* parent;    // parentDirectory
};

// One table for every platform's rules, then the rows whose answer depends on the platform.
const PathCase kEverywhere[] = {
    {"a.cfg", "", "a.cfg", "."},
    {"dir/a.cfg", "dir", "a.cfg", "dir"},
    {"/roms/sub/a.bin", "/roms/sub", "a.bin", "/roms/sub"},
    {"/a.cfg", "/", "a.cfg", "/"},
    {"/", "/", "", "/"},
    {"", "", "", "."},
    {"dir//a.cfg", "dir", "a.cfg", "dir"},
    {"//a.cfg", "/", "a.cfg", "/"},
    // Trailing separators: the path names the directory itself, whose parent is asked about.
    {"dir/", "dir", "", "."},
    {"a/dir//", "a/dir", "", "a"},
    {"/dir/", "/dir", "", "/"},
    // Dots are names like any other.
    {"./a.cfg", ".", "a.cfg", "."},
    {"../a.cfg", "..", "a.cfg", ".."},
    {"dir/.hidden.cfg", "dir", ".hidden.cfg", "dir"},
};

#ifdef _WIN32
const PathCase kThisPlatform[] = {
    {"C:\\ROMS\\game.bin", "C:\\ROMS", "game.bin", "C:\\ROMS"},
    {"C:\\game.bin", "C:\\", "game.bin", "C:\\"},
    {"C:game.bin", "C:", "game.bin", "C:"},
    {"dir\\a\\b.cfg", "dir\\a", "b.cfg", "dir\\a"},
    {"dir/a\\b.cfg", "dir/a", "b.cfg", "dir/a"},
    {"dir\\", "dir", "", "."},
};
#else
// A backslash is an ordinary character of a file name here, and a colon too.
const PathCase kThisPlatform[] = {
    {"dir/a\\b.cfg", "dir", "a\\b.cfg", "dir"},
    {"a\\b.cfg", "", "a\\b.cfg", "."},
    {"C:\\ROMS\\game.bin", "", "C:\\ROMS\\game.bin", "."},
    {"dir\\", "", "dir\\", "."},
    {"/x/\\", "/x", "\\", "/x"},
};
#endif

void checkCases(const PathCase* begin, const PathCase* end)
{
    for (const PathCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(std::string("path \"") + c->path + "\"");
        const core::PathParts parts = core::splitPath(c->path);
        EXPECT_EQ(parts.directory, c->directory);
        EXPECT_EQ(parts.name, c->name);
        EXPECT_EQ(core::parentDirectory(c->path), c->parent);
    }
}

TEST(PathNames, SplitsAtTheLastSeparator)
{
    checkCases(std::begin(kEverywhere), std::end(kEverywhere));
    checkCases(std::begin(kThisPlatform), std::end(kThisPlatform));
}

TEST(PathNames, JoinAddsOneSeparator)
{
    const std::string sep(1, core::kPathSeparator);
    struct
    {
        std::string directory;
        const char* name;
        std::string joined;
    } const cases[] = {
        {"/roms", "a.bin", "/roms" + sep + "a.bin"}, {"/", "a.bin", "/a.bin"},
        {"/roms/", "a.bin", "/roms/a.bin"},          {"dir", "a\\b.cfg", "dir" + sep + "a\\b.cfg"},
#ifndef _WIN32
        {"dir\\", "a.bin", "dir\\/a.bin"}, // the backslash belongs to the directory's name
#endif
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::joinPath(c.directory, c.name), c.joined) << c.directory;
}

} // namespace
