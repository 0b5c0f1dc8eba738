// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/LanguageText.h"

#include "core/records/AnsiCodePage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <set>

namespace {

using testsupport::readFile;

core::TLanguageRecord recordOf(const std::vector<std::string>& texts)
{
    core::TLanguageRecord record{};
    for (std::size_t i = 0; i < texts.size(); ++i)
        record.field(i).assign(texts[i]);
    return record;
}

std::vector<std::string> textsOf(const core::TLanguageRecord& record)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < core::kLanguageFieldCount; ++i)
        texts.push_back(record.field(i).text());
    return texts;
}

// Every byte from 0x80 to 0xFF, the undefined five included, and every control byte, spread over
// the fields; then a caption that starts with '#' and one with backslashes.
std::vector<std::string> everyAwkwardByte()
{
    std::string high;
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        high += char(byte);
    std::string controls;
    for (int byte = 1; byte < 0x20; ++byte)
        controls += char(byte);
    controls += '\x7f';
    std::vector<std::string> texts{high.substr(0, 100),
                                   high.substr(100),
                                   controls,
                                   "#not a comment",
                                   "\\x41 \\\\ \\n",
                                   "ends in a backslash\\",
                                   " leading and trailing blanks ",
                                   ""};
    texts.resize(core::kLanguageFieldCount, "Caption");
    return texts;
}

TEST(LanguageText, EveryByteComesBackThroughTheText)
{
    const std::vector<std::string> texts = everyAwkwardByte();
    const std::vector<core::TLanguageRecord> records{recordOf(texts), recordOf(textsOf({}))};
    const std::string text = core::languageText(records);

    // Valid UTF-8 (a text editor's business), one caption a line.
    EXPECT_EQ(core::ansiToUtf8(core::utf8ToAnsi(text)), text);
    EXPECT_NE(text.find("\xe2\x82\xac"), std::string::npos); // 0x80 as the euro sign
    EXPECT_EQ(text.find('\r'), std::string::npos);

    const std::vector<core::TLanguageRecord> back = core::languageRecordsFromText(text);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(textsOf(back[0]), texts);
    EXPECT_EQ(textsOf(back[1]), textsOf(records[1]));
    EXPECT_EQ(core::languageText(back), text);
}

TEST(LanguageText, CommentsAndWindowsLineEndsAreAllowed)
{
    std::string text = "# A language\r\n";
    for (std::size_t i = 0; i < core::kLanguageFieldCount; ++i)
        text += "# field\r\nCaption " + std::to_string(i) + "\r\n";
    text.pop_back(); // the last line without its line feed
    const auto records = core::languageRecordsFromText(text);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Control.text(), "Caption 0");
    EXPECT_EQ(records[0].Close.text(), "Caption 17");
}

struct Fault
{
    const char* name;
    std::string text;
    int line;
    const char* says;
};

std::string captions(std::size_t count, const std::string& first = "Caption")
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += (i == 0 ? first : "Caption") + "\n";
    return text;
}

TEST(LanguageText, RefusesWhatCannotBeStoredWithItsLine)
{
    const Fault faults[] = {
        {"TooLong", "# x\n" + captions(18, std::string(101, 'a')), 2, "longer than 100"},
        {"NotInTheCodePage", captions(18, "\xce\xa9mega"), 1, "Windows-1252"},
        {"NotUtf8", captions(18, "caf\xe9"), 1, "Windows-1252"},
        {"UnknownEscape", captions(18, "a\\q"), 1, "unknown escape"},
        {"ShortHexEscape", captions(18, "a\\x4"), 1, "two hexadecimal"},
        {"LoneBackslash", captions(18, "a\\"), 1, "backslash ends"},
        {"Seventeen", captions(17), 17, "17 captions"},
        {"Nineteen", captions(19), 19, "19 captions"},
        {"Empty", "", 0, "0 captions"},
        {"OnlyComments", "# nothing\n", 1, "0 captions"},
    };
    // 100 characters of two UTF-8 bytes each fit: the limit is on the stored bytes.
    std::string accented;
    for (int i = 0; i < 100; ++i)
        accented += "\xc3\xa9";
    EXPECT_NO_THROW(core::languageRecordsFromText(captions(18, accented)));
    for (const Fault& fault : faults) {
        try {
            core::languageRecordsFromText(fault.text);
            ADD_FAILURE() << fault.name << " was accepted";
        } catch (const core::LanguageTextError& error) {
            EXPECT_EQ(error.line(), fault.line) << fault.name;
            EXPECT_NE(std::string(error.what()).find(fault.says), std::string::npos)
                << fault.name << ": " << error.what();
        }
    }
}

// The shipped sources, read as the build reads them.
std::vector<std::filesystem::path> shippedSources()
{
    std::vector<std::filesystem::path> sources;
    for (const auto& entry : std::filesystem::directory_iterator(LANGUAGE_SOURCES_DIR))
        if (entry.path().extension() == ".txt")
            sources.push_back(entry.path());
    return sources;
}

// The letters a language's captions mark with '&' ("&&" is a plain '&').
std::vector<char> acceleratorsOf(const core::TLanguageRecord& record)
{
    std::vector<char> letters;
    for (std::size_t i = 0; i < core::kLanguageFieldCount; ++i) {
        const std::string text = core::ansiToUtf8(record.field(i).text());
        for (std::size_t at = 0; (at = text.find('&', at)) != std::string::npos; at += 2)
            if (at + 1 < text.size() && text[at + 1] != '&')
                letters.push_back(char(std::tolower(static_cast<unsigned char>(text[at + 1]))));
    }
    return letters;
}

TEST(ShippedLanguages, SourcesAreWholeWithDistinctAccelerators)
{
    const auto sources = shippedSources();
    ASSERT_GE(sources.size(), 2u);
    std::set<std::string> names;
    for (const auto& source : sources) {
        names.insert(source.stem().string());
        const auto records = core::languageRecordsFromText(readFile(source.string()));
        ASSERT_EQ(records.size(), 1u) << source;
        for (std::size_t i = 0; i < core::kLanguageFieldCount; ++i)
            EXPECT_NE(records[0].field(i).size(), 0u) << source << " field " << i;
        // All 18 captions are on the main window: no two may answer to the same Alt key, and
        // Play, About and Close each have one.
        const std::vector<char> letters = acceleratorsOf(records[0]);
        EXPECT_EQ(std::set<char>(letters.begin(), letters.end()).size(), letters.size()) << source;
        for (const auto* button : {&records[0].Run, &records[0].About, &records[0].Close})
            EXPECT_NE(button->text().find('&'), std::string::npos) << source;
    }
    EXPECT_TRUE(names.count("English"));
    EXPECT_TRUE(names.count("Portuguese"));
}

// The .lng files the build made are the sources' records byte for byte.
TEST(ShippedLanguages, BuiltFilesMatchTheirSources)
{
    if (!LANGUAGES_BUILT)
        GTEST_SKIP() << "this build makes no languages (core only, as the Windows build)";
    for (const auto& source : shippedSources()) {
        const std::string built =
            readFile(std::string(LANGUAGE_BUILD_DIR) + "/" + source.stem().string() + ".lng");
        const auto records = core::languageRecordsFromText(readFile(source.string()));
        ASSERT_EQ(built.size(), sizeof(core::TLanguageRecord)) << source;
        EXPECT_EQ(std::memcmp(built.data(), records.data(), built.size()), 0) << source;
    }
}

} // namespace
