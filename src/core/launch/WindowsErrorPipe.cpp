// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/WindowsErrorPipe.h"

#include "core/launch/WindowsProcess.h"

#include <atomic>
#include <stdexcept>
#include <string>

#include <windows.h>

namespace core {
namespace {

constexpr DWORD kBufferSize = 65536;
// A name another program took first is given up for the next one.
constexpr int kAttempts = 16;

std::wstring pipeName()
{
    static std::atomic<unsigned> count{0};
    return L"\\\\.\\pipe\\quorvelin5200-stderr-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
           std::to_wstring(count++) + L"-" + std::to_wstring(::GetTickCount64());
}

} // namespace

ErrorPipe::ErrorPipe()
{
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::wstring name = pipeName();
        // The first instance, or nothing: a pipe of that name made by someone else is not ours.
        const HANDLE read = ::CreateNamedPipeW(
            name.c_str(),
            PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
            PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 0,
            kBufferSize, 0, nullptr);
        if (read == INVALID_HANDLE_VALUE) {
            error = ::GetLastError();
            continue;
        }
        SECURITY_ATTRIBUTES inheritable = {};
        inheritable.nLength = sizeof(inheritable);
        inheritable.bInheritHandle = TRUE;
        const HANDLE write = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, &inheritable,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (write == INVALID_HANDLE_VALUE) {
            // Another program connected first (there is one instance only).
            error = ::GetLastError();
            ::CloseHandle(read);
            continue;
        }
        read_ = read;
        write_ = write;
        return;
    }
    throw std::runtime_error("cannot make a pipe for the emulator's standard error: " +
                             systemMessage(error));
}

ErrorPipe::~ErrorPipe()
{
    if (read_)
        ::CloseHandle(read_);
    closeWriteEnd();
}

void* ErrorPipe::releaseReadEnd()
{
    void* const read = read_;
    read_ = nullptr;
    return read;
}

void ErrorPipe::closeWriteEnd()
{
    if (write_)
        ::CloseHandle(write_);
    write_ = nullptr;
}

} // namespace core
