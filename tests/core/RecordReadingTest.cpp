// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/RecordReading.h"

#include "FileOutcome.h"
#include "core/files/RecordFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using core::TConfigRecord;
using core::TLanguageRecord;
using testsupport::CurrentDirectory;
using testsupport::ioOutcomeOf;
using testsupport::readFile;
using testsupport::TempDir;

// Copies the record's raw memory into a string, so records compare byte for byte. The length is
// passed explicitly because a zero byte would otherwise end the copy.
template <typename Record> std::string bytesOf(const Record& record)
{
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// count whole records of the given size, record i filled with the byte 'a' + i, then tail bytes.
std::string records(std::size_t size, int count, std::size_t tail = 0)
{
    // records(4, 2, 3) gives "aaaabbbbzzz". The letter tells which record was read, and a 'z'
    // shows that tail bytes leaked in.
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += std::string(size, char('a' + i));
    return bytes + std::string(tail, 'z');
}

// Whether this process holds the file open: tells whether a load has closed it.
bool isHeldOpen(const std::string& name)
{
#ifdef _WIN32
    // The file operations share no deletion: while they hold a file, it cannot be renamed.
    const std::wstring path = std::filesystem::u8path(name).wstring();
    // The probe is a real rename, so a success has to be undone before returning, or the test
    // would lose its file. A failure for any reason other than a sharing violation counts as not
    // held.
    const std::wstring probe = path + L".probe";
    if (!::MoveFileW(path.c_str(), probe.c_str()))
        return ::GetLastError() == ERROR_SHARING_VIOLATION;
    ::MoveFileW(probe.c_str(), path.c_str());
    return false;
#else
    // The links under /proc/self/fd hold absolute, resolved paths, so the name is resolved the
    // same way first. canonical throws if the file does not exist.
    const std::filesystem::path target = std::filesystem::canonical(name);
    std::error_code error;
    // With the error code passed in, a link that cannot be read yields an empty path, which never
    // equals the target, instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        if (std::filesystem::read_symlink(entry.path(), error) == target)
            return true;
    return false;
#endif
}

TEST(RecordReading, SettingsApplyEachWholeRecordBeforeTheNextIsRead)
{
    struct Case
    {
        const char* label;
        int records;
        std::size_t tail;
    };
    // The 116 tail bytes do not make a whole record, so that case must end after two calls without
    // an error.
    for (const Case& c : {Case{"empty", 0, 0}, Case{"one", 1, 0}, Case{"three", 3, 0},
                          Case{"two and a partial one", 2, 116}}) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        // The load is given a bare file name, so the working directory must be the fresh folder.
        // Being declared after dir, cd is destroyed before it.
        CurrentDirectory cd(dir.path());
        dir.write("s.cfg", records(sizeof(TConfigRecord), c.records, c.tail));
        TConfigRecord record{};
        core::RecordFile file;
        std::vector<std::string> applied;

        core::loadSettingsRecords(file, "s.cfg", record, [&](const TConfigRecord& read) {
            // The callback receives the caller's own record, not a copy. The next read overwrites
            // it, which is why the bytes are copied out here.
            EXPECT_EQ(&read, &record);
            applied.push_back(bytesOf(read));
        });

        // An ASSERT, because the loop below indexes applied by the expected count.
        ASSERT_EQ(applied.size(), std::size_t(c.records));
        for (int i = 0; i < c.records; ++i)
            EXPECT_EQ(applied[std::size_t(i)], std::string(sizeof record, char('a' + i)));
        // The file stays open after the load, even when it held no record.
        EXPECT_TRUE(file.isOpen()) << "the close's save closes the file";
    }
}

TEST(RecordReading, SettingsAreCreatedEmptyWhenMissing)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    TConfigRecord record{};
    core::RecordFile file;
    int applied = 0;

    // A missing file is not an error here: the load creates it with zero bytes, not with a default
    // record, and never calls back.
    core::loadSettingsRecords(file, "s.cfg", record, [&](const TConfigRecord&) { ++applied; });

    EXPECT_EQ(applied, 0);
    EXPECT_TRUE(std::filesystem::exists("s.cfg"));
    EXPECT_EQ(readFile("s.cfg"), "");
}

TEST(RecordReading, AFailingApplyEndsTheLoadAndKeepsWhatWasApplied)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    dir.write("s.cfg", records(sizeof(TConfigRecord), 3));
    TConfigRecord record{};
    core::RecordFile file;
    std::vector<std::string> applied;

    EXPECT_THROW(core::loadSettingsRecords(file, "s.cfg", record,
                                           [&](const TConfigRecord& read) {
                                               // The first call finds applied empty and records
                                               // 'a'. The second throws before its push_back, so
                                               // one entry remains.
                                               if (!applied.empty())
                                                   throw std::runtime_error("second");
                                               applied.push_back(bytesOf(read));
                                           }),
                 std::runtime_error);

    ASSERT_EQ(applied.size(), 1u);
    // Reading and applying alternate, so record holds 'b', the one whose apply failed. Had the
    // file been read ahead, it would hold 'c'.
    EXPECT_EQ(bytesOf(record), std::string(sizeof record, 'b')) << "the third is never read";
}

TEST(RecordReading, StartupLanguageAppliesTheFirstRecordWithTheFileOpen)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    // Two records with different fill: 'a' in the result proves that the first was taken and the
    // second did not replace it.
    dir.write("en.lng", records(sizeof(TLanguageRecord), 2));
    TLanguageRecord record{};
    bool heldWhileApplied = false;

    // Whether the file is open can only be seen from inside the callback, as this function opens
    // and closes the file itself.
    const bool found = core::loadStartupLanguage(
        "en.lng", record, [&](const TLanguageRecord&) { heldWhileApplied = isHeldOpen("en.lng"); });

    EXPECT_TRUE(found);
    EXPECT_EQ(bytesOf(record), std::string(sizeof record, 'a'));
    EXPECT_TRUE(heldWhileApplied) << "applied before the file is closed";
    EXPECT_FALSE(isHeldOpen("en.lng"));
}

TEST(RecordReading, StartupLanguageWithoutAFileOrAWholeRecord)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    // No whole record, only 1817 tail bytes, which is too few for one language record.
    dir.write("short.lng", records(sizeof(TLanguageRecord), 0, 1817));
    struct Case
    {
        const char* name;
        bool found;
        int code;
    };
    // A missing file and an empty name are quiet: false and code 0. A file that exists but is too
    // short fails with ReadBeyondEnd instead.
    for (const Case& c : {Case{"missing.lng", false, 0}, Case{"", false, 0},
                          Case{"short.lng", true, core::IoCode::ReadBeyondEnd}}) {
        SCOPED_TRACE(c.name);
        TLanguageRecord record;
        // 0x5A is 'Z', so the last check can tell that even the partial read left the caller's
        // record untouched.
        std::memset(&record, 0x5A, sizeof record);
        bool applied = false;
        bool found = false;

        const auto outcome = ioOutcomeOf([&] {
            found = core::loadStartupLanguage(c.name, record,
                                              [&](const TLanguageRecord&) { applied = true; });
        });

        EXPECT_EQ(outcome.code, c.code);
        // When the load throws, the assignment to found never happens and it keeps false. For
        // short.lng that is true && false.
        EXPECT_EQ(found, c.found && c.code == 0);
        EXPECT_FALSE(applied);
        EXPECT_EQ(bytesOf(record), std::string(sizeof record, 'Z'));
    }
}

TEST(RecordReading, ChosenLanguageAppliesTheLastRecordOrThePreviousOne)
{
    struct Case
    {
        const char* label;
        int records;
        std::size_t tail;
        char applied; // the byte the applied record is filled with
    };
    // With three records only 'c' is applied. With no whole record, the 'Z' bytes already in
    // memory are applied again, and a partial record must not disturb them.
    for (const Case& c : {Case{"three", 3, 0, 'c'}, Case{"one and a partial one", 1, 5, 'a'},
                          Case{"none: the previous language again", 0, 0, 'Z'},
                          Case{"only a partial one", 0, 1817, 'Z'}}) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        CurrentDirectory cd(dir.path());
        dir.write("fr.lng", records(sizeof(TLanguageRecord), c.records, c.tail));
        TLanguageRecord record;
        std::memset(&record, 'Z', sizeof record);
        std::vector<std::string> applied;
        bool heldWhileApplied = false;

        core::loadChosenLanguage("fr.lng", record, [&](const TLanguageRecord& read) {
            applied.push_back(bytesOf(read));
            heldWhileApplied = isHeldOpen("fr.lng");
        });

        // One call whatever the number of records: earlier ones are read past, not applied.
        ASSERT_EQ(applied.size(), 1u);
        EXPECT_EQ(applied[0], std::string(sizeof record, c.applied));
        EXPECT_TRUE(heldWhileApplied) << "applied before the file is closed";
        EXPECT_FALSE(isHeldOpen("fr.lng"));
    }
}

TEST(RecordReading, ChosenLanguageThatCannotBeOpenedAppliesNothing)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    // A folder exists under its name but cannot be opened as a file, so existence alone is not
    // enough.
    std::filesystem::create_directory("dir.lng");
    for (const char* name : {"gone.lng", "dir.lng"}) {
        SCOPED_TRACE(name);
        TLanguageRecord record{};
        bool applied = false;

        const auto outcome = ioOutcomeOf([&] {
            core::loadChosenLanguage(name, record, [&](const TLanguageRecord&) { applied = true; });
        });

        // Unlike the startup load, a missing file is an error here. The test fixes no particular
        // code.
        EXPECT_NE(outcome.code, 0);
        EXPECT_FALSE(applied);
    }
}

} // namespace
