#pragma once

#include "core/LanguageRecord.h"
#include "forms/ModalForm.h"

#include <memory>

namespace Ui {
class TformLanguage;
}
namespace forms {
class TFileListBox;
}

// The Languages window: picks a language file of the current directory and applies it.
class TformLanguage : public forms::ModalForm
{
    Q_OBJECT
public:
    explicit TformLanguage(QWidget* parent = nullptr);
    ~TformLanguage() override;

    forms::TFileListBox* languageList() const;

public slots:
    void botaoCreateClick();
    void botaoCloseClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    std::unique_ptr<Ui::TformLanguage> ui;
    // The language this window applied last; a file with no whole record applies it again.
    core::TLanguageRecord languageBuffer{};
};

extern TformLanguage* formLanguage;
