// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace core {

class SoftwareList;
struct SoftwareEntry;

// The SHA-1 of the image's bytes from offset, length long, as 40 lower-case hex digits.
using PieceDigest = std::function<std::string(std::uint64_t offset, std::uint64_t length)>;

// The entry an image of this size and CRC-32 is: the first candidate whose every piece has the
// SHA-1 the list names. A CRC-32 that matches while a SHA-1 does not is no match: two different
// images can share a CRC-32. Nothing when none matches.
const SoftwareEntry* matchImage(const SoftwareList& list, std::uint64_t size, std::uint32_t crc,
                                const PieceDigest& digest);

// The CRC-32 (zlib's) of data, continued from crc (0 to start).
std::uint32_t continueCrc32(std::uint32_t crc, const unsigned char* data, std::size_t size);

} // namespace core
