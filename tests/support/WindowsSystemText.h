// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Windows test helper: what the system itself says for an error, to compare with what the
// program shows.
#include <string>

#include <windows.h>

namespace testsupport {

// The system's text for error, in the user's language, as UTF-8 without its full stop and line
// end. With subject, the system fills each insert ("%1") with it itself.
inline std::string systemsOwnText(DWORD error, const wchar_t* subject = nullptr)
{
    const DWORD_PTR arguments[] = {reinterpret_cast<DWORD_PTR>(subject)};
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
            (subject ? FORMAT_MESSAGE_ARGUMENT_ARRAY : FORMAT_MESSAGE_IGNORE_INSERTS),
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0,
        subject ? reinterpret_cast<va_list*>(const_cast<DWORD_PTR*>(arguments)) : nullptr);
    std::wstring text(buffer, length);
    ::LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.'))
        text.pop_back();
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string utf8(std::size_t(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), utf8.data(), size, nullptr,
                          nullptr);
    return utf8;
}

} // namespace testsupport
