#include "core/EmulatorCommand.h"
#include "core/SettingsRecord.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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

// A directory part that makes any path at least 101 bytes long.
const std::string kLongDirectory = "/home/" + std::string(94, 'd') + "/";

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
        // Counted in bytes: "ç" takes two of them.
        {"multi-byte name",
         kLongDirectory + "fran\xc3\xa7"
                          "ais.lng",
         std::string("fran\xc3\xa7"
                     "ais.lng")},
#ifndef _WIN32
        // A backslash is an ordinary character in a POSIX file name, not a separator.
        {"backslash in the name", kLongDirectory + "pt\\br.lng", std::string("pt\\br.lng")},
#else
        {"Windows separators", "C:\\" + std::string(100, 'd') + "\\pt.lng", std::string("pt.lng")},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.fullPath.size() > 100, c.stored != c.fullPath) << "the case is mislabelled";
        EXPECT_EQ(core::storableLanguagePath(c.fullPath), c.stored);
    }
}

} // namespace
