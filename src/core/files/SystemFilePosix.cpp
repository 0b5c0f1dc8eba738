// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/SystemFile.h"

#include "core/files/FileDescriptor.h"
#include "core/files/IoError.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {
namespace {

// Never blocks: a FIFO or device opens at once instead of waiting for a partner, and is then
// refused because it is not a regular file.
constexpr int kOpenFlags = O_NONBLOCK | O_NOCTTY;

int accessFlags(FileAccess access)
{
    switch (access) {
    case FileAccess::Read:
        return O_RDONLY;
    case FileAccess::Write:
        return O_WRONLY;
    case FileAccess::ReadWrite:
        break;
    }
    return O_RDWR;
}

} // namespace

SystemFile::~SystemFile()
{
    FileDescriptor(int(std::exchange(handle_, kNone)));
}

SystemFile::SystemFile(SystemFile&& other) noexcept
    : path_(std::move(other.path_)), handle_(std::exchange(other.handle_, kNone)),
      created_(other.created_)
{}

SystemFile& SystemFile::operator=(SystemFile&& other) noexcept
{
    if (this != &other) {
        FileDescriptor(int(std::exchange(handle_, kNone)));
        path_ = std::move(other.path_);
        handle_ = std::exchange(other.handle_, kNone);
        created_ = other.created_;
    }
    return *this;
}

void SystemFile::fail() const
{
    throw IoError(ioCodeFromErrno(errno, path_));
}

SystemFile SystemFile::open(const std::string& path, FileAccess access, FileCreation creation,
                            bool writeThrough, int mode)
{
    SystemFile file;
    file.path_ = path;
    (void)writeThrough; // flush() makes the bytes durable here
    const int flags = accessFlags(access) | kOpenFlags;
    FileDescriptor fd;
    if (creation == FileCreation::OpenExisting) {
        fd = openFile(path, flags);
    } else {
        // A new file is made exclusively; an existing one is opened as it is.
        fd = openFile(path, flags | O_CREAT | O_EXCL, mode);
        file.created_ = fd.valid();
        if (!fd.valid() && errno == EEXIST && creation == FileCreation::OpenOrCreate) {
            fd = openFile(path, flags);
            if (!fd.valid() && errno == ENOENT) { // a dangling symbolic link: make what it leads to
                fd = openFile(path, flags | O_CREAT, mode);
                file.created_ = fd.valid();
            }
        }
    }
    if (!fd.valid())
        file.fail();
    struct stat info = {};
    if (::fstat(fd.get(), &info) != 0)
        file.fail();
    if (!S_ISREG(info.st_mode))
        throw IoError(IoCode::AccessDenied);
    // A file this call has just made is writable whatever the umask left of its bits.
    if (access != FileAccess::Read && !file.created_ && hasNoWriteBits(info))
        throw IoError(IoCode::AccessDenied);
    clearNonBlocking(fd.get());
    file.handle_ = fd.release();
    return file;
}

std::uint64_t SystemFile::size() const
{
    struct stat info = {};
    if (::fstat(int(handle_), &info) != 0)
        fail();
    return std::uint64_t(info.st_size);
}

std::uint64_t SystemFile::position() const
{
    const auto position = ::lseek(int(handle_), 0, SEEK_CUR);
    if (position < 0)
        fail();
    return std::uint64_t(position);
}

std::size_t SystemFile::read(void* data, std::size_t size)
{
    const long long got = readAll(int(handle_), data, size);
    if (got < 0)
        fail();
    return std::size_t(got);
}

void SystemFile::write(const void* data, std::size_t size)
{
    if (const int code = writeAll(int(handle_), data, size, path_))
        throw IoError(code);
}

void SystemFile::keepOwnerAndMode(unsigned owner, unsigned group, unsigned mode)
{
    // Only root may hand the file to another owner; anyone else owns it already, so a refusal
    // here loses nothing.
    [[maybe_unused]] const int ownerKept = ::fchown(int(handle_), uid_t(owner), gid_t(group));
    ::fchmod(int(handle_), mode_t(mode));
}

void SystemFile::resize(std::uint64_t size)
{
    if (::ftruncate(int(handle_), off_t(size)) != 0)
        fail();
}

void SystemFile::flush()
{
    int result;
    do
        result = ::fsync(int(handle_));
    while (result != 0 && errno == EINTR);
    if (result != 0)
        fail();
}

void SystemFile::close()
{
    if (const int err = FileDescriptor(int(std::exchange(handle_, kNone))).close())
        throw IoError(ioCodeFromErrno(err, path_));
}

bool isExistingNonDirectory(const std::string& path)
{
    struct stat info = {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

void removeFile(const std::string& path)
{
    ::unlink(path.c_str()); // unlike remove(), never takes an empty directory away
}

bool renameWithoutReplacing(const std::string& from, const std::string& to)
{
#ifdef __linux__
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    if (errno != EINVAL && errno != ENOSYS) // EINVAL: a file system that cannot refuse to replace
        throw IoError(ioCodeFromErrno(errno, from));
#endif
    // A hard link is made only where nothing has the name yet.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (errno == EEXIST)
        return false;
    // A folder, or a file system without hard links: looked for first, then renamed.
    struct stat info = {};
    if (::lstat(to.c_str(), &info) == 0)
        return false;
    if (::rename(from.c_str(), to.c_str()) != 0)
        throw IoError(ioCodeFromErrno(errno, from));
    return true;
}

} // namespace core
