// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/platform/AnsiText.h"

#include "core/records/AnsiCodePage.h"

namespace forms {

QString fromAnsi(const std::string& bytes)
{
    return QString::fromStdString(core::ansiToUtf8(bytes));
}

std::string toAnsi(const QString& text)
{
    return core::utf8ToAnsi(text.toStdString());
}

} // namespace forms
