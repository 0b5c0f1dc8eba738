// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace core {

// A command of the player's own: a template of the emulator's arguments, such as
// `-system a5200 -cart {rom}`. It is split into arguments the way a shell splits words (blanks
// separate them; '…' keeps everything as it is, "…" too but for \" and \\, and a backslash
// outside quotes keeps the next character), but it is never run through a shell: nothing in it
// is expanded, substituted or run. Then {rom} (the ROM's full path), {folder} (its folder) and
// {name} (its file name) are filled in where they stand; a value fills its place in one
// argument, never splitting it or joining it to another.

// Why text cannot be used as a template, in English; nothing when it can: a quote that is not
// closed, a backslash at its end, a placeholder other than the three, or no {rom} at all.
std::optional<std::string> ownCommandFault(const std::string& text);

// The arguments of a template that ownCommandFault accepts, for the ROM at romPath (none
// selected: every placeholder fills in empty). Throws std::invalid_argument, with that fault,
// for one it refuses.
std::vector<std::string> ownCommandArguments(const std::string& text, const std::string& romPath);

} // namespace core
