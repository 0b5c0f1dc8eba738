// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/KeptNumbers.h"

namespace core {

KeptNumbers keepRefusedNumbers(const OptionValues& values, const std::optional<OptionValues>& held,
                               const OptionValues& defaults)
{
    KeptNumbers kept{values, {}};
    const OptionValues& fallback = held ? *held : defaults;
    for (const NumberField field : {NumberField::Mouse, NumberField::Frame, NumberField::Top}) {
        std::string& text = numberText(kept.values, field);
        if (isStorableNumber(text))
            continue;
        kept.unsaved.push_back({field, text});
        text = numberText(fallback, field);
    }
    return kept;
}

} // namespace core
