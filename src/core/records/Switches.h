// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records/ConfigRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace core {

// The emulator's eight switches, in the order they go on its command line.
enum class Switch
{
    Pengo,
    Recalibrate,
    BountBob,
    NoSound,
    Limit,
    NoStick,
    Modex,
    Debug,
    Count
};

inline constexpr std::size_t kSwitchCount = std::size_t(Switch::Count);

// Ticked or not, indexed by switch.
using SwitchStates = std::array<bool, kSwitchCount>;

struct SwitchInfo
{
    Switch id;
    const char* option;                  // as it goes on the command line
    std::uint8_t TConfigRecord::*stored; // the settings field, or nullptr: starts unticked
};

// The one table of the switches: the command, the settings load and save and the main window's
// boxes all follow it.
inline constexpr SwitchInfo kSwitches[] = {
    {Switch::Pengo, "-pengo", &TConfigRecord::Pengo},
    {Switch::Recalibrate, "-cal", nullptr},
    {Switch::BountBob, "-bb", &TConfigRecord::BountBob},
    {Switch::NoSound, "-nosound", &TConfigRecord::NoSound},
    {Switch::Limit, "-limit", &TConfigRecord::Limit},
    {Switch::NoStick, "-nostick", &TConfigRecord::NoStick},
    {Switch::Modex, "-modex", &TConfigRecord::Modex},
    {Switch::Debug, "-debug", nullptr},
};

// True when a table keyed by switch lists each switch once, in the enum's order. Every table that
// pairs the switches with something of its own asserts this, so that a missing, extra or
// misplaced entry fails to compile.
template <typename Entry, std::size_t N> constexpr bool listsEverySwitch(const Entry (&table)[N])
{
    if (N != kSwitchCount)
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (table[i].id != Switch(i))
            return false;
    return true;
}

constexpr bool everySwitchHasAnOption()
{
    for (const SwitchInfo& info : kSwitches)
        if (info.option == nullptr || info.option[0] != '-')
            return false;
    return true;
}

static_assert(listsEverySwitch(kSwitches));
static_assert(everySwitchHasAnOption());

constexpr const SwitchInfo& switchInfo(Switch id)
{
    return kSwitches[std::size_t(id)];
}

} // namespace core
