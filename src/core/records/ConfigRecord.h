// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records/ShortString.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace core {

// The settings record as stored in the settings file: 117 bytes with no padding between fields,
// byte-compatible with files written by earlier versions of the program.
struct TConfigRecord
{
    ShortString<6> Control;        // "key", "sticka", "stickd", "mouse" or empty
    ShortString<100> LanguageFile; // language file applied at start-up, or empty
    std::uint8_t Pengo; // written as 0 or 1; on load only 1 ticks, any other value leaves the box
    std::uint8_t BountBob;
    std::uint8_t NoSound;
    std::uint8_t Limit;
    std::uint8_t NoStick;
    std::uint8_t Modex;
    std::uint8_t Mouse; // low 8 bits of the converted edit text: 300 is stored as 44
    std::uint8_t Frame;
    std::uint8_t Top;
};

static_assert(std::is_standard_layout_v<TConfigRecord>);
static_assert(std::is_trivially_copyable_v<TConfigRecord>);
static_assert(sizeof(TConfigRecord) == 117);
static_assert(offsetof(TConfigRecord, Control) == 0);
static_assert(offsetof(TConfigRecord, LanguageFile) == 7);
static_assert(offsetof(TConfigRecord, Pengo) == 108);
static_assert(offsetof(TConfigRecord, BountBob) == 109);
static_assert(offsetof(TConfigRecord, NoSound) == 110);
static_assert(offsetof(TConfigRecord, Limit) == 111);
static_assert(offsetof(TConfigRecord, NoStick) == 112);
static_assert(offsetof(TConfigRecord, Modex) == 113);
static_assert(offsetof(TConfigRecord, Mouse) == 114);
static_assert(offsetof(TConfigRecord, Frame) == 115);
static_assert(offsetof(TConfigRecord, Top) == 116);

} // namespace core
