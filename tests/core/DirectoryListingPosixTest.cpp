// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX only: permission bits, FIFOs, symbolic links, and names that are any bytes but '/'.
#include "core/files/DirectoryListing.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using testsupport::TempDir;

TEST(DirectoryListingPosix, ListsPlainMatchingFilesSortedWithoutRegardToCase)
{
    TempDir dir;
    for (const char* name : {"b.bin", "A.BIN", "c game.bin", "readme.txt", ".hidden.bin",
                             "Zeta.Bin", "\xff\xfe raw.bin", "q\"$;&`.bin", "a.bin"})
        dir.write(name, "x");
    dir.write("readonly.bin", "x");
    ::chmod(dir.file("readonly.bin").c_str(), 0444);
    std::filesystem::create_directory(dir.file("folder.bin"));
    ::mkfifo(dir.file("pipe.bin").c_str(), 0644);
    std::filesystem::create_symlink(dir.file("missing"), dir.file("dangling.bin"));
    std::filesystem::create_symlink(dir.file("readme.txt"), dir.file("link.bin"));
    std::filesystem::create_symlink(dir.file("folder.bin"), dir.file("dirlink.bin"));

    const std::vector<std::string> expected{"A.BIN",        "a.bin",    "b.bin",
                                            "c game.bin",   "link.bin", "q\"$;&`.bin",
                                            "readonly.bin", "Zeta.Bin", "\xff\xfe raw.bin"};
    EXPECT_EQ(core::listDirectory(dir.path(), "*.bin"), expected);
}

TEST(DirectoryListingPosix, SortAgreesWithTheCaseInsensitiveOrder)
{
    // Long shared starts, names that are starts of others, differences past the eighth byte
    // after the shared start, letter case only, and bytes above 0x7f.
    const std::vector<std::vector<std::string>> sets{
        {"Game Name 10036 (1984).bin", "Game Name 10036 (1983).bin", "game name 10036 (1984).BIN",
         "Game Name 1003.bin", "Game Name 10036.bin", "Game Name 10036 (1984)x.bin"},
        {"ab.bin", "AB.bin", "Ab.bin", "aB.bin", "a.bin", "abc.bin", "ab\xe9.bin", "ab\xc9.bin"},
        {"same-prefix-aaaaaaaaaaaa1.bin", "same-prefix-aaaaaaaaaaaa0.bin",
         "same-prefix-aaaaaaaaaaaa.bin", "SAME-PREFIX-AAAAAAAAAAAA0.bin"},
        {"only.bin"},
    };
    for (const auto& names : sets) {
        TempDir dir;
        for (const std::string& name : names)
            dir.write(name, "x");
        std::vector<std::string> expected = names;
        std::sort(expected.begin(), expected.end(), core::caseInsensitiveLess);
        EXPECT_EQ(core::listDirectory(dir.path(), "*.bin"), expected);
    }
}

} // namespace
