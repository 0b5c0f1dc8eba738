// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/LanguageText.h"

#include "core/records/AnsiCodePage.h"
#include "core/records/HexDigit.h"

#include <cstdio>

namespace core {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

std::string escaped(const std::string& utf8)
{
    std::string line;
    if (!utf8.empty() && utf8[0] == '#')
        line += '\\';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            line += "\\\\";
        } else if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            line += "\\x";
            line += kHexDigits[byte >> 4];
            line += kHexDigits[byte & 0xF];
        } else {
            line += c;
        }
    }
    return line;
}

std::string unescaped(const std::string& line, int lineNumber)
{
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\') {
            text += line[i];
            continue;
        }
        if (++i == line.size())
            throw LanguageTextError(lineNumber, "a backslash ends the line; write \\\\ for one");
        switch (line[i]) {
        case '\\':
        case '#':
            text += line[i];
            break;
        case 'n':
            text += '\n';
            break;
        case 'r':
            text += '\r';
            break;
        case 'x': {
            const int high = i + 1 < line.size() ? hexDigitValue(line[i + 1]) : -1;
            const int low = i + 2 < line.size() ? hexDigitValue(line[i + 2]) : -1;
            if (high < 0 || low < 0)
                throw LanguageTextError(lineNumber, "\\x needs two hexadecimal digits");
            text += char(high * 16 + low);
            i += 2;
            break;
        }
        default:
            throw LanguageTextError(lineNumber, std::string("unknown escape \\") + line[i]);
        }
    }
    return text;
}

std::string captionBytes(const std::string& line, int lineNumber)
{
    const std::string utf8 = unescaped(line, lineNumber);
    const std::string bytes = utf8ToAnsi(utf8);
    // The code page's own conversion decides: what does not come back whole is not in it.
    if (ansiToUtf8(bytes) != utf8)
        throw LanguageTextError(lineNumber, "a character that Windows-1252 does not have, or "
                                            "text that is not UTF-8");
    if (bytes.size() > ShortString<100>::capacity)
        throw LanguageTextError(lineNumber, "longer than 100 characters");
    return bytes;
}

} // namespace

const std::array<const char*, kLanguageFieldCount> kLanguageFieldNames{"Control",
                                                                       "Keyboard",
                                                                       "Analogic joystick",
                                                                       "Digital joystick",
                                                                       "Mouse",
                                                                       "Enable Pengo control",
                                                                       "Recalibrate joystick",
                                                                       "Run Bount Bob",
                                                                       "Disable sound",
                                                                       "Limit speed",
                                                                       "Disable joystick",
                                                                       "Modex",
                                                                       "Debug",
                                                                       "Frame",
                                                                       "Top",
                                                                       "Run",
                                                                       "About",
                                                                       "Close"};

LanguageTextError::LanguageTextError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line)
{}

std::string languageText(const std::vector<TLanguageRecord>& records)
{
    std::string text;
    for (std::size_t r = 0; r < records.size(); ++r) {
        if (records.size() > 1)
            text += "# Record " + std::to_string(r + 1) + "\n";
        for (std::size_t i = 0; i < kLanguageFieldCount; ++i) {
            text += std::string("# ") + kLanguageFieldNames[i] + "\n";
            text += escaped(ansiToUtf8(records[r].field(i).text())) + "\n";
        }
    }
    return text;
}

std::vector<TLanguageRecord> languageRecordsFromText(const std::string& text)
{
    std::vector<TLanguageRecord> records;
    std::size_t field = 0;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Line ends from a Windows editor; a caption's own CR is written \r.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '#')
            continue;
        if (field == 0)
            records.push_back(TLanguageRecord{});
        records.back().field(field).assign(captionBytes(line, lineNumber));
        field = (field + 1) % kLanguageFieldCount;
    }
    if (records.empty() || field != 0) {
        const std::size_t captions =
            records.size() * kLanguageFieldCount - (field == 0 ? 0 : kLanguageFieldCount - field);
        throw LanguageTextError(
            lineNumber, std::to_string(captions) + " captions; a language has " +
                            std::to_string(kLanguageFieldCount) + " for each record, one a line");
    }
    return records;
}

} // namespace core
