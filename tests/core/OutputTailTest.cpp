// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/OutputTail.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using core::OutputTail;

// What the tail shows after text was written, once whole and once a byte at a time (a pipe
// hands the bytes over in pieces of any size).
void expectTail(std::size_t limit, const std::string& written, const std::string& shown)
{
    OutputTail whole(limit);
    whole.append(written.data(), written.size());
    EXPECT_EQ(whole.text(), shown);

    OutputTail pieces(limit);
    for (const char byte : written)
        pieces.append(&byte, 1);
    EXPECT_EQ(pieces.text(), shown);
}

TEST(OutputTail, KeepsTheLastLinesWithinItsLimit)
{
    struct Case
    {
        const char* name;
        std::size_t limit;
        std::string written;
        std::string shown;
    };
    const Case cases[] = {
        {"nothing", 8, "", ""},
        {"within the limit", 8, "ab\ncd", "ab\ncd"},
        {"exactly the limit", 8, "abc\ndef\n", "abc\ndef\n"},
        {"cut at the first line start", 8, "first\nsecond\nend\n", "end\n"},
        {"a line start right at the cut", 8, "1234567\nabcdefg\n", "abcdefg\n"},
        {"no line end at all", 8, "0123456789abcdef", "89abcdef"},
        {"only the last line starts in it", 8, "0123456789\nabc", "abc"},
        {"a long last line", 8, "ab\n0123456789", "23456789"},
        {"a long last line with its line end", 8, "ab\n0123456789\n", "3456789\n"},
        {"a half character is left out", 3, "\xc3\xa9\xc3\xa9\xc3\xa9", "\xc3\xa9"},
        {"far more than twice the limit", 4, std::string(100, 'x') + "\nab\ncd", "cd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectTail(c.limit, c.written, c.shown);
    }
}

TEST(OutputTail, AFloodNeverGrowsIt)
{
    OutputTail tail;
    const std::string line = "error: the same line again and again\n";
    for (int i = 0; i < 100000; ++i)
        tail.append(line.data(), line.size());
    const std::string last = "error: the last one\n";
    tail.append(last.data(), last.size());

    const std::string text = tail.text();
    EXPECT_LE(text.size(), OutputTail::kDefaultLimit);
    EXPECT_GT(text.size(), OutputTail::kDefaultLimit - line.size() - last.size());
    EXPECT_EQ(text.rfind(last), text.size() - last.size());
    EXPECT_EQ(text.substr(0, line.size()), line);
}

} // namespace
