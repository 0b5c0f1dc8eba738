// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/USobre.h"
#include "ui_USobre.h"

#include "app/start/ProgramIcon.h"
#include "forms/toolkit/LabelFit.h"

#include <QGuiApplication>
#include <QScreen>

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent)
    : forms::ModalForm(parent), ui(std::make_unique<Ui::TAboutBox>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());
    ui->ProgramIcon->setPixmap(programIconPixmap());
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::showEvent(QShowEvent* event)
{
    // Centred on the screen the first time; afterwards it opens where it was left.
    if (!shownBefore_) {
        shownBefore_ = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    // At showing, not at start-up: the box may never be opened.
    forms::fitLabelsToText(this);
    forms::ModalForm::showEvent(event);
}
