// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace core {

// POSIX only (Windows files are handles, see SystemFileWin32.cpp): an owned file descriptor,
// closed when the object goes. Internal to the file operations.
class FileDescriptor
{
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release();
    // Closes and reports the system's error number, 0 on success.
    int close();

private:
    int fd_ = -1;
};

// open() that retries when a signal interrupts it. Always adds O_CLOEXEC: the program starts
// other processes, which must not inherit its files.
FileDescriptor openFile(const std::string& path, int flags, int mode = 0666);

// Writes all bytes, retrying interrupted and partial writes. Returns 0 on success; otherwise the
// file operations' code: the mapped system error when nothing could be stored, 101 (disk full)
// when only part of the bytes were stored.
int writeAll(int fd, const void* data, std::size_t size, const std::string& path);

// Reads up to size bytes, retrying interrupted and partial reads; stops early only at the end of
// the file. Returns the count read, or -1 with errno set.
long long readAll(int fd, void* data, std::size_t size);

// Makes reads and writes on a descriptor opened with O_NONBLOCK wait as usual again.
void clearNonBlocking(int fd);

// True when the entry has no write permission bit at all. Such a file counts as read-only even
// for root, who bypasses the bits, as a read-only attribute does on Windows.
bool hasNoWriteBits(const struct stat& info);

} // namespace core
