// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/RecordFile.h"
#include "core/records/AnsiCodePage.h"
#include "core/records/ConfigRecord.h"
#include "core/records/LanguageRecord.h"
#include "core/records/ShortString.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using core::RecordFile;
using core::TConfigRecord;
using core::TLanguageRecord;
using testsupport::CurrentDirectory;
using testsupport::readFile;
using testsupport::TempDir;

// Checks that the record types match the stored files byte for byte. The fixtures build files by
// hand from fixed offsets, readAll and writeOne pass them through RecordFile in units of
// sizeof(Record), and the tests compare fields or whole files. Strings are stored as a length byte
// followed by a fixed number of character bytes, and bytes beyond the length are kept, not
// cleared. A change to the size or order of a field therefore shows up as a shifted value or a
// different file.
std::string bytesOf(const void* record, std::size_t size)
{
    return std::string(static_cast<const char*>(record), size);
}

// A settings record as an older version of the program left it: leftovers after both strings'
// lengths, and switch bytes that are neither 0 nor 1.
std::string configFixture()
{
    // 117 bytes: 1 + 6 for Control at 0, 1 + 100 for LanguageFile at 7, then nine single bytes
    // from 108 to 116.
    std::string bytes(117, '\0');
    // The length says 3 but six characters follow, so the text is "key" and "ABC" is leftover that
    // must survive.
    bytes[0] = 3;
    std::memcpy(&bytes[1], "keyABC", 6);
    bytes[7] = 6;
    std::memcpy(&bytes[8], "pt.lng", 6);
    // Fills the rest of LanguageFile, bytes 14 to 107, with values from 0x5A to 0x60, so that a
    // cleared or moved byte can be noticed.
    for (std::size_t i = 14; i < 108; ++i)
        bytes[i] = char(0x5A + i % 7);
    // One byte for each field from Pengo to Top, in the order in which
    // FieldsSitAtTheirStoredOffsets checks them.
    const unsigned char tail[] = {1, 0, 2, 1, 0xFF, 1, 200, 1, 24};
    std::memcpy(&bytes[108], tail, sizeof tail);
    return bytes;
}

// Reads records until eof, so an empty file gives an empty vector. The bytes go straight into the
// object, which requires a Record that can be copied as raw bytes and has no padding the file
// lacks.
template <class Record> std::vector<Record> readAll(const std::string& name)
{
    RecordFile file;
    file.bind(name);
    file.openForReading(sizeof(Record));
    std::vector<Record> records;
    while (!file.eof()) {
        Record record{};
        file.read(&record);
        records.push_back(record);
    }
    file.close();
    return records;
}

// Leaves a file with exactly this one record, since create empties a file that is already there.
template <class Record> void writeOne(const std::string& name, const Record& record)
{
    RecordFile file;
    file.bind(name);
    file.create(sizeof(Record));
    file.write(&record);
    file.close();
}

TEST(ConfigRecordLayout, FieldsSitAtTheirStoredOffsets)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    dir.write("Quorvelin5200.cfg", configFixture());

    const std::vector<TConfigRecord> records = readAll<TConfigRecord>("Quorvelin5200.cfg");

    ASSERT_EQ(records.size(), 1u);
    const TConfigRecord& record = records[0];
    EXPECT_EQ(record.Control.text(), "key");
    EXPECT_EQ(record.LanguageFile.text(), "pt.lng");
    EXPECT_EQ(record.Pengo, 1);
    EXPECT_EQ(record.BountBob, 0);
    EXPECT_EQ(record.NoSound, 2);
    EXPECT_EQ(record.Limit, 1);
    EXPECT_EQ(record.NoStick, 0xFF);
    EXPECT_EQ(record.Modex, 1);
    EXPECT_EQ(record.Mouse, 200);
    EXPECT_EQ(record.Frame, 1);
    EXPECT_EQ(record.Top, 24);
}

TEST(ConfigRecordLayout, BytesAfterEachLengthSurviveReadAssignAndWrite)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    dir.write("old.cfg", configFixture());
    TConfigRecord record = readAll<TConfigRecord>("old.cfg").at(0);

    record.Control.assign("mouse");
    record.LanguageFile.assign("x.lng");
    record.Top = 44;
    writeOne("new.cfg", record);

    // The expected file is the old one with only the changed bytes patched. Comparing the full 117
    // bytes therefore also catches a leftover that was cleared.
    std::string expected = configFixture();
    expected[0] = 5;
    std::memcpy(&expected[1], "mouse", 5); // "C" after it stays
    expected[7] = 5;
    std::memcpy(&expected[8], "x.lng", 5); // the "g" of "pt.lng" and the filler stay
    expected[116] = 44;
    EXPECT_EQ(readFile("new.cfg"), expected);
}

TEST(ConfigRecordLayout, WholeRecordsCountAndATrailingPartialOneIsNeverRead)
{
    struct Case
    {
        std::size_t size;
        std::size_t records;
    };
    // 233 is one record and 116 bytes over, so it counts as one; the next byte completes the
    // second.
    const Case cases[] = {{0, 0}, {116, 0}, {117, 1}, {233, 1}, {234, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " bytes");
        TempDir dir;
        CurrentDirectory cd(dir.path());
        std::string bytes(c.size, '\0');
        // The pattern repeats after 251 bytes, not after 117, so the second record starts with 117
        // instead of 0 and a read from the wrong offset shows.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i % 251);
        dir.write("Quorvelin5200.cfg", bytes);

        const std::vector<TConfigRecord> records = readAll<TConfigRecord>("Quorvelin5200.cfg");

        ASSERT_EQ(records.size(), c.records);
        for (std::size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(bytesOf(&records[i], 117), bytes.substr(i * 117, 117)) << "record " << i;
    }
}

TEST(ConfigRecordLayout, ALengthByteAboveCapacityReadsAsTheWholeField)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    std::string bytes = configFixture();
    // Control holds 6 characters and LanguageFile 100. Lengths of 7 and 255 must be cut to those
    // sizes, or text() would run on into the next field.
    bytes[0] = 7;
    bytes[7] = char(0xFF);
    dir.write("Quorvelin5200.cfg", bytes);

    const TConfigRecord record = readAll<TConfigRecord>("Quorvelin5200.cfg").at(0);

    EXPECT_EQ(record.Control.text(), "keyABC");
    EXPECT_EQ(record.LanguageFile.text(), bytes.substr(8, 100));
}

TEST(ShortString, AssignKeepsTheFirstCharactersAndNothingAfterTheNewLength)
{
    struct Case
    {
        const char* text;
        const char* stored;
        const char* bytesAfter; // the 6 character bytes after the assignment
    };
    const Case cases[] = {
        {"", "", "stickd"},
        {"key", "key", "keyckd"},
        {"stickd", "stickd", "stickd"},
        {"sticka-and-more", "sticka", "sticka"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        core::ShortString<6> field{};
        // Filled first so that leftovers can be seen: assigning "key" over "stickd" changes three
        // characters and leaves "ckd", which gives "keyckd".
        field.assign("stickd");
        field.assign(c.text);
        EXPECT_EQ(field.text(), c.stored);
        EXPECT_EQ(field.length, std::strlen(c.stored));
        // The characters have no terminating zero, so the count of 6 must be given.
        EXPECT_EQ(std::string(field.chars, 6), c.bytesAfter);
    }
}

std::string languageText(std::size_t record, std::size_t field)
{
    return "R" + std::to_string(record) + "F" + std::to_string(field);
}

// Two records of 18 fields each, "R<record>F<field>", with a Windows-1252 text and a field whose
// length byte claims more than it can hold.
std::string languageFixture()
{
    std::string bytes(2 * 1818, '\0');
    for (std::size_t r = 0; r < 2; ++r)
        for (std::size_t f = 0; f < 18; ++f) {
            const std::string text = languageText(r, f);
            // A field takes 101 bytes, one for the length and 100 for characters, and a record 18
            // * 101 = 1818. Field 2 of record 1 would start at 1818 + 202 = 2020.
            const std::size_t at = r * 1818 + f * 101;
            bytes[at] = char(text.size());
            std::memcpy(&bytes[at + 1], text.data(), text.size());
        }
    const std::string analog = "Joystick anal\xF3gico";
    // 202 is 2 * 101, field 2 of the first record; this replaces the "R0F2" written by the loop.
    bytes[202] = char(analog.size());
    std::memcpy(&bytes[203], analog.data(), analog.size());
    // 1717 is 17 * 101, so this is the last field of the second record. Its length byte of 255 is
    // more than the 100 characters that follow.
    const std::size_t close = 1818 + 1717;
    bytes[close] = char(0xFF);
    for (std::size_t i = 1; i <= 100; ++i)
        bytes[close + i] = char('a' + i % 26);
    return bytes;
}

TEST(LanguageRecordLayout, TwoRecordsReadFieldByFieldInRecordOrder)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    const std::string bytes = languageFixture();
    dir.write("pt.lng", bytes);

    const std::vector<TLanguageRecord> records = readAll<TLanguageRecord>("pt.lng");

    ASSERT_EQ(records.size(), 2u);
    for (std::size_t r = 0; r < 2; ++r)
        for (std::size_t f = 0; f < core::kLanguageFieldCount; ++f) {
            // The fixture overwrote these two fields; they are checked separately below.
            if ((r == 0 && f == 2) || (r == 1 && f == 17))
                continue;
            EXPECT_EQ(records[r].field(f).text(), languageText(r, f)) << "record " << r;
        }
    // Reached by name this time, which ties the members to the numbers: Control is 0, Mouse 4,
    // Debug 12, Top 14 and Close 17.
    EXPECT_EQ(records[0].Control.text(), "R0F0");
    EXPECT_EQ(records[0].Mouse.text(), "R0F4");
    EXPECT_EQ(records[0].Debug.text(), "R0F12");
    EXPECT_EQ(records[1].Top.text(), "R1F14");
    EXPECT_EQ(records[0].Close.text(), "R0F17");
    EXPECT_EQ(records[0].AnalogicJoystick.text(), "Joystick anal\xF3gico");
    // The stored byte F3 is the letter U+00F3 in Windows-1252 and takes two bytes in UTF-8, so the
    // text has to be converted and not just copied.
    EXPECT_EQ(core::ansiToUtf8(records[0].field(2).text()), "Joystick anal\u00F3gico");
    // One byte past the length byte at 1717; the oversized length yields the 100 characters and no
    // more.
    EXPECT_EQ(records[1].Close.text(), bytes.substr(1818 + 1718, 100));
}

TEST(LanguageRecordLayout, ARecordWrittenBackIsByteForByteTheSame)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    const std::string bytes = languageFixture();
    dir.write("pt.lng", bytes);
    // The second record is taken because its last field has the length byte 255, which must be
    // written back as it was and not corrected to 100.
    TLanguageRecord record = readAll<TLanguageRecord>("pt.lng").at(1);

    record.field(0).assign("Ctl");
    writeOne("copy.lng", record);

    std::string expected = bytes.substr(1818);
    expected[0] = 3;
    // "Ctl" over "R1F0" leaves the "0" behind it, which the comparison expects to find in the
    // copy.
    std::memcpy(&expected[1], "Ctl", 3);
    EXPECT_EQ(readFile("copy.lng"), expected);
}

} // namespace
