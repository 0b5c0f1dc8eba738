// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/HandlerGuard.h"

#include "forms/toolkit/ErrorBox.h"

#include <QString>

namespace forms {

void reportHandlerFailure(const char* message)
{
    showErrorBox(QString::fromUtf8(message));
}

bool reportCloseFailure(const char* message)
{
    return askCloseWithoutSaving(QString::fromUtf8(message));
}

} // namespace forms
