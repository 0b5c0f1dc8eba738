// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ModalForm.h"

#include "forms/TransientWindow.h"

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
