#pragma once

#include <QDialog>

namespace forms {

// A secondary window shown modally, closed by hiding. Escape does nothing, and closing it with
// its title-bar box ends the showing with the result Cancel (2), as a button-less form does.
class ModalForm : public QDialog
{
    Q_OBJECT
public:
    enum ModalResult
    {
        None = 0,
        Ok = 1,
        Cancel = 2
    };
    explicit ModalForm(QWidget* parent = nullptr);

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace forms
