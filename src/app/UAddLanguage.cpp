#include "UAddLanguage.h"
#include "ui_UAddLanguage.h"

#include "forms/WindowFrames.h"

#include <QLabel>

TformAddNewLanguage* formAddNewLanguage = nullptr;

TformAddNewLanguage::TformAddNewLanguage(QWidget* parent)
    : forms::ModalForm(parent), ui(std::make_unique<Ui::TformAddNewLanguage>())
{
    ui->setupUi(this);
    setWindowFlags(forms::kResizableWindowFlags);
    move(314, 192);
    for (QLabel* label : findChildren<QLabel*>())
        label->adjustSize();
}

TformAddNewLanguage::~TformAddNewLanguage() = default;

void TformAddNewLanguage::Button1Click() {}

void TformAddNewLanguage::Button2Click()
{
    close();
}
