// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "LanguageFixtures.h"
#include "LanguageWindowDriver.h"
#include "app/windows/UAddLanguage.h"
#include "app/windows/ULanguageCreator.h"
#include "app/windows/UPrincipal.h"
#include "forms/toolkit/TFileListBox.h"
#include "support/ModalWatcher.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::AppFixture;
using testsupport::doubleClickEntry;
using testsupport::englishTexts;
using testsupport::frenchTexts;
using testsupport::languageRecordBytes;
using testsupport::mainWindowTexts;
using testsupport::ModalWatcher;
using testsupport::readFile;
using testsupport::savedLanguageFile;
using testsupport::SettingsFixture;
using testsupport::showLanguages;
using testsupport::shownTexts;
using testsupport::storedCaptions;

namespace {

const char* const kSettings = testsupport::kSettingsFile;

// Options that differ from every default, so that a save from a failed load would show.
SettingsFixture savedOptions(const std::string& languageFile)
{
    SettingsFixture settings{"sticka", languageFile};
    settings.switches = {1, 0, 1, 0, 0, 1};
    settings.mouse = 3;
    settings.frame = 2;
    settings.top = 30;
    return settings;
}

std::set<std::string> entries(const std::string& directory)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace

// Files and directories that the user may not read or write. Permission bits bind only an
// unprivileged user, so the suite runs this as one (tests/support/run_unprivileged.sh).
class PermissionFaultTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { app_ = std::make_unique<AppFixture>(); }
    void cleanup() { app_.reset(); }

    void unreadableSettingsFileIsReportedAndNeverOverwritten();
    void unreadableStartUpLanguageIsReportedAndTheSettingsSurvive();
    void unreadableLanguageChosenInTheWindowIsReported();
    void readOnlyFolderSavesPerUserWithoutABox_data();
    void readOnlyFolderSavesPerUserWithoutABox();
    void readOnlyDirectoryWithAWritableFileSavesInPlace();
    void unsavableSettingsLetTheUserCloseWithoutSaving_data();
    void unsavableSettingsLetTheUserCloseWithoutSaving();
    void creatorInAReadOnlyDirectoryWritesNothing();

private:
    std::string path(const std::string& name) { return app_->dir().file(name); }

    std::unique_ptr<AppFixture> app_;
};

void PermissionFaultTest::initTestCase()
{
    // Run as root (or with a capability that overrides the bits), every case here would test
    // nothing. Check the bits really bind before trusting any result.
    testsupport::TempDir dir;
    const std::string probe = dir.write("probe", "x");
    ::chmod(probe.c_str(), 0);
    const int fd = ::open(probe.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::close(fd);
        QFAIL("permission bits do not bind this user; run through run_unprivileged.sh");
    }
}

void PermissionFaultTest::unreadableSettingsFileIsReportedAndNeverOverwritten()
{
    const std::string original = savedOptions("").bytes();
    app_->dir().write(kSettings, original);
    ::chmod(path(kSettings).c_str(), 0);
    {
        ModalWatcher watcher;
        app_->start();
        QCOMPARE(watcher.texts, QStringList{"File access denied."});
    }
    QCOMPARE(AppFixture::numberTexts(), QStringList({"0", "1", "24"}));

    // With no write bit the close is refused, however often it is tried.
    for (int attempt = 0; attempt < 2; ++attempt)
        QCOMPARE(app_->closeReporting(), QStringList{"File access denied."});
    QCOMPARE(entries(app_->dir().path()), std::set<std::string>{kSettings});
    ::chmod(path(kSettings).c_str(), 0600);
    QCOMPARE(app_->settingsBytes(), original);
}

void PermissionFaultTest::unreadableStartUpLanguageIsReportedAndTheSettingsSurvive()
{
    app_->dir().write("en.lng", languageRecordBytes(englishTexts()));
    ::chmod(path("en.lng").c_str(), 0);
    const std::string original = savedOptions("en.lng").bytes();
    app_->dir().write(kSettings, original);
    {
        ModalWatcher watcher;
        app_->start();
        QCOMPARE(watcher.texts, QStringList{"File access denied."});
    }
    QCOMPARE(mainWindowTexts(), storedCaptions());
    QCOMPARE(AppFixture::numberTexts(), QStringList({"3", "2", "30"}));

    // The loaded settings, the language choice included, are saved as they were.
    QVERIFY(app_->close());
    QCOMPARE(app_->settingsBytes(), original);
}

void PermissionFaultTest::unreadableLanguageChosenInTheWindowIsReported()
{
    app_->dir().write("en.lng", languageRecordBytes(englishTexts()));
    app_->dir().write("fr.lng", languageRecordBytes(frenchTexts()));
    ::chmod(path("fr.lng").c_str(), 0);
    app_->dir().write(kSettings, savedOptions("en.lng").bytes());
    app_->start();
    QCOMPARE(mainWindowTexts(), shownTexts(englishTexts()));

    bool shownAfterError = false;
    const auto watcher = showLanguages([&](forms::TFileListBox* list) {
        doubleClickEntry(list, "fr.lng");
        shownAfterError = formLanguage->isVisible();
    });
    QCOMPARE(watcher->texts, QStringList{"File access denied."});
    QVERIFY(shownAfterError);
    QCOMPARE(mainWindowTexts(), shownTexts(englishTexts()));
    QCOMPARE(formPrincipal->settings().LanguageFile.text(), std::string("en.lng"));
    QVERIFY(app_->close());
    QCOMPARE(savedLanguageFile(app_->settingsBytes()), std::string("\x06"
                                                                   "en.lng"));
}

void PermissionFaultTest::readOnlyFolderSavesPerUserWithoutABox_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::newRow("ROM folder without a settings file") << false;
    QTest::newRow("read-only settings file in a read-only folder") << true;
}

void PermissionFaultTest::readOnlyFolderSavesPerUserWithoutABox()
{
    QFETCH(bool, withFile);
    app_->dir().write("game.bin", "rom");
    if (withFile)
        ::chmod(app_->dir().write(kSettings, savedOptions("").bytes()).c_str(), 0444);
    const std::set<std::string> before = entries(app_->dir().path());
    ::chmod(app_->dir().path().c_str(), 0555);
    {
        ModalWatcher watcher;
        app_->start();
        QCOMPARE(watcher.texts, QStringList());
    }
    const QString top = withFile ? "30" : "24";
    QCOMPARE(AppFixture::numberTexts().last(), top);
    AppFixture::control<QLineEdit>(formPrincipal, "editTop")->setText("77");
    QCOMPARE(app_->closeReporting(), QStringList{"<closed>"});
    QCOMPARE(entries(app_->dir().path()), before);

    // What was saved is what the next start there shows, over the folder's own older file.
    app_->stop();
    app_->start();
    QCOMPARE(AppFixture::numberTexts().last(), QString("77"));
    QCOMPARE(app_->closeReporting(), QStringList{"<closed>"});
    ::chmod(app_->dir().path().c_str(), 0755);
    QCOMPARE(entries(app_->dir().path()), before);
    if (withFile)
        QCOMPARE(app_->settingsBytes(), savedOptions("").bytes());
}

void PermissionFaultTest::readOnlyDirectoryWithAWritableFileSavesInPlace()
{
    app_->dir().write(kSettings, savedOptions("").bytes() + "stale tail");
    const std::set<std::string> before = entries(app_->dir().path());
    ::chmod(app_->dir().path().c_str(), 0555);
    {
        // Reading needs no write access.
        ModalWatcher watcher;
        app_->start();
        QCOMPARE(watcher.texts, QStringList());
    }
    QCOMPARE(AppFixture::numberTexts(), QStringList({"3", "2", "30"}));
    AppFixture::control<QLineEdit>(formPrincipal, "editTop")->setText("77");

    QCOMPARE(app_->closeReporting(), QStringList{"<closed>"});
    ::chmod(app_->dir().path().c_str(), 0755);
    QCOMPARE(entries(app_->dir().path()), before);
    std::string expected = savedOptions("").bytes();
    expected[116] = 77;
    QCOMPARE(app_->settingsBytes(), expected);
}

void PermissionFaultTest::unsavableSettingsLetTheUserCloseWithoutSaving_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("read-only file") << "file";
    QTest::newRow("read-only file in a read-only directory") << "both";
}

void PermissionFaultTest::unsavableSettingsLetTheUserCloseWithoutSaving()
{
    QFETCH(QString, how);
    const std::string original = savedOptions("").bytes();
    const std::string settings = app_->dir().write(kSettings, original);
    ::chmod(settings.c_str(), 0444);
    if (how == "both")
        ::chmod(app_->dir().path().c_str(), 0555);
    const std::set<std::string> before = entries(app_->dir().path());
    // Nor does the per-user place take one.
    std::filesystem::create_directories(app_->userFolder());
    ::chmod(app_->userFolder().c_str(), 0555);
    app_->start();
    AppFixture::control<QLineEdit>(formPrincipal, "editTop")->setText("77");

    // Escape, like the default, keeps the window open: the user may still fix the cause.
    {
        ModalWatcher watcher([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
        QVERIFY(!app_->close());
        QCOMPARE(watcher.texts, QStringList{"File access denied."});
    }
    QVERIFY(formPrincipal->isVisible());

    QStringList buttons;
    ModalWatcher watcher([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QAbstractButton* closeWithoutSaving = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            buttons << button->text();
            if (box->buttonRole(button) == QMessageBox::DestructiveRole)
                closeWithoutSaving = button;
        }
        if (closeWithoutSaving)
            closeWithoutSaving->click();
        else
            box->close();
    });
    QVERIFY(app_->close());
    QCOMPARE(watcher.texts, QStringList{"File access denied."});
    buttons.sort();
    QCOMPARE(buttons, QStringList({"Close without saving", "OK"}));
    QVERIFY(!formPrincipal->isVisible());

    ::chmod(app_->dir().path().c_str(), 0755);
    ::chmod(app_->userFolder().c_str(), 0755);
    QCOMPARE(entries(app_->dir().path()), before);
    QCOMPARE(app_->settingsBytes(), original);
    QVERIFY(std::filesystem::is_empty(app_->userFolder()));
}

void PermissionFaultTest::creatorInAReadOnlyDirectoryWritesNothing()
{
    app_->dir().write("en.lng", languageRecordBytes(englishTexts()));
    app_->start();
    ::chmod(app_->dir().path().c_str(), 0555);
    const std::set<std::string> before = entries(app_->dir().path());

    bool creatorShown = false;
    const auto watcher = showLanguages(
        [&](forms::TFileListBox*) {
            QTest::mouseClick(AppFixture::control<QPushButton>(formLanguage, "botaoCreate"),
                              Qt::LeftButton);
        },
        [&] {
            for (QLineEdit* edit : formAddNewLanguage->findChildren<QLineEdit*>())
                edit->setText("text");
            AppFixture::control<QLineEdit>(formAddNewLanguage, "editFileName")->setText("new");
            QTest::mouseClick(AppFixture::control<QPushButton>(formAddNewLanguage, "Button1"),
                              Qt::LeftButton);
            creatorShown = formAddNewLanguage->isVisible();
        });
    QCOMPARE(watcher->texts, QStringList{"File access denied."});
    QVERIFY(creatorShown);
    QCOMPARE(entries(app_->dir().path()), before);
    ::chmod(app_->dir().path().c_str(), 0755);
}

QTEST_MAIN(PermissionFaultTest)
#include "PermissionFaultTest.moc"
