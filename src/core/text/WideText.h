// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// Windows only: core's texts and paths are UTF-8; the W functions of Win32 take UTF-16.
namespace core {

// A broken UTF-8 sequence becomes U+FFFD.
std::wstring widen(const std::string& utf8);
std::string narrow(const std::wstring& wide);

// The bytes of utf8 in the system's ANSI code page, as files written on Windows hold texts;
// nothing when the code page lacks a character of it (no '?', no best-fit letter instead).
std::optional<std::string> utf8ToAnsiCodePage(const std::string& utf8);
std::string ansiCodePageToUtf8(const std::string& bytes);

} // namespace core
