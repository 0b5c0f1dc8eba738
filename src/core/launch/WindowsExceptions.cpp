// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/WindowsExceptions.h"

namespace core {

const char* windowsExceptionName(std::uint32_t code)
{
    for (const WindowsException& exception : kWindowsExceptions) {
        if (exception.code == code)
            return exception.name;
    }
    return nullptr;
}

bool isWindowsExceptionCode(std::uint32_t code)
{
    return windowsExceptionName(code) != nullptr || (code >= 0xC0000000u && code < 0xD0000000u);
}

} // namespace core
