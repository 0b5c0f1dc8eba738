// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/launch/EmulatorCommand.h"
#include "core/records/ConfigRecord.h"
#include "core/records/NumberField.h"
#include "core/records/Switches.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace core {

inline constexpr const char* kSettingsFileName = "Quorvelin5200.cfg";

// The main window's options as far as the settings file holds them.
struct OptionValues
{
    SwitchStates ticked{}; // only the switches with a settings field are loaded and saved
    std::string mouse;
    std::string frame;
    std::string top;
    int controlIndex = -1; // 0 key, 1 sticka, 2 stickd, 3 mouse; anything else: no choice

    friend bool operator==(const OptionValues& a, const OptionValues& b)
    {
        return a.ticked == b.ticked && a.mouse == b.mouse && a.frame == b.frame && a.top == b.top &&
               a.controlIndex == b.controlIndex;
    }
    friend bool operator!=(const OptionValues& a, const OptionValues& b) { return !(a == b); }
};

// The controls after a loaded record is applied to them: a switch whose byte is exactly 1 is
// ticked and every other one keeps its state (loading never unticks), and the three numbers
// become their unsigned decimal text. The control choice is not touched: it exists only once a
// language has been applied.
OptionValues applyLoadedRecord(const TConfigRecord& record, const OptionValues& current);

// Each number is stored in one byte: a value outside this range would come back as another.
inline constexpr int kSmallestNumber = 0;
inline constexpr int kLargestNumber = 255;

// The text of one of the three numbers in values.
std::string& numberText(OptionValues& values, NumberField field);
const std::string& numberText(const OptionValues& values, NumberField field);

// True when recordForSave takes text as a number.
bool isStorableNumber(const std::string& text);

// A number that a save refuses, and which one. For a text that does not convert, what() is
// ConversionError's text ("'abc' is not a valid integer value"); for a value outside
// kSmallestNumber to kLargestNumber, it names the field in English ("Top must be a number from
// 0 to 255"), which a window replaces with the caption it shows.
class RefusedNumber : public std::runtime_error
{
public:
    RefusedNumber(NumberField field, bool outOfRange, const std::string& message);
    NumberField field() const { return field_; }
    bool outOfRange() const { return outOfRange_; }

private:
    NumberField field_;
    bool outOfRange_;
};

// The record to save: current with Control set from the choice (only its length byte and keyword
// characters; no choice keeps the field), the switches as 0 or 1, and the three numbers, each
// converted and checked in the order mouse, frame, top. Throws RefusedNumber for the first text
// that does not convert or whose value lies outside 0 to 255; nothing is returned then, so the
// caller touches no file.
TConfigRecord recordForSave(const TConfigRecord& current, const OptionValues& values);

// What LanguageFile records for a language chosen by its full path: the path itself when it fits
// the field, otherwise the bare file name (the file lies in the current directory, where the next
// start looks), rather than a cut path that names nothing. Nothing when even the name is too long.
// Stored as StoredFileName.h says (the ANSI code page on Windows); a path that code page cannot
// hold exactly is stored as its bare name where the name can be, and otherwise not at all.
std::optional<std::string> storableLanguagePath(const std::string& fullPath);

// The path that LanguageFile names, as the program's own file names are written.
std::string languageFilePath(const TConfigRecord& record);

} // namespace core
