// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/IoError.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using core::IoError;
using core::ioErrorText;

TEST(IoError, TextsOfTheCodes)
{
    const std::pair<int, const char*> cases[] = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {100, "Read beyond end of file"},
        {101, "Disk full"},
        {106, "Invalid numeric input"},
        {6, "I/O error 6"},
        {32, "I/O error 32"},
        {103, "I/O error 103"},
        {112, "I/O error 112"},
        {0, "I/O error 0"},
        {-1, "I/O error -1"},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(ioErrorText(code), text);
        const IoError error(code);
        EXPECT_EQ(error.code(), code);
        EXPECT_STREQ(error.what(), text);
    }
}

} // namespace
