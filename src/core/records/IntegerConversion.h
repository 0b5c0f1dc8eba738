// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace core {

// A text that convertInteger refuses; what() is "'<text>' is not a valid integer value".
class ConversionError : public std::runtime_error
{
public:
    explicit ConversionError(const std::string& text);
};

// Converts the text of a number edit. Accepted: any number of leading spaces (the space
// character only), then either an optional "+" or "-" and decimal digits within the signed
// 32-bit range, or a hexadecimal number introduced by "$", "x", "X", "0x" or "0X" with at most
// 8 significant digits and no sign, read as a 32-bit two's complement value ("$FFFFFFFF" is -1).
// Nothing may follow. Anything else throws ConversionError with the whole text.
std::int32_t convertInteger(const std::string& text);

} // namespace core
