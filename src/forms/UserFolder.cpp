// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/UserFolder.h"

#include "core/files/PathNames.h"
#include "forms/SystemText.h"

#include <QDir>
#include <QStandardPaths>

namespace forms {

std::string userFolder()
{
    // Qt's generic place plus the program's own name, rather than AppConfigLocation: that one
    // follows the application and organisation names, which differ between the program and its
    // tests.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty())
        return std::string();
    return core::joinPath(toSystemText(QDir::toNativeSeparators(config)), "quorvelin5200");
}

} // namespace forms
