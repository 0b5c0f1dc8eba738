// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace core {

// Codes of the file operations, as the Windows file calls give them.
namespace IoCode {
inline constexpr int FileNotFound = 2;
inline constexpr int InvalidFilename = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int InvalidHandle = 6;
inline constexpr int SharingViolation = 32;
inline constexpr int FileExists = 80;
inline constexpr int ReadBeyondEnd = 100;
inline constexpr int DiskFull = 101;
inline constexpr int FileNotOpen = 103;
inline constexpr int InvalidNumericInput = 106;
inline constexpr int DiskFullSystem = 112; // what the system reports; 101 is a short write
inline constexpr int InvalidName = 123;
inline constexpr int DeviceError = 1117;
inline constexpr int CannotResolveName = 1921;
} // namespace IoCode

// "File not found" for 2, ..., "I/O error 112" for a code without a text of its own.
std::string ioErrorText(int code);

#ifndef _WIN32
// The code a failed file call reports for the POSIX error err on path. A missing entry counts as
// a missing file when its directory exists and as an invalid name when it does not; an entry that
// exists counts as access denied when it is a directory. (On Windows the codes are the system's
// own, from GetLastError.)
int ioCodeFromErrno(int err, const std::string& path);
#endif

// A failed file operation: carries the code, and its text as what().
class IoError : public std::runtime_error
{
public:
    explicit IoError(int code);
    int code() const { return code_; }

private:
    int code_;
};

} // namespace core
