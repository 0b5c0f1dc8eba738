// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/IoError.h"

#ifndef _WIN32
#include "core/files/PathNames.h"

#include <cerrno>

#include <sys/stat.h>
#endif

namespace core {

std::string ioErrorText(int code)
{
    switch (code) {
    case IoCode::FileNotFound:
        return "File not found";
    case IoCode::InvalidFilename:
        return "Invalid filename";
    case IoCode::TooManyOpenFiles:
        return "Too many open files";
    case IoCode::AccessDenied:
        return "File access denied";
    case IoCode::ReadBeyondEnd:
        return "Read beyond end of file";
    case IoCode::DiskFull:
        return "Disk full";
    case IoCode::InvalidNumericInput:
        return "Invalid numeric input";
    default:
        return "I/O error " + std::to_string(code);
    }
}

#ifndef _WIN32
namespace {

bool isDirectory(const std::string& path)
{
    struct stat info = {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

int ioCodeFromErrno(int err, const std::string& path)
{
    switch (err) {
    case ENOENT:
        return isDirectory(parentDirectory(path)) ? IoCode::FileNotFound : IoCode::InvalidFilename;
    case ENOTDIR:
        return IoCode::InvalidFilename;
    case EMFILE:
    case ENFILE:
        return IoCode::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return IoCode::AccessDenied;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
        return IoCode::DiskFullSystem;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return IoCode::InvalidName;
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return IoCode::SharingViolation;
#ifdef ELOOP
    case ELOOP:
        return IoCode::CannotResolveName;
#endif
    case EEXIST:
        // A folder in the way of a new file is refused as access denied, not as a file that exists.
        return isDirectory(path) ? IoCode::AccessDenied : IoCode::FileExists;
    // EIO is 5 on Linux; passed through it would read as "File access denied".
    case EIO:
        return IoCode::DeviceError;
    default:
        return err;
    }
}

#endif

IoError::IoError(int code) : std::runtime_error(ioErrorText(code)), code_(code) {}

} // namespace core
