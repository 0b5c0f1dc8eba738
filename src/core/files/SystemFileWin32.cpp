// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/SystemFile.h"

#include "core/files/IoError.h"
#include "core/text/WideText.h"

#include <utility>

#include <windows.h>

namespace core {
namespace {

HANDLE native(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

// Reads and writes are issued in pieces the DWORD counts can hold.
constexpr std::size_t kMaxChunk = 1u << 30;

} // namespace

SystemFile::~SystemFile()
{
    if (isOpen())
        ::CloseHandle(native(handle_));
}

SystemFile::SystemFile(SystemFile&& other) noexcept
    : path_(std::move(other.path_)), handle_(std::exchange(other.handle_, kNone)),
      created_(other.created_)
{}

SystemFile& SystemFile::operator=(SystemFile&& other) noexcept
{
    if (this != &other) {
        if (isOpen())
            ::CloseHandle(native(handle_));
        path_ = std::move(other.path_);
        handle_ = std::exchange(other.handle_, kNone);
        created_ = other.created_;
    }
    return *this;
}

void SystemFile::fail() const
{
    throw IoError(int(::GetLastError()));
}

SystemFile SystemFile::open(const std::string& path, FileAccess access, FileCreation creation,
                            bool writeThrough, int /*mode*/)
{
    const DWORD desired = access == FileAccess::Read    ? GENERIC_READ
                          : access == FileAccess::Write ? GENERIC_WRITE
                                                        : GENERIC_READ | GENERIC_WRITE;
    const DWORD disposition = creation == FileCreation::OpenExisting ? OPEN_EXISTING
                              : creation == FileCreation::CreateNew  ? CREATE_NEW
                                                                     : OPEN_ALWAYS;
    SystemFile file;
    file.path_ = path;
    // No delete sharing: nobody removes or renames the file while it is open here. A folder
    // cannot be opened without FILE_FLAG_BACKUP_SEMANTICS and so fails with 5 by itself, as
    // writing to a read-only file does.
    const HANDLE handle = ::CreateFileW(
        widen(path).c_str(), desired, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
        FILE_ATTRIBUTE_NORMAL | (writeThrough ? FILE_FLAG_WRITE_THROUGH : 0), nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        // A folder in the way of a new file is refused as access denied, not as a file that
        // exists, as an open of it is.
        const DWORD attributes = ::GetFileAttributesW(widen(path).c_str());
        if ((error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) &&
            attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            throw IoError(IoCode::AccessDenied);
        throw IoError(int(error));
    }
    file.created_ =
        creation == FileCreation::CreateNew ||
        (creation == FileCreation::OpenOrCreate && ::GetLastError() != ERROR_ALREADY_EXISTS);
    file.handle_ = reinterpret_cast<std::intptr_t>(handle);
    // A device ("NUL", "COM1") or a pipe is no record file.
    if (::GetFileType(handle) != FILE_TYPE_DISK)
        throw IoError(IoCode::AccessDenied);
    // The system refuses to write a read-only file, but not to every account everywhere (not
    // to root under wine): the attribute is looked at here too, as the rule is the file's.
    BY_HANDLE_FILE_INFORMATION information = {};
    if (!::GetFileInformationByHandle(handle, &information))
        file.fail();
    if (access != FileAccess::Read && !file.created_ &&
        (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0)
        throw IoError(IoCode::AccessDenied);
    return file;
}

std::uint64_t SystemFile::size() const
{
    LARGE_INTEGER size = {};
    if (!::GetFileSizeEx(native(handle_), &size))
        fail();
    return std::uint64_t(size.QuadPart);
}

std::uint64_t SystemFile::position() const
{
    LARGE_INTEGER zero = {};
    LARGE_INTEGER position = {};
    if (!::SetFilePointerEx(native(handle_), zero, &position, FILE_CURRENT))
        fail();
    return std::uint64_t(position.QuadPart);
}

std::size_t SystemFile::read(void* data, std::size_t size)
{
    char* bytes = static_cast<char*>(data);
    std::size_t got = 0;
    while (got < size) {
        DWORD count = 0;
        if (!::ReadFile(native(handle_), bytes + got, DWORD(std::min(size - got, kMaxChunk)),
                        &count, nullptr))
            fail();
        if (count == 0)
            break;
        got += count;
    }
    return got;
}

void SystemFile::write(const void* data, std::size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    std::size_t stored = 0;
    while (stored < size) {
        DWORD count = 0;
        if (!::WriteFile(native(handle_), bytes + stored, DWORD(std::min(size - stored, kMaxChunk)),
                         &count, nullptr)) {
            if (stored == 0)
                fail();
            throw IoError(IoCode::DiskFull);
        }
        if (count == 0)
            throw IoError(IoCode::DiskFull);
        stored += count;
    }
}

void SystemFile::keepOwnerAndMode(unsigned, unsigned, unsigned) {}

void SystemFile::resize(std::uint64_t size)
{
    LARGE_INTEGER position = {};
    position.QuadPart = LONGLONG(size);
    if (!::SetFilePointerEx(native(handle_), position, nullptr, FILE_BEGIN) ||
        !::SetEndOfFile(native(handle_)))
        fail();
}

void SystemFile::flush()
{
    if (!::FlushFileBuffers(native(handle_)))
        fail();
}

void SystemFile::close()
{
    if (!isOpen())
        return;
    if (!::CloseHandle(native(std::exchange(handle_, kNone))))
        fail();
}

bool isExistingNonDirectory(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(widen(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void removeFile(const std::string& path)
{
    ::DeleteFileW(widen(path).c_str());
}

bool renameWithoutReplacing(const std::string& from, const std::string& to)
{
    // Without MOVEFILE_REPLACE_EXISTING an existing entry of that name is never replaced.
    if (::MoveFileExW(widen(from).c_str(), widen(to).c_str(), 0))
        return true;
    const DWORD error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return false;
    throw IoError(int(error));
}

} // namespace core
