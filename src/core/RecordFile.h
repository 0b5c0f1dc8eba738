#pragma once

#include <cstddef>
#include <string>

namespace core {

// Names longer than this are refused with "Invalid filename" before the system sees them.
inline constexpr std::size_t kMaxFileNameLength = 259;

// A file that is a bare sequence of fixed-size records, with no header, count or checksum. Every
// failing operation throws IoError with the code the Windows file calls would give.
//
// An empty name opens nothing and does not fail; the first end test, read or write on it then
// fails with 6, as an invalid handle does.
class RecordFile
{
public:
    RecordFile() = default;
    ~RecordFile(); // closes an open file without reporting
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Attaches a name, relative to the current directory; the file is then closed.
    void bind(const std::string& name);
    const std::string& name() const { return name_; }

    // True when an entry of that name exists and is not a directory; false for an empty or too
    // long a name. Never throws.
    static bool exists(const std::string& name);
    bool exists() const { return exists(name_); }

    // Opens for reading and writing at the first record. A file without write bits fails with 5.
    void openExisting(std::size_t recordSize);
    // Opens for reading only, so that a read-only file can be read.
    void openForReading(std::size_t recordSize);
    // Creates the file, or empties an existing one, open for reading and writing. An existing
    // file without write bits fails with 5 and keeps its contents.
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

    void open(std::size_t recordSize, int flags);
    bool startOpening(std::size_t recordSize); // false: an empty name, nothing to open
    void finishOpening(int fd);                // takes the descriptor over
    void checkName() const;
    int handle() const; // the descriptor, or throws 6 when there is none
    [[noreturn]] void fail(int err) const;

    // Closes the descriptor, if any, and returns the system's error number, 0 on success.
    int closeHandle();

    std::string name_;
    int fd_ = -1; // a plain descriptor, so that this header needs no system header
    State state_ = State::Closed;
    std::size_t recordSize_ = 0;
};

} // namespace core
