// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/known/SlotLayout.h"

namespace core {

// Compares the slot value whole and byte for byte, so "A5200" or "a5200_cart" gives nothing rather
// than the nearest layout.
std::optional<CartridgeLayout> layoutOfSlot(std::string_view slot)
{
    if (slot == "a5200")
        return CartridgeLayout::OneChip;
    if (slot == "a5200_2chips")
        return CartridgeLayout::TwoChips;
    if (slot == "a5200_bbsb")
        return CartridgeLayout::BountyBob;
    return std::nullopt;
}

} // namespace core
