// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/ULanguageCreator.h"
#include "ui_ULanguageCreator.h"

#include "app/windows/UAddLanguage.h"
#include "app/windows/UPrincipal.h"
#include "core/files/PathNames.h"
#include "core/records/RecordReading.h"
#include "core/records/SettingsRecord.h"
#include "core/text/ShippedLanguages.h"
#include "forms/platform/ProgramDirectory.h"
#include "forms/toolkit/ErrorBox.h"
#include "forms/toolkit/HandlerGuard.h"
#include "forms/toolkit/TFileListBox.h"
#include "forms/toolkit/WindowFrames.h"

TformLanguage* formLanguage = nullptr;

TformLanguage::TformLanguage(QWidget* parent)
    : forms::ModalForm(parent), ui(std::make_unique<Ui::TformLanguage>())
{
    ui->setupUi(this);
    setWindowFlags(forms::kResizableDialogFlags);
    move(348, 207);
}

TformLanguage::~TformLanguage() = default;

forms::TFileListBox* TformLanguage::languageList() const
{
    return ui->listaIdiomas;
}

void TformLanguage::showEvent(QShowEvent* event)
{
    forms::ModalForm::showEvent(event);
    forms::runHandler([this] { FormShow(); });
}

void TformLanguage::FormShow()
{
    listLanguages();
}

void TformLanguage::listLanguages()
{
    // The languages of the ROM folder open now, which the main window may have changed.
    ui->listaIdiomas->setDirectory(core::currentDirectory());
    ui->listaIdiomas->reread();
    // Looked up only now, so that start-up reads nothing for it.
    const std::string programDirectory =
        programDirectory_.empty() ? forms::programDirectory() : programDirectory_;
    ui->listaIdiomas->appendPaths(
        core::shippedLanguages(programDirectory, ui->listaIdiomas->ownNames()));
}

void TformLanguage::botaoCreateClick()
{
    formAddNewLanguage->exec();
}

void TformLanguage::botaoCloseClick()
{
    forms::runHandler([this] {
        const std::string path = ui->listaIdiomas->selectedPath();
        // With nothing chosen there is nothing to apply, and the saved choice stays.
        if (path.empty()) {
            close();
            return;
        }
        core::TConfigRecord& settings = formPrincipal->settings();
        core::loadChosenLanguage(path, languageBuffer, [&](const core::TLanguageRecord& language) {
            formPrincipal->ApplyLanguage(language, settings.Control);
        });
        // Remembered only once applied, and never as a cut path that names nothing.
        if (const auto stored = core::storableLanguagePath(path)) {
            settings.LanguageFile.assign(*stored);
            formPrincipal->settingsChanged();
        } else {
            forms::showMessage(
                tr("The language applies now, but it will not be remembered for the next start: "
                   "its file name is longer than 100 characters."));
        }
        close();
    });
}
