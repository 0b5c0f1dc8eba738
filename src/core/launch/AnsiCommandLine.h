// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Windows only: what a program that reads its command line in the ANSI code page receives.
namespace core {

// Throws UnsafeArgument, naming the text and the character, when the system's conversion of
// text (UTF-8) to the ANSI code page would put a quote, a backslash, a blank or a tab where text
// has none. The system converts a program's command line with "best fit": a character the code
// page lacks becomes a look-alike, so U+FF02 (a full-width quote) becomes '"', and the C runtime
// of an emulator with an ANSI main() would cut the ROM path there and read the rest as options.
// Characters that convert exactly, or to a look-alike that splits nothing, pass.
void refuseSplitByAnsiCodePage(const std::string& text);

} // namespace core
