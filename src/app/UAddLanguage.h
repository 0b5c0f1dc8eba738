#pragma once

#include "forms/ModalForm.h"

#include <memory>

namespace Ui {
class TformAddNewLanguage;
}

// The language creator: one edit per caption and a file name; writes a new language file.
class TformAddNewLanguage : public forms::ModalForm
{
    Q_OBJECT
public:
    explicit TformAddNewLanguage(QWidget* parent = nullptr);
    ~TformAddNewLanguage() override;

public slots:
    void Button1Click();
    void Button2Click();

private:
    std::unique_ptr<Ui::TformAddNewLanguage> ui;
};

extern TformAddNewLanguage* formAddNewLanguage;
