// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run/EmulatorDialog.h"

#include "core/launch/ProgramExtensions.h"
#include "core/launch/ProgramLookup.h"
#include "forms/platform/SystemText.h"
#include "forms/toolkit/ErrorBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace forms {
namespace {

// The extensions the check took, as the player reads them: ".COM, .EXE, .BAT, .CMD".
QString startableList(const std::string& pathExt)
{
    QStringList extensions;
    for (const std::string& extension : core::startableProgramExtensions(pathExt))
        extensions << QString::fromStdString(extension);
    return extensions.join(QStringLiteral(", "));
}

QString tr(const char* text)
{
    return QCoreApplication::translate("forms::EmulatorDialog", text);
}

// Why the file picked cannot run, as a file manager says it; empty when it can (or when the
// dialog itself answers: a folder opens, a missing file is refused by the dialog).
QString programFault(const QString& picked)
{
    const QString path = QDir::toNativeSeparators(picked);
    if (QFileInfo(picked).isDir())
        return {};
    const std::string pathExt = core::programExtensionsOfProcess();
    const auto fault = core::programFileFault(toSystemText(path), pathExt);
    if (!fault)
        return {};
    switch (*fault) {
    case core::ProgramFileFault::Missing:
        break;
    case core::ProgramFileFault::NotAFile:
        return tr("%1 cannot be the emulator: it is not a file that can be run.").arg(path);
    case core::ProgramFileFault::NotExecutable:
        return tr("%1 cannot be the emulator: it is not marked as executable.").arg(path);
    case core::ProgramFileFault::NotAProgramName:
        return tr("%1 cannot be the emulator: it is not a program (its name ends in none of %2).")
            .arg(path, startableList(pathExt));
    }
    return {};
}

// Open takes only a file that can run; the reason for any other is told, and the dialog stays.
class ProgramFileDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        for (const QString& picked : selectedFiles()) {
            const QString fault = programFault(picked);
            if (!fault.isEmpty()) {
                showErrorBox(fault);
                return;
            }
        }
        QFileDialog::accept();
    }
};

} // namespace

std::optional<std::string> chooseEmulatorProgram(QWidget* parent,
                                                 const std::optional<std::string>& current)
{
    ProgramFileDialog dialog(parent, tr("Emulator program"));
    dialog.setObjectName(QStringLiteral("chooseEmulator"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
#ifdef _WIN32
    dialog.setNameFilter(tr("Programs (*.exe *.com *.bat *.cmd)"));
#else
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDot);
#endif
    if (current) {
        const QFileInfo file(fromSystemText(*current));
        dialog.setDirectory(file.absolutePath());
        dialog.selectFile(file.fileName());
    } else {
        dialog.setDirectory(QDir::homePath());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return toSystemText(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
}

} // namespace forms
