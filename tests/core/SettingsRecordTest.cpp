// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/SettingsRecord.h"

#include "core/records/IntegerConversion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

namespace {

using core::applyLoadedRecord;
using core::NumberField;
using core::OptionValues;
using core::recordForSave;
using core::RefusedNumber;
using core::Switch;
using core::TConfigRecord;

// Where each stored switch lives in the record, written out rather than taken from the code.
const std::pair<Switch, std::size_t> kStoredAt[] = {{Switch::Pengo, 108},   {Switch::BountBob, 109},
                                                    {Switch::NoSound, 110}, {Switch::Limit, 111},
                                                    {Switch::NoStick, 112}, {Switch::Modex, 113}};

// Gives the record's memory as a string, so a test can check a field by its offset, such as byte
// 108 for Pengo, without relying on the field's name.
std::string bytesOf(const TConfigRecord& record)
{
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// A record with a known keyword and language file, so that a save which disturbs bytes it should
// keep is noticed.
TConfigRecord loadedRecord()
{
    TConfigRecord record{};
    // All six character bytes are filled and the length is set apart, because the save tests also
    // check the bytes behind a shorter keyword.
    std::memcpy(record.Control.chars, "stickd", 6);
    record.Control.length = 6;
    record.LanguageFile.assign("pt.lng");
    return record;
}

// Three texts that convert and lie in range. A test about switches or the keyword would otherwise
// be stopped by RefusedNumber.
OptionValues validOptions()
{
    OptionValues values;
    values.mouse = "0";
    values.frame = "1";
    values.top = "24";
    return values;
}

TEST(SettingsLoad, OnlyAByteOfOneTicksAndNothingIsUnticked)
{
    struct Case
    {
        std::uint8_t byte;
        bool before;
        bool after;
    };
    // A byte of 1 ticks the box. 0, 2 and 255 leave it as it was, so {0, true, true} stays ticked:
    // loading can add ticks but never remove them.
    const Case cases[] = {{1, false, true},  {1, true, true}, {0, false, false},  {0, true, true},
                          {2, false, false}, {2, true, true}, {255, false, false}};
    for (const Case& c : cases) {
        for (const auto& [id, offset] : kStoredAt) {
            const std::size_t i = std::size_t(id);
            SCOPED_TRACE("switch " + std::to_string(i) + ", byte " + std::to_string(c.byte));
            TConfigRecord record{};
            // The byte is set by offset rather than by field, so a switch tied to the wrong field
            // would fail.
            reinterpret_cast<std::uint8_t*>(&record)[offset] = c.byte;
            OptionValues current;
            current.ticked[i] = c.before;

            const OptionValues values = applyLoadedRecord(record, current);

            // All boxes are checked, not just the one under test: the others had a zero byte and
            // no tick, so they must stay off.
            for (std::size_t j = 0; j < values.ticked.size(); ++j)
                EXPECT_EQ(values.ticked[j], j == i ? c.after : false) << "box " << j;
        }
    }
}

TEST(SettingsLoad, NumbersBecomePlainDecimalAndTheChoiceIsLeftAlone)
{
    TConfigRecord record{};
    record.Mouse = 0;
    record.Frame = 7;
    // 255 is the largest value of the byte. Read as signed it would come out as "-1".
    record.Top = 255;
    OptionValues current;
    current.controlIndex = 2;

    const OptionValues values = applyLoadedRecord(record, current);

    EXPECT_EQ(values.mouse, "0");
    EXPECT_EQ(values.frame, "7");
    EXPECT_EQ(values.top, "255");
    EXPECT_EQ(values.controlIndex, 2);
}

TEST(SettingsLoad, SwitchesWithoutAFieldAreNeitherLoadedNorSaved)
{
    TConfigRecord record{};
    // With every byte 1, a switch wrongly read from any byte of the record would be ticked. Debug
    // staying off shows it has no field, and Recalibrate keeps its earlier tick.
    std::memset(&record, 1, sizeof record);
    OptionValues current = validOptions();
    current.ticked[std::size_t(Switch::Recalibrate)] = true;

    const OptionValues values = applyLoadedRecord(record, current);
    EXPECT_TRUE(values.ticked[std::size_t(Switch::Recalibrate)]);
    EXPECT_FALSE(values.ticked[std::size_t(Switch::Debug)]);

    OptionValues onlyUnstored = validOptions();
    onlyUnstored.ticked[std::size_t(Switch::Recalibrate)] = true;
    onlyUnstored.ticked[std::size_t(Switch::Debug)] = true;
    // Bytes 108 to 113 are the six stored switches. The two unstored ticks must not show up in any
    // of them.
    EXPECT_EQ(bytesOf(recordForSave(TConfigRecord{}, onlyUnstored)).substr(108, 6),
              std::string(6, '\0'));
}

TEST(SettingsSave, ControlKeywordFromTheChoice)
{
    struct Case
    {
        int index;
        std::string bytes; // length byte and the six character bytes
    };
    // The length is given as 7 to take exactly the length byte and six characters. Saving "key"
    // over "stickd" changes only three characters and leaves "keyckd"; "mouse" leaves "moused".
    // Indexes -1 and 4 match no choice, so the keyword already in the record stays.
    const Case cases[] = {
        {0, std::string("\3keyckd", 7)},  {1, std::string("\6sticka", 7)},
        {2, std::string("\6stickd", 7)},  {3, std::string("\5moused", 7)},
        {-1, std::string("\6stickd", 7)}, {4, std::string("\6stickd", 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        OptionValues values = validOptions();
        values.controlIndex = c.index;

        const TConfigRecord record = recordForSave(loadedRecord(), values);

        EXPECT_EQ(bytesOf(record).substr(0, 7), c.bytes);
        // Bytes 7 to 107 lie between the keyword and the switches, and hold the language file
        // among others. The save must carry them over unchanged.
        EXPECT_EQ(bytesOf(record).substr(7, 101), bytesOf(loadedRecord()).substr(7, 101));
    }
}

TEST(SettingsSave, SwitchesAreWrittenAsZeroOrOneInTheirOwnFields)
{
    for (const auto& [id, offset] : kStoredAt) {
        SCOPED_TRACE("switch " + std::to_string(std::size_t(id)));
        TConfigRecord current{};
        // 2 is a value the save never writes, so a switch byte left over from the old record would
        // show.
        std::memset(reinterpret_cast<char*>(&current) + 108, 2, 6);
        OptionValues values = validOptions();
        values.ticked[std::size_t(id)] = true;

        const std::string bytes = bytesOf(recordForSave(current, values));

        // Exactly one byte is 1, at the ticked switch's offset. The other five must be written as
        // 0, not merely skipped.
        for (std::size_t at = 108; at < 114; ++at)
            EXPECT_EQ(bytes[at], at == offset ? 1 : 0) << "byte " << at;
    }
}

TEST(SettingsSave, NumbersFromZeroTo255AreStoredAsTheirValue)
{
    struct Case
    {
        const char* text;
        std::uint8_t stored;
    };
    // Besides plain decimal, a sign, leading spaces and hexadecimal with $ or 0x convert. "$1F" is
    // 16 + 15 = 31. Leading zeros do not mean octal: "000255" is 255.
    const Case cases[] = {{"0", 0},      {"255", 255},       {"+7", 7},
                          {"-0", 0},     {" 12", 12},        {"$1F", 31},
                          {"0xff", 255}, {"$00000080", 128}, {"000255", 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        OptionValues values = validOptions();
        // The same text goes into all three fields, so each one's conversion is covered by every
        // row.
        values.mouse = c.text;
        values.frame = c.text;
        values.top = c.text;

        const TConfigRecord record = recordForSave(TConfigRecord{}, values);

        EXPECT_EQ(record.Mouse, c.stored);
        EXPECT_EQ(record.Frame, c.stored);
        EXPECT_EQ(record.Top, c.stored);
    }
}

// Rows of the three texts, and what the save refuses: the first field, in the order Mouse,
// Frame, Top, whose text does not convert or lies outside 0 to 255.
struct RefusedCase
{
    const char* mouse;
    const char* frame;
    const char* top;
    NumberField field;
    // True for a text that converts but does not fit 0 to 255, false for one that is no number.
    // The two kinds carry different messages.
    bool outOfRange;
    const char* message;
};

void expectRefused(const RefusedCase& c)
{
    SCOPED_TRACE(std::string(c.mouse) + "|" + c.frame + "|" + c.top);
    // Held and saved as the main window does: the record in memory is replaced only by a record
    // that converted whole.
    TConfigRecord held = loadedRecord();
    const std::string before = bytesOf(held);
    OptionValues values;
    values.mouse = c.mouse;
    values.frame = c.frame;
    values.top = c.top;
    // The keyword and all switches would change too, so a save that altered the held record before
    // checking the numbers would be caught.
    values.controlIndex = 0;
    values.ticked.fill(true);

    try {
        // When recordForSave throws, the assignment does not take place and held keeps its old
        // bytes. This is why the save returns a new record rather than editing the one passed in.
        held = recordForSave(held, values);
        ADD_FAILURE() << "the save went on";
    } catch (const RefusedNumber& refused) {
        EXPECT_STREQ(refused.what(), c.message);
        EXPECT_EQ(refused.field(), c.field);
        EXPECT_EQ(refused.outOfRange(), c.outOfRange);
    }
    EXPECT_EQ(bytesOf(held), before);
}

// 256, also written "$100", and -1 are the nearest values outside the range. The 32-bit limits
// 2147483647 and -2147483648 still count as numbers, so they are refused for their range and not
// as invalid text.
TEST(SettingsSave, NumbersOutside0To255AreRefusedNotCut)
{
    // Stored in one byte, each of these would come back as another number (300 as 44).
    const RefusedCase cases[] = {
        {"0", "1", "300", NumberField::Top, true, "Top must be a number from 0 to 255"},
        {"256", "1", "24", NumberField::Mouse, true, "Mouse must be a number from 0 to 255"},
        {"0", "-1", "24", NumberField::Frame, true, "Frame must be a number from 0 to 255"},
        {"0", "1", "$100", NumberField::Top, true, "Top must be a number from 0 to 255"},
        {"0", "1", "$FFFFFFFF", NumberField::Top, true, "Top must be a number from 0 to 255"},
        {"0", "1", "2147483647", NumberField::Top, true, "Top must be a number from 0 to 255"},
        {"-2147483648", "1", "24", NumberField::Mouse, true,
         "Mouse must be a number from 0 to 255"},
    };
    for (const RefusedCase& c : cases)
        expectRefused(c);
}

// Each field is converted and range-checked before the next is looked at. For "300" and "abc" the
// error is therefore Mouse's range; converting all three first would report 'abc' instead.
TEST(SettingsSave, TheFirstRefusedNumberStopsTheSave)
{
    const RefusedCase cases[] = {
        {"x", "y", "z", NumberField::Mouse, false, "'x' is not a valid integer value"},
        {"1", "abc", "z", NumberField::Frame, false, "'abc' is not a valid integer value"},
        {"1", "2", "", NumberField::Top, false, "'' is not a valid integer value"},
        // Out of range and not a number alike: the order of the fields decides.
        {"300", "abc", "24", NumberField::Mouse, true, "Mouse must be a number from 0 to 255"},
        {"1", "abc", "300", NumberField::Frame, false, "'abc' is not a valid integer value"},
    };
    for (const RefusedCase& c : cases)
        expectRefused(c);
}

} // namespace
