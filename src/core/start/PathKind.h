// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace core {

// What a path given to the program (its argument, a drop, a second start's request) names.
enum class PathKind
{
    Folder,    // opened as the ROM folder
    RomImage,  // a plain file the ROM list shows (*.bin, *.a52 in any case): its folder opened,
               // it selected
    OtherFile, // anything else that exists: refused
    Missing,   // nothing there (a dangling link too): refused
};

PathKind classifyPath(const std::string& path);

// The path as seen from directory when it is relative; unchanged when it is absolute. Not
// normalised: "../roms" stays as given after the directory, the way the system resolves it.
std::string absolutePath(const std::string& path, const std::string& directory);

} // namespace core
