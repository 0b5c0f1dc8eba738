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

} // namespace
