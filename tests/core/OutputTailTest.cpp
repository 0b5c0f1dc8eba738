// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/OutputTail.h"

#include <gtest/gtest.h>

#include <algorithm>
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

struct Pieces
{
    std::size_t lineLength; // with its '\n'; at most the limit, so a line always starts in it
    std::size_t piece;
    std::size_t limit;
};

// Where text starts in the first end bytes written; npos when it is not their end.
std::size_t startIn(const std::string& written, std::size_t end, const std::string& text)
{
    if (text.size() > end || written.compare(end - text.size(), text.size(), text) != 0)
        return std::string::npos;
    return end - text.size();
}

// Writes lines in pieces and, after each piece, compares where the tail starts with the same
// bytes written whole and with its rule: the longest suffix within the limit that starts where a
// line starts. (A start a byte early is an empty first line; a line late, a lost line.)
void expectPiecesShowWhatTheWholeShows(const Pieces& c)
{
    std::string written;
    for (std::size_t line = 0; written.size() < 10 * c.limit; ++line) {
        written.append(c.lineLength - 1, char('a' + line % 26));
        written += '\n';
    }

    OutputTail pieces(c.limit);
    for (std::size_t end = 0; end < written.size();) {
        const std::size_t size = std::min(c.piece, written.size() - end);
        pieces.append(written.data() + end, size);
        end += size;

        OutputTail whole(c.limit);
        whole.append(written.data(), end);
        const std::size_t cut = end > c.limit ? end - c.limit : 0;
        const std::size_t lineStart = (cut + c.lineLength - 1) / c.lineLength * c.lineLength;
        const std::size_t shown = startIn(written, end, pieces.text());
        ASSERT_EQ(shown, startIn(written, end, whole.text())) << "after " << end << " bytes";
        ASSERT_EQ(shown, lineStart) << "after " << end << " bytes";
    }
}

TEST(OutputTail, PiecesOfAnySizeShowWhatTheWholeShows)
{
    constexpr std::size_t kLimit = OutputTail::kDefaultLimit;
    const Pieces cases[] = {
        // A pipe's usual pieces.
        {7, 512, kLimit},
        {8, 512, kLimit},
        {8, kLimit, kLimit},
        // A byte at a time: every byte of a line comes to lie at the cut.
        {8, 1, 64},
        {7, 1, 64},
        {9, 1, 64},
        {1, 3, 8}, // nothing but line ends
        // Lines as long as the limit, or a byte shorter.
        {64, 7, 64},
        {63, 64, 64},
        // Odd sizes; pieces more than twice the limit.
        {5, 3, 64},
        {6, 100, 64},
        {7, 200, 64},
    };
    for (const Pieces& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lineLength << "-byte lines in " << c.piece
                                        << "-byte pieces, limit " << c.limit);
        expectPiecesShowWhatTheWholeShows(c);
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
