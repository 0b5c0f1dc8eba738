// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records/SettingsRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace core {

// A number that was not saved, and the text its edit held.
struct UnsavedNumber
{
    NumberField field;
    std::string text;

    friend bool operator==(const UnsavedNumber& a, const UnsavedNumber& b)
    {
        return a.field == b.field && a.text == b.text;
    }
};

struct KeptNumbers
{
    OptionValues values;                // what is saved
    std::vector<UnsavedNumber> unsaved; // in the order Mouse, Frame, Top
};

// The options to save where nobody can correct a refused number (the session is ending) and the
// rest must not be lost: each number that recordForSave would refuse takes its value from held
// (what the settings file, or the game's stored options, held), or from defaults when there was
// nothing held. The replacement is taken as it is. Everything else stays as in values.
KeptNumbers keepRefusedNumbers(const OptionValues& values, const std::optional<OptionValues>& held,
                               const OptionValues& defaults);

} // namespace core
