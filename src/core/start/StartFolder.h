// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace core {

// True when folder holds ROM images or a settings file: a folder the user keeps for the program.
bool isRomFolder(const std::string& folder);

struct StartFolder
{
    std::string folder;    // the folder to work in
    bool remember = false; // it becomes the last folder used
};

// The folder to start in. A folder given on the command line is the current one already: it is
// kept and remembered. Otherwise the current one when it is a ROM folder (remembered too);
// otherwise the first of recent (the last folder used) when it is still a folder; otherwise the
// current one, which is not remembered (its list is empty and says how to choose a folder).
StartFolder chooseStartFolder(const std::string& current, bool folderGiven,
                              const std::vector<std::string>& recent);

// The folder that a path handed over (dropped on the window) opens: a folder itself, or the
// folder of a ROM image; nothing for any other path.
std::optional<std::string> folderToOpen(const std::string& path);

} // namespace core
