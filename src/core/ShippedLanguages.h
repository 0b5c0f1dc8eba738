#pragma once

#include <string>
#include <vector>

namespace core {

// The folders that may hold the languages shipped with a program in programDirectory, in the
// order they are tried: beside an installed program (../share/quorvelin5200/languages, which is
// also where an unpacked package puts them), then the build tree's (languages).
std::vector<std::string> shippedLanguageDirectories(const std::string& programDirectory);

// The full paths of the shipped *.lng files, from the first of those folders that exists, in
// listing order, leaving out each whose name is in ownNames (a file of the start directory by
// that name stands in for it).
std::vector<std::string> shippedLanguages(const std::string& programDirectory,
                                          const std::vector<std::string>& ownNames);

} // namespace core
