// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run/EmulatorDialog.h"

#include "forms/platform/SystemText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace forms {

std::optional<std::string> chooseEmulatorProgram(QWidget* parent,
                                                 const std::optional<std::string>& current)
{
    QFileDialog dialog(parent,
                       QCoreApplication::translate("forms::EmulatorDialog", "Emulator program"));
    dialog.setObjectName(QStringLiteral("chooseEmulator"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
#ifdef _WIN32
    dialog.setNameFilter(
        QCoreApplication::translate("forms::EmulatorDialog", "Programs (*.exe *.com *.bat *.cmd)"));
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
