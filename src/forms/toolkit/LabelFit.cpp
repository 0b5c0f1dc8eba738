// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/LabelFit.h"

#include <QLabel>

namespace forms {

void fitLabelsToText(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) // a picture, or nothing to show
            continue;
        if (label->wordWrap())
            label->resize(label->width(), label->heightForWidth(label->width()));
        else
            label->adjustSize();
    }
}

} // namespace forms
