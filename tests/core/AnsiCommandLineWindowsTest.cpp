// SPDX-License-Identifier: GPL-3.0-or-later
// Windows only: names that the ANSI code page's best-fit conversion would split for an emulator
// that reads its command line in that code page.
#include "core/launch/AnsiCommandLine.h"
#include "core/launch/WindowsCommandLine.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// U+FF02 FULLWIDTH QUOTATION MARK and U+FF3C FULLWIDTH REVERSE SOLIDUS: code page 1252 lacks
// them, and its best fit makes them '"' and '\'.
const std::string kWideQuote = "\xEF\xBC\x82";
const std::string kWideBackslash = "\xEF\xBC\xBC";

TEST(AnsiCommandLine, LookAlikesThatWouldSplitTheLineAreRefused)
{
    if (::GetACP() != 1252)
        GTEST_SKIP() << "the cases are those of code page 1252; this system's is " << ::GetACP();
    for (const std::string& name : {
             "C:\\ROMS\\a" + kWideQuote + " -debug.bin",
             "C:\\ROMS\\" + kWideQuote,
             "C:\\ROMS\\end" + kWideBackslash,
             kWideBackslash + kWideQuote + "x",
         }) {
        try {
            core::refuseSplitByAnsiCodePage(name);
            ADD_FAILURE() << "not refused: " << name;
        } catch (const core::UnsafeArgument& error) {
            // It names the file, so that the user knows which one to rename.
            EXPECT_NE(std::string(error.what()).find("\"" + name + "\""), std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find("1252"), std::string::npos) << error.what();
        }
    }
}

TEST(AnsiCommandLine, WhatConvertsExactlyOrSplitsNothingPasses)
{
    if (::GetACP() != 1252)
        GTEST_SKIP() << "the cases are those of code page 1252; this system's is " << ::GetACP();
    for (const std::string& name : {
             std::string(),
             std::string("C:\\My ROMs\\say \"hi\".bin"), // ASCII is the same in every code page
             std::string("Joystick anal\xC3\xB3gico \xE2\x82\xAC.bin"), // all in code page 1252
             std::string("\xC5\x91.bin"),         // U+0151 becomes 'o': a wrong name, one piece
             std::string("\xF0\x9F\x8E\xAE.bin"), // beyond U+FFFF: '?'
             std::string("\xE6\xBC\xA2\xE5\xAD\x97.bin"), // CJK: '?'
         })
        EXPECT_NO_THROW(core::refuseSplitByAnsiCodePage(name)) << name;
}

} // namespace
