// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records/SettingsRecord.h"
#include "core/user/StoreText.h"

#include <cstddef>
#include <optional>

namespace core {

// The main window's options as fields of a per-user store's record, in this order:
// - the device choice by its keyword ("key", "sticka", "stickd", "mouse"), empty for none;
// - the ticked switches by their option words, in the switches' order, separated by a blank
//   ("-pengo -bb"), empty for none: all eight switches, those the settings file lacks too;
// - the Mouse, Frame and Top texts as typed.
inline constexpr std::size_t kOptionFieldCount = 5;

void appendOptionFields(StoreRecord& record, const OptionValues& values);

// The options in record's kOptionFieldCount fields from first on; nothing when there are fewer
// or one names a device or switch that does not exist.
std::optional<OptionValues> optionsFromFields(const StoreRecord& record, std::size_t first);

} // namespace core
