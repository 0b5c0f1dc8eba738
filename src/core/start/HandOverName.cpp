// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/start/HandOverName.h"

#include "core/files/PathNames.h"

namespace core {

namespace {

// Builds the socket's name from the display and, without a runtime folder, from the user id too.
// Both pass through the same character filter, so a '/' in them becomes '_' and cannot add a
// folder level.
std::string fileNamePart(const std::string& text)
{
    std::string part = text.empty() ? std::string("default") : text;
    for (char& c : part) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        if (!plain)
            c = '_';
    }
    return part;
}

} // namespace

std::string handOverSocketName(const std::string& runtimeDirectory, const std::string& userId,
                               const std::string& display)
{
    const std::string name = "quorvelin5200-" + fileNamePart(display);
    if (!runtimeDirectory.empty())
        return joinPath(runtimeDirectory, name);
    // User id "1000" and display ":0" give "quorvelin5200-1000-_0"; an empty display gives
    // "quorvelin5200-1000-default".
    return "quorvelin5200-" + fileNamePart(userId) + "-" + fileNamePart(display);
}

} // namespace core
