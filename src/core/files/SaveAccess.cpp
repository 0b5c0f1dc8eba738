// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/SaveAccess.h"

#include "core/files/IoError.h"
#include "core/files/PathNames.h"
#include "core/files/RecordFile.h"

#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include "core/text/WideText.h"

#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace core {

#ifdef _WIN32
bool folderTakesFile(const std::string& name)
{
    if (name.empty() || name.size() > kMaxFileNameLength)
        return false;
    // A folder's read-only attribute does not stop new files on Windows: it only has to exist.
    const DWORD folder = ::GetFileAttributesW(widen(parentDirectory(name)).c_str());
    return folder != INVALID_FILE_ATTRIBUTES && (folder & FILE_ATTRIBUTE_DIRECTORY) != 0;
}
#else
bool folderTakesFile(const std::string& name)
{
    if (name.empty() || name.size() > kMaxFileNameLength)
        return false;
    // access() asks with the real user's rights, which are the program's own here; it also
    // answers for a read-only mount.
    if (::access(parentDirectory(name).c_str(), W_OK | X_OK) == 0)
        return true;
    struct stat info = {};
    return ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(name.c_str(), W_OK) == 0;
}
#endif

void makeFolders(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::u8path(folder), error);
    if (!error)
        return;
#ifdef _WIN32
    throw IoError(error.value()); // the system's own code, from GetLastError
#else
    throw IoError(ioCodeFromErrno(error.value(), folder));
#endif
}

} // namespace core
