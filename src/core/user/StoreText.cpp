// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/StoreText.h"

namespace core {
namespace {

constexpr std::string_view kProgram = "quorvelin5200";
constexpr char kFieldSeparator = '\t';

std::string storeLine(std::string_view store, int version)
{
    std::string line(kProgram);
    line += ' ';
    line += store;
    line += ' ';
    line += std::to_string(version);
    return line;
}

// The version the store's own line names, or 0 when it names another store or no version.
int versionOf(std::string_view line, std::string_view store)
{
    const std::string prefix = std::string(kProgram) + ' ' + std::string(store) + ' ';
    if (line.substr(0, prefix.size()) != prefix)
        return 0;
    const std::string_view digits = line.substr(prefix.size());
    // Nine digits at most: any version this program could meet, and no overflow.
    if (digits.empty() || digits.size() > 9 || digits.front() == '0')
        return 0;
    int version = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        version = version * 10 + (c - '0');
    }
    return version;
}

} // namespace

std::string formatStoreLine(const StoreRecord& record)
{
    std::string line;
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (i > 0)
            line += kFieldSeparator;
        for (const char c : record[i]) {
            switch (c) {
            case '\\':
                line += "\\\\";
                break;
            case '\t':
                line += "\\t";
                break;
            case '\n':
                line += "\\n";
                break;
            case '\r':
                line += "\\r";
                break;
            default:
                line += c;
            }
        }
    }
    return line;
}

std::optional<StoreRecord> parseStoreLine(std::string_view line)
{
    StoreRecord record(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == kFieldSeparator) {
            record.emplace_back();
        } else if (c == '\n' || c == '\r') {
            return std::nullopt; // written escaped, always
        } else if (c != '\\') {
            record.back() += c;
        } else if (++i == line.size()) {
            return std::nullopt;
        } else {
            switch (line[i]) {
            case '\\':
                record.back() += '\\';
                break;
            case 't':
                record.back() += '\t';
                break;
            case 'n':
                record.back() += '\n';
                break;
            case 'r':
                record.back() += '\r';
                break;
            default:
                return std::nullopt;
            }
        }
    }
    return record;
}

std::string formatStoreText(std::string_view store, int version,
                            const std::vector<StoreRecord>& records)
{
    std::string text = storeLine(store, version) + '\n';
    for (const StoreRecord& record : records)
        text += formatStoreLine(record) + '\n';
    return text;
}

StoreContents parseStoreText(std::string_view text, std::string_view store, int version)
{
    StoreContents contents;
    std::size_t start = 0;
    for (std::size_t number = 1; start < text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (number == 1) {
            contents.version = versionOf(line, store);
            if (contents.version == 0) {
                contents.badLine = number;
                return contents;
            }
            if (contents.version > version) {
                contents.state = StoreContents::State::Newer;
                return contents;
            }
            continue;
        }
        if (line.empty())
            continue;
        std::optional<StoreRecord> record = parseStoreLine(line);
        if (!record) {
            contents.badLine = number;
            contents.records.clear();
            contents.recordLines.clear();
            return contents;
        }
        contents.records.push_back(std::move(*record));
        contents.recordLines.push_back(number);
    }
    if (contents.version == 0) { // not even the store's own line
        contents.badLine = 1;
        return contents;
    }
    contents.state = StoreContents::State::Read;
    return contents;
}

} // namespace core
