#include "ULanguageCreator.h"
#include "ui_ULanguageCreator.h"

#include "UAddLanguage.h"
#include "forms/HandlerGuard.h"
#include "forms/WindowFrames.h"

TformLanguage* formLanguage = nullptr;

TformLanguage::TformLanguage(QWidget* parent)
    : forms::ModalForm(parent), ui(std::make_unique<Ui::TformLanguage>())
{
    ui->setupUi(this);
    setWindowFlags(forms::kResizableWindowFlags);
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
    ui->listaIdiomas->reread();
}

void TformLanguage::botaoCreateClick()
{
    formAddNewLanguage->exec();
}

void TformLanguage::botaoCloseClick()
{
    close();
}
