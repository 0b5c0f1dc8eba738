#include "core/RecordFile.h"

#include "core/FileDescriptor.h"
#include "core/IoError.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace core {
namespace {

// Never blocks: a FIFO or device opens at once instead of waiting for a partner, and is then
// refused because it is not a regular file.
constexpr int kOpenFlags = O_NONBLOCK | O_NOCTTY;

} // namespace

RecordFile::~RecordFile()
{
    closeHandle();
}

int RecordFile::closeHandle()
{
    return FileDescriptor(std::exchange(fd_, -1)).close();
}

void RecordFile::bind(const std::string& name)
{
    closeHandle();
    state_ = State::Closed;
    name_ = name;
}

bool RecordFile::exists(const std::string& name)
{
    if (name.empty() || name.size() > kMaxFileNameLength)
        return false;
    struct stat info = {};
    return ::stat(name.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

void RecordFile::checkName() const
{
    if (name_.size() > kMaxFileNameLength)
        throw IoError(IoCode::InvalidFilename);
}

void RecordFile::fail(int err) const
{
    throw IoError(ioCodeFromErrno(err, name_));
}

void RecordFile::openExisting(std::size_t recordSize)
{
    open(recordSize, O_RDWR);
}

void RecordFile::openForReading(std::size_t recordSize)
{
    open(recordSize, O_RDONLY);
}

bool RecordFile::startOpening(std::size_t recordSize)
{
    if (recordSize == 0)
        throw std::invalid_argument("record size 0");
    closeHandle();
    state_ = State::Closed;
    checkName();
    recordSize_ = recordSize;
    if (name_.empty()) {
        state_ = State::OpenWithoutHandle;
        return false;
    }
    return true;
}

void RecordFile::finishOpening(int fd)
{
    clearNonBlocking(fd);
    fd_ = fd;
    state_ = State::Open;
}

void RecordFile::create(std::size_t recordSize)
{
    if (!startOpening(recordSize))
        return;
    // A new file is made exclusively; an existing one is opened without O_TRUNC and emptied only
    // once it has passed the checks, so that a refused create loses nothing.
    FileDescriptor fd = openFile(name_, O_RDWR | O_CREAT | O_EXCL | kOpenFlags);
    if (!fd.valid() && errno == EEXIST) {
        fd = openFile(name_, O_RDWR | kOpenFlags);
        if (!fd.valid() && errno == ENOENT) // a dangling symbolic link: make what it leads to
            fd = openFile(name_, O_RDWR | O_CREAT | kOpenFlags);
        if (!fd.valid())
            fail(errno);
        struct stat info = {};
        if (::fstat(fd.get(), &info) != 0)
            fail(errno);
        if (!S_ISREG(info.st_mode) || hasNoWriteBits(info))
            throw IoError(IoCode::AccessDenied);
#ifdef _WIN32
        if (::_chsize(fd.get(), 0) != 0)
#else
        if (::ftruncate(fd.get(), 0) != 0)
#endif
            fail(errno);
    }
    if (!fd.valid())
        fail(errno);
    finishOpening(fd.release());
}

void RecordFile::createExclusive(std::size_t recordSize)
{
    open(recordSize, O_RDWR | O_CREAT | O_EXCL);
}

void RecordFile::open(std::size_t recordSize, int flags)
{
    if (!startOpening(recordSize))
        return;
    FileDescriptor fd = openFile(name_, flags | kOpenFlags);
    if (!fd.valid())
        fail(errno);
    struct stat info = {};
    if (::fstat(fd.get(), &info) != 0)
        fail(errno);
    if (!S_ISREG(info.st_mode))
        throw IoError(IoCode::AccessDenied);
    // A file this call has just made is writable whatever the umask left of its bits.
    if ((flags & O_ACCMODE) != O_RDONLY && (flags & O_CREAT) == 0 && hasNoWriteBits(info))
        throw IoError(IoCode::AccessDenied);
    finishOpening(fd.release());
}

int RecordFile::handle() const
{
    if (state_ == State::Closed)
        throw IoError(IoCode::FileNotOpen);
    if (state_ == State::OpenWithoutHandle)
        throw IoError(IoCode::InvalidHandle);
    return fd_;
}

bool RecordFile::eof() const
{
    const int fd = handle();
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        fail(errno);
    const auto position = ::lseek(fd, 0, SEEK_CUR);
    if (position < 0)
        fail(errno);
    return std::size_t(position) / recordSize_ >= std::size_t(info.st_size) / recordSize_;
}

void RecordFile::read(void* record)
{
    const int fd = handle();
    std::vector<char> buffer(recordSize_);
    const long long got = readAll(fd, buffer.data(), buffer.size());
    if (got < 0)
        fail(errno);
    if (std::size_t(got) < recordSize_)
        throw IoError(IoCode::ReadBeyondEnd);
    std::memcpy(record, buffer.data(), buffer.size());
}

void RecordFile::write(const void* record)
{
    const int code = writeAll(handle(), record, recordSize_, name_);
    if (code != 0)
        throw IoError(code);
}

void RecordFile::close()
{
    if (state_ == State::Closed)
        throw IoError(IoCode::FileNotOpen);
    state_ = State::Closed;
    if (const int err = closeHandle())
        fail(err);
}

void RecordFile::remove(const std::string& name)
{
    if (!name.empty() && name.size() <= kMaxFileNameLength)
        ::unlink(name.c_str()); // unlike remove(), never takes an empty directory away
}

} // namespace core
