#include "core/IoError.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace {

using core::ioCodeFromErrno;
using core::IoError;
using core::ioErrorText;

TEST(IoError, TextsOfTheCodes)
{
    const std::pair<int, const char*> cases[] = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {100, "Read beyond end of file"},
        {101, "Disk full"},
        {106, "Invalid numeric input"},
        {6, "I/O error 6"},
        {32, "I/O error 32"},
        {103, "I/O error 103"},
        {112, "I/O error 112"},
        {0, "I/O error 0"},
        {-1, "I/O error -1"},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(ioErrorText(code), text);
        const IoError error(code);
        EXPECT_EQ(error.code(), code);
        EXPECT_STREQ(error.what(), text);
    }
}

TEST(IoError, AMissingEntryIsAMissingFileOnlyWhereItsDirectoryExists)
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

TEST(IoError, AnExistingEntryIsAccessDeniedWhereItIsAFolder)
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
TEST(IoError, SystemErrorsMapToTheFileOperationsCodes)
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
