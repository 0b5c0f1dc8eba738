// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace forms {

// A tooltip's text shown as it reads: Qt takes a tooltip that looks like markup for rich text,
// so a file name or a title such as "<img src=…>.bin" would be drawn as markup. Text that does
// not look like markup is returned unchanged.
QString plainToolTip(const QString& text);

} // namespace forms
