// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX only: Windows gives the codes itself; elsewhere errno values are mapped to them.
#include "core/files/IoError.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace {

using core::ioCodeFromErrno;

TEST(IoErrorPosix, AMissingEntryIsAMissingFileOnlyWhereItsDirectoryExists)
{
    testsupport::TempDir dir;
    testsupport::CurrentDirectory cd(dir.path());
    std::filesystem::create_directory("sub");
    dir.write("plain", "x");
    const std::pair<const char*, int> cases[] = {
        {"absent.cfg", 2},       {"sub/absent.cfg", 2},
        {"sub//absent.cfg", 2},  {"sub/absent/", 2},
        {"/absent-here.cfg", 2}, {"nodir/absent.cfg", 3},
        {"plain/absent.cfg", 3}, {"", 2},
    };
    for (const auto& [path, code] : cases)
        EXPECT_EQ(ioCodeFromErrno(ENOENT, path), code) << path;
}

TEST(IoErrorPosix, AnExistingEntryIsAccessDeniedWhereItIsAFolder)
{
    testsupport::TempDir dir;
    testsupport::CurrentDirectory cd(dir.path());
    std::filesystem::create_directory("folder.lng");
    std::filesystem::create_directory_symlink("folder.lng", "linked.lng");
    std::filesystem::create_symlink("absent", "dangling.lng");
    dir.write("plain.lng", "x");
    const std::pair<const char*, int> cases[] = {
        {"folder.lng", 5},    {"folder.lng/", 5}, {"linked.lng", 5},
        {"dangling.lng", 80}, {"plain.lng", 80},  {"absent.lng", 80},
    };
    for (const auto& [path, code] : cases)
        EXPECT_EQ(ioCodeFromErrno(EEXIST, path), code) << path;
}

// The errors a file call on this system can give, and the code each is reported with.
TEST(IoErrorPosix, SystemErrorsMapToTheFileOperationsCodes)
{
    const std::pair<int, int> cases[] = {
        {ENOTDIR, 3},        {EMFILE, 4},   {ENFILE, 4},   {EACCES, 5},    {EPERM, 5},
        {EROFS, 5},          {EISDIR, 5},   {ENOSPC, 112}, {EDQUOT, 112},  {EFBIG, 112},
        {ENAMETOOLONG, 123}, {EINVAL, 123}, {EILSEQ, 123}, {EBUSY, 32},    {ETXTBSY, 32},
        {ELOOP, 1921},       {EEXIST, 80},  {EIO, 1117},   {ENXIO, ENXIO}, {ESPIPE, ESPIPE},
    };
    for (const auto& [err, code] : cases)
        EXPECT_EQ(ioCodeFromErrno(err, "x"), code) << "errno " << err;
}

} // namespace
