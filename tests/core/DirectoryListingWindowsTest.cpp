// SPDX-License-Identifier: GPL-3.0-or-later
// Windows only: the listing through FindFirstFileW on real folders.
#include "core/files/DirectoryListing.h"

#include "core/text/WideText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <windows.h>

namespace {

using testsupport::TempDir;
using Names = std::vector<std::string>;

TEST(DirectoryListingWindows, PlainMatchingFilesInCaseInsensitiveOrder)
{
    TempDir dir;
    for (const char* name : {"b.BIN", "a.bin", "C.Bin", "\xC3\xA9t\xC3\xA9.bin", "x.binary",
                             "readme.txt", ".dot.bin", "hidden.bin", "a.bin.txt"})
        dir.write(name, "x");
    std::filesystem::create_directory(std::filesystem::u8path(dir.file("folder.bin")));
    ASSERT_TRUE(
        ::SetFileAttributesW(core::widen(dir.file("hidden.bin")).c_str(), FILE_ATTRIBUTE_HIDDEN));

    const Names listed = core::listDirectory(dir.path(), "*.bin");

    EXPECT_EQ(listed, (Names{"a.bin", "b.BIN", "C.Bin", "\xC3\xA9t\xC3\xA9.bin"}));
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end(), core::caseInsensitiveLess));
    EXPECT_EQ(core::listDirectory(dir.path(), "*.LNG"), Names{});
    EXPECT_EQ(core::listDirectory(dir.path(), "?.bin"), (Names{"a.bin", "b.BIN", "C.Bin"}));
}

TEST(DirectoryListingWindows, AMissingFolderListsNothing)
{
    TempDir dir;
    EXPECT_EQ(core::listDirectory(dir.file("absent"), "*.bin"), Names{});
    EXPECT_EQ(core::listDirectory(dir.file("a<b"), "*.bin"), Names{});
}

} // namespace
