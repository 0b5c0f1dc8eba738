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

TEST(DirectoryListing, UnreadableOrMissingDirectoryListsNothing)
{
    EXPECT_TRUE(core::listDirectory("/nonexistent/quorvelin", "*.bin").empty());
    TempDir dir;
    dir.write("x.bin", "x");
    EXPECT_TRUE(core::listDirectory(dir.file("x.bin"), "*.bin").empty());
}

} // namespace
