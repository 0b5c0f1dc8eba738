// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/CartridgeType.h"

#include <filesystem>
#include <system_error>

namespace core {

// Maps an image's exact size to its type number; one byte more or less gives nothing, and twoChips
// counts at 16 KiB alone. cartridgeTypeForLayout checks the size against the layout first and then
// asks this same table, so the numbers stand in one place.
std::optional<int> cartridgeTypeForSize(std::uintmax_t size, bool twoChips)
{
    switch (size) {
    case 4 * 1024:
        return 20;
    case 8 * 1024:
        return 19;
    case 16 * 1024:
        return twoChips ? 6 : 16;
    case 32 * 1024:
        return 4;
    case 40 * 1024:
        return 7;
    default:
        return std::nullopt;
    }
}

std::optional<int> cartridgeTypeForLayout(CartridgeLayout layout, std::uintmax_t size)
{
    switch (layout) {
    case CartridgeLayout::OneChip:
        // A 40 KiB image is only ever Bounty Bob's banks.
        return size == 40 * 1024 ? std::nullopt : cartridgeTypeForSize(size, false);
    case CartridgeLayout::TwoChips:
        // Without the size check an 8 KiB image would pass as 19, since the table ignores twoChips
        // there.
        return hasTwoLayouts(size) ? cartridgeTypeForSize(size, true) : std::nullopt;
    case CartridgeLayout::BountyBob:
        return size == 40 * 1024 ? cartridgeTypeForSize(size, false) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::uintmax_t> romImageSize(const std::string& path)
{
    std::error_code error;
    // With error passed, a missing file is reported there instead of by an exception.
    const std::uintmax_t size = std::filesystem::file_size(std::filesystem::u8path(path), error);
    return error ? std::nullopt : std::optional<std::uintmax_t>(size);
}

} // namespace core
