// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/RecentFolders.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Folders = std::vector<std::string>;
using testsupport::readFile;
using testsupport::TempDir;

// Checks the list of recently used folders in three stages: text parsed into a list, a used folder
// moved to the front, and the list kept under a user folder and filtered against the disk. The
// first two tests are tables of plain values; the last two work on real directories in a fresh
// TempDir. The rules they pin down are that the latest folder comes first, a repeated one appears
// once, and the list stops at eight.
TEST(RecentFolders, Reading)
{
    struct
    {
        const char* what;
        std::string text;
        Folders folders;
    } const cases[] = {
        {"in file order", "/b\n/a\n", {"/b", "/a"}},
        {"no line end at the end", "/b\n/a", {"/b", "/a"}},
        {"Windows line ends", "C:\\roms\r\nD:\\x\r\n", {"C:\\roms", "D:\\x"}},
        {"empty lines", "\n/a\n\n/b\n", {"/a", "/b"}},
        {"repeats", "/a\n/b\n/a\n", {"/a", "/b"}},
        {"names with blanks and bytes", "/my roms\n/\xe9t\xe9\n", {"/my roms", "/\xe9t\xe9"}},
        {"at most eight",
         "/1\n/2\n/3\n/4\n/5\n/6\n/7\n/8\n/9\n",
         {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(core::parseRecentFolders(c.text), c.folders);
    }
}

TEST(RecentFolders, UsingAFolderPutsItFirst)
{
    struct
    {
        const char* what;
        Folders before;
        std::string used;
        Folders after;
    } const cases[] = {
        {"new folder", {"/a", "/b"}, "/c", {"/c", "/a", "/b"}},
        {"one from further down", {"/a", "/b", "/c"}, "/c", {"/c", "/a", "/b"}},
        {"the first again", {"/a", "/b"}, "/a", {"/a", "/b"}},
        {"the oldest falls off",
         {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"},
         "/9",
         {"/9", "/1", "/2", "/3", "/4", "/5", "/6", "/7"}},
        {"a name with a line break is not kept", {"/a"}, "/x\ny", {"/a"}},
        {"first use", {}, "/a", {"/a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Folders after = core::withFolderFirst(c.before, c.used);
        EXPECT_EQ(after, c.after);
        // Storing must lose nothing. This is why "/x\ny" is refused above: written one folder to a
        // line, it would read back as two entries, "/x" and "y".
        EXPECT_EQ(core::parseRecentFolders(core::formatRecentFolders(after)), after);
    }
}

TEST(RecentFolders, RememberedInTheUserFolderAndVanishedOnesNotOffered)
{
    TempDir root;
    const std::string user = root.file("config/quorvelin5200");
    const std::string a = root.file("a");
    const std::string b = root.file("b");
    std::filesystem::create_directory(a);
    std::filesystem::create_directory(b);
    // The test has not created the user folder at this point, so a missing list must read as an
    // empty one rather than fail.
    EXPECT_EQ(core::readRecentFolders(user), Folders{});
    core::rememberFolder(user, a);
    core::rememberFolder(user, b);
    // Using a again moves it in front of b without a second entry, so the file holds a, then b.
    core::rememberFolder(user, a);
    EXPECT_EQ(readFile(core::recentFoldersPath(user)), a + "\n" + b + "\n");
    EXPECT_EQ(core::readRecentFolders(user), (Folders{a, b}));

    std::filesystem::remove(a);
    // The list on disk may still name a; the filter drops it when the folders are offered.
    EXPECT_EQ(core::existingFolders(core::readRecentFolders(user)), Folders{b});
    EXPECT_EQ(core::readRecentFolders(""), Folders{});
}

TEST(RecentFolders, AFolderThatBecameAFileIsNotOffered)
{
    // Chosen from the list, it could only end in an error.
    TempDir root;
    const std::string folder = root.file("roms");
    std::filesystem::create_directory(folder);
    const std::string nowAFile = root.write("old roms", "");
    EXPECT_EQ(core::existingFolders({nowAFile, folder}), Folders{folder});
}

} // namespace
