// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace core {

// The three numbers, in the order they are converted.
enum class NumberField
{
    Mouse,
    Frame,
    Top,
};

} // namespace core
