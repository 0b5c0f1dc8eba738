// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/platform/ProgramDirectory.h"

#include "forms/platform/SystemText.h"

#include <QCoreApplication>

namespace forms {
namespace {

std::string& chosenDirectory()
{
    static std::string directory;
    return directory;
}

} // namespace

std::string programDirectory()
{
    if (!chosenDirectory().empty())
        return chosenDirectory();
    return toSystemText(QCoreApplication::applicationDirPath());
}

void setProgramDirectory(const std::string& directory)
{
    chosenDirectory() = directory;
}

} // namespace forms
