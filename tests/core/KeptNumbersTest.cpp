// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/KeptNumbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using core::keepRefusedNumbers;
using core::NumberField;
using core::OptionValues;
using core::UnsavedNumber;

struct Numbers
{
    const char* mouse;
    const char* frame;
    const char* top;
};

// Options with everything but the numbers set away from their defaults, so that a row shows
// whether anything besides a refused number was touched.
OptionValues options(const Numbers& numbers)
{
    OptionValues values;
    values.ticked[std::size_t(core::Switch::Pengo)] = true;
    values.ticked[std::size_t(core::Switch::Modex)] = true;
    values.controlIndex = 3;
    values.mouse = numbers.mouse;
    values.frame = numbers.frame;
    values.top = numbers.top;
    return values;
}

const OptionValues kDefaults = options({"0", "1", "24"});

TEST(KeptNumbers, ARefusedNumberKeepsWhatWasHeldAndIsNamed)
{
    struct Case
    {
        const char* name;
        Numbers typed;
        std::optional<Numbers> held; // none: the file held no record
        Numbers saved;
        std::vector<UnsavedNumber> unsaved;
    };
    const Case cases[] = {
        {"all valid", {"7", "8", "9"}, Numbers{"3", "4", "5"}, {"7", "8", "9"}, {}},
        {"bounds and forms taken",
         {"0", "$FF", " 255"},
         Numbers{"3", "4", "5"},
         {"0", "$FF", " 255"},
         {}},
        {"not a number",
         {"7", "8", "abc"},
         Numbers{"3", "4", "5"},
         {"7", "8", "5"},
         {{NumberField::Top, "abc"}}},
        {"above the range",
         {"7", "8", "300"},
         Numbers{"3", "4", "5"},
         {"7", "8", "5"},
         {{NumberField::Top, "300"}}},
        {"below the range",
         {"-1", "8", "9"},
         Numbers{"3", "4", "5"},
         {"3", "8", "9"},
         {{NumberField::Mouse, "-1"}}},
        {"hex above the range",
         {"7", "$100", "9"},
         Numbers{"3", "4", "5"},
         {"7", "4", "9"},
         {{NumberField::Frame, "$100"}}},
        {"empty",
         {"7", "", "9"},
         Numbers{"3", "4", "5"},
         {"7", "4", "9"},
         {{NumberField::Frame, ""}}},
        {"trailing blank",
         {"12 ", "8", "9"},
         Numbers{"3", "4", "5"},
         {"3", "8", "9"},
         {{NumberField::Mouse, "12 "}}},
        {"nothing held: the stored default",
         {"7", "8", "abc"},
         std::nullopt,
         {"7", "8", "24"},
         {{NumberField::Top, "abc"}}},
        {"nothing held, valid typed kept", {"7", "8", "9"}, std::nullopt, {"7", "8", "9"}, {}},
        {"several at once, in field order",
         {"x", "256", "-5"},
         Numbers{"3", "4", "5"},
         {"3", "4", "5"},
         {{NumberField::Mouse, "x"}, {NumberField::Frame, "256"}, {NumberField::Top, "-5"}}},
        {"several, nothing held",
         {"", "8", "1e3"},
         std::nullopt,
         {"0", "8", "24"},
         {{NumberField::Mouse, ""}, {NumberField::Top, "1e3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<OptionValues> held;
        if (c.held) {
            // What was held had other switches and device: only its numbers are taken.
            held = OptionValues{};
            held->mouse = c.held->mouse;
            held->frame = c.held->frame;
            held->top = c.held->top;
        }
        const core::KeptNumbers kept = keepRefusedNumbers(options(c.typed), held, kDefaults);
        EXPECT_EQ(kept.values, options(c.saved));
        EXPECT_EQ(kept.unsaved, c.unsaved);
        // What is kept is what a save takes.
        EXPECT_NO_THROW(core::recordForSave(core::TConfigRecord{}, kept.values));
    }
}

TEST(KeptNumbers, TheTakesAndRefusalsAreTheSavesOwn)
{
    // Each text is either taken by both, or refused by both.
    for (const char* text :
         {"0", "255", "256", "-1", "$FF", "0x100", "abc", "", " 7", "7 ", "+3"}) {
        SCOPED_TRACE(text);
        OptionValues values = options({"0", "1", "24"});
        values.frame = text;
        bool saveTakes = true;
        try {
            core::recordForSave(core::TConfigRecord{}, values);
        } catch (const core::RefusedNumber&) {
            saveTakes = false;
        }
        EXPECT_EQ(core::isStorableNumber(text), saveTakes);
        EXPECT_EQ(keepRefusedNumbers(values, std::nullopt, kDefaults).unsaved.empty(), saveTakes);
    }
}

} // namespace
