// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/WideText.h"

#include <windows.h>

namespace core {
namespace {

// Converts text between bytes in a code page and UTF-16 through Win32. Each helper calls its
// function twice: without a buffer to learn the length, then with a string of exactly that length.
// Sizes are passed explicitly, so no terminator is counted and embedded nulls are converted like
// other characters. Conversions between UTF-8 and the ANSI code page go by way of UTF-16.
std::wstring toWide(UINT codePage, const std::string& bytes)
{
    // Win32 treats a source length of 0 as an error, so empty text is answered here.
    if (bytes.empty())
        return {};
    const int length =
        ::MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    std::wstring wide(std::size_t(length), L'\0');
    ::MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), wide.data(), length);
    return wide;
}

std::string fromWide(UINT codePage, const std::wstring& wide)
{
    if (wide.empty())
        return {};
    // The last two arguments must be null for CP_UTF8, the code page narrow passes.
    const int length = ::WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), nullptr, 0,
                                             nullptr, nullptr);
    std::string bytes(std::size_t(length), '\0');
    ::WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), bytes.data(), length, nullptr,
                          nullptr);
    return bytes;
}

} // namespace

std::wstring widen(const std::string& utf8)
{
    return toWide(CP_UTF8, utf8);
}

std::string narrow(const std::wstring& wide)
{
    return fromWide(CP_UTF8, wide);
}

std::optional<std::string> utf8ToAnsiCodePage(const std::string& utf8)
{
    const std::wstring wide = widen(utf8);
    if (wide.empty())
        return std::string();
    BOOL lossy = FALSE;
    const int length = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(),
                                             int(wide.size()), nullptr, 0, nullptr, &lossy);
    // The text is not empty here, so a length of 0 means that the call failed.
    if (length <= 0 || lossy)
        return std::nullopt;
    std::string bytes(std::size_t(length), '\0');
    ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), int(wide.size()), bytes.data(),
                          length, nullptr, &lossy);
    // A broken UTF-8 sequence came in as U+FFFD, which the code page lacks too.
    if (lossy || ansiCodePageToUtf8(bytes) != utf8)
        return std::nullopt;
    return bytes;
}

std::string ansiCodePageToUtf8(const std::string& bytes)
{
    return narrow(toWide(CP_ACP, bytes));
}

} // namespace core
