// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/AnsiCodePage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using core::ansiToUtf8;
using core::utf8ToAnsi;

// The UTF-8 bytes of a code point below U+10000, written out here rather than taken from the
// code under test.
std::string utf8Of(char32_t c)
{
    std::string bytes;
    if (c < 0x80) {
        bytes += char(c);
    } else if (c < 0x800) {
        bytes += char(0xC0 | (c >> 6));
        bytes += char(0x80 | (c & 0x3F));
    } else {
        bytes += char(0xE0 | (c >> 12));
        bytes += char(0x80 | ((c >> 6) & 0x3F));
        bytes += char(0x80 | (c & 0x3F));
    }
    return bytes;
}

TEST(AnsiCodePage, EveryHighByteRoundTripsThroughItsOwnCharacter)
{
    std::set<std::string> characters;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const std::string ansi(1, char(byte));
        const std::string utf8 = ansiToUtf8(ansi);
        SCOPED_TRACE(byte);
        EXPECT_EQ(utf8ToAnsi(utf8), ansi);
        EXPECT_NE(utf8, "?");
        characters.insert(utf8);
    }
    EXPECT_EQ(characters.size(), 128u); // no two bytes share a character
}

// Bytes 0x80 to 0x9F as the code page's published table gives them, both ways. The five bytes
// the table leaves undefined stand for the C1 control of the same number, as on Windows.
TEST(AnsiCodePage, TheHighControlRangeMatchesThePublishedTable)
{
    const char32_t published[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
    };
    for (int i = 0; i < 32; ++i) {
        const std::string ansi(1, char(0x80 + i));
        const std::string utf8 = utf8Of(published[i]);
        SCOPED_TRACE(0x80 + i);
        EXPECT_EQ(ansiToUtf8(ansi), utf8);
        EXPECT_EQ(utf8ToAnsi(utf8), ansi);
    }
}

TEST(AnsiCodePage, KnownCharactersInBothDirections)
{
    struct Case
    {
        const char* utf8;
        std::string ansi;
    };
    const Case cases[] = {
        {"\u20AC", "\x80"},   {"\u00F3", "\xF3"},
        {"\u0081", "\x81"}, // undefined in the code page, kept as on Windows
        {"\u0178", "\x9F"},   {"\u00A0", "\xA0"},
        {"\u00FF", "\xFF"},   {"Joystick anal\u00F3gico", "Joystick anal\xF3gico"},
        {"&Jogar", "&Jogar"}, {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(utf8ToAnsi(c.utf8), c.ansi);
        EXPECT_EQ(ansiToUtf8(c.ansi), c.utf8);
    }
    EXPECT_EQ(utf8ToAnsi("Joystick anal\u00F3gico").size(), 18u);
}

TEST(AnsiCodePage, WhatTheCodePageLacksBecomesAQuestionMark)
{
    struct Case
    {
        const char* label;
        std::string utf8;
        std::string ansi;
    };
    const Case cases[] = {
        {"outside the code page", "\u20AC\u6F22", "\x80?"},
        {"above the basic plane", "a\U0001F600b", "a?b"},
        {"C1 control the code page reuses", "\u0080", "?"},
        {"lone continuation byte", "a\x80z", "a?z"},
        {"cut sequence", "a\xE6\xBCz", "a?z"},
        {"cut at the end", "a\xC3", "a?"},
        {"overlong form", "\xC0\xAF", "??"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(utf8ToAnsi(c.utf8), c.ansi);
    }
}

} // namespace
