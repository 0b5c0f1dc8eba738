// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/StoreText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::StoreContents;
using core::StoreRecord;
using Records = std::vector<StoreRecord>;

// What a store file looks like, byte for byte: a change here is a change of the file format.
TEST(StoreText, WrittenFormat)
{
    const Records records = {
        {"/roms/My Games", "Pengo (USA).a52", "key"},
        {"C:\\roms\\a\tb", "line\nbreak\r", ""},
        {""},
    };
    EXPECT_EQ(core::formatStoreText("game-options", 1, records),
              "quorvelin5200 game-options 1\n"
              "/roms/My Games\tPengo (USA).a52\tkey\n"
              "C:\\\\roms\\\\a\\tb\tline\\nbreak\\r\t\n"
              "\n");
    EXPECT_EQ(core::formatStoreText("emulator", 3, {}), "quorvelin5200 emulator 3\n");
}

// Whatever a field holds comes back as it was: separators, line breaks, escapes written out,
// bytes that are not UTF-8.
TEST(StoreText, AnyFieldComesBack)
{
    const Records cases[] = {
        {{"/usr/games/5200"}},
        {{"a\tb", "c\nd", "e\r\nf", "g\\h", "\\t", "\\", "\t"}},
        {{"", "x", ""}},
        {{"/r\xc3\xa9tro/\xe9\xff"}},
        {{"two", "fields"}, {"then", "three", "more"}},
    };
    for (const Records& records : cases) {
        const std::string text = core::formatStoreText("store", 1, records);
        SCOPED_TRACE(text);
        const StoreContents contents = core::parseStoreText(text, "store", 1);
        ASSERT_EQ(contents.state, StoreContents::State::Read);
        EXPECT_EQ(contents.records, records);
    }
}

TEST(StoreText, Reading)
{
    constexpr auto Read = StoreContents::State::Read;
    constexpr auto Damaged = StoreContents::State::Damaged;
    constexpr auto Newer = StoreContents::State::Newer;
    struct
    {
        const char* what;
        std::string text;
        StoreContents::State state;
        Records records;
        std::size_t badLine; // Damaged
        std::vector<std::size_t> recordLines;
    } const cases[] = {
        {"two records", "quorvelin5200 s 2\na\tb\nc\n", Read, {{"a", "b"}, {"c"}}, 0, {2, 3}},
        {"no records", "quorvelin5200 s 2\n", Read, {}, 0, {}},
        {"an older version", "quorvelin5200 s 1\na\n", Read, {{"a"}}, 0, {2}},
        {"Windows line ends", "quorvelin5200 s 2\r\na\tb\r\n", Read, {{"a", "b"}}, 0, {2}},
        {"no line end at the end", "quorvelin5200 s 2\na", Read, {{"a"}}, 0, {2}},
        {"empty lines are no records", "quorvelin5200 s 2\n\na\n\n", Read, {{"a"}}, 0, {3}},
        {"a newer version", "quorvelin5200 s 3\nwhatever\\q\n", Newer, {}, 0, {}},
        {"empty", "", Damaged, {}, 1, {}},
        {"another store", "quorvelin5200 t 1\na\n", Damaged, {}, 1, {}},
        {"a store whose name starts the same", "quorvelin5200 s2 1\n", Damaged, {}, 1, {}},
        {"no version", "quorvelin5200 s\na\n", Damaged, {}, 1, {}},
        {"version 0", "quorvelin5200 s 0\n", Damaged, {}, 1, {}},
        {"a version with a sign", "quorvelin5200 s +1\n", Damaged, {}, 1, {}},
        {"a version with a blank after it", "quorvelin5200 s 1 \n", Damaged, {}, 1, {}},
        {"a version too long to be one", "quorvelin5200 s 99999999999\n", Damaged, {}, 1, {}},
        {"another program's file", "[General]\ngeometry=@ByteArray(...)\n", Damaged, {}, 1, {}},
        {"an unknown escape", "quorvelin5200 s 2\nok\nC:\\games\n", Damaged, {}, 3, {}},
        {"a backslash at the end", "quorvelin5200 s 2\na\\\n", Damaged, {}, 2, {}},
        {"a carriage return inside a line", "quorvelin5200 s 2\na\rb\n", Damaged, {}, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const StoreContents contents = core::parseStoreText(c.text, "s", 2);
        EXPECT_EQ(contents.state, c.state);
        EXPECT_EQ(contents.records, c.records);
        if (c.state == Damaged) {
            EXPECT_EQ(contents.badLine, c.badLine);
        }
        if (c.state == Read) {
            EXPECT_EQ(contents.recordLines, c.recordLines);
        }
    }
    EXPECT_EQ(core::parseStoreText("quorvelin5200 s 17\n", "s", 2).version, 17);
}

} // namespace
