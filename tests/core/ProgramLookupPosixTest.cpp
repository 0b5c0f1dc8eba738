// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX only: executable bits and ":" between the directories of PATH.
#include "core/launch/ProgramLookup.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include <sys/stat.h>

namespace {

using testsupport::TempDir;

// The tests never run this script. What decides each lookup is the file's kind, its mode bits and
// its place in the search order.
const std::string kScript = "#!/bin/sh\nexit 0\n";

TEST(ProgramLookupPosix, CurrentDirectoryComesBeforeSearchPath)
{
    // Both search directories get the same name, so returning the copy in the first shows that
    // PATH order decides, not mere presence.
    TempDir current, first, second;
    const std::string inFirst = first.write("5200", kScript, true);
    second.write("5200", kScript, true);
    const std::string searchPath = first.path() + ":" + second.path();

    EXPECT_EQ(core::findProgram("5200", current.path(), searchPath), inFirst);

    // Written only after the first lookup. The search path stays the same, so the changed answer
    // can come only from the new file in the current directory.
    const std::string inCurrent = current.write("5200", kScript, true);
    EXPECT_EQ(core::findProgram("5200", current.path(), searchPath), inCurrent);
}

TEST(ProgramLookupPosix, SkipsWhatCannotBeStarted)
{
    TempDir current, notExecutable, directory, good;
    notExecutable.write("5200", kScript, false);
    // Directories normally carry execute bits too, so a lookup that tested only permission would
    // wrongly return this one.
    const std::string dirNamed5200 = directory.file("5200");
    std::filesystem::create_directory(dirNamed5200);
    const std::string target = good.write("5200", kScript, true);
    // The usable program comes last, so the search must get past a missing directory, a file
    // without the execute bit and a directory of the right name. Stopping at any of them would
    // give nullopt or a wrong path.
    const std::string searchPath =
        "/nonexistent-dir:" + notExecutable.path() + ":" + directory.path() + ":" + good.path();

    EXPECT_EQ(core::findProgram("5200", current.path(), searchPath), target);
    EXPECT_EQ(core::findProgram("5200", current.path(), "/nonexistent-dir"), std::nullopt);
    // With no search path only the current directory is left, and it is empty.
    EXPECT_EQ(core::findProgram("5200", current.path(), ""), std::nullopt);
}

TEST(ProgramLookupPosix, EmptySearchPathEntryMeansCurrentDirectory)
{
    TempDir current, other;
    const std::string inOther = other.write("5200", kScript, true);
    // An empty entry only finds what the current directory holds; here it holds nothing.
    EXPECT_EQ(core::findProgram("5200", current.path(), ":" + other.path()), inOther);
}

// What the Emulator dialog refuses, as a file manager refuses to run it.
TEST(ProgramLookupPosix, WhyAPickedFileCannotBeTheEmulator)
{
    using Fault = core::ProgramFileFault;
    TempDir dir;
    const std::string pipe = dir.file("pipe");
    // The pipe is made with execute bits, so NotAFile has to come from its type and not from its
    // permissions.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0755), 0);
    std::filesystem::create_directory(dir.file("folder"));
    // The regular files are written while this array is initialised, so they exist before the loop
    // starts. "absent" is only named, never made.
    const struct
    {
        std::string path;
        std::optional<Fault> fault;
    } cases[] = {
        {dir.write("5200", kScript, true), std::nullopt},
        {dir.write("readme.txt", "text", false), Fault::NotExecutable},
        {pipe, Fault::NotAFile},
        {dir.file("folder"), Fault::NotAFile},
        {dir.file("absent"), Fault::Missing},
    };
    for (const auto& each : cases)
        EXPECT_EQ(core::programFileFault(each.path, ""), each.fault) << each.path;
}

// What the error box tells when nothing was found: the system's words for why.
TEST(ProgramLookupPosix, ReasonWhenNothingIsFound)
{
    TempDir current, notExecutable, directory;
    EXPECT_EQ(core::programNotFoundReason("5200", current.path(), "/nonexistent-dir"),
              "No such file or directory");
    // The missing directory still comes first on the path, yet the file that was found but refused
    // decides the reason.
    notExecutable.write("5200", kScript, false);
    EXPECT_EQ(core::programNotFoundReason("5200", current.path(),
                                          "/nonexistent-dir:" + notExecutable.path()),
              "Permission denied");
    // Found in the current directory too, before PATH.
    current.write("5200", kScript, false);
    EXPECT_EQ(core::programNotFoundReason("5200", current.path(), ""), "Permission denied");
}

} // namespace
