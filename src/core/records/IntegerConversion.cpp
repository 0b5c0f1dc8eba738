// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/IntegerConversion.h"

#include "core/records/HexDigit.h"

#include <cstddef>

namespace core {
namespace {

bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the hexadecimal prefix at pos, or 0 when there is none.
std::size_t hexPrefixLength(const std::string& text, std::size_t pos)
{
    if (pos < text.size() && (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X'))
        return 1;
    if (pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X'))
        return 2;
    return 0;
}

bool parseHex(const std::string& text, std::size_t pos, std::int32_t& value)
{
    if (pos == text.size())
        return false;
    std::uint32_t result = 0;
    int significant = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = hexDigitValue(text[pos]);
        if (digit < 0)
            return false;
        if (result != 0 || digit != 0)
            ++significant;
        if (significant > 8)
            return false;
        result = result << 4 | std::uint32_t(digit);
    }
    value = static_cast<std::int32_t>(result); // two's complement: "$FFFFFFFF" is -1
    return true;
}

bool parseDecimal(const std::string& text, std::size_t pos, std::int32_t& value)
{
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    if (pos == text.size())
        return false;
    const std::int64_t limit = negative ? std::int64_t(INT32_MAX) + 1 : INT32_MAX;
    std::int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        if (!isDecimalDigit(text[pos]))
            return false;
        magnitude = magnitude * 10 + (text[pos] - '0');
        if (magnitude > limit)
            return false;
    }
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

} // namespace

ConversionError::ConversionError(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid integer value")
{}

std::int32_t convertInteger(const std::string& text)
{
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string::npos)
        throw ConversionError(text);
    std::int32_t value = 0;
    const std::size_t prefix = hexPrefixLength(text, pos);
    const bool ok =
        prefix != 0 ? parseHex(text, pos + prefix, value) : parseDecimal(text, pos, value);
    if (!ok)
        throw ConversionError(text);
    return value;
}

} // namespace core
