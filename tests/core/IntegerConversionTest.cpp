// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/IntegerConversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

using core::ConversionError;
using core::convertInteger;

struct Case
{
    std::string text;
    std::optional<std::int32_t> value; // nothing: refused
};

TEST(IntegerConversion, AcceptsExactlyTheDocumentedForms)
{
    const std::int32_t min = std::numeric_limits<std::int32_t>::min();
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    const Case cases[] = {
        {"0", 0},
        {"12", 12},
        {" 12", 12},
        {"   300", 300},
        {"+7", 7},
        {"-1", -1},
        {"-0", 0},
        {"007", 7},
        {"2147483647", max},
        {"-2147483648", min},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"$1F", 31},
        {"$1f", 31},
        {" $1F", 31},
        {"x10", 16},
        {"X10", 16},
        {"0x10", 16},
        {"0X10", 16},
        {"$FFFFFFFF", -1},
        {"$80000000", min},
        {"$7FFFFFFF", max},
        {"$000000001F", 31},
        {"$0000000000", 0},
        {"$123456789", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"+$1F", std::nullopt},
        {"-$1F", std::nullopt},
        {"$-1", std::nullopt},
        {"$1G", std::nullopt},
        {"12 ", std::nullopt},
        {"1 2", std::nullopt},
        {"--5", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"\t5", std::nullopt},
        {"1.5", std::nullopt},
        {"abc", std::nullopt},
        {std::string("1\0", 2), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        if (c.value) {
            EXPECT_EQ(convertInteger(c.text), *c.value);
        } else {
            EXPECT_THROW(convertInteger(c.text), ConversionError);
        }
    }
}

TEST(IntegerConversion, TheMessageQuotesTheWholeText)
{
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "'abc' is not a valid integer value"},
        {"", "'' is not a valid integer value"},
        {" 12 ", "' 12 ' is not a valid integer value"},
    };
    for (const auto& [text, message] : cases) {
        try {
            convertInteger(text);
            ADD_FAILURE() << "'" << text << "' converted";
        } catch (const ConversionError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

} // namespace
