// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records/ShortString.h"

#include <array>
#include <cstddef>
#include <type_traits>

namespace core {

inline constexpr std::size_t kLanguageFieldCount = 18;

// One language: the 18 texts of the main window, stored back to back in this order (1818 bytes).
struct TLanguageRecord
{
    ShortString<100> Control;  // caption of the control-device group
    ShortString<100> Keyboard; // device choices 0 to 3
    ShortString<100> AnalogicJoystick;
    ShortString<100> DigitalJoystick;
    ShortString<100> Mouse; // device choice 3 and the caption of the mouse number
    ShortString<100> EnablePengoControl;
    ShortString<100> RecalibrateJoystick;
    ShortString<100> RunBountBob;
    ShortString<100> DisableSound;
    ShortString<100> LimitSpeed;
    ShortString<100> DisableJoystick;
    ShortString<100> Modex;
    ShortString<100> Debug;
    ShortString<100> Frame;
    ShortString<100> Top;
    ShortString<100> Run;
    ShortString<100> About;
    ShortString<100> Close;

    // Field i in record order, so that windows can loop over their edits. i must be below
    // kLanguageFieldCount.
    ShortString<100>& field(std::size_t i);
    const ShortString<100>& field(std::size_t i) const;
};

// The fields in record order.
inline constexpr std::array<ShortString<100> TLanguageRecord::*, kLanguageFieldCount>
    kLanguageFields{&TLanguageRecord::Control,
                    &TLanguageRecord::Keyboard,
                    &TLanguageRecord::AnalogicJoystick,
                    &TLanguageRecord::DigitalJoystick,
                    &TLanguageRecord::Mouse,
                    &TLanguageRecord::EnablePengoControl,
                    &TLanguageRecord::RecalibrateJoystick,
                    &TLanguageRecord::RunBountBob,
                    &TLanguageRecord::DisableSound,
                    &TLanguageRecord::LimitSpeed,
                    &TLanguageRecord::DisableJoystick,
                    &TLanguageRecord::Modex,
                    &TLanguageRecord::Debug,
                    &TLanguageRecord::Frame,
                    &TLanguageRecord::Top,
                    &TLanguageRecord::Run,
                    &TLanguageRecord::About,
                    &TLanguageRecord::Close};

inline ShortString<100>& TLanguageRecord::field(std::size_t i)
{
    return this->*kLanguageFields.at(i);
}

inline const ShortString<100>& TLanguageRecord::field(std::size_t i) const
{
    return this->*kLanguageFields.at(i);
}

static_assert(std::is_standard_layout_v<TLanguageRecord>);
static_assert(std::is_trivially_copyable_v<TLanguageRecord>);
static_assert(sizeof(TLanguageRecord) == 1818);
static_assert(offsetof(TLanguageRecord, Control) == 0);
static_assert(offsetof(TLanguageRecord, Keyboard) == 101);
static_assert(offsetof(TLanguageRecord, AnalogicJoystick) == 202);
static_assert(offsetof(TLanguageRecord, DigitalJoystick) == 303);
static_assert(offsetof(TLanguageRecord, Mouse) == 404);
static_assert(offsetof(TLanguageRecord, EnablePengoControl) == 505);
static_assert(offsetof(TLanguageRecord, RecalibrateJoystick) == 606);
static_assert(offsetof(TLanguageRecord, RunBountBob) == 707);
static_assert(offsetof(TLanguageRecord, DisableSound) == 808);
static_assert(offsetof(TLanguageRecord, LimitSpeed) == 909);
static_assert(offsetof(TLanguageRecord, DisableJoystick) == 1010);
static_assert(offsetof(TLanguageRecord, Modex) == 1111);
static_assert(offsetof(TLanguageRecord, Debug) == 1212);
static_assert(offsetof(TLanguageRecord, Frame) == 1313);
static_assert(offsetof(TLanguageRecord, Top) == 1414);
static_assert(offsetof(TLanguageRecord, Run) == 1515);
static_assert(offsetof(TLanguageRecord, About) == 1616);
static_assert(offsetof(TLanguageRecord, Close) == 1717);

} // namespace core
