// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace forms {

// The windows ask for "MS Sans Serif" at 8 points; where the machine lacks it, fall back to a
// sans serif of similar width so every caption still fits its control. A window that sets that
// font gets the first stand-in the machine has by name. Call it once, after the application
// object exists.
void installFontFallbacks();

} // namespace forms
