// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace forms {

// The windows ask for "MS Sans Serif" at 8 points; where the machine lacks it, fall back to a
// sans serif of similar width so every caption still fits its control.
void installFontFallbacks();

} // namespace forms
