// Windows only: finding the emulator by PATHEXT's extensions, the start directory first.
#include "core/launch/ProgramLookup.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testsupport::TempDir;

const std::string kDefault = ".COM;.EXE;.BAT;.CMD";

// Names differ in letter case only ("5200.EXE" for 5200.exe), which Windows ignores: compared as
// the files they name.
::testing::AssertionResult finds(const std::optional<std::string>& found, const std::string& file)
{
    std::error_code error;
    if (found && std::filesystem::equivalent(std::filesystem::u8path(*found),
                                             std::filesystem::u8path(file), error))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "found " << found.value_or("nothing") << ", not " << file;
}

TEST(ProgramLookupWindows, StartDirectoryFirstThenPathEachWithPathExt)
{
    TempDir current, first, second;
    const std::string inSecond = second.write("5200.exe", "MZ");
    const std::string searchPath = first.path() + ";" + second.path();
    EXPECT_TRUE(finds(core::findProgram("5200", current.path(), searchPath, kDefault), inSecond));

    // A wrapper earlier on the path wins over a program later on it.
    const std::string wrapper = first.write("5200.cmd", "@echo off\r\n");
    EXPECT_TRUE(finds(core::findProgram("5200", current.path(), searchPath, kDefault), wrapper));

    // Within one directory, the extensions in PATHEXT's order.
    const std::string com = first.write("5200.com", "MZ");
    EXPECT_TRUE(finds(core::findProgram("5200", current.path(), searchPath, kDefault), com));
    EXPECT_TRUE(finds(core::findProgram("5200", current.path(), searchPath, ".CMD;.COM"), wrapper));

    // The start directory before everything on the path.
    const std::string bat = current.write("5200.bat", "@echo off\r\n");
    EXPECT_TRUE(finds(core::findProgram("5200", current.path(), searchPath, kDefault), bat));
}

TEST(ProgramLookupWindows, WhatIsNoProgramIsSkipped)
{
    TempDir current, folders, bare, good;
    std::filesystem::create_directory(std::filesystem::u8path(folders.file("5200.exe")));
    bare.write("5200", "no extension");
    bare.write("5200.txt", "not in PATHEXT");
    const std::string target = good.write("5200.EXE", "MZ");
    const std::string searchPath =
        folders.path() + ";" + bare.path() + ";" + current.file("absent") + ";" + good.path();

    EXPECT_TRUE(finds(core::findProgram("5200", current.path(), searchPath, kDefault), target));
    EXPECT_EQ(core::findProgram("5200", current.path(), bare.path(), kDefault), std::nullopt);
    EXPECT_EQ(core::findProgram("5200", current.path(), "", kDefault), std::nullopt);
}

// Without PATHEXT the interpreter's own list applies; an empty PATH entry is the start directory.
TEST(ProgramLookupWindows, NoPathExtAndEmptyPathEntries)
{
    TempDir current, other;
    const std::string inOther = other.write("5200.bat", "@echo off\r\n");
    EXPECT_TRUE(finds(core::findProgram("5200", current.path(), ";" + other.path(), ""), inOther));
}

} // namespace
