// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/known/KnownCartridge.h"

#include <cstdint>
#include <optional>
#include <string>

namespace core {

// The cartridge type that atari800 (-cart-type) and Altirra (/cartmapper) need to start a raw
// 5200 image, told by the image's size: 4 KiB 20, 8 KiB 19, 16 KiB 16 (one chip) or 6 (two
// chips), 32 KiB 4, 40 KiB 7 (Bounty Bob Strikes Back). Nothing for any other size.
std::optional<int> cartridgeTypeForSize(std::uintmax_t size, bool twoChips);

// The type of an image the list of known cartridges names, from the list's layout, which knows
// better than the size alone: one chip (4, 8, 16 or 32 KiB), two chips (16 KiB only) or Bounty
// Bob (40 KiB only). Nothing for a size the layout does not fit.
std::optional<int> cartridgeTypeForLayout(CartridgeLayout layout, std::uintmax_t size);

// The size of the ROM image at path, or nothing when it cannot be read.
std::optional<std::uintmax_t> romImageSize(const std::string& path);

// True when a 16 KiB image could be either of the two layouts, which only the player can tell.
constexpr bool hasTwoLayouts(std::uintmax_t size)
{
    return size == 16 * 1024;
}

} // namespace core
