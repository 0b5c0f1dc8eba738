// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/known/KnownCartridge.h"

#include <optional>
#include <string_view>

namespace core {

// The layout the list's slot value names ("a5200", "a5200_2chips", "a5200_bbsb"); nothing for
// a value this program does not know.
std::optional<CartridgeLayout> layoutOfSlot(std::string_view slot);

} // namespace core
