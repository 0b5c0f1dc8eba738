// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/RecordFile.h"

#include "FileOutcome.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

using core::RecordFile;
using testsupport::CurrentDirectory;
using testsupport::ioOutcomeOf;
using testsupport::readFile;
using testsupport::TempDir;

// Takes RecordFile through its normal life on real files: bind a name, open or create with a
// record size, read or write whole records, close. The record size is given at each open, not at
// bind, so one object can serve files of different sizes in turn. Failures are read as codes
// through ioOutcomeOf, where 100 is a read past the end, 103 a close with nothing open and 3 a
// refused name.
constexpr std::size_t kRecord = 117;

TEST(RecordFile, WrittenRecordsReadBackAfterReopening)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    RecordFile file;
    file.bind("two.cfg");
    file.create(4);
    // A file just created has no records, so it is at its end before the first write.
    EXPECT_TRUE(file.eof());
    file.write("abcd");
    file.write("efgh");
    file.close();

    file.openExisting(4);
    char record[4] = {};
    file.read(record);
    EXPECT_EQ(std::string(record, 4), "abcd");
    EXPECT_FALSE(file.eof());
    file.read(record);
    EXPECT_EQ(std::string(record, 4), "efgh");
    EXPECT_TRUE(file.eof());
    // Both records have been read, so a third read finds nothing and must fail rather than repeat
    // the last one.
    EXPECT_EQ(ioOutcomeOf([&] { file.read(record); }).code, 100);
    file.close();

    file.create(4); // an existing, writable file is emptied
    file.close();
    EXPECT_EQ(readFile("two.cfg"), "");
}

TEST(RecordFile, AFailedReadLeavesTheRecordUntouched)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    dir.write("short.lng", "0123456789");
    RecordFile file;
    file.bind("short.lng");
    file.openForReading(16);
    char record[16];
    std::fill(record, record + 16, '#');

    EXPECT_EQ(ioOutcomeOf([&] { file.read(record); }).code, 100);

    // Ten bytes are there where sixteen are needed. None of them may reach the caller's buffer, so
    // a failed read never leaves a half-filled record.
    EXPECT_EQ(std::string(record, 16), std::string(16, '#'));
}

TEST(RecordFile, AnEmptyNameOpensNothingAndClosesQuietly)
{
    RecordFile file;
    file.bind("");
    file.openExisting(kRecord);
    // With an empty name the object still counts as open though no file stands behind it. One
    // close is therefore accepted, and the second gives 103.
    EXPECT_TRUE(file.isOpen());
    file.close();
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(ioOutcomeOf([&] { file.close(); }).code, 103);
}

TEST(RecordFile, NamesUpToTheLimitReachTheSystem)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    const std::string folder(120, 'd');
    std::filesystem::create_directory(folder);
    // 120 for the folder, 1 for the slash and the limit less 121 for the file add up to the limit
    // exactly. The split also keeps each component shorter than the whole, as file systems limit
    // those separately.
    const std::string longest = folder + "/" + std::string(core::kMaxFileNameLength - 121, 'f');
    ASSERT_EQ(longest.size(), core::kMaxFileNameLength);
    RecordFile file;

    file.bind(longest);
    file.create(kRecord);
    file.close();
    EXPECT_TRUE(RecordFile::exists(longest));

    // One more character is refused before the system is asked, even though the file exists.
    std::filesystem::create_directory(folder + "x");
    // The folder is one character longer and the file name is unchanged, so the total is the limit
    // plus one.
    const std::string tooLong = folder + "x/" + std::string(core::kMaxFileNameLength - 121, 'f');
    std::filesystem::copy_file(longest, tooLong);
    file.bind(tooLong);
    EXPECT_EQ(ioOutcomeOf([&] { file.openExisting(kRecord); }).code, 3);
    EXPECT_FALSE(RecordFile::exists(tooLong));
}

TEST(RecordFile, BindClosesAnOpenFile)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    RecordFile file;
    file.bind("a.cfg");
    file.create(kRecord);

    file.bind("b.cfg");

    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(ioOutcomeOf([&] { file.close(); }).code, 103);
}

TEST(RecordFile, RemoveTakesFilesAwayAndNeverFails)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    dir.write("old.cfg", "x");
    std::filesystem::create_directory("empty.cfg");

    RecordFile::remove("old.cfg");
    RecordFile::remove("absent.cfg");
    RecordFile::remove("");
    // A plain remove function may delete an empty directory; this one has to leave it in place.
    RecordFile::remove("empty.cfg");

    EXPECT_FALSE(std::filesystem::exists("old.cfg"));
    EXPECT_TRUE(std::filesystem::is_directory("empty.cfg"));
}

} // namespace
