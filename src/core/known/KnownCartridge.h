// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>

namespace core {

// How a cartridge's chips are wired, as MAME's software list names its slot: one chip
// ("a5200"), two chips making a 16 KiB image ("a5200_2chips"), or the banks of Bounty Bob
// Strikes Back ("a5200_bbsb").
enum class CartridgeLayout
{
    OneChip,
    TwoChips,
    BountyBob,
};

// A ROM image found in the list of known cartridges: what the list says of it, as UTF-8.
struct KnownCartridge
{
    std::string shortName; // the list's own name of the entry ("bbsb")
    std::string title;     // "Bounty Bob Strikes Back!"
    std::string year;      // "1984", "198?" or empty
    std::string publisher;
    std::string serial; // empty where the list gives none
    CartridgeLayout layout = CartridgeLayout::OneChip;

    friend bool operator==(const KnownCartridge& a, const KnownCartridge& b)
    {
        return a.shortName == b.shortName && a.title == b.title && a.year == b.year &&
               a.publisher == b.publisher && a.serial == b.serial && a.layout == b.layout;
    }
};

// The known images of one folder, by file name (the file system's bytes).
using KnownCartridges = std::map<std::string, KnownCartridge>;

} // namespace core
