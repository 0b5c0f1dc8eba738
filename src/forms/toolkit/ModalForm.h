// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace forms {

// A secondary window shown modally, closed by hiding. Escape and its title-bar box both end the
// showing with the result Cancel (2), as a button-less form does. Each showing is tied to the
// window it is opened from (see TransientWindow.h).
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
    void setVisible(bool visible) override;
};

} // namespace forms
