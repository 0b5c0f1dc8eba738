// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/EmulatorCommand.h"
#include "core/records/SettingsRecord.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

TEST(ControlKeyword, SelectsItsChoiceByExactBytes)
{
    struct Case
    {
        std::string keyword;
        int index;
    };
    const Case cases[] = {
        {"key", 0},
        {"sticka", 1},
        {"stickd", 2},
        {"mouse", 3},
        // Written by another tool or cut short: none of these selects a choice.
        {"Key", -1},
        {"STICKD", -1},
        {"", -1},
        {"keys", -1},
        {"ke", -1},
        {"stick", -1},
        {"key ", -1},
        {std::string("key\0", 4), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("keyword \"" + c.keyword + "\" of " + std::to_string(c.keyword.size()) +
                     " bytes");
        EXPECT_EQ(core::controlIndexOf(c.keyword), c.index);
    }
}

std::string repeated(const std::string& text, std::size_t times)
{
    std::string result;
    for (std::size_t i = 0; i < times; ++i)
        result += text;
    return result;
}

// A directory part that makes any path at least 101 bytes long.
const std::string kLongDirectory = "/home/" + std::string(94, 'd') + "/";

// On every platform: what fits is kept, a longer path becomes its bare name.
TEST(StorableLanguagePath, KeepsWhatFitsAndOtherwiseTheBareName)
{
    const std::string fitsExactly = "/" + std::string(93, 'p') + "/a.lng"; // 100 bytes
    const std::string nameOf100 = std::string(96, 'n') + ".lng";
    const std::string nameOf101 = std::string(97, 'n') + ".lng";
    struct Case
    {
        const char* what;
        std::string fullPath;
        std::optional<std::string> stored;
    };
    const Case cases[] = {
        {"nothing chosen", "", std::string()},
        {"short path", "/tmp/pt.lng", std::string("/tmp/pt.lng")},
        {"100 bytes", fitsExactly, fitsExactly},
        {"101 bytes", kLongDirectory + "pt.lng", std::string("pt.lng")},
        {"long path, name of 100 bytes", kLongDirectory + nameOf100, nameOf100},
        {"long path, name of 101 bytes", kLongDirectory + nameOf101, std::nullopt},
        {"bare name of 101 bytes", nameOf101, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.fullPath.size() > 100, c.stored != c.fullPath) << "the case is mislabelled";
        EXPECT_EQ(core::storableLanguagePath(c.fullPath), c.stored);
    }
}

#ifndef _WIN32
// The file system's own bytes: counted as UTF-8, and a backslash is part of a name.
TEST(StorableLanguagePathPosix, StoredAsTheFileSystemsBytes)
{
    const struct
    {
        const char* what;
        std::string fullPath;
        std::optional<std::string> stored;
    } cases[] = {
        {"two bytes for ç",
         kLongDirectory + "fran\xc3\xa7"
                          "ais.lng",
         std::string("fran\xc3\xa7"
                     "ais.lng")},
        {"backslash in the name", kLongDirectory + "pt\\br.lng", std::string("pt\\br.lng")},
        {"100 bytes of ç", "/" + repeated("\xc3\xa7", 49) + ".lng", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(core::storableLanguagePath(c.fullPath), c.stored);
    }
}
#else
// The ANSI code page, as the earlier program stored the path; a path it cannot hold exactly is
// remembered by its bare name where that fits it, and not at all otherwise.
TEST(StorableLanguagePathWindows, StoredInTheAnsiCodePage)
{
    if (::GetACP() != 1252)
        GTEST_SKIP() << "the cases are written for code page 1252; this system uses " << ::GetACP();
    const std::string greek = "\xce\xb5\xce\xbb"; // no letter of code page 1252
    const struct
    {
        const char* what;
        std::string fullPath;
        std::optional<std::string> stored;
    } cases[] = {
        {"one byte for ç",
         "C:\\Jeux\\fran\xc3\xa7"
         "ais.lng",
         std::string("C:\\Jeux\\fran\xe7"
                     "ais.lng")},
        {"100 bytes, ç counted as one", "C:\\" + repeated("\xc3\xa7", 93) + ".lng",
         "C:\\" + std::string(93, '\xe7') + ".lng"},
        {"Windows separators", "C:\\" + std::string(100, 'd') + "\\pt.lng", std::string("pt.lng")},
        {"a folder outside the code page", "C:\\" + greek + "\\pt.lng", std::string("pt.lng")},
        {"a name outside the code page", "C:\\Jeux\\" + greek + ".lng", std::nullopt},
        {"a letter only a best fit could give", "C:\\J\xc4\x85.lng", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(core::storableLanguagePath(c.fullPath), c.stored);
    }
}

// Read back as the path it names.
TEST(StorableLanguagePathWindows, ReadBackAsTheSamePath)
{
    if (::GetACP() != 1252)
        GTEST_SKIP() << "the cases are written for code page 1252; this system uses " << ::GetACP();
    core::TConfigRecord record{};
    record.LanguageFile.assign("C:\\Jeux\\fran\xe7"
                               "ais.lng");
    EXPECT_EQ(core::languageFilePath(record), "C:\\Jeux\\fran\xc3\xa7"
                                              "ais.lng");
}
#endif

} // namespace
