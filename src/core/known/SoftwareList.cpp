// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/known/SoftwareList.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace core {

// Joins an entry's pieces into one image and keeps the entries in a vector with indexes beside it.
// The indexes by name and by size with CRC-32 hold positions, not pointers, because the vector may
// move its entries as it grows. For the same reason, a pointer from candidates or named holds only
// until the next add.
std::optional<SoftwareEntry> wholeImage(KnownCartridge cartridge, std::vector<SoftwarePiece> pieces)
{
    if (pieces.empty())
        return std::nullopt;
    std::stable_sort(
        pieces.begin(), pieces.end(),
        [](const SoftwarePiece& a, const SoftwarePiece& b) { return a.offset < b.offset; });
    SoftwareEntry entry;
    entry.cartridge = std::move(cartridge);
    for (const SoftwarePiece& piece : pieces) {
        // With 0x2000 bytes joined so far, the next piece must start at 0x2000: 0x1000 would
        // overlap, 0x3000 leave a gap. The limit keeps the whole size within 32 bits, so that key
        // can shift it without loss.
        if (piece.offset != entry.size || piece.size == 0 ||
            piece.size > std::numeric_limits<std::uint32_t>::max() - entry.size)
            return std::nullopt;
        // Must run before size grows, as size 0 marks the first piece, whose CRC-32 stands as it
        // is.
        entry.crc = entry.size == 0
                        ? piece.crc
                        : std::uint32_t(::crc32_combine(entry.crc, piece.crc, z_off_t(piece.size)));
        entry.size += piece.size;
    }
    entry.pieces = std::move(pieces);
    return entry;
}

void SoftwareList::add(SoftwareEntry entry)
{
    // Both indexes take the position the entry is about to have, so they are filled before it is
    // moved into the vector.
    bySizeAndCrc_.emplace(key(entry.size, entry.crc), entries_.size());
    ++sizes_[entry.size];
    byName_.emplace(entry.cartridge.shortName, entries_.size()); // the first of a name counts
    entries_.push_back(std::move(entry));
}

bool SoftwareList::hasImageSize(std::uint64_t size) const
{
    return sizes_.count(size) > 0;
}

std::vector<const SoftwareEntry*> SoftwareList::candidates(std::uint64_t size,
                                                           std::uint32_t crc) const
{
    std::vector<const SoftwareEntry*> found;
    const auto [first, last] = bySizeAndCrc_.equal_range(key(size, crc));
    for (auto it = first; it != last; ++it) {
        const SoftwareEntry& entry = entries_[it->second];
        // A size asked for that is over 32 bits loses its high bits in key, so 2^32 + 0x4000 would
        // find the entries of 0x4000 without this check.
        if (entry.size == size && entry.crc == crc)
            found.push_back(&entry);
    }
    // The list's order, so that the same image always matches the same entry.
    std::sort(found.begin(), found.end());
    return found;
}

const SoftwareEntry* SoftwareList::named(const std::string& shortName) const
{
    const auto found = byName_.find(shortName);
    return found == byName_.end() ? nullptr : &entries_[found->second];
}

} // namespace core
