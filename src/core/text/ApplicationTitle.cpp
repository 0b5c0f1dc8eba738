// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/ApplicationTitle.h"

#include "core/files/PathNames.h"

#include <algorithm>
#include <cctype>

namespace core {

// Makes a box title from the program's path, changing the case of ASCII letters only, so that the
// bytes of UTF-8 letters stay whole.
std::string applicationTitle(const std::string& programPath)
{
    std::string title = splitPath(programPath).name;
    title = title.substr(0, title.find('.'));
    // A name such as ".run" is cut to nothing, and begin() + 1 would then lie past the end.
    if (!title.empty())
        std::transform(title.begin() + 1, title.end(), title.begin() + 1,
                       [](unsigned char c) { return c < 0x80 ? char(std::tolower(c)) : char(c); });
    return title;
}

} // namespace core
