// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <string_view>

namespace core {

// ASCII letters folded to lower case; every other byte, UTF-8 included, as it is.
constexpr char foldAsciiCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// True when text starts with prefix, ASCII letters compared without regard to case.
inline bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return foldAsciiCase(a) == foldAsciiCase(b); });
}

// True when text ends in suffix, ASCII letters compared without regard to case.
inline bool endsWithNoCase(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() &&
           std::equal(suffix.begin(), suffix.end(), text.end() - std::ptrdiff_t(suffix.size()),
                      [](char a, char b) { return foldAsciiCase(a) == foldAsciiCase(b); });
}

} // namespace core
