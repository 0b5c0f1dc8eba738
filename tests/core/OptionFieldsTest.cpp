// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/OptionFields.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using core::OptionValues;
using core::StoreRecord;
using core::Switch;

OptionValues options(int controlIndex, std::initializer_list<Switch> ticked, std::string mouse,
                     std::string frame, std::string top)
{
    OptionValues values;
    values.controlIndex = controlIndex;
    for (const Switch id : ticked)
        values.ticked[std::size_t(id)] = true;
    values.mouse = std::move(mouse);
    values.frame = std::move(frame);
    values.top = std::move(top);
    return values;
}

TEST(OptionFields, WrittenAndReadBack)
{
    struct
    {
        const char* what;
        OptionValues values;
        StoreRecord fields;
    } const cases[] = {
        {"nothing chosen", options(-1, {}, "", "", ""), {"", "", "", "", ""}},
        {"a trackball game",
         options(3, {Switch::NoStick}, "12", "1", "0"),
         {"mouse", "-nostick", "12", "1", "0"}},
        {"every switch, those the settings file lacks too",
         options(0,
                 {Switch::Debug, Switch::Pengo, Switch::Recalibrate, Switch::BountBob,
                  Switch::NoSound, Switch::Limit, Switch::NoStick, Switch::Modex},
                 "$1F", " 7", "300"),
         {"key", "-pengo -cal -bb -nosound -limit -nostick -modex -debug", "$1F", " 7", "300"}},
        {"the joysticks", options(1, {}, "0", "0", "0"), {"sticka", "", "0", "0", "0"}},
        {"numbers as typed, even no numbers",
         options(2, {Switch::BountBob}, "a\tb", "x", "-1"),
         {"stickd", "-bb", "a\tb", "x", "-1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreRecord fields;
        core::appendOptionFields(fields, c.values);
        EXPECT_EQ(fields, c.fields);
        EXPECT_EQ(core::optionsFromFields(fields, 0), c.values);
        StoreRecord after{"folder", "game"};
        core::appendOptionFields(after, c.values);
        EXPECT_EQ(core::optionsFromFields(after, 2), c.values);
    }
    // No device the program knows of is no choice.
    StoreRecord fields;
    core::appendOptionFields(fields, options(7, {}, "", "", ""));
    EXPECT_EQ(fields[0], "");
}

TEST(OptionFields, WhatMakesNoSenseIsRefused)
{
    const StoreRecord cases[] = {
        {"Key", "", "", "", ""}, // keywords are compared exactly
        {"joystick", "", "", "", ""},   {"", "-pengo -fullscreen", "", "", ""},
        {"", "pengo", "", "", ""},      {"", "-pengo  -bb", "", "", ""}, // one blank between words
        {"", "-pengo,-bb", "", "", ""}, {"", "", "", ""},                // a field short
    };
    for (const StoreRecord& fields : cases) {
        SCOPED_TRACE(::testing::PrintToString(fields));
        EXPECT_EQ(core::optionsFromFields(fields, 0), std::nullopt);
    }
    EXPECT_EQ(core::optionsFromFields({"f", "g", "key", "", "", "", ""}, 3), std::nullopt);
}

} // namespace
