// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace core {

// The cartridge type that atari800 (-cart-type) and Altirra (/cartmapper) need to start a raw
// 5200 image, told by the image's size: 4 KiB 20, 8 KiB 19, 16 KiB 16 (one chip) or 6 (two
// chips), 32 KiB 4, 40 KiB 7 (Bounty Bob Strikes Back). Nothing for any other size.
std::optional<int> cartridgeTypeForSize(std::uintmax_t size, bool twoChips);

// The size of the ROM image at path, or nothing when it cannot be read.
std::optional<std::uintmax_t> romImageSize(const std::string& path);

// True when a 16 KiB image could be either of the two layouts, which only the player can tell.
constexpr bool hasTwoLayouts(std::uintmax_t size)
{
    return size == 16 * 1024;
}

} // namespace core
