// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/AtomicSave.h"

#include "core/files/IoError.h"
#include "core/files/PathNames.h"
#include "core/files/RecordFile.h"
#include "core/files/SystemFile.h"

#include <random>

#ifdef _WIN32
#include "core/text/WideText.h"

#include <windows.h>
#else
#include "core/files/FileDescriptor.h"

#include <cerrno>
#include <unistd.h>
#endif

namespace core {
namespace {

// The name placed in the directory that holds path, beside what path names.
std::string besidePath(const std::string& path, const std::string& name)
{
    const std::string directory = splitPath(path).directory;
    return directory.empty() ? name : joinPath(directory, name);
}

// A hidden name that no listing of "*.cfg", "*.lng" or "*.bin" picks up.
std::string temporaryName(const std::string& target, std::mt19937& random)
{
    return besidePath(target, "." + splitPath(target).name.substr(0, 100) + "." +
                                  std::to_string(random() % 1000000000u) + ".tmp");
}

// What is there before the save.
struct Existing
{
    bool exists = false;
    unsigned owner = 0;
    unsigned group = 0;
    unsigned mode = 0666;
};

#ifdef _WIN32
std::string resolveLinks(const std::string& name)
{
    return name;
}

// A file without the read-only attribute, or nothing; anything else fails with its code.
Existing inspect(const std::string& target)
{
    const DWORD attributes = ::GetFileAttributesW(widen(target).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND)
            return {};
        throw IoError(int(error));
    }
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0)
        throw IoError(IoCode::AccessDenied);
    return {true};
}

bool isHeldOpen(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
           error == ERROR_USER_MAPPED_FILE;
}

// Puts the new file in the old one's place. ReplaceFileW keeps
// the old file's attributes and security. False when another program holds the old file open
// without delete sharing, so that nothing can take its place.
bool putInPlace(const std::string& temporary, const std::string& target, bool replacing)
{
    const std::wstring from = widen(temporary);
    const std::wstring to = widen(target);
    if (replacing) {
        // The new contents are on the disk already (written through and flushed); until the
        // replacement itself is, a crash finds the old file whole.
        if (::ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                           nullptr, nullptr))
            return true;
        if (isHeldOpen(::GetLastError()))
            return false;
    }
    // No file to replace, or one ReplaceFileW could not take: a plain move.
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    const DWORD error = ::GetLastError();
    if (replacing && isHeldOpen(error))
        return false;
    throw IoError(int(error));
}

void syncDirectory(const std::string&) {}
#else
constexpr int kMaxLinks = 40; // as the system's own limit on following links

// The file a name finally leads to, following symbolic links even when the last one dangles, so
// that a link the user made stays a link.
std::string resolveLinks(const std::string& name)
{
    std::string path = name;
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
}

// A regular file with a write permission bit, or nothing; anything else fails with its code.
Existing inspect(const std::string& target)
{
    struct stat info = {};
    if (::stat(target.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return {};
        throw IoError(ioCodeFromErrno(errno, target));
    }
    if (!S_ISREG(info.st_mode) || hasNoWriteBits(info))
        throw IoError(IoCode::AccessDenied);
    return {true, unsigned(info.st_uid), unsigned(info.st_gid), unsigned(info.st_mode & 0777)};
}

bool putInPlace(const std::string& temporary, const std::string& target, bool)
{
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        throw IoError(ioCodeFromErrno(errno, target));
    return true;
}

void syncDirectory(const std::string& dir)
{
    // Makes the rename itself durable. Some file systems cannot sync a directory; by then the new
    // contents are in place, so that is no reason to report a failure.
    FileDescriptor fd = openFile(dir, O_RDONLY | O_DIRECTORY);
    if (fd.valid())
        ::fsync(fd.get());
}
#endif

// Removes the temporary file, once it is made, unless it was put in place.
class TemporaryFile
{
public:
    TemporaryFile() = default;
    ~TemporaryFile()
    {
        if (!path_.empty())
            removeFile(path_);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    void made(std::string path) { path_ = std::move(path); }
    void keep() { path_.clear(); }

private:
    std::string path_;
};

// The fallback where nothing can take the file's place while the file itself is writable: a
// directory that takes no new file (someone else's, or one without write permission), or, on
// Windows, a file another program holds open (sharing writing, not deletion). Without it no save
// could ever succeed there. The file is written over, then cut to the new size and flushed;
// unlike the rename, a crash in between can leave it part old, part new.
void rewriteInPlace(const std::string& target, const void* data, std::size_t size)
{
    SystemFile file = SystemFile::open(target, FileAccess::Write, FileCreation::OpenExisting, true);
    file.write(data, size);
    file.resize(size);
    file.flush();
    file.close();
}

} // namespace

void replaceFileContents(const std::string& name, const void* data, std::size_t size)
{
    if (name.empty() || name.size() > kMaxFileNameLength)
        throw IoError(IoCode::InvalidFilename);

    const std::string target = resolveLinks(name);
    const Existing old = inspect(target);

    std::random_device seed;
    std::mt19937 random(seed());
    // Before the file, so that it goes after it: Windows removes no file that is still open.
    TemporaryFile cleanup;
    SystemFile file;
    std::string temporary;
    for (int attempt = 0; attempt < 100 && !file.isOpen(); ++attempt) {
        temporary = temporaryName(target, random);
        try {
            file = SystemFile::open(temporary, FileAccess::Write, FileCreation::CreateNew, true,
                                    int(old.mode));
        } catch (const IoError& error) {
            if (old.exists && error.code() == IoCode::AccessDenied)
                return rewriteInPlace(target, data, size);
            if (error.code() != IoCode::FileExists)
                throw;
        }
    }
    if (!file.isOpen())
        throw IoError(IoCode::FileExists);
    cleanup.made(temporary);

    if (old.exists)
        file.keepOwnerAndMode(old.owner, old.group, old.mode);
    file.write(data, size);
    file.flush();
    file.close();
    if (!putInPlace(temporary, target, old.exists))
        return rewriteInPlace(target, data, size);
    cleanup.keep();
    syncDirectory(parentDirectory(target));
}

} // namespace core
