#include "core/ProgramLookup.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testsupport::TempDir;

const std::string kScript = "#!/bin/sh\nexit 0\n";

TEST(ProgramLookup, CurrentDirectoryComesBeforeSearchPath)
{
    TempDir current, first, second;
    const std::string inFirst = first.write("5200", kScript, true);
    second.write("5200", kScript, true);
    const std::string searchPath = first.path() + ":" + second.path();

    EXPECT_EQ(core::findProgram("5200", current.path(), searchPath), inFirst);

    const std::string inCurrent = current.write("5200", kScript, true);
    EXPECT_EQ(core::findProgram("5200", current.path(), searchPath), inCurrent);
}

TEST(ProgramLookup, SkipsWhatCannotBeStarted)
{
    TempDir current, notExecutable, directory, good;
    notExecutable.write("5200", kScript, false);
    const std::string dirNamed5200 = directory.file("5200");
    std::filesystem::create_directory(dirNamed5200);
    const std::string target = good.write("5200", kScript, true);
    const std::string searchPath =
        "/nonexistent-dir:" + notExecutable.path() + ":" + directory.path() + ":" + good.path();

    EXPECT_EQ(core::findProgram("5200", current.path(), searchPath), target);
    EXPECT_EQ(core::findProgram("5200", current.path(), "/nonexistent-dir"), std::nullopt);
    EXPECT_EQ(core::findProgram("5200", current.path(), ""), std::nullopt);
}

TEST(ProgramLookup, EmptySearchPathEntryMeansCurrentDirectory)
{
    TempDir current, other;
    const std::string inOther = other.write("5200", kScript, true);
    // An empty entry only finds what the current directory holds; here it holds nothing.
    EXPECT_EQ(core::findProgram("5200", current.path(), ":" + other.path()), inOther);
}

} // namespace
