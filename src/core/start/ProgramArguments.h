// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace core {

// The arguments the program was started with, after its own name, in core's text form. On
// Windows argv holds them in the ANSI code page, which loses any letter outside it (a folder
// named in Greek on a Western system); they are read from the wide command line instead, as
// UTF-8. Elsewhere they are argv's bytes.
std::vector<std::string> programArguments(int argc, char** argv);

} // namespace core
