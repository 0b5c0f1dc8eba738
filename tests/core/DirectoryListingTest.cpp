// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/DirectoryListing.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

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

    // Masks in capitals, a mask with a wildcard inside, a suffix longer than any name's end that
    // is folded at once, a bare "*", and names shorter than a suffix.
    const std::string longSuffix(40, 'x');
    struct
    {
        std::string name;
        std::string list;
        bool matches;
    } const lists[] = {
        {"game.bin", "*.BIN;*.A52", true},
        {"GAME.a52", "*.BIN;*.A52", true},
        {"ab.bin", "?.bin;*.a52", false},
        {"a.BIN", "?.bin;*.a52", true},
        {"c.a52", "?.bin;*.a52", true},
        {"n" + longSuffix, "*" + longSuffix, true},
        {"n" + longSuffix + "y", "*" + longSuffix, false},
        {"N" + std::string(40, 'X'), "*.bin;*" + longSuffix, true},
        {"anything", "*.bin;*", true},
        {"in", "*.bin", false},
        {"", "*.bin;*.a52", false},
    };
    for (const auto& c : lists) {
        SCOPED_TRACE(c.name + " ~ " + c.list);
        EXPECT_EQ(core::matchesMaskList(c.name, c.list), c.matches);
    }

    TempDir dir;
    for (const char* name : {"b.A52", "C.bin", "a.bin", "d.a52", "e.txt", ".hidden.a52"})
        dir.write(name, "x");
    EXPECT_EQ(core::listDirectory(dir.path(), core::kRomImageMask),
              (std::vector<std::string>{"a.bin", "b.A52", "C.bin", "d.a52"}));
    EXPECT_TRUE(core::holdsMatchingFile(dir.path(), core::kRomImageMask));
    EXPECT_FALSE(core::holdsMatchingFile(dir.path(), "*.lng"));
    EXPECT_FALSE(core::holdsMatchingFile(dir.file("absent"), core::kRomImageMask));
}

// The sort orders by the eight folded bytes after the start all names share and compares whole
// names only where those are alike: names that differ in each of those bytes, only past them,
// only in letter case, in bytes above 0x7f, or that are starts of others.
TEST(DirectoryListing, SortAgreesWithTheCaseInsensitiveOrderForManyNames)
{
    const std::string alphabet = "aAbB .09z\xe9\xc9";
    std::uint32_t seed = 5200;
    const auto next = [&seed](std::uint32_t bound) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    for (const std::string start : {"", "Game Name 1", "same-prefix-aaaaaaaaaaaa"}) {
        std::vector<std::string> names;
        for (int i = 0; i < 3000; ++i) {
            std::string name = start;
            const std::uint32_t length = next(14);
            for (std::uint32_t j = 0; j < length; ++j)
                name += alphabet[next(std::uint32_t(alphabet.size()))];
            names.push_back(name);
        }
        core::NameList list;
        for (const std::string& name : names)
            list.push_back(name);
        core::sortCaseInsensitive(list);
        std::sort(names.begin(), names.end(), core::caseInsensitiveLess);
        EXPECT_EQ(list.strings(), names) << "names starting with \"" << start << '"';
    }
}

TEST(DirectoryListing, UnreadableOrMissingDirectoryListsNothing)
{
    EXPECT_TRUE(core::listDirectory("/nonexistent/quorvelin", "*.bin").empty());
    TempDir dir;
    dir.write("x.bin", "x");
    EXPECT_TRUE(core::listDirectory(dir.file("x.bin"), "*.bin").empty());
}

} // namespace
