// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/UserStoreFailure.h"

#include "forms/platform/SystemText.h"
#include "forms/toolkit/ErrorBox.h"

#include <QDir>
#include <QWidget>

#include <exception>
#include <iostream>

UserStoreFailure::UserStoreFailure(QWidget* window, std::string userFolder)
    : QObject(window), window_(window), userFolder_(std::move(userFolder))
{}

void UserStoreFailure::save(const std::function<void()>& save, Tell tell)
{
    try {
        save();
        return;
    } catch (const std::exception& error) {
        if (told_)
            return;
        told_ = true;
        const QString text =
            tr("Your own settings (the games' options, the last folder's options, the emulator "
               "chosen, the programs trusted, the window's size) could not be saved in %1 (%2). "
               "They stay in effect until the program ends.")
                .arg(QDir::toNativeSeparators(forms::fromSystemText(userFolder_)),
                     QString::fromUtf8(error.what()));
        switch (tell) {
        case Tell::Now:
            forms::showErrorBox(text);
            break;
        case Tell::AfterHandler:
            QMetaObject::invokeMethod(
                this, [text] { forms::showErrorBox(text); }, Qt::QueuedConnection);
            break;
        case Tell::StandardError:
            std::cerr << "Quorvelin5200: " << text.toLocal8Bit().constData() << std::endl;
            break;
        }
    }
}
