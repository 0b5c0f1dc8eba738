// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace core {

// A fixed field of N + 1 bytes as stored in the program's records: a length byte, then N
// character bytes in the ANSI code page. Only the first `length` characters count; the bytes
// after them are kept as they are so that a record read and written again stays byte for byte
// the same.
template <std::size_t N> struct ShortString
{
    static_assert(N >= 1 && N <= 255, "the length must fit in its one byte");
    static constexpr std::size_t capacity = N;

    std::uint8_t length;
    char chars[N];

    // A length byte above N (written by another tool) reads as N: the field never yields more
    // characters than it holds.
    std::size_t size() const { return length > N ? N : length; }
    std::string text() const { return std::string(chars, size()); }

    // Keeps the first N bytes; the bytes after the new length are left as they were.
    void assign(const std::string& bytes)
    {
        const std::size_t count = bytes.size() > N ? N : bytes.size();
        std::memcpy(chars, bytes.data(), count);
        length = static_cast<std::uint8_t>(count);
    }
};

static_assert(sizeof(ShortString<6>) == 7);
static_assert(sizeof(ShortString<100>) == 101);
static_assert(std::is_standard_layout_v<ShortString<100>>);
static_assert(std::is_trivially_copyable_v<ShortString<100>>);

} // namespace core
