// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/start/WindowSystem.h"

#include <string>

namespace core {
namespace {

// Judges from environment values whether a window can open; a variable set to an empty string
// counts as not set, just like a null one.
bool isSet(const char* value)
{
    return value && *value;
}

} // namespace

bool lacksDisplay(const char* qpaPlatform, const char* display, const char* waylandDisplay)
{
    if (!isSet(qpaPlatform))
        return !isSet(display) && !isSet(waylandDisplay);
    return std::string(qpaPlatform) == "xcb" && !isSet(display);
}

} // namespace core
