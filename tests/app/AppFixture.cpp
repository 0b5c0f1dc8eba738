// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include "app/start/ApplicationWindows.h"
#include "app/windows/UPrincipal.h"
#include "core/files/PathNames.h"
#include "core/launch/EmulatorCommand.h"
#include "core/launch/EmulatorLookup.h"
#include "core/launch/ProgramLookup.h"
#include "core/user/TrustedPrograms.h"
#include "forms/run/ProgramDigest.h"
#include "support/ModalWatcher.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace testsupport {

AppFixture::AppFixture()
    : config_(std::make_unique<TempDir>()), previousConfig_(qgetenv("XDG_CONFIG_HOME")),
      dir_(std::make_unique<TempDir>()), cwd_(std::make_unique<CurrentDirectory>(dir_->path()))
{
    // Each case starts as a user who never ran the program, and nothing reaches ~/.config.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config_->path()));
#ifdef _WIN32
    previousLocalAppData_ = qgetenv("LOCALAPPDATA");
    qputenv("LOCALAPPDATA", QByteArray::fromStdString(config_->path()));
#endif
}

AppFixture::~AppFixture()
{
    stop();
    qputenv("XDG_CONFIG_HOME", previousConfig_);
#ifdef _WIN32
    qputenv("LOCALAPPDATA", previousLocalAppData_);
#endif
}

std::string AppFixture::userFolder() const
{
    return config_->file("quorvelin5200");
}

void AppFixture::start()
{
    createApplicationWindows();
    running_ = true;
    showMainWindow();
    formPrincipal->activateWindow();
    if (!QTest::qWaitForWindowActive(formPrincipal))
        qWarning("the main window did not become active");
}

bool AppFixture::close()
{
    return formPrincipal->close();
}

QStringList AppFixture::closeReporting()
{
    ModalWatcher watcher;
    const bool closed = close();
    QStringList texts = watcher.texts;
    if (closed)
        texts << "<closed>";
    else if (!formPrincipal->isVisible())
        texts << "<refused, yet hidden>";
    return texts;
}

void AppFixture::trustFolderEmulator()
{
    // The path as Play's lookup finds it in the ROM folder, so that the key is the very same.
    const core::EmulatorCandidates found = core::findEmulatorCandidates(
        core::kEmulatorProgram, core::currentDirectory(), std::nullopt, "",
        core::programExtensionsOfProcess(), [](const std::string&) { return false; });
    if (!found.folderProgram)
        qFatal("no emulator program in the ROM folder to trust");
    core::TrustedPrograms trusted(userFolder());
    trusted.load();
    trusted.trust(*found.folderProgram, forms::fileSha256(*found.folderProgram));
    trusted.save();
}

std::string AppFixture::settingsBytes() const
{
    return readFile(dir_->file("Quorvelin5200.cfg"));
}

void AppFixture::restart()
{
    if (!close())
        qFatal("the main window refused to close");
    stop();
    start();
}

QStringList AppFixture::numberTexts()
{
    QStringList texts;
    for (const char* name : {"editMouse", "editFrame", "editTop"})
        texts << control<QLineEdit>(formPrincipal, name)->text();
    return texts;
}

void AppFixture::stop()
{
    if (running_)
        destroyApplicationWindows();
    running_ = false;
}

QStringList AppFixture::playAndReadArguments(const QString& logPath, QStringList* boxes)
{
    QFile::remove(logPath);
    ModalWatcher watcher;
    QTest::mouseClick(control<QPushButton>(formPrincipal, "botaoJogar"), Qt::LeftButton);
    if (boxes) {
        QTest::qWait(300);
        *boxes = watcher.texts;
        return QFile::exists(logPath) ? testsupport::fakeEmulatorArguments(logPath) : QStringList();
    }
    [&] { QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(logPath), 20000); }();
    return testsupport::fakeEmulatorArguments(logPath);
}

} // namespace testsupport
