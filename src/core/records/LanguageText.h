// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records/LanguageRecord.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace core {

// A language file as text that a translator edits: UTF-8, one caption a line in record order,
// each record's 18 captions after the other's. A line starting with '#' is a comment. What a
// line cannot hold as it is is escaped: "\\" a backslash, "\n" and "\r" line breaks, "\xHH" any
// other control byte, and "\#" a '#' that starts a caption.

// The caption names, in record order, as the language creator labels them.
extern const std::array<const char*, kLanguageFieldCount> kLanguageFieldNames;

// Each record's captions, each after a comment naming it. Only the first `length` bytes of a
// field count; the bytes after them are not part of the language and are not kept.
std::string languageText(const std::vector<TLanguageRecord>& records);

// A fault in a language text, with the line it was found on (1 for the first).
class LanguageTextError : public std::runtime_error
{
public:
    LanguageTextError(int line, const std::string& message);
    int line() const { return line_; }

private:
    int line_;
};

// The records of a language text, every byte after a caption's length zero. Refuses (throws
// LanguageTextError) a caption longer than 100 bytes in Windows-1252, a character Windows-1252
// lacks, a broken escape, or a count of captions that is not a whole number of records.
std::vector<TLanguageRecord> languageRecordsFromText(const std::string& text);

} // namespace core
