#include "core/AnsiCodePage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using core::ansiToUtf8;
using core::utf8ToAnsi;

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
