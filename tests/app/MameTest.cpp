// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's real MAME, played from the window: our own test cartridge on our own stand-in BIOS
// (tests/mame), with MAME headless through the mame.ini of the test's own home. The cartridge
// writes a signature into the emulated RAM, which MAME's Lua script reads back: a test passes
// only when the game really ran.
#include "AppFixture.h"
#include "LanguageFixtures.h"
#include "app/windows/UPrincipal.h"
#include "forms/toolkit/TFileListBox.h"
#include "forms/toolkit/TRadioGroup.h"
#include "support/ContextMenu.h"
#include "support/ModalWatcher.h"
#include "support/StderrCapture.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <filesystem>
#include <memory>

using testsupport::AppFixture;
using testsupport::ModalWatcher;
using testsupport::TempDir;

class MameTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aCartridgePlaysFromTheWindowOnMame();
    void theErrorBoxOffersTheMameInstalledAndKeepsIt();
    void everyOptionTheLauncherPassesIsOneMameTakes_data();
    void everyOptionTheLauncherPassesIsOneMameTakes();
    void withoutTheBiosTheFailureWindowNamesIt();

private:
    // A home whose mame.ini runs MAME headless on the cartridge, with the BIOS or without.
    void makeMameHome(bool withBios);
    // Chooses MAME with "Emulator…", as a player does: the file, then its kind as proposed.
    void chooseMame();
    void play();
    // The signature file's lines once MAME has written it, or none after a while.
    QStringList signature() const;
    template <typename T> static T* control(const char* name)
    {
        return AppFixture::control<T>(formPrincipal, name);
    }

    std::unique_ptr<AppFixture> app_;
    std::unique_ptr<TempDir> home_;
    QByteArray savedHome_;
    QString rom_;
};

namespace {

const QString kMame = QStringLiteral(QUORVELIN_MAME);

QString signatureFile(const TempDir& home)
{
    return QString::fromStdString(home.file(".mame/signature"));
}

} // namespace

void MameTest::init()
{
    app_ = std::make_unique<AppFixture>();
    // A name with blanks, quotes and a leading dash: one argument after -cart all the same.
    rom_ = QString::fromStdString(app_->dir().file("-Test \"Cart\" $1.a52"));
    QVERIFY(QFile::copy(QStringLiteral(QUORVELIN_MAME_TEST_CART), rom_));
    // A language gives the device choices, keyboard first.
    const std::string language =
        app_->dir().write("en.lng", testsupport::languageRecordBytes(testsupport::englishTexts()));
    app_->dir().write(testsupport::kSettingsFile,
                      testsupport::SettingsFixture{"key", language}.bytes());
    savedHome_ = qgetenv("HOME");
    home_ = std::make_unique<TempDir>();
    app_->start();
}

void MameTest::cleanup()
{
    app_.reset();
    qputenv("HOME", savedHome_);
    home_.reset();
}

void MameTest::makeMameHome(bool withBios)
{
    QProcess make;
    make.start("bash", {"-c", "source \"$1\" && mame_home \"$2\" \"$3\"", "mame_home",
                        QStringLiteral(QUORVELIN_MAME_ENV), QString::fromStdString(home_->path()),
                        withBios ? QStringLiteral(QUORVELIN_MAME_TEST_BIOS) : QString()});
    QVERIFY(make.waitForFinished(30000));
    QVERIFY2(make.exitCode() == 0, make.readAllStandardError().constData());
    // MAME reads the ini of the home it is started with: the launcher passes its own on.
    qputenv("HOME", QByteArray::fromStdString(home_->path()));
}

void MameTest::chooseMame()
{
    QString kindShown;
    ModalWatcher watcher([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(kMame);
            return static_cast<QDialog*>(dialog)->accept();
        }
        if (modal->objectName() == "emulatorSetup") {
            kindShown = modal->findChild<QComboBox*>("kind")->currentText();
            return modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        }
        testsupport::dismiss(modal);
    });
    QVERIFY(testsupport::triggerMenuEntry(control<QPushButton>("botaoJogar"), "Emulator\u2026"));
    // Told by its file name.
    QCOMPARE(kindShown, QString("MAME"));
}

void MameTest::play()
{
    control<forms::TFileListBox>("listaArquivos")->setItemIndex(0);
    QTest::mouseClick(control<QPushButton>("botaoJogar"), Qt::LeftButton);
}

QStringList MameTest::signature() const
{
    QFile file(signatureFile(*home_));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

void MameTest::aCartridgePlaysFromTheWindowOnMame()
{
    makeMameHome(true);
    chooseMame();
    play();
    QTRY_VERIFY_WITH_TIMEOUT(!signature().isEmpty(), 60000);
    const QStringList seen = signature();
    QCOMPARE(seen.value(0), QString("Q52OK"));
    QCOMPARE(seen.value(1), "cart: " + rom_);
    // What Play shows and copies is what ran.
    QCOMPARE(formPrincipal->commandLineText(),
             kMame + " a5200 -cart '" + QString(rom_).replace("'", "'\\''") + "' -frameskip 1");
}

void MameTest::theErrorBoxOffersTheMameInstalledAndKeepsIt()
{
    // No 5200 anywhere and nothing chosen: where Debian puts MAME, off root's PATH.
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", "/usr/bin:/bin");
    const auto restore = qScopeGuard([&] { qputenv("PATH", savedPath); });
    makeMameHome(true);
    QStringList offers;
    {
        ModalWatcher watcher([&](QWidget* modal) {
            for (QPushButton* button : modal->findChildren<QPushButton*>())
                offers << button->text();
            if (QPushButton* useIt = modal->findChild<QPushButton*>("offered2"))
                return useIt->click();
            testsupport::dismiss(modal);
        });
        play();
        QTRY_VERIFY_WITH_TIMEOUT(!signature().isEmpty(), 60000);
    }
    QVERIFY2(offers.contains("&Use MAME (" + kMame + ")"), qPrintable(offers.join(", ")));
    QCOMPARE(signature().value(0), QString("Q52OK"));
    // Kept for every game, with its kind.
    QFile store(QString::fromStdString(app_->userFolder() + "/emulator"));
    QVERIFY(store.open(QIODevice::ReadOnly));
    QCOMPARE(store.readAll(), "quorvelin5200 emulator 2\n" + kMame.toUtf8() + "\tmame\t\n");
}

void MameTest::everyOptionTheLauncherPassesIsOneMameTakes_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QStringList>("seen"); // option lines that signature.lua must report
    // Every switch MAME takes but -debug, which opens MAME's debugger and waits for the player.
    QTest::newRow("keyboard, nothing ticked")
        << 0 << QStringList{} << "0" << QStringList{"option frameskip 0", "option joystick 1"};
    QTest::newRow("analog stick, no sound, speed limited")
        << 1 << QStringList{"checkDesabilitarSom", "checkLimitarVelocidade"} << "10"
        << QStringList{"option joystick 1", "option sound none", "option throttle 1",
                       "option frameskip 10"};
    QTest::newRow("digital stick, no joystick")
        << 2 << QStringList{"checkDesabilitarJoystick"} << "$5"
        << QStringList{"option joystick 0", "option frameskip 5"};
    QTest::newRow("mouse, and the switches MAME has no equivalent for")
        << 3
        << QStringList{"checkHabilitarPengo", "checkRecalibrarJoystick", "checkBountBob",
                       "checkModex"}
        << "" << QStringList{"option mouse 1"};
}

void MameTest::everyOptionTheLauncherPassesIsOneMameTakes()
{
    QFETCH(int, device);
    QFETCH(QStringList, ticked);
    QFETCH(QString, frame);
    QFETCH(QStringList, seen);
    makeMameHome(true);
    chooseMame();
    control<forms::TRadioGroup>("radioControle")->setItemIndex(device);
    for (QCheckBox* box : formPrincipal->findChildren<QCheckBox*>())
        box->setChecked(ticked.contains(box->objectName()));
    control<QLineEdit>("editFrame")->setText(frame);

    testsupport::StderrCapture captured;
    play();
    QTRY_VERIFY_WITH_TIMEOUT(!signature().isEmpty(), 60000);
    QCOMPARE(signature().value(0), QString("Q52OK"));
    for (const QString& line : seen)
        QVERIFY2(signature().contains(line), qPrintable(signature().join('\n')));
    // MAME took every argument as given: nothing unknown, nothing reverted to a default, and
    // no failure window (its status was 0).
    QTest::qWait(500);
    const QString err = captured.text();
    for (const char* complaint : {"unknown option", "reverting", "Illegal", "not supported",
                                  "Out-of-range", "expected a parameter"})
        QVERIFY2(!err.contains(complaint, Qt::CaseInsensitive), qPrintable(err));
    QVERIFY(formPrincipal->findChildren<QDialog*>("emulatorFailure").isEmpty());
}

void MameTest::withoutTheBiosTheFailureWindowNamesIt()
{
    makeMameHome(false);
    chooseMame();
    play();
    QTRY_VERIFY_WITH_TIMEOUT(!formPrincipal->findChildren<QDialog*>("emulatorFailure").isEmpty(),
                             60000);
    QDialog* failure = formPrincipal->findChildren<QDialog*>("emulatorFailure").constFirst();
    const QString message = failure->findChild<QLabel*>("message")->text() + '\n' +
                            failure->findChild<QLabel*>("meaning")->text();
    QVERIFY2(message.startsWith("The emulator ended with status 2."), qPrintable(message));
    QVERIFY2(message.contains("co19156.u8") && message.contains("a5200") &&
                 message.contains("$HOME/.mame/roms"),
             qPrintable(message));
    QVERIFY(signature().isEmpty());
}

QTEST_MAIN(MameTest)
#include "MameTest.moc"
