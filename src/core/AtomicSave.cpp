#include "core/AtomicSave.h"

#include "core/FileDescriptor.h"
#include "core/IoError.h"
#include "core/PathNames.h"
#include "core/RecordFile.h"

#include <cerrno>
#include <random>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace core {
namespace {

constexpr int kMaxLinks = 40; // as the system's own limit on following links

// The name placed in the directory that holds path, beside what path names.
std::string besidePath(const std::string& path, const std::string& name)
{
    const std::string directory = splitPath(path).directory;
    return directory.empty() ? name : joinPath(directory, name);
}

// The file a name finally leads to, following symbolic links even when the last one dangles, so
// that a link the user made stays a link.
std::string resolveLinks(const std::string& name)
{
    std::string path = name;
#ifndef _WIN32
    for (int links = 0;; ++links) {
        struct stat info = {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        if (links == kMaxLinks)
            throw IoError(ioCodeFromErrno(ELOOP, path));
        std::string target(std::size_t(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        const auto length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            throw IoError(ioCodeFromErrno(errno, path));
        target.resize(std::size_t(length));
        // A relative target is relative to the directory that holds the link.
        path =
            !target.empty() && isPathSeparator(target.front()) ? target : besidePath(path, target);
    }
#else
    return path;
#endif
}

// A hidden name that no listing of "*.cfg", "*.lng" or "*.bin" picks up.
std::string temporaryName(const std::string& target, std::mt19937& random)
{
    return besidePath(target, "." + splitPath(target).name.substr(0, 100) + "." +
                                  std::to_string(random() % 1000000000u) + ".tmp");
}

void syncDirectory(const std::string& dir)
{
#ifndef _WIN32
    // Makes the rename itself durable. Some file systems cannot sync a directory; by then the new
    // contents are in place, so that is no reason to report a failure.
    FileDescriptor fd = openFile(dir, O_RDONLY | O_DIRECTORY);
    if (fd.valid())
        ::fsync(fd.get());
#else
    (void)dir;
#endif
}

int syncFile(int fd)
{
#ifdef _WIN32
    return ::_commit(fd) == 0 ? 0 : errno;
#else
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
#endif
}

int renameOver(const std::string& from, const std::string& to)
{
#ifdef _WIN32
    return ::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : EACCES;
#else
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
#endif
}

// Removes the temporary file unless it was renamed into place.
class TemporaryFile
{
public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    ~TemporaryFile()
    {
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    void keep() { path_.clear(); }

private:
    std::string path_;
};

// The fallback for a directory that takes no new file (someone else's, or one without write
// permission) while the file itself is writable: without it no save could ever succeed there.
// The file is written over, then cut to the new size and flushed; unlike the rename, a crash
// in between can leave it part old, part new.
void rewriteInPlace(const std::string& target, const void* data, std::size_t size)
{
    FileDescriptor fd = openFile(target, O_WRONLY | O_NONBLOCK | O_NOCTTY);
    if (!fd.valid())
        throw IoError(ioCodeFromErrno(errno, target));
    struct stat info = {};
    if (::fstat(fd.get(), &info) != 0)
        throw IoError(ioCodeFromErrno(errno, target));
    if (!S_ISREG(info.st_mode) || hasNoWriteBits(info))
        throw IoError(IoCode::AccessDenied);
    clearNonBlocking(fd.get());
    if (const int code = writeAll(fd.get(), data, size, target))
        throw IoError(code);
    if (::ftruncate(fd.get(), off_t(size)) != 0)
        throw IoError(ioCodeFromErrno(errno, target));
    if (const int err = syncFile(fd.get()))
        throw IoError(ioCodeFromErrno(err, target));
    if (const int err = fd.close())
        throw IoError(ioCodeFromErrno(err, target));
}

} // namespace

void replaceFileContents(const std::string& name, const void* data, std::size_t size)
{
    if (name.empty() || name.size() > kMaxFileNameLength)
        throw IoError(IoCode::InvalidFilename);

    const std::string target = resolveLinks(name);
    struct stat old = {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (!replacing && errno != ENOENT)
        throw IoError(ioCodeFromErrno(errno, target));
    if (replacing && (!S_ISREG(old.st_mode) || hasNoWriteBits(old)))
        throw IoError(IoCode::AccessDenied);

    std::random_device seed;
    std::mt19937 random(seed());
    FileDescriptor fd;
    std::string temporary;
    for (int attempt = 0; attempt < 100 && !fd.valid(); ++attempt) {
        temporary = temporaryName(target, random);
        fd = openFile(temporary, O_WRONLY | O_CREAT | O_EXCL,
                      replacing ? int(old.st_mode & 0777) : 0666);
        if (!fd.valid() && replacing && (errno == EACCES || errno == EPERM))
            return rewriteInPlace(target, data, size);
        if (!fd.valid() && errno != EEXIST)
            throw IoError(ioCodeFromErrno(errno, target));
    }
    if (!fd.valid())
        throw IoError(ioCodeFromErrno(EEXIST, target));
    TemporaryFile cleanup(temporary);

#ifndef _WIN32
    if (replacing) {
        // Only root may hand the file back to another owner; anyone else owns it already, so a
        // refusal here loses nothing.
        [[maybe_unused]] const int ownerKept = ::fchown(fd.get(), old.st_uid, old.st_gid);
        ::fchmod(fd.get(), old.st_mode & 0777); // the umask may have taken bits away
    }
#endif
    if (const int code = writeAll(fd.get(), data, size, target))
        throw IoError(code);
    if (const int err = syncFile(fd.get()))
        throw IoError(ioCodeFromErrno(err, target));
    if (const int err = fd.close())
        throw IoError(ioCodeFromErrno(err, target));
    if (const int err = renameOver(temporary, target))
        throw IoError(ioCodeFromErrno(err, target));
    cleanup.keep();
    syncDirectory(parentDirectory(target));
}

} // namespace core
