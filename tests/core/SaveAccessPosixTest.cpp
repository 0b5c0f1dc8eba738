// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/SaveAccess.h"

#include "core/files/IoError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using testsupport::TempDir;

// Whether a folder takes a file from the safe save, asked without writing: the cases where
// replaceFileContents renames a new file into place or rewrites the file in place.
TEST(SaveAccessPosix, AskedWithoutWriting)
{
    TempDir dir;
    dir.write("writable.cfg", "x");
    ::chmod(dir.write("readonly.cfg", "x").c_str(), 0444);
    std::filesystem::create_directory(dir.file("folder.cfg"));
    std::filesystem::create_symlink("writable.cfg", dir.file("link.cfg"));
    std::filesystem::create_directory(dir.file("closed"));
    dir.write("closed/writable.cfg", "x");
    ::chmod(dir.write("closed/readonly.cfg", "x").c_str(), 0444);
    ::chmod(dir.file("closed").c_str(), 0555);
    const bool root = ::geteuid() == 0;

    struct
    {
        std::string name;
        bool takes;
        bool evenAsRoot; // root writes into a closed directory all the same
    } const cases[] = {
        {dir.file("new.cfg"), true, true},
        {dir.file("writable.cfg"), true, true},
        // The folder takes files: a file in the way is the save's own failure to report.
        {dir.file("readonly.cfg"), true, true},
        {dir.file("folder.cfg"), true, true},
        {dir.file("link.cfg"), true, true},
        {dir.file("missing/new.cfg"), false, true},
        {dir.file("closed/new.cfg"), false, false},
        {dir.file("closed/writable.cfg"), true, true},   // rewritten in place
        {dir.file("closed/readonly.cfg"), false, false}, // neither folder nor file takes it
        {"", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (root && !c.evenAsRoot)
            continue;
        EXPECT_EQ(core::folderTakesFile(c.name), c.takes);
    }
    ::chmod(dir.file("closed").c_str(), 0755);
    EXPECT_FALSE(std::filesystem::exists(dir.file("new.cfg")));
}

TEST(SaveAccessPosix, FoldersMadeOrRefusedWithTheirCode)
{
    TempDir dir;
    core::makeFolders(dir.file("a/b/c"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("a/b/c")));
    core::makeFolders(dir.file("a/b/c")); // already there: nothing to do
    dir.write("file", "x");
    EXPECT_THROW(core::makeFolders(dir.file("file/sub")), core::IoError);
    if (::geteuid() == 0)
        return; // root makes folders in a closed one all the same
    ::chmod(dir.file("a").c_str(), 0555);
    try {
        core::makeFolders(dir.file("a/new/deeper"));
        ADD_FAILURE() << "made a folder in a closed one";
    } catch (const core::IoError& error) {
        EXPECT_EQ(error.code(), core::IoCode::AccessDenied);
    }
    ::chmod(dir.file("a").c_str(), 0755);
}

} // namespace
