// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/SystemFile.h"

#include <cstddef>
#include <string>

namespace core {

// Names longer than this are refused with "Invalid filename" before the system sees them.
inline constexpr std::size_t kMaxFileNameLength = 259;

// A file that is a bare sequence of fixed-size records, with no header, count or checksum. Every
// failing operation throws IoError with the code the Windows file calls give (on Windows, the
// code they do give). While open, other programs may read and write the file, not delete it.
//
// An empty name opens nothing and does not fail; the first end test, read or write on it then
// fails with 6, as an invalid handle does.
class RecordFile
{
public:
    RecordFile() = default;
    ~RecordFile() = default; // closes an open file without reporting
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Attaches a name, relative to the current directory; the file is then closed.
    void bind(const std::string& name);
    const std::string& name() const { return name_; }

    // True when an entry of that name exists and is not a directory; false for an empty or too
    // long a name. Never throws.
    static bool exists(const std::string& name);
    bool exists() const { return exists(name_); }

    // Opens for reading and writing at the first record. A read-only file fails with 5.
    void openExisting(std::size_t recordSize);
    // Opens for reading only, so that a read-only file can be read.
    void openForReading(std::size_t recordSize);
    // Creates the file, or empties an existing one, open for reading and writing. An existing
    // read-only file fails with 5 and keeps its contents.
    void create(std::size_t recordSize);
    // Creates a new file and never touches an existing one (which fails with 80).
    void createExclusive(std::size_t recordSize);

    // True when the position, in whole records, has reached the count of whole records: a
    // trailing partial record is never read.
    bool eof() const;
    // Reads the next record. With fewer than recordSize bytes left it fails with 100 and leaves
    // the record untouched.
    void read(void* record);
    // Writes one record: 101 when only part of it is stored, else the system's refusal (112 for a
    // full disk).
    void write(const void* record);
    // Fails with 103 when the file is not open.
    void close();
    bool isOpen() const { return state_ != State::Closed; }

    // Removes the named file if possible; never fails.
    static void remove(const std::string& name);

private:
    enum class State
    {
        Closed,
        Open,
        OpenWithoutHandle
    };

    void open(std::size_t recordSize, FileAccess access, FileCreation creation);
    bool startOpening(std::size_t recordSize); // false: an empty name, nothing to open
    void checkName() const;
    // The open file, or throws 103 when closed and 6 when there is none.
    SystemFile& file();
    const SystemFile& file() const;

    std::string name_;
    SystemFile file_;
    State state_ = State::Closed;
    std::size_t recordSize_ = 0;
};

} // namespace core
