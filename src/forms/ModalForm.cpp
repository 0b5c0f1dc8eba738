#include "forms/ModalForm.h"

#include <QKeyEvent>

namespace forms {

ModalForm::ModalForm(QWidget* parent) : QDialog(parent) {}

void ModalForm::reject()
{
    done(Cancel);
}

void ModalForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace forms
