// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records/LanguageRecord.h"
#include "forms/toolkit/ModalForm.h"

#include <array>
#include <memory>

class QLineEdit;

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

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The edits in the record's field order.
    std::array<QLineEdit*, core::kLanguageFieldCount> fieldEdits() const;
    void writeLanguageFile(const std::string& fileName);

    std::unique_ptr<Ui::TformAddNewLanguage> ui;
};

extern TformAddNewLanguage* formAddNewLanguage;

// The language record the start-up load reads into and the creator writes from: a text shorter
// than its field leaves the field's remaining bytes as the last language put there.
extern core::TLanguageRecord languageRecord;
