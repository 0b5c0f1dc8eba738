// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/ModalForm.h"

#include "forms/toolkit/TransientWindow.h"

namespace forms {

ModalForm::ModalForm(QWidget* parent) : QDialog(parent) {}

void ModalForm::reject()
{
    done(Cancel);
}

void ModalForm::setVisible(bool visible)
{
    if (visible && !isVisible())
        makeTransientForOpener(this);
    QDialog::setVisible(visible);
}

} // namespace forms
