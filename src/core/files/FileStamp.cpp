// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/FileStamp.h"

#ifdef _WIN32
#include "core/text/WideText.h"

#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace core {

#ifdef _WIN32
std::optional<FileStamp> fileStamp(const std::string& path)
{
    const HANDLE handle =
        ::CreateFileW(widen(path).c_str(), FILE_READ_ATTRIBUTES,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO basic{};
    const bool known = ::GetFileInformationByHandle(handle, &info) &&
                       ::GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic);
    ::CloseHandle(handle);
    if (!known)
        return std::nullopt;
    FileStamp stamp;
    stamp.device = info.dwVolumeSerialNumber;
    stamp.file = (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    stamp.size = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    stamp.modified = basic.LastWriteTime.QuadPart;
    stamp.changed = basic.ChangeTime.QuadPart;
    return stamp;
}
#else
namespace {

FileStamp stampOf(const struct stat& info)
{
    constexpr std::int64_t kNanoseconds = 1000000000;
    FileStamp stamp;
    stamp.device = std::uint64_t(info.st_dev);
    stamp.file = std::uint64_t(info.st_ino);
    stamp.size = std::uint64_t(info.st_size);
    stamp.modified = std::int64_t(info.st_mtim.tv_sec) * kNanoseconds + info.st_mtim.tv_nsec;
    stamp.changed = std::int64_t(info.st_ctim.tv_sec) * kNanoseconds + info.st_ctim.tv_nsec;
    return stamp;
}

} // namespace

std::optional<FileStamp> fileStamp(const std::string& path)
{
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return stampOf(info);
}

std::optional<FileStamp> fileStampOf(int descriptor)
{
    struct stat info
    {
    };
    if (::fstat(descriptor, &info) != 0)
        return std::nullopt;
    return stampOf(info);
}
#endif

} // namespace core
