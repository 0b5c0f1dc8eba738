// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace testsupport {

// The ROM images that tests/fixtures/known/a5200.xml names, made the same way each time: seed 1
// (8 KiB) is "onechip", 2 (16 KiB) "twochip", 3 (40 KiB) "bbsbtest", 4 (32 KiB, four pieces)
// "pieces"; seed 5 (4 KiB) has the CRC-32 of "wrongsha" but not its SHA-1.
inline std::string fixtureImage(int seed, std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint64_t value = ((std::uint64_t(i) * 2654435761ULL) >> 13) ^
                                    std::uint64_t(seed * 97) ^ (std::uint64_t(i) >> 9);
        bytes[i] = char(value & 0xFF);
    }
    return bytes;
}

struct FixtureImage
{
    int seed;
    std::size_t size;
    const char* shortName; // empty: not known
};

inline constexpr FixtureImage kFixtureImages[] = {
    {1, 8192, "onechip"}, {2, 16384, "twochip"}, {3, 40960, "bbsbtest"},
    {4, 32768, "pieces"}, {5, 4096, ""},
};

} // namespace testsupport
