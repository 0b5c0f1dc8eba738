// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/platform/UserFolder.h"

#include "core/files/PathNames.h"
#include "forms/platform/SystemText.h"

#include <QDir>
#include <QStandardPaths>

namespace forms {

std::string userFolder()
{
    // Qt's generic place plus the program's own name, rather than AppConfigLocation: that one
    // follows the application and organisation names, which differ between the program and its
    // tests.
#ifdef _WIN32
    // Windows' own variable first, as Qt reads XDG_CONFIG_HOME first on Linux: the same folder
    // unless a user (or a test) points it elsewhere.
    QString config = qEnvironmentVariable("LOCALAPPDATA");
    if (config.isEmpty())
        config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#else
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
    if (config.isEmpty())
        return std::string();
    return core::joinPath(toSystemText(QDir::toNativeSeparators(config)), "quorvelin5200");
}

} // namespace forms
