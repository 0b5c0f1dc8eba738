// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/CartridgeType.h"

#include <filesystem>
#include <system_error>

namespace core {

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

std::optional<std::uintmax_t> romImageSize(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(std::filesystem::u8path(path), error);
    return error ? std::nullopt : std::optional<std::uintmax_t>(size);
}

} // namespace core
