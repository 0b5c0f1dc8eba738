// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX only: permission bits that refuse a per-user file or folder. Root passes over them, so
// these cases run as another user too (see CMakeLists.txt).
#include "core/user/UserFile.h"

#include "ReportedLines.h"
#include "core/files/IoError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using core::StoreRecord;
using testsupport::readFile;
using testsupport::ReportedLines;
using testsupport::TempDir;

bool readsAny(core::UserFile& file)
{
    return file.read([](StoreRecord&) { return true; });
}

class UserFilePermissions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (::geteuid() == 0)
            GTEST_SKIP() << "root passes over permission bits";
        std::filesystem::create_directory(folder);
    }

    TempDir root;
    const std::string folder = root.file("user");
    const std::string path = root.file("user/store");
    ReportedLines reports;
};

TEST_F(UserFilePermissions, AFileThatCannotBeReadIsSetAside)
{
    ::chmod(root.write("user/store", "quorvelin5200 store 1\nsecret\n").c_str(), 0);
    core::UserFile file(folder, "store", 1);
    EXPECT_FALSE(readsAny(file));
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("cannot be read (File access denied)"), std::string::npos)
        << reports.lines[0];
    EXPECT_TRUE(std::filesystem::exists(root.file("user/store.damaged")));
    EXPECT_FALSE(std::filesystem::exists(path));
}

// The folder takes no rename, but the damaged file could be rewritten in place: it is not.
TEST_F(UserFilePermissions, ADamagedFileInAClosedFolderIsLeftAsItIs)
{
    root.write("user/store", "garbage");
    ::chmod(folder.c_str(), 0555);
    core::UserFile file(folder, "store", 1);
    EXPECT_FALSE(readsAny(file));
    EXPECT_FALSE(readsAny(file));
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("cannot be set aside (File access denied)"), std::string::npos)
        << reports.lines[0];
    try {
        file.write({{"new"}});
        ADD_FAILURE() << "wrote over a damaged file";
    } catch (const core::IoError& error) {
        EXPECT_EQ(error.code(), core::IoCode::AccessDenied);
    }
    EXPECT_EQ(readFile(path), "garbage");
    EXPECT_EQ(reports.lines.size(), 1u);
}

TEST_F(UserFilePermissions, AClosedFolderFailsTheSaveWithItsCode)
{
    ::chmod(folder.c_str(), 0555);
    core::UserFile file(folder, "store", 1);
    try {
        file.write({{"new"}});
        ADD_FAILURE() << "saved in a closed folder";
    } catch (const core::IoError& error) {
        EXPECT_EQ(error.code(), core::IoCode::AccessDenied);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

} // namespace
