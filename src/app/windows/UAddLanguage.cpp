// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/UAddLanguage.h"
#include "ui_UAddLanguage.h"

#include "app/windows/ULanguageCreator.h"
#include "core/files/RecordFile.h"
#include "forms/platform/AnsiText.h"
#include "forms/platform/SystemText.h"
#include "forms/toolkit/ErrorBox.h"
#include "forms/toolkit/HandlerGuard.h"
#include "forms/toolkit/LabelFit.h"
#include "forms/toolkit/WindowFrames.h"

TformAddNewLanguage* formAddNewLanguage = nullptr;
core::TLanguageRecord languageRecord{};

namespace {

// Longer texts are cut to this before the field keeps its first 100 characters.
constexpr int kMaxEditText = 255;

} // namespace

TformAddNewLanguage::TformAddNewLanguage(QWidget* parent)
    : forms::ModalForm(parent), ui(std::make_unique<Ui::TformAddNewLanguage>())
{
    ui->setupUi(this);
    setWindowFlags(forms::kResizableDialogFlags);
    move(314, 192);
}

void TformAddNewLanguage::showEvent(QShowEvent* event)
{
    // At showing, not at start-up: fitting nineteen labels to their text delayed the main
    // window's first paint for a window that may never be opened.
    forms::fitLabelsToText(this);
    forms::ModalForm::showEvent(event);
}

TformAddNewLanguage::~TformAddNewLanguage() = default;

std::array<QLineEdit*, core::kLanguageFieldCount> TformAddNewLanguage::fieldEdits() const
{
    return {ui->editControl,
            ui->editKeyboard,
            ui->editAnalogicJoystick,
            ui->editDigitalJoystick,
            ui->editMouse,
            ui->editEnablePengoControl,
            ui->editRecalibrateJoystick,
            ui->editRunBountBob,
            ui->editDisableSound,
            ui->editLimitSpeed,
            ui->editDisableJoystick,
            ui->editModex,
            ui->editDebug,
            ui->editFrame,
            ui->editTop,
            ui->editRun,
            ui->editAbout,
            ui->editClose};
}

void TformAddNewLanguage::Button1Click()
{
    forms::runHandler([this] {
        const std::string fileName = forms::toSystemText(ui->editFileName->text() + ".lng");
        const auto edits = fieldEdits();
        for (std::size_t i = 0; i < edits.size(); ++i)
            languageRecord.field(i).assign(forms::toAnsi(edits[i]->text().left(kMaxEditText)));

        if (core::RecordFile::exists(fileName)) {
            forms::showMessage(QStringLiteral("File already exists!"));
            ui->editFileName->setFocus();
        } else {
            writeLanguageFile(fileName);
            close();
        }
        formLanguage->listLanguages();
    });
}

void TformAddNewLanguage::writeLanguageFile(const std::string& fileName)
{
    core::RecordFile languageFile;
    languageFile.bind(fileName);
    // Created exclusively: a file that appeared meanwhile is never overwritten.
    languageFile.createExclusive(sizeof(languageRecord));
    try {
        languageFile.write(&languageRecord);
        languageFile.close();
    } catch (...) {
        // No half-written language file is left behind.
        core::RecordFile::remove(fileName);
        throw;
    }
}

void TformAddNewLanguage::Button2Click()
{
    close();
}
