// SPDX-License-Identifier: GPL-3.0-or-later
// Windows only: finding the emulator by PATHEXT's extensions, the start directory first.
#include "core/launch/ProgramLookup.h"

#include "support/TempDir.h"
#include "support/WindowsSystemText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

// What the Emulator dialog refuses: a file Windows would not start as a program.
TEST(ProgramLookupWindows, WhyAPickedFileCannotBeTheEmulator)
{
    using Fault = core::ProgramFileFault;
    TempDir dir;
    std::filesystem::create_directory(std::filesystem::u8path(dir.file("folder.exe")));
    EXPECT_EQ(core::programFileFault(dir.write("5200.EXE", "MZ"), kDefault), std::nullopt);
    EXPECT_EQ(core::programFileFault(dir.write("play.cmd", "@echo"), kDefault), std::nullopt);
    EXPECT_EQ(core::programFileFault(dir.write("readme.txt", "text"), kDefault),
              Fault::NotAProgramName);
    EXPECT_EQ(core::programFileFault(dir.write("5200", "MZ"), kDefault), Fault::NotAProgramName);
    EXPECT_EQ(core::programFileFault(dir.file("folder.exe"), kDefault), Fault::NotAFile);
    EXPECT_EQ(core::programFileFault(dir.file("absent.exe"), kDefault), Fault::Missing);
}

// Windows' own default PATHEXT: 5200.vbs and 5200.js in the start folder cannot be started by
// CreateProcessW, and must not hide 5200.exe on the path.
TEST(ProgramLookupWindows, OnlyWhatTheLauncherCanStartIsFound)
{
    TempDir current, onPath;
    current.write("5200.vbs", "WScript.Echo 1\r\n");
    current.write("5200.js", "WScript.Echo(1);\r\n");
    const std::string program = onPath.write("5200.exe", "MZ");
    const std::string windowsDefault = ".COM;.EXE;.BAT;.CMD;.VBS;.VBE;.JS;.JSE;.WSF;.WSH;.MSC";
    EXPECT_TRUE(
        finds(core::findProgram("5200", current.path(), onPath.path(), windowsDefault), program));

    // An entry with a trailing blank would find the batch file under the name "5200.BAT ".
    current.write("5200.bat", "@echo off\r\n");
    EXPECT_TRUE(
        finds(core::findProgram("5200", current.path(), onPath.path(), ".BAT ;.EXE"), program));
    const auto found = core::findProgram("5200", current.path(), onPath.path(), ".BAT.;.EXE");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->back(), 'E') << *found;
}

// PATH as the command interpreter reads it: quotes are dropped, and a ';' between them is part
// of the folder's name.
TEST(ProgramLookupWindows, QuotedPathEntries)
{
    const struct
    {
        std::string searchPath;
        std::vector<std::string> directories;
    } cases[] = {
        {"\"D:\\My Tools\";C:\\bin", {"C:\\start", "D:\\My Tools", "C:\\bin"}},
        {"C:\\bin;\"D:\\a;b\";E:\\", {"C:\\start", "C:\\bin", "D:\\a;b", "E:\\"}},
        {"D:\\My\" \"Tools", {"C:\\start", "D:\\My Tools"}},
        {"\"\";C:\\bin", {"C:\\start", "C:\\start", "C:\\bin"}},
        {"\"D:\\open;end", {"C:\\start", "D:\\open;end"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::programSearchDirectories("C:\\start", c.searchPath), c.directories)
            << c.searchPath;

    TempDir current, base;
    std::filesystem::create_directory(std::filesystem::u8path(base.file("My Tools")));
    std::filesystem::create_directory(std::filesystem::u8path(base.file("a;b")));
    const std::string inTools = base.write("My Tools\\5200.exe", "MZ");
    EXPECT_TRUE(finds(
        core::findProgram("5200", current.path(), "\"" + base.file("My Tools") + "\"", kDefault),
        inTools));
    const std::string inSemicolon = base.write("a;b\\5200.cmd", "@echo off\r\n");
    EXPECT_TRUE(
        finds(core::findProgram("5200", current.path(),
                                "\"" + base.file("a;b") + "\";" + base.file("My Tools"), kDefault),
              inSemicolon));
}

// Without PATHEXT the interpreter's own list applies; an empty PATH entry is the start directory.
TEST(ProgramLookupWindows, NoPathExtAndEmptyPathEntries)
{
    TempDir current, other;
    const std::string inOther = other.write("5200.bat", "@echo off\r\n");
    EXPECT_TRUE(finds(core::findProgram("5200", current.path(), ";" + other.path(), ""), inOther));
}

// In the system's words and language, as a program that cannot be started is told; not the C
// runtime's English "No such file or directory".
TEST(ProgramLookupWindows, WhyNothingWasFoundIsTheSystemsOwnText)
{
    TempDir current, empty, folder;
    EXPECT_EQ(core::programNotFoundReason("5200", current.path(), empty.path(), kDefault),
              testsupport::systemsOwnText(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(core::unstartableReason(current.file("gone.exe")),
              testsupport::systemsOwnText(ERROR_FILE_NOT_FOUND));
    // Something by that name that is no program: a folder.
    std::filesystem::create_directory(std::filesystem::u8path(folder.file("5200.exe")));
    EXPECT_EQ(core::programNotFoundReason("5200", current.path(), folder.path(), kDefault),
              testsupport::systemsOwnText(ERROR_ACCESS_DENIED));
    EXPECT_EQ(core::unstartableReason(folder.file("5200.exe")),
              testsupport::systemsOwnText(ERROR_ACCESS_DENIED));
}

} // namespace
