// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/UserFile.h"

#include "ReportedLines.h"
#include "core/files/IoError.h"
#include "core/files/PathNames.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>

namespace {

using core::StoreRecord;
using testsupport::readFile;
using testsupport::ReportedLines;
using testsupport::TempDir;
using Records = std::vector<StoreRecord>;

// Every record of the file, or nothing; a record whose first field is "bad" is refused.
std::optional<Records> readRecords(core::UserFile& file)
{
    Records records;
    if (!file.read([&](StoreRecord& record) {
            records.push_back(record);
            return record.at(0) != "bad";
        }))
        return std::nullopt;
    return records;
}

std::set<std::string> entries(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::u8path(folder)))
        names.insert(entry.path().filename().u8string());
    return names;
}

::testing::AssertionResult mentions(const std::string& line, const std::string& part)
{
    if (line.find(part) != std::string::npos)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << '"' << line << "\" does not mention \"" << part << '"';
}

class UserFileTest : public ::testing::Test
{
protected:
    TempDir root;
    const std::string folder = core::joinPath(root.file("config"), "quorvelin5200");
    ReportedLines reports;

    // As reports name it, with the system's own separators.
    std::string path(const std::string& name) const { return core::joinPath(folder, name); }
    void put(const std::string& name, const std::string& bytes) const
    {
        std::filesystem::create_directories(std::filesystem::u8path(folder));
        root.write("config/quorvelin5200/" + name, bytes);
    }
};

TEST_F(UserFileTest, WrittenWholeInAFolderMadeForItAndReadBack)
{
    core::UserFile file(folder, "store", 1);
    EXPECT_EQ(file.path(), path("store"));
    file.write({{"/a b", "x\ty"}, {"c"}});
    EXPECT_EQ(readFile(path("store")), "quorvelin5200 store 1\n/a b\tx\\ty\nc\n");
    EXPECT_EQ(readRecords(file), (Records{{"/a b", "x\ty"}, {"c"}}));

    file.write({{"d"}});
    EXPECT_EQ(readFile(path("store")), "quorvelin5200 store 1\nd\n");
    EXPECT_EQ(entries(folder), std::set<std::string>{"store"}); // no file of the save left
    EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

TEST_F(UserFileTest, NoFileIsNoRecordsAndNoReport)
{
    core::UserFile file(folder, "store", 1);
    EXPECT_EQ(readRecords(file), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::u8path(folder)));

    put("other", "x");
    EXPECT_EQ(readRecords(file), std::nullopt);
    EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

TEST_F(UserFileTest, NoPerUserPlaceReadsAndWritesNothing)
{
    core::UserFile file("", "store", 1);
    EXPECT_EQ(file.path(), "");
    EXPECT_NO_THROW(file.write({{"x"}}));
    EXPECT_EQ(readRecords(file), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists("store"));
}

// A file that cannot be used is kept as it was under a new name, reported once, and the next
// save writes a new file beside it.
TEST_F(UserFileTest, WhatCannotBeUsedIsSetAsideAndReportedOnce)
{
    struct
    {
        const char* what;
        std::string bytes;
        const char* keptAs;
        const char* why;
    } const cases[] = {
        {"another program's text", "[General]\nx=1\n", "store.damaged", "does not parse at line 1"},
        {"empty", "", "store.damaged", "does not parse at line 1"},
        {"another store", "quorvelin5200 other 1\n", "store.damaged", "line 1"},
        {"cut short in an escape", "quorvelin5200 store 1\nok\nC:\\", "store.damaged", "line 3"},
        {"a record the store refuses", "quorvelin5200 store 1\nok\n\nbad\n", "store.damaged",
         "line 4"},
        {"a newer version", "quorvelin5200 store 2\nnew\tthings\n", "store.newer",
         "newer version (2)"},
        {"binary", std::string("\0\x01\xff\n", 4), "store.damaged", "line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir root;
        const std::string folder = root.file("user");
        std::filesystem::create_directory(std::filesystem::u8path(folder));
        root.write("user/store", c.bytes);
        const std::string stored = core::joinPath(folder, "store");
        const std::string keptAs = core::joinPath(folder, c.keptAs);
        ReportedLines reports;
        core::UserFile file(folder, "store", 1);

        EXPECT_EQ(readRecords(file), std::nullopt);
        EXPECT_EQ(entries(folder), std::set<std::string>{c.keptAs});
        EXPECT_EQ(readFile(keptAs), c.bytes);
        ASSERT_EQ(reports.lines.size(), 1u);
        EXPECT_TRUE(mentions(reports.lines[0], stored));
        EXPECT_TRUE(mentions(reports.lines[0], keptAs));
        EXPECT_TRUE(mentions(reports.lines[0], c.why));

        EXPECT_EQ(readRecords(file), std::nullopt);
        file.write({{"fresh"}});
        EXPECT_EQ(readRecords(file), (Records{{"fresh"}}));
        EXPECT_EQ(readFile(keptAs), c.bytes);
        EXPECT_EQ(reports.lines.size(), 1u);
    }
}

TEST_F(UserFileTest, SettingAsideReplacesNothing)
{
    put("store.damaged", "first");
    std::filesystem::create_directory(std::filesystem::u8path(path("store.damaged-2")));
    put("store", "garbage 1");
    core::UserFile file(folder, "store", 1);
    EXPECT_EQ(readRecords(file), std::nullopt);
    put("store", "garbage 2");
    EXPECT_EQ(readRecords(file), std::nullopt);

    EXPECT_EQ(readFile(path("store.damaged")), "first");
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::u8path(path("store.damaged-2"))));
    EXPECT_EQ(readFile(path("store.damaged-3")), "garbage 1");
    EXPECT_EQ(readFile(path("store.damaged-4")), "garbage 2");
    ASSERT_EQ(reports.lines.size(), 2u);
    EXPECT_TRUE(mentions(reports.lines[1], path("store.damaged-4")));
}

// A folder in the file's place cannot be read: it is moved aside whole, with what it holds.
TEST_F(UserFileTest, AFolderInTheFilesPlaceIsSetAside)
{
    std::filesystem::create_directories(std::filesystem::u8path(path("store")));
    put("store/inside", "kept");
    core::UserFile file(folder, "store", 1);
    EXPECT_EQ(readRecords(file), std::nullopt);
    EXPECT_EQ(readFile(path("store.damaged/inside")), "kept");
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_TRUE(mentions(reports.lines[0], "cannot be read"));
    file.write({{"x"}});
    EXPECT_EQ(readRecords(file), (Records{{"x"}}));
}

// With no name left to set a damaged file aside under, it stays where it is, reported once, and
// the saves fail rather than write over it, until a name is free again.
TEST_F(UserFileTest, ADamagedFileThatCannotBeSetAsideIsNeverWrittenOver)
{
    put("store.damaged", "");
    for (int n = 2; n <= 100; ++n)
        put("store.damaged-" + std::to_string(n), "");
    put("store", "garbage");
    core::UserFile file(folder, "store", 1);

    EXPECT_EQ(readRecords(file), std::nullopt);
    EXPECT_EQ(readRecords(file), std::nullopt);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_TRUE(mentions(reports.lines[0], "cannot be set aside"));
    EXPECT_THROW(file.write({{"new"}}), core::IoError);
    EXPECT_EQ(readFile(path("store")), "garbage");
    EXPECT_EQ(reports.lines.size(), 1u);

    std::filesystem::remove(std::filesystem::u8path(path("store.damaged-50")));
    file.write({{"new"}});
    EXPECT_EQ(readFile(path("store.damaged-50")), "garbage");
    EXPECT_EQ(readRecords(file), (Records{{"new"}}));
    ASSERT_EQ(reports.lines.size(), 2u);
    EXPECT_TRUE(mentions(reports.lines[1], path("store.damaged-50")));
}

TEST_F(UserFileTest, AFolderThatCannotBeMadeFailsTheSave)
{
    root.write("config", "a file where the folder would be");
    core::UserFile file(folder, "store", 1);
    EXPECT_EQ(readRecords(file), std::nullopt);
    EXPECT_THROW(file.write({{"x"}}), core::IoError);
    EXPECT_EQ(readFile(root.file("config")), "a file where the folder would be");
    EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

// Without a reporter of the caller's, each report is one line on standard error.
TEST_F(UserFileTest, ReportedOnStandardErrorUnlessReplaced)
{
    put("store", "garbage");
    const core::UserFileReporter caught = core::setUserFileReporter({});
    std::ostringstream standardError;
    std::streambuf* const previous = std::cerr.rdbuf(standardError.rdbuf());
    core::UserFile file(folder, "store", 1);
    const bool read = file.read([](StoreRecord&) { return true; });
    std::cerr.rdbuf(previous);
    core::setUserFileReporter(caught);

    EXPECT_FALSE(read);
    EXPECT_EQ(standardError.str(), "Quorvelin5200: " + path("store") +
                                       " does not parse at line 1: set aside as " +
                                       path("store.damaged") + "\n");
    EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

} // namespace
