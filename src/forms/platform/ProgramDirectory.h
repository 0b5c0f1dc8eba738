// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace forms {

// The folder the program runs from, where its shipped languages and translations are looked for
// (in the system's encoding); the running program's own folder unless set.
std::string programDirectory();

// Makes programDirectory() answer directory from now on (tests lay out a program folder).
void setProgramDirectory(const std::string& directory);

} // namespace forms
