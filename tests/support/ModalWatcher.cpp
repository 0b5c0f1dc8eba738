// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ModalWatcher.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace testsupport {

ModalWatcher::ModalWatcher(Action action) : action_(action ? std::move(action) : dismiss)
{
    connect(&timer_, &QTimer::timeout, this, &ModalWatcher::poll);
    timer_.start(20);
}

void ModalWatcher::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == last_)
        return;
    last_ = modal;
    windows << modal;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        texts << box->text();
        titles << box->windowTitle();
        icons << int(box->icon());
    }
    // Let the box finish showing before acting on it.
    QTimer::singleShot(0, modal, [this, modal] {
        action_(modal);
        last_ = nullptr;
    });
}

void dismiss(QWidget* modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (QPushButton* button = box->defaultButton()) {
            button->click();
            return;
        }
    }
    modal->close();
}

void runFolderProgram(QWidget* modal)
{
    if (modal->objectName() == QLatin1String("trustProgram")) {
        if (auto* runIt = modal->findChild<QPushButton*>(QStringLiteral("runIt"))) {
            runIt->click();
            return;
        }
    }
    dismiss(modal);
}

QList<QByteArray> readFakeEmulatorLog(const QString& logPath)
{
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> arguments = file.readAll().split('\0');
    arguments.removeLast(); // every argument ends in a NUL, so the last piece is empty
#ifdef _WIN32
    // The Windows stand-in writes the whole command line first, then the arguments.
    if (!arguments.isEmpty())
        arguments.removeFirst();
#endif
    return arguments;
}

QStringList fakeEmulatorArguments(const QString& logPath)
{
    QStringList arguments;
    for (const QByteArray& argument : readFakeEmulatorLog(logPath))
#ifdef _WIN32
        arguments << QString::fromUtf8(argument);
#else
        arguments << QFile::decodeName(argument);
#endif
    return arguments;
}

void installFakeEmulator(const QString& directory, const QString& logPath)
{
    installFakeEmulator(directory, logPath, QLatin1String(kFakeEmulatorName));
}

void installFakeEmulator(const QString& directory, const QString& logPath, const QString& name)
{
    const QString target = directory + QLatin1Char('/') + name;
    QFile::remove(target);
    QFile::copy(QStringLiteral(FAKE_EMULATOR_SCRIPT), target);
#ifdef _WIN32
    // A program that writes its command line and arguments, in UTF-8, where its variable says.
    qputenv("QUORVELIN_ARGV_ECHO", logPath.toUtf8());
#else
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("FAKE5200_LOG", QFile::encodeName(logPath));
#endif
}

} // namespace testsupport
