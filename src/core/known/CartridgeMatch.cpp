// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/known/CartridgeMatch.h"

#include "core/known/SoftwareList.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace core {

// Picks the first candidate for a size and CRC whose pieces all match their recorded SHA-1, and
// carries a CRC-32 from one block of data to the next.
const SoftwareEntry* matchImage(const SoftwareList& list, std::uint64_t size, std::uint32_t crc,
                                const PieceDigest& digest)
{
    for (const SoftwareEntry* entry : list.candidates(size, crc)) {
        // An entry without pieces is confirmed as it stands; otherwise the first mismatch ends its
        // hashing.
        const bool confirmed =
            std::all_of(entry->pieces.begin(), entry->pieces.end(),
                        [&](const SoftwarePiece& p) { return digest(p.offset, p.size) == p.sha1; });
        if (confirmed)
            return entry;
    }
    return nullptr;
}

std::uint32_t continueCrc32(std::uint32_t crc, const unsigned char* data, std::size_t size)
{
    // zlib takes a length of 32 bits at most.
    constexpr std::size_t kMost = std::numeric_limits<uInt>::max();
    uLong value = crc;
    // Size 0 returns crc unchanged, even with null data, for which zlib itself would give 0.
    while (size > 0) {
        const std::size_t part = std::min(size, kMost);
        value = ::crc32(value, data, uInt(part));
        data += part;
        size -= part;
    }
    return std::uint32_t(value);
}

} // namespace core
