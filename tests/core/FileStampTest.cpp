// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/FileStamp.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using testsupport::TempDir;
namespace fs = std::filesystem;

struct StampCase
{
    const char* name;
    bool stampChanges;
    // Does something to the file "5200" in dir (first written as "#!/bin/sh\n").
    std::function<void(const TempDir& dir)> change;
};

// Contents changed with the size and the time modified as they were: what a tool that restores
// the time (or a quick second write) leaves.
void rewriteKeepingTheTime(const TempDir& dir)
{
    const fs::path path = fs::u8path(dir.file("5200"));
    const fs::file_time_type modified = fs::last_write_time(path);
    dir.write("5200", "#!/bin/zz\n", true);
    fs::last_write_time(path, modified);
}

// Another file of the same contents and time put in its place.
void replaceWithACopy(const TempDir& dir)
{
    const fs::path path = fs::u8path(dir.file("5200"));
    const fs::path copy = fs::u8path(dir.file("copy"));
    fs::copy_file(path, copy);
    fs::last_write_time(copy, fs::last_write_time(path));
    fs::rename(copy, path);
}

const StampCase kStampCases[] = {
    {"untouched", false, [](const TempDir&) {}},
    {"read", false, [](const TempDir& dir) { (void)testsupport::readFile(dir.file("5200")); }},
    {"appended to", true,
     [](const TempDir& dir) { dir.write("5200", "#!/bin/sh\nexit 0\n", true); }},
    {"rewritten, its time set back", true, rewriteKeepingTheTime},
    {"replaced by a copy", true, replaceWithACopy},
};

TEST(FileStamp, ChangesWithTheFileAndOnlyThen)
{
    for (const StampCase& entry : kStampCases) {
        SCOPED_TRACE(entry.name);
        TempDir dir;
        dir.write("5200", "#!/bin/sh\n", true);
        const auto before = core::fileStamp(dir.file("5200"));
        ASSERT_TRUE(before);
        EXPECT_EQ(before->size, 10u);
        entry.change(dir);
        const auto after = core::fileStamp(dir.file("5200"));
        ASSERT_TRUE(after);
        EXPECT_EQ(*after != *before, entry.stampChanges);
    }
}

TEST(FileStamp, NoneForAMissingFile)
{
    TempDir dir;
    EXPECT_FALSE(core::fileStamp(dir.file("missing")));
}

} // namespace
