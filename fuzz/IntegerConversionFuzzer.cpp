// SPDX-License-Identifier: GPL-3.0-or-later
// The input is the text of a number edit. convertInteger must agree with a reference written
// from the rule itself, on top of the C library's own number parsing.

#include "FuzzSupport.h"

#include "core/records/IntegerConversion.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

using fuzzsupport::require;

namespace {

bool allOf(std::string_view text, std::string_view allowed)
{
    return text.find_first_not_of(allowed) == std::string_view::npos;
}

// Leading spaces; then a signed decimal within 32 bits, or "$", "x", "X", "0x" or "0X" and at
// most 8 significant hexadecimal digits (a 32-bit two's complement value); nothing after.
std::optional<std::int32_t> reference(const std::string& text)
{
    constexpr std::string_view kDecimal = "0123456789";
    constexpr std::string_view kHex = "0123456789abcdefABCDEF";

    std::string_view rest(text);
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));

    std::size_t prefix = 0;
    if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X'))
        prefix = 1;
    else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        prefix = 2;

    if (prefix != 0) {
        std::string_view digits = rest.substr(prefix);
        if (digits.empty() || !allOf(digits, kHex))
            return std::nullopt;
        digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
        if (digits.size() > 8)
            return std::nullopt;
        const unsigned long value =
            digits.empty() ? 0 : std::strtoul(std::string(digits).c_str(), nullptr, 16);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    std::string_view digits = rest;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-'))
        digits.remove_prefix(1);
    if (digits.empty() || !allOf(digits, kDecimal))
        return std::nullopt;
    errno = 0;
    const long long value = std::strtoll(std::string(rest).c_str(), nullptr, 10);
    if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = fuzzsupport::bytesOf(data, size);
    const std::optional<std::int32_t> expected = reference(text);

    std::optional<std::int32_t> got;
    try {
        got = core::convertInteger(text);
    } catch (const core::ConversionError& error) {
        // what() is a C string: a NUL in the text ends the message there.
        const std::string message = "'" + text + "' is not a valid integer value";
        require(std::string(error.what()) == message.c_str(), "the refusal quotes the whole text",
                error.what());
    }
    require(got.has_value() == expected.has_value(),
            expected ? "a valid number is accepted" : "an invalid text is refused", text);
    if (!got)
        return 0;
    require(*got == *expected, "the value matches the reference", text);
    require(core::convertInteger(std::to_string(*got)) == *got,
            "the plain decimal of a value converts to it", text);
    return 0;
}
