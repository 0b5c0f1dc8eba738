#pragma once

#include <string>
#include <vector>

namespace core {

// The extensions a Windows command interpreter tries when PATHEXT is not set.
inline constexpr const char* kDefaultPathExt = ".COM;.EXE;.BAT;.CMD";

// The file names that a program name stands for on Windows, in the order they are tried in each
// directory: the name as given when it already ends in one of the extensions, then the name with
// each extension of pathExt (a ';'-separated list; empty means kDefaultPathExt) appended. File
// names there do not depend on letter case, so "5200.EXE" finds 5200.exe.
std::vector<std::string> windowsProgramNames(const std::string& name, const std::string& pathExt);

} // namespace core
