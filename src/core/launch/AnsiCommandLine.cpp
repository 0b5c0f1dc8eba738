// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/AnsiCommandLine.h"

#include "core/launch/WindowsCommandLine.h"
#include "core/text/WideText.h"

#include <windows.h>

namespace core {
namespace {

// What splits or escapes a command line for the C runtime.
constexpr const char* kSplitting = "\"\\ \t";

std::string toAnsi(const std::wstring& character, DWORD flags, BOOL* usedDefault)
{
    const int size = ::WideCharToMultiByte(CP_ACP, flags, character.data(), int(character.size()),
                                           nullptr, 0, nullptr, usedDefault);
    std::string bytes(std::size_t(size > 0 ? size : 0), '\0');
    if (size > 0)
        ::WideCharToMultiByte(CP_ACP, flags, character.data(), int(character.size()), bytes.data(),
                              size, nullptr, usedDefault);
    return bytes;
}

bool convertsExactly(const std::wstring& character)
{
    BOOL usedDefault = FALSE;
    const std::string exact = toAnsi(character, WC_NO_BEST_FIT_CHARS, &usedDefault);
    if (usedDefault || exact.empty())
        return false;
    const int size = ::MultiByteToWideChar(CP_ACP, 0, exact.data(), int(exact.size()), nullptr, 0);
    std::wstring back(std::size_t(size > 0 ? size : 0), L'\0');
    if (size > 0)
        ::MultiByteToWideChar(CP_ACP, 0, exact.data(), int(exact.size()), back.data(), size);
    return back == character;
}

} // namespace

void refuseSplitByAnsiCodePage(const std::string& text)
{
    const std::wstring wide = widen(text);
    for (std::size_t i = 0; i < wide.size(); ++i) {
        if (wide[i] < 0x80)
            continue; // ASCII is the same in every ANSI code page
        // One character: a surrogate pair is converted as a whole.
        const std::size_t length =
            (wide[i] >= 0xD800 && wide[i] <= 0xDBFF && i + 1 < wide.size()) ? 2 : 1;
        const std::wstring character = wide.substr(i, length);
        i += length - 1;
        if (convertsExactly(character))
            continue;
        // The best-fit form, as the system makes the program's command line (flags 0).
        const std::string bestFit = toAnsi(character, 0, nullptr);
        if (bestFit.find_first_of(kSplitting) != std::string::npos)
            throw UnsafeArgument("\"" + text + "\" cannot be passed to the emulator: this " +
                                 "system's code page (" + std::to_string(::GetACP()) +
                                 ") turns its character \"" + narrow(character) + "\" into '" +
                                 bestFit + "', and the emulator would read what follows as " +
                                 "other options. Rename the file.");
    }
}

} // namespace core
