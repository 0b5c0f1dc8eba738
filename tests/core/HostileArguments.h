// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Names a ROM can have, and worse: every character the two readers treat specially, in every
// position that matters to them.
inline const std::vector<std::string> kHostileArguments{
    "",
    "plain.bin",
    "C:\\ROMS\\game.bin",
    "C:\\My ROMs\\Pac Man.bin",
    "tab\there",
    "trailing backslash\\",
    "trailing backslashes\\\\\\",
    "C:\\ROMS\\",
    "say \"hi\"",
    "\"",
    "\\\"",
    "\\\\\"\\\\",
    "back\\\\\\\"slash",
    "50% & 100%|more^ <in> >out",
    "%PATH%",
    "!x!",
    "line\nbreak",
    "vertical\vtab",
    "Joystick anal\xC3\xB3gico \xE2\x82\xAC.bin",
    "  ",
    "a b\\ c\\\\\" d",
};

} // namespace testsupport
