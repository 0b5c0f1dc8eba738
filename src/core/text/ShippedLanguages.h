// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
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

// The full path of the shipped language file of that name, from the same folders; nothing when
// it is not there.
std::optional<std::string> shippedLanguage(const std::string& programDirectory,
                                           const std::string& fileName);

// The folders that may hold the translations of the program's own texts (the .qm files), tried
// in the same order as the languages': ../share/quorvelin5200/translations, then translations.
std::vector<std::string> shippedTranslationDirectories(const std::string& programDirectory);

} // namespace core
