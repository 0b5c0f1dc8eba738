// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace core {

// The extensions a Windows command interpreter tries when PATHEXT is not set. They are also the
// only kinds of file the launcher can start: a program, or a batch file through cmd.exe.
inline constexpr const char* kDefaultPathExt = ".COM;.EXE;.BAT;.CMD";

// The extensions of pathExt (a ';'-separated list) that the launcher can start, in pathExt's
// order: .COM, .EXE, .BAT and .CMD in any letter case. An entry that is anything else (".VBS",
// ".JS", or ".BAT " with a trailing blank, which would stand for a batch file under another
// name) is left out; with none left, those of kDefaultPathExt.
std::vector<std::string> startableProgramExtensions(const std::string& pathExt);

// The file names that a program name stands for on Windows, in the order they are tried in each
// directory: the name as given when it already ends in one of the extensions, then the name with
// each extension appended, the extensions those of startableProgramExtensions(pathExt). File
// names there do not depend on letter case, so "5200.EXE" finds 5200.exe.
std::vector<std::string> windowsProgramNames(const std::string& name, const std::string& pathExt);

} // namespace core
