// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/ApplicationTitle.h"

#include "core/text/ApplicationTitle.h"
#include "forms/platform/SystemText.h"

#include <QCoreApplication>
#include <QString>

namespace forms {

QString applicationTitle()
{
    const std::string path = toSystemText(QCoreApplication::applicationFilePath());
    return fromSystemText(core::applicationTitle(path));
}

} // namespace forms
