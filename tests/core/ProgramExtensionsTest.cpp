// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/ProgramExtensions.h"

#include <gtest/gtest.h>

namespace {

using core::windowsProgramNames;
using Names = std::vector<std::string>;

TEST(ProgramExtensions, NamesInTheOrderOfPathExt)
{
    EXPECT_EQ(windowsProgramNames("5200", ".COM;.EXE;.BAT;.CMD"),
              (Names{"5200.COM", "5200.EXE", "5200.BAT", "5200.CMD"}));
    EXPECT_EQ(windowsProgramNames("5200", ".exe;;.cmd;"), (Names{"5200.exe", "5200.cmd"}));
}

TEST(ProgramExtensions, WithoutPathExtTheInterpretersOwnList)
{
    EXPECT_EQ(windowsProgramNames("5200", ""),
              (Names{"5200.COM", "5200.EXE", "5200.BAT", "5200.CMD"}));
    EXPECT_EQ(windowsProgramNames("5200", ";"), windowsProgramNames("5200", ""));
}

TEST(ProgramExtensions, ANameWithAListedExtensionIsTriedAsItIsFirst)
{
    EXPECT_EQ(windowsProgramNames("5200.exe", ".COM;.EXE"),
              (Names{"5200.exe", "5200.exe.COM", "5200.exe.EXE"}));
    EXPECT_EQ(windowsProgramNames("5200.txt", ".EXE"), (Names{"5200.txt.EXE"}));
}

// Windows' own default PATHEXT lists scripts for other hosts: a 5200.vbs in the start folder
// would win over 5200.exe on the path and then fail to start. Only what the launcher can start
// is tried.
TEST(ProgramExtensions, OnlyProgramsAndBatchFilesAreTried)
{
    EXPECT_EQ(windowsProgramNames("5200", ".COM;.EXE;.BAT;.CMD;.VBS;.VBE;.JS;.JSE;.WSF;.WSH;.MSC"),
              (Names{"5200.COM", "5200.EXE", "5200.BAT", "5200.CMD"}));
    EXPECT_EQ(windowsProgramNames("5200", ".js;.Cmd;.PY;.exe"), (Names{"5200.Cmd", "5200.exe"}));
    // Nothing startable listed: the interpreter's own list, as with no PATHEXT at all.
    EXPECT_EQ(windowsProgramNames("5200", ".VBS;.JS"), windowsProgramNames("5200", ""));
    EXPECT_EQ(windowsProgramNames("5200.vbs", ".VBS;.EXE"), (Names{"5200.vbs.EXE"}));
}

// Windows drops the dots and blanks at the end of a name when it opens the file, so "5200.BAT "
// is a batch file under a name that does not look like one. Such entries are left out.
TEST(ProgramExtensions, EntriesThatAreNoPlainExtensionAreLeftOut)
{
    const struct
    {
        std::string pathExt;
        Names names;
    } cases[] = {
        {".BAT ;.EXE", {"5200.EXE"}},
        {".BAT.;.EXE", {"5200.EXE"}},
        {" .BAT;.EXE", {"5200.EXE"}},
        {"BAT;.EXE", {"5200.EXE"}},
        {".EXE.BAT;.CMD", {"5200.CMD"}},
        {"..BAT;.EXE", {"5200.EXE"}},
        {".BAT\\;.EXE", {"5200.EXE"}},
        {".;.EXE", {"5200.EXE"}},
        {".CMD ;.BAT. ", {"5200.COM", "5200.EXE", "5200.BAT", "5200.CMD"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windowsProgramNames("5200", c.pathExt), c.names) << "PATHEXT " << c.pathExt;
}

} // namespace
