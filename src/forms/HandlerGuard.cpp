// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/HandlerGuard.h"

#include "forms/ErrorBox.h"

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
