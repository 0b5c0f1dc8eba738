// SPDX-License-Identifier: GPL-3.0-or-later
// The input is a language file's bytes, read by the very functions the Languages window calls
// (every whole record, the last one wins) and the start-up load calls (the first record, no end
// test). Every field is decoded from the code page for display and encoded back. The input is
// also taken as text typed into the language creator and encoded for storing.

#include "FuzzSupport.h"

#include "core/files/IoError.h"
#include "core/files/RecordFile.h"
#include "core/records/AnsiCodePage.h"
#include "core/records/LanguageRecord.h"
#include "core/records/RecordReading.h"

#include <cstring>
#include <string>

using fuzzsupport::bytesOf;
using fuzzsupport::require;

namespace {

constexpr std::size_t kRecordSize = sizeof(core::TLanguageRecord);
constexpr std::size_t kFieldSize = 101;
constexpr std::size_t kCapacity = 100;
constexpr std::size_t kTypedLimit = 512;

// Code points in well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF),
// or -1 when the text is not well-formed.
long long utf8Length(const std::string& text)
{
    long long count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            c = lead & 0x07;
        } else {
            return -1;
        }
        if (i + length > text.size())
            return -1;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return -1;
            c = c << 6 | (next & 0x3F);
        }
        constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return -1;
        i += length;
        ++count;
    }
    return count;
}

// A stored text is shown through UTF-8 and must come back as the same bytes: every byte is one
// character, so no text is lost or changed when a language is edited and stored again.
void checkField(const core::ShortString<100>& field, const std::string& raw)
{
    const std::string text = field.text();
    const std::size_t stored = static_cast<unsigned char>(raw[0]);
    const std::size_t expected = stored > kCapacity ? kCapacity : stored;
    require(text.size() <= kCapacity, "a field yields at most 100 characters", raw);
    require(text == raw.substr(1, expected), "a field yields its first length bytes", raw);

    const std::string decoded = core::ansiToUtf8(text);
    require(utf8Length(decoded) == static_cast<long long>(text.size()),
            "decoding gives well-formed UTF-8, one character per byte", decoded);
    require(core::utf8ToAnsi(decoded) == text, "a decoded field encodes back to its bytes", text);
}

void checkRecord(const core::TLanguageRecord& record, const std::string& raw)
{
    for (std::size_t i = 0; i < core::kLanguageFieldCount; ++i)
        checkField(record.field(i), raw.substr(i * kFieldSize, kFieldSize));
}

// Text typed into the language creator may be anything a text box holds, broken UTF-8 included:
// it is encoded for storing and must then be stable through a display and a store again.
void checkTypedText(const std::string& typed)
{
    const std::string stored = core::utf8ToAnsi(typed);
    require(stored.size() <= typed.size(), "encoding never makes a text longer", typed);
    const long long characters = utf8Length(typed);
    if (characters >= 0)
        require(static_cast<long long>(stored.size()) == characters,
                "well-formed text encodes one byte per character", typed);
    const std::string shown = core::ansiToUtf8(stored);
    require(utf8Length(shown) == static_cast<long long>(stored.size()),
            "stored text decodes to well-formed UTF-8", stored);
    require(core::utf8ToAnsi(shown) == stored, "stored text survives a display", stored);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzsupport::MemoryFile file;
    const std::string input = bytesOf(data, size);
    file.setContents(data, size);
    const std::size_t whole = size / kRecordSize;

    require(core::RecordFile::exists(file.path()), "the language file exists");

    // The Languages window: all whole records, the last one wins; with none, the language it
    // applied before is applied again.
    core::TLanguageRecord chosen;
    std::memset(&chosen, 0xA5, sizeof chosen);
    const std::string before = bytesOf(&chosen, kRecordSize);
    int applied = 0;
    core::loadChosenLanguage(file.path(), chosen, [&](const core::TLanguageRecord& language) {
        require(&language == &chosen, "the record read into is the one applied");
        ++applied;
    });
    require(applied == 1, "the chosen language is applied once");
    const std::string last =
        whole == 0 ? before : input.substr((whole - 1) * kRecordSize, kRecordSize);
    require(bytesOf(&chosen, kRecordSize) == last,
            "the last whole record is applied, or the previous one when there is none");
    checkRecord(chosen, last);

    // The start-up load: one read with no end test first.
    core::TLanguageRecord first{};
    bool startupApplied = false;
    int code = 0;
    try {
        require(
            core::loadStartupLanguage(file.path(), first,
                                      [&](const core::TLanguageRecord&) { startupApplied = true; }),
            "the start-up load finds the file");
    } catch (const core::IoError& error) {
        code = error.code();
    }
    if (whole == 0) {
        require(code == core::IoCode::ReadBeyondEnd, "a short file fails the read with 100");
        require(!startupApplied, "a failed read applies nothing");
        require(bytesOf(&first, kRecordSize) == std::string(kRecordSize, '\0'),
                "a failed read leaves the record untouched");
    } else {
        require(code == 0 && startupApplied, "a whole record reads and is applied");
        require(bytesOf(&first, kRecordSize) == input.substr(0, kRecordSize),
                "the start-up load reads the first record");
        checkRecord(first, input.substr(0, kRecordSize));
    }

    // An edit's text is short; a longer one reaches no new code and only slows the run.
    checkTypedText(input.substr(0, kTypedLimit));
    return 0;
}
