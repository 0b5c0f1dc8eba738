// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run/EmulatorSetupDialog.h"

#include "core/launch/OwnCommand.h"
#include "forms/platform/SystemText.h"
#include "forms/toolkit/TransientWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace forms {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("forms::EmulatorSetupDialog", text);
}

} // namespace

QString emulatorKindText(core::EmulatorKind kind)
{
    switch (kind) {
    case core::EmulatorKind::Original:
        return tr("5200 (the launcher's own options)");
    case core::EmulatorKind::Own:
        return tr("A command of your own");
    default:
        return QString::fromLatin1(core::kindName(kind));
    }
}

std::optional<core::EmulatorSetup> askEmulatorSetup(QWidget* parent,
                                                    const core::EmulatorSetup& proposed)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("emulatorSetup"));
    dialog.setWindowTitle(tr("Emulator"));
    auto* program = new QLabel(QDir::toNativeSeparators(fromSystemText(proposed.program)));
    program->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* kind = new QComboBox;
    kind->setObjectName(QStringLiteral("kind"));
    for (const core::EmulatorKind each : core::kEmulatorKinds)
        kind->addItem(emulatorKindText(each), int(each));
    kind->setCurrentIndex(int(proposed.kind));
    auto* arguments = new QLineEdit(fromSystemText(proposed.arguments));
    arguments->setObjectName(QStringLiteral("arguments"));
    arguments->setPlaceholderText(QStringLiteral("-cart {rom}"));
    auto* hint = new QLabel(tr("{rom} is the game's full path, {folder} its folder and {name} its "
                               "file name. Quotes group words; no shell runs it."));
    hint->setWordWrap(true);
    auto* fault = new QLabel;
    fault->setObjectName(QStringLiteral("fault"));
    fault->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    auto* form = new QFormLayout;
    form->addRow(tr("Program:"), program);
    form->addRow(tr("&Command line:"), kind);
    form->addRow(tr("&Arguments:"), arguments);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addWidget(fault);
    layout->addWidget(buttons);

    const auto chosenKind = [kind] { return core::EmulatorKind(kind->currentData().toInt()); };
    // The hint and a reason come and go, wrapped: the dialog takes the height they need, never
    // squeezing the rows above (a layout's minimum size leaves wrapped text out).
    const auto fitText = [&dialog] {
        dialog.layout()->activate();
        dialog.resize(dialog.width(), dialog.heightForWidth(dialog.width()));
    };
    // The arguments are a template only for the own kind; the others' come from the table.
    const auto showKind = [&] {
        const bool own = chosenKind() == core::EmulatorKind::Own;
        arguments->setEnabled(own);
        hint->setVisible(own);
        fault->clear();
        fitText();
    };
    showKind();
    QObject::connect(kind, qOverload<int>(&QComboBox::currentIndexChanged), &dialog, showKind);
    QObject::connect(arguments, &QLineEdit::textChanged, fault, &QLabel::clear);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (chosenKind() == core::EmulatorKind::Own) {
            if (const auto why = core::ownCommandFault(toSystemText(arguments->text()))) {
                fault->setText(tr("These arguments cannot be used: %1.").arg(tr(why->c_str())));
                fitText();
                arguments->setFocus();
                return;
            }
        }
        dialog.accept();
    });
    makeTransientForOpener(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    core::EmulatorSetup kept{proposed.program, chosenKind(), {}};
    if (kept.kind == core::EmulatorKind::Own)
        kept.arguments = toSystemText(arguments->text());
    return kept;
}

} // namespace forms
