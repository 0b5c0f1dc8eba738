// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/StoredFileName.h"

#ifdef _WIN32
#include "core/text/WideText.h"
#endif

namespace core {

std::optional<std::string> fileNameForRecord(const std::string& name)
{
#ifdef _WIN32
    return utf8ToAnsiCodePage(name);
#else
    return name;
#endif
}

std::string fileNameFromRecord(const std::string& stored)
{
#ifdef _WIN32
    return ansiCodePageToUtf8(stored);
#else
    return stored;
#endif
}

} // namespace core
