// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/MessageInserts.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char* message;
    const char* filled;
};

// System messages as FormatMessage gives them without their arguments, with C:\x\5200.exe as
// the file they are about.
const Case kCases[] = {
    {"Bad EXE format for %1.", "Bad EXE format for C:\\x\\5200.exe."},
    {"%1 is not a valid Win32 application.", "C:\\x\\5200.exe is not a valid Win32 application."},
    {"Fehlerhaftes EXE-Format f\u00fcr %1.", "Fehlerhaftes EXE-Format f\u00fcr C:\\x\\5200.exe."},
    {"Message 0x%1 not found in file %2.",
     "Message 0xC:\\x\\5200.exe not found in file C:\\x\\5200.exe."},
    {"%12 and %99", "C:\\x\\5200.exe and C:\\x\\5200.exe"},
    {"the %1!s! file", "the C:\\x\\5200.exe file"},
    // No insert: kept as it is, a percent sign that starts none too.
    {"File not found.", "File not found."},
    {"100%% done, %n next, %0", "100%% done, %n next, %0"},
    {"ends with %", "ends with %"},
    {"%1!s unclosed", "C:\\x\\5200.exe!s unclosed"},
    {"", ""},
};

TEST(MessageInserts, EachInsertIsFilledWithTheSubject)
{
    for (const Case& c : kCases)
        EXPECT_EQ(core::fillMessageInserts(c.message, "C:\\x\\5200.exe"), c.filled) << c.message;
}

TEST(MessageInserts, AnInsertInTheSubjectIsNotFilledAgain)
{
    EXPECT_EQ(core::fillMessageInserts("Bad EXE format for %1.", "C:\\%1\\%2.exe"),
              "Bad EXE format for C:\\%1\\%2.exe.");
}

} // namespace
