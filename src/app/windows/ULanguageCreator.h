// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records/LanguageRecord.h"
#include "forms/toolkit/ModalForm.h"

#include <memory>
#include <string>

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
    // Lists the start directory's language files, then the shipped ones it has no file of the
    // same name for.
    void listLanguages();
    // Where the program is, for finding the shipped languages; the program's own folder unless
    // set (tests set it).
    void setProgramDirectory(const std::string& directory) { programDirectory_ = directory; }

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
    std::string programDirectory_;
};

extern TformLanguage* formLanguage;
