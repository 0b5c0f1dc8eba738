// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// One line of a per-user store file: its fields in their order.
using StoreRecord = std::vector<std::string>;

// The text of a store file: UTF-8 (the file system's bytes on POSIX), one line at a time, each
// ending in '\n'. The first line names the store and its version ("quorvelin5200 emulator 1");
// every other line is one record, its fields separated by a tab. In a field, a backslash, tab,
// line feed and carriage return are written \\, \t, \n and \r, so that any path fits one field.
// Empty lines are no records, and a line may end in "\r\n" (a file edited on Windows).
std::string formatStoreText(std::string_view store, int version,
                            const std::vector<StoreRecord>& records);

struct StoreContents
{
    enum class State
    {
        Read,    // records holds every record
        Damaged, // the text does not parse: badLine is the first line that does not
        Newer,   // written by a newer version of the program: version is the one it names
    };
    State state = State::Damaged;
    std::vector<StoreRecord> records;
    std::vector<std::size_t> recordLines; // the line each record came from, counted from 1
    std::size_t badLine = 0;              // counted from 1, the store's own line
    int version = 0;
};

// Reads the text of a store file that formatStoreText wrote for store at version (or a lower
// one): all of it, or none when a line does not parse (its first line names another store or
// no version, a field holds a backslash before anything but \, t, n or r).
StoreContents parseStoreText(std::string_view text, std::string_view store, int version);

// One record as its line, without the line end, and back; nothing when the line does not parse.
std::string formatStoreLine(const StoreRecord& record);
std::optional<StoreRecord> parseStoreLine(std::string_view line);

} // namespace core
