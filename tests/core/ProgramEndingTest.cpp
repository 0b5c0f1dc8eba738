// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/ProgramEnding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using core::ProgramEnding;
using Way = core::ProgramEnding::Way;

// Checks how the end of the emulator is interpreted and told to the user. A raw Windows exit code
// is first turned into a ProgramEnding, which holds the way it ended, a code and perhaps a name;
// failed(), codeText() and endingReportLine() then work from that value alone, plus the ROM path
// for the line. The helpers exitedWith(), signalledBy() and crashedWith() build such endings
// directly.
TEST(ProgramEnding, AWindowsExitCodeIsAStatusOrACrash)
{
    struct Case
    {
        std::uint32_t exitCode;
        ProgramEnding ending;
        bool failed;
    };
    // 0xFFFFFFFF read as a signed 32-bit number is -1 and counts as an exit, while 0xC0000005
    // stays a positive crash code. A code without a known name, such as 0xC0001234, is still a
    // crash, with an empty name.
    const Case cases[] = {
        {0u, {Way::Exited, 0, ""}, false},
        {3u, {Way::Exited, 3, ""}, true},
        {255u, {Way::Exited, 255, ""}, true},
        // As %ERRORLEVEL% shows a negative status of the program's own.
        {0xFFFFFFFFu, {Way::Exited, -1, ""}, true},
        {0xC0000005u, {Way::Crashed, 0xC0000005, "access violation"}, true},
        {0xC00000FDu, {Way::Crashed, 0xC00000FD, "stack overflow"}, true},
        {0xC0001234u, {Way::Crashed, 0xC0001234, ""}, true},
        {0x80000003u, {Way::Crashed, 0x80000003, "breakpoint"}, true},
    };
    for (const Case& c : cases) {
        // The trace shows the code in decimal: 0xC0000005 appears as 3221225477.
        SCOPED_TRACE(c.exitCode);
        const ProgramEnding ending = core::endingOfWindowsExitCode(c.exitCode);
        EXPECT_EQ(ending.way, c.ending.way);
        EXPECT_EQ(ending.code, c.ending.code);
        EXPECT_EQ(ending.name, c.ending.name);
        EXPECT_EQ(ending.failed(), c.failed);
    }
}

TEST(ProgramEnding, ASignalAlwaysFails)
{
    EXPECT_TRUE(core::signalledBy(15, "Terminated").failed());
    EXPECT_FALSE(core::exitedWith(0).failed());
}

TEST(ProgramEnding, CodesAndTheLineOnStandardError)
{
    struct Case
    {
        const char* name;
        ProgramEnding ending;
        std::string romPath;
        std::string code;
        std::string line;
    };
    const std::string rom = "/roms/Space Game.bin";
    // Crash codes are written as 0x and eight upper-case hex digits, statuses and signals in
    // decimal. Without a name the comma goes too, as for 0xC00000AB. Status 0 has a code text but
    // an empty line, and an empty ROM path is told as "no ROM".
    const Case cases[] = {
        {"success says nothing", core::exitedWith(0), rom, "0", ""},
        {"a status", core::exitedWith(3), rom, "3",
         "Quorvelin5200: the emulator ended with status 3 (ROM Space Game.bin)"},
        {"a negative status", core::exitedWith(-1), rom, "-1",
         "Quorvelin5200: the emulator ended with status -1 (ROM Space Game.bin)"},
        {"a signal", core::signalledBy(15, "Terminated"), rom, "15",
         "Quorvelin5200: the emulator was ended by signal 15, Terminated (ROM Space Game.bin)"},
        {"a named crash", core::crashedWith(0xC0000005u), rom, "0xC0000005",
         "Quorvelin5200: the emulator crashed with exception 0xC0000005, access violation "
         "(ROM Space Game.bin)"},
        {"an unnamed crash", core::crashedWith(0xC00000ABu), rom, "0xC00000AB",
         "Quorvelin5200: the emulator crashed with exception 0xC00000AB (ROM Space Game.bin)"},
        {"a code with leading zeros", core::crashedWith(0x80000003u), rom, "0x80000003",
         "Quorvelin5200: the emulator crashed with exception 0x80000003, breakpoint "
         "(ROM Space Game.bin)"},
        {"no ROM", core::exitedWith(2), "", "2",
         "Quorvelin5200: the emulator ended with status 2 (ROM no ROM)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(core::codeText(c.ending), c.code);
        // The line names the ROM by its file name, not its folder: /roms/Space Game.bin becomes
        // Space Game.bin.
        EXPECT_EQ(core::endingReportLine(c.ending, c.romPath), c.line);
    }
}

} // namespace
