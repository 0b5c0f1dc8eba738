// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <string>

namespace testsupport {

inline constexpr std::size_t kLanguageFields = 18;
inline constexpr std::size_t kLanguageRecordSize = 1818;

// The 18 texts of one language in record order, as Windows-1252 bytes.
using LanguageTexts = std::array<std::string, kLanguageFields>;

// One language record written field by field: a length byte, the text, then junk up to the
// field's 100 bytes, so that a reader that ignores the length shows the junk.
std::string languageRecordBytes(const LanguageTexts& texts, char junk = '#');

// The texts of record `index` of a language file's bytes, each cut at its length byte.
QList<QByteArray> storedTexts(const std::string& fileBytes, std::size_t index = 0);

// How the main window should show a language: the 18 texts in record order (the Mouse text as
// device choice 3), then labelMouse. The fixtures keep to ASCII and Latin-1 letters, where
// Windows-1252 and Latin-1 agree.
QStringList shownTexts(const LanguageTexts& texts);

// The same list read from the main window; a missing device choice reads as "".
QStringList mainWindowTexts();

// The main window's texts before any language is applied.
QStringList storedCaptions();

// An English language with an accented choice ("Joystick analógico", ó as 0xF3), long label
// texts and other accelerators for Run, About and Close.
LanguageTexts englishTexts();
// Another language, to tell which record was applied.
LanguageTexts frenchTexts();

// One settings record: Control, LanguageFile, the six stored switches and the three numbers.
struct SettingsFixture
{
    std::string control;
    std::string languageFile;
    std::array<std::uint8_t, 6> switches{};
    std::uint8_t mouse = 0;
    std::uint8_t frame = 1;
    std::uint8_t top = 24;

    std::string bytes() const;
};

inline const char* const kSettingsFile = "Quorvelin5200.cfg";

// The LanguageFile field (length byte and text) of a settings file's bytes.
std::string savedLanguageFile(const std::string& settingsBytes);

} // namespace testsupport
