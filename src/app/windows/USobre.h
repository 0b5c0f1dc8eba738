// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/toolkit/ModalForm.h"

#include <memory>

namespace Ui {
class TAboutBox;
}

// The About box: program name, version and author. OK ends it with 1, the close box with 2.
class TAboutBox : public forms::ModalForm
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TAboutBox> ui;
    bool shownBefore_ = false;
};

extern TAboutBox* AboutBox;
