// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserStoreSave.h"

#include "core/files/IoError.h"
#include "forms/platform/SystemText.h"
#include "forms/toolkit/ErrorBox.h"

#include <QCoreApplication>

#include <iostream>

namespace {

bool failedBefore = false;
bool boxesAllowed = true;

} // namespace

bool saveUserStore(const std::string& path, const std::function<void()>& save)
{
    try {
        save();
        return true;
    } catch (const core::IoError& error) {
        if (failedBefore)
            return false;
        failedBefore = true;
        std::cerr << "Quorvelin5200: " << path << " could not be saved: " << error.what()
                  << std::endl;
        if (boxesAllowed)
            forms::showErrorBox(
                QCoreApplication::translate("UserStoreSave",
                                            "Your own settings could not be saved in %1: %2")
                    .arg(forms::fromSystemText(path), QString::fromLocal8Bit(error.what())));
    }
    return false;
}

void tellUserStoreFailuresOnStandardErrorOnly()
{
    boxesAllowed = false;
}
