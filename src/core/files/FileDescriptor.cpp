// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/FileDescriptor.h"

#include "core/files/IoError.h"

#include <cerrno>
#include <utility>

#include <unistd.h>

namespace core {

FileDescriptor::~FileDescriptor()
{
    close();
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    if (this != &other) {
        close();
        fd_ = other.release();
    }
    return *this;
}

int FileDescriptor::release()
{
    return std::exchange(fd_, -1);
}

int FileDescriptor::close()
{
    if (fd_ < 0)
        return 0;
    // Not retried on EINTR: the descriptor is gone either way and may already be reused.
    const int result = ::close(std::exchange(fd_, -1));
    return result == 0 || errno == EINTR ? 0 : errno;
}

FileDescriptor openFile(const std::string& path, int flags, int mode)
{
    int fd;
    do
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return FileDescriptor(fd);
}

int writeAll(int fd, const void* data, std::size_t size, const std::string& path)
{
    const char* bytes = static_cast<const char*>(data);
    std::size_t stored = 0;
    while (stored < size) {
        const auto written = ::write(fd, bytes + stored, size - stored);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return stored == 0 ? ioCodeFromErrno(errno, path) : IoCode::DiskFull;
        if (written == 0)
            return IoCode::DiskFull;
        stored += std::size_t(written);
    }
    return 0;
}

long long readAll(int fd, void* data, std::size_t size)
{
    char* bytes = static_cast<char*>(data);
    std::size_t got = 0;
    while (got < size) {
        const auto count = ::read(fd, bytes + got, size - got);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return -1;
        if (count == 0)
            break;
        got += std::size_t(count);
    }
    return static_cast<long long>(got);
}

void clearNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

bool hasNoWriteBits(const struct stat& info)
{
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

} // namespace core
