// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace core {

enum class FileAccess
{
    Read,
    ReadWrite,
    Write
};

enum class FileCreation
{
    OpenExisting, // a missing file fails with 2, a missing directory with 3
    CreateNew,    // an existing entry fails with 80
    OpenOrCreate  // an existing file is opened as it is: emptying it is the caller's step
};

// Internal to core: one open file under the record file and the safe save, a POSIX descriptor
// or a Win32 handle from CreateFileW. Every failure throws IoError with the code the file
// operations report: GetLastError's own on Windows, the mapped errno on POSIX.
class SystemFile
{
public:
    SystemFile() = default;
    ~SystemFile(); // closes without reporting
    SystemFile(SystemFile&& other) noexcept;
    SystemFile& operator=(SystemFile&& other) noexcept;
    SystemFile(const SystemFile&) = delete;
    SystemFile& operator=(const SystemFile&) = delete;

    // Opens a regular file; a folder, device or pipe fails with 5 (and never blocks), and so
    // does a read-only file opened for writing unless this call made it: read-only is the
    // attribute on Windows, and no write permission bit on POSIX, even for root. Other programs
    // may go on reading and writing it, not deleting it. writeThrough: on Windows every write
    // goes through to the disk (POSIX callers flush() instead). mode: the permission bits of a
    // file made on POSIX.
    static SystemFile open(const std::string& path, FileAccess access, FileCreation creation,
                           bool writeThrough = false, int mode = 0666);

    bool isOpen() const { return handle_ != kNone; }
    // Whether open made the file rather than finding it.
    bool created() const { return created_; }
    std::uint64_t size() const;
    std::uint64_t position() const;
    // Reads up to size bytes; fewer only at the end of the file.
    std::size_t read(void* data, std::size_t size);
    // Writes all bytes: 101 (disk full) when only part of them could be stored.
    void write(const void* data, std::size_t size);
    // POSIX: hands the file to this owner (where the system allows) and sets these permission
    // bits, whatever the umask took away. Nothing on Windows, where the file that is replaced
    // passes on its attributes and security.
    void keepOwnerAndMode(unsigned owner, unsigned group, unsigned mode);
    // Cuts or extends the file to size bytes.
    void resize(std::uint64_t size);
    // Everything written so far is on the disk when it returns.
    void flush();
    void close();

private:
    static constexpr std::intptr_t kNone = -1;
    [[noreturn]] void fail() const; // throws the last system error for path_

    std::string path_;
    std::intptr_t handle_ = kNone;
    bool created_ = false;
};

// True when an entry of that name exists and is not a directory. Never throws.
bool isExistingNonDirectory(const std::string& path);

// Removes a file if possible, never a directory; never throws.
void removeFile(const std::string& path);

// Gives the entry at from (a file or a folder) the name to, unless an entry of that name exists:
// that one is never replaced, and false is returned. Throws IoError when the rename fails
// otherwise.
bool renameWithoutReplacing(const std::string& from, const std::string& to);

} // namespace core
