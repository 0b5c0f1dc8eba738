// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/ProgramExtensions.h"

#include "core/text/AsciiCase.h"

#include <algorithm>

namespace core {
namespace {

// Works out which file names a bare program name can stand for on Windows. splitList cuts the
// PATHEXT text, startableProgramExtensions keeps the entries that can be started, and
// windowsProgramNames joins them to the name.
std::vector<std::string> splitList(const std::string& list)
{
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(';', start);
        if (end == std::string::npos)
            end = list.size();
        // Skips empty entries, so ".COM;;.EXE" gives two.
        if (end > start)
            entries.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}

// Anything else in PATHEXT (a script for another host, an entry with blanks or dots around it)
// names a file that CreateProcessW cannot start, or that is not what its name shows.
bool isStartableExtension(const std::string& extension)
{
    const std::vector<std::string> startable = splitList(kDefaultPathExt);
    return std::any_of(startable.begin(), startable.end(), [&](const std::string& known) {
        // Equal length makes the suffix test a whole comparison; without it "x.exe" would pass as
        // .EXE.
        return extension.size() == known.size() && endsWithNoCase(extension, known);
    });
}

} // namespace

std::vector<std::string> startableProgramExtensions(const std::string& pathExt)
{
    std::vector<std::string> extensions = splitList(pathExt);
    extensions.erase(std::remove_if(extensions.begin(), extensions.end(),
                                    [](const std::string& e) { return !isStartableExtension(e); }),
                     extensions.end());
    // Keeps the result from ever being empty, which programFileFault needs, as it takes the front
    // of windowsProgramNames unchecked.
    if (extensions.empty())
        extensions = splitList(kDefaultPathExt);
    return extensions;
}

std::vector<std::string> windowsProgramNames(const std::string& name, const std::string& pathExt)
{
    const std::vector<std::string> extensions = startableProgramExtensions(pathExt);
    std::vector<std::string> names;
    // With ".COM;.EXE", "5200.exe" gives 5200.exe, 5200.exe.COM and 5200.exe.EXE, while "5200"
    // gives only the two appended names.
    if (std::any_of(extensions.begin(), extensions.end(),
                    [&](const std::string& extension) { return endsWithNoCase(name, extension); }))
        names.push_back(name);
    for (const std::string& extension : extensions)
        names.push_back(name + extension);
    return names;
}

} // namespace core
