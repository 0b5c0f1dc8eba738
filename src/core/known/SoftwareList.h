// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/known/KnownCartridge.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace core {

// One <rom> of an entry: where it lies in the image, and what the list says it holds.
struct SoftwarePiece
{
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
    std::string sha1; // 40 lower-case hex digits
};

// An entry of the list as one image: its pieces joined in offset order, the CRC-32 of the whole
// worked out from theirs.
struct SoftwareEntry
{
    KnownCartridge cartridge;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
    std::vector<SoftwarePiece> pieces; // in offset order, each starting where the one before ends
};

// The entry of these pieces as one image, or nothing when they do not make one: none at all, a
// gap or an overlap between them (a dump the list does not describe as one file).
std::optional<SoftwareEntry> wholeImage(KnownCartridge cartridge,
                                        std::vector<SoftwarePiece> pieces);

// The known cartridges, found by an image's size and CRC-32.
class SoftwareList
{
public:
    void add(SoftwareEntry entry);
    std::size_t size() const { return entries_.size(); }
    // Whether any entry is of that size: an image of another is not read at all.
    bool hasImageSize(std::uint64_t size) const;
    // The entries of that size and CRC-32 (more than one where two dumps collide).
    std::vector<const SoftwareEntry*> candidates(std::uint64_t size, std::uint32_t crc) const;
    // The entry of that short name, or nothing.
    const SoftwareEntry* named(const std::string& shortName) const;

private:
    static std::uint64_t key(std::uint64_t size, std::uint32_t crc) { return (size << 32) ^ crc; }

    std::vector<SoftwareEntry> entries_;
    std::unordered_multimap<std::uint64_t, std::size_t> bySizeAndCrc_;
    std::unordered_map<std::uint64_t, int> sizes_;
    std::unordered_map<std::string, std::size_t> byName_;
};

} // namespace core
