#pragma once

#include "core/launch/EmulatorCommand.h"
#include "core/records/ConfigRecord.h"
#include "core/records/Switches.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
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
};

// The controls after a loaded record is applied to them: a switch whose byte is exactly 1 is
// ticked and every other one keeps its state (loading never unticks), and the three numbers
// become their unsigned decimal text. The control choice is not touched: it exists only once a
// language has been applied.
OptionValues applyLoadedRecord(const TConfigRecord& record, const OptionValues& current);

// The record to save: current with Control set from the choice (only its length byte and keyword
// characters; no choice keeps the field), the switches as 0 or 1, and the low 8 bits of the
// three numbers, converted in the order mouse, frame, top (300 is stored as 44, -1 as 255).
// Throws ConversionError for the first text that does not convert; nothing is returned then, so
// the caller touches no file.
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
