// SPDX-License-Identifier: GPL-3.0-or-later
// What a player in a German session reads when Play cannot start the emulator: the system's own
// reason, in the system's language, readable and with no placeholder left, inside the program's
// translated sentence. CTest starts it in a German locale (one the build makes with localedef,
// found through LOCPATH): the C library, and wine, take the language of their messages when a
// program starts.
#include "AppFixture.h"
#include "app/windows/UPrincipal.h"
#include "forms/platform/ProgramDirectory.h"
#include "forms/platform/Translations.h"
#include "support/ModalWatcher.h"
#include "support/TempDir.h"

#include <QPushButton>
#include <QTest>

#include <memory>

using testsupport::AppFixture;
using testsupport::TempDir;

class SystemReasonTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theReasonIsTheSystemsOwnInItsLanguage_data();
    void theReasonIsTheSystemsOwnInItsLanguage();

private:
    std::unique_ptr<AppFixture> app_;
    std::unique_ptr<QObject> translations_;
    QByteArray savedPath_;
};

void SystemReasonTest::init()
{
    savedPath_ = qgetenv("PATH");
    // The program folder of the build tree: the translations beside it, installed as main does.
    forms::setProgramDirectory(QUORVELIN_BUILD_DIR);
    translations_ = std::make_unique<QObject>();
    forms::installTranslations(forms::userLocaleLanguage(), translations_.get());
    app_ = std::make_unique<AppFixture>();
    app_->dir().write("game.bin", "rom");
    app_->start();
}

void SystemReasonTest::cleanup()
{
    qputenv("PATH", savedPath_);
    app_.reset();
    translations_.reset();
    forms::setProgramDirectory({});
}

void SystemReasonTest::theReasonIsTheSystemsOwnInItsLanguage_data()
{
    QTest::addColumn<QByteArray>("onPath"); // what the one folder on PATH holds as 5200
    QTest::addColumn<QString>("reason"); // the box's last line, up to the file's name if it has one
    QTest::addColumn<bool>("namesTheFile");
#ifdef _WIN32
    QTest::newRow("nothing") << QByteArray() << "Grund: Datei nicht gefunden." << false;
    QTest::newRow("no program") << QByteArray("not a program")
                                << "Grund: Fehlerhaftes EXE-Format f\u00fcr " << true;
#else
    QTest::newRow("nothing") << QByteArray() << "Grund: Datei oder Verzeichnis nicht gefunden."
                             << false;
    QTest::newRow("not executable")
        << QByteArray("not a program") << "Grund: Keine Berechtigung." << false;
#endif
}

void SystemReasonTest::theReasonIsTheSystemsOwnInItsLanguage()
{
    QFETCH(QByteArray, onPath);
    QFETCH(QString, reason);
    QFETCH(bool, namesTheFile);
    TempDir path;
    std::string program;
    if (!onPath.isNull())
        program = path.write(testsupport::kFakeEmulatorName, onPath.toStdString(), false);
    qputenv("PATH", QByteArray::fromStdString(path.path()));
    testsupport::ModalWatcher watcher([](QWidget* modal) { testsupport::dismiss(modal); });
    QTest::mouseClick(AppFixture::control<QPushButton>(formPrincipal, "botaoJogar"),
                      Qt::LeftButton);
    QCOMPARE(watcher.texts.size(), 1);
    const QString text = watcher.texts[0];
    // Our sentence, translated, around it.
    QVERIFY2(text.startsWith("Das Emulatorprogramm \u201e5200\u201c wurde nicht gefunden"),
             qPrintable(text));
    const QString shown = text.section('\n', -1);
    // Read as what it is (no "für" as "fÃ¼r"), with the file in place of the system's "%1", and
    // no English prefix of ours.
    QVERIFY2(!shown.contains('%') && !shown.contains(QChar(0xC3)) && !shown.contains("cannot"),
             qPrintable(shown));
    if (namesTheFile) {
        QVERIFY2(shown.startsWith(reason), qPrintable(shown));
        // Found by PATHEXT, its extension may read "5200.EXE".
        QCOMPARE(shown.mid(reason.size()).toLower(),
                 QString::fromStdString(program).toLower() + '.');
    } else {
        QCOMPARE(shown, reason);
    }
}

QTEST_MAIN(SystemReasonTest)
#include "SystemReasonTest.moc"
