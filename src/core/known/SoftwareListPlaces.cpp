// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/known/SoftwareListPlaces.h"

#include "core/files/PathNames.h"

namespace core {
namespace {

// Only lists the paths to try; whether a file is there is left to the caller.
constexpr const char* kListName = "a5200.xml";

} // namespace

std::vector<std::string> softwareListPlaces(const std::optional<std::string>& mameProgram,
                                            const std::optional<std::string>& namedFile)
{
    std::vector<std::string> places;
    // A program at /opt/mame/mame gives /opt/mame/hash/a5200.xml. An empty string counts as no
    // program.
    if (mameProgram && !mameProgram->empty())
        places.push_back(joinPath(joinPath(parentDirectory(*mameProgram), "hash"), kListName));
#ifndef _WIN32
    places.push_back(std::string("/usr/share/games/mame/hash/") + kListName);
    places.push_back(std::string("/usr/local/share/games/mame/hash/") + kListName);
#endif
    // Taken as a whole path, so the file may have a name other than kListName.
    if (namedFile && !namedFile->empty())
        places.push_back(*namedFile);
    return places;
}

} // namespace core
