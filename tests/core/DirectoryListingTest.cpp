// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/DirectoryListing.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using testsupport::TempDir;

TEST(DirectoryListing, MaskMatching)
{
    struct
    {
        const char* name;
        const char* mask;
        bool matches;
    } const cases[] = {
        {"game.bin", "*.bin", true},
        {"GAME.BIN", "*.bin", true},
        {"a.b.bin", "*.bin", true},
        {".bin", "*.bin", true},
        {"game.bin2", "*.bin", false},
        {"gamebin", "*.bin", false},
        {"x.lng", "*.lng", true},
        {"x.bin", "?.bin", true},
        {"xy.bin", "?.bin", false},
        {"\xe9t\xe9.BiN", "*.bin", true},
        {"", "*", true},
        {"a", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " ~ " + c.mask);
        EXPECT_EQ(core::matchesMask(c.name, c.mask), c.matches);
    }
}

TEST(DirectoryListing, SeveralMasksMakeOneList)
{
    struct
    {
        const char* name;
        bool matches;
    } const cases[] = {
        {"game.bin", true},   {"GAME.A52", true}, {"x.a52", true}, {"x.a5", false},
        {"x.a52.txt", false}, {"x.bin;x", false}, {"a52", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(core::matchesMaskList(c.name, core::kRomImageMask), c.matches);
    }
    EXPECT_TRUE(core::matchesMaskList("x.lng", "*.lng"));
    EXPECT_FALSE(core::matchesMaskList("x.lng", "*.bin;"));

    TempDir dir;
    for (const char* name : {"b.A52", "C.bin", "a.bin", "d.a52", "e.txt", ".hidden.a52"})
        dir.write(name, "x");
    EXPECT_EQ(core::listDirectory(dir.path(), core::kRomImageMask),
              (std::vector<std::string>{"a.bin", "b.A52", "C.bin", "d.a52"}));
    EXPECT_TRUE(core::holdsMatchingFile(dir.path(), core::kRomImageMask));
    EXPECT_FALSE(core::holdsMatchingFile(dir.path(), "*.lng"));
    EXPECT_FALSE(core::holdsMatchingFile(dir.file("absent"), core::kRomImageMask));
}

TEST(DirectoryListing, UnreadableOrMissingDirectoryListsNothing)
{
    EXPECT_TRUE(core::listDirectory("/nonexistent/quorvelin", "*.bin").empty());
    TempDir dir;
    dir.write("x.bin", "x");
    EXPECT_TRUE(core::listDirectory(dir.file("x.bin"), "*.bin").empty());
}

} // namespace
