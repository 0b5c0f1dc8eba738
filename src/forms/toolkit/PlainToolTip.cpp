// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/PlainToolTip.h"

#include <QTextDocument>

namespace forms {

QString plainToolTip(const QString& text)
{
    // Not wrapped, as a plain tooltip is not.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap) : text;
}

} // namespace forms
