// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/FormFont.h"

#include <QFont>
#include <QStringList>

namespace forms {

void installFontFallbacks()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
}

} // namespace forms
