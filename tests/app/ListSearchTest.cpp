// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's search box and the list's "Show file names", driven with keys and the
// list's menu as a player does; Play's effect read from the fake emulator's arguments.
#include "AppFixture.h"
#include "app/windows/UPrincipal.h"
#include "forms/toolkit/TFileListBox.h"
#include "support/ContextMenu.h"
#include "support/ModalWatcher.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <memory>

using testsupport::AppFixture;

class ListSearchTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void ctrlFEscapeAndDownInTheBox();
    void returnPlaysTheSelectedMatchOrTheFirst_data();
    void returnPlaysTheSelectedMatchOrTheFirst();
    void lettersThatStartNoRowMoveToTheBox();
    void theFilterStaysOverARereadAndGoesWithTheFolder();
    void showFileNamesIsKeptOverARestart();

private:
    template <typename T> T* control(const char* name) const
    {
        return AppFixture::control<T>(formPrincipal, name);
    }
    forms::TFileListBox* list() const { return control<forms::TFileListBox>("listaArquivos"); }
    QLineEdit* box() const { return control<QLineEdit>("searchBox"); }
    void focusList();
    // The ROM path the emulator was started with, Play having been asked for by keys.
    QString playedRom();

    std::unique_ptr<AppFixture> app_;
    QString log_;
};

namespace {

core::KnownCartridges bountyBob()
{
    return {{"bbsb.bin",
             {"bbsb", "Bounty Bob Strikes Back!", "1984", "Big Five Software", "",
              core::CartridgeLayout::BountyBob}}};
}

} // namespace

void ListSearchTest::init()
{
    app_ = std::make_unique<AppFixture>();
    for (const char* name : {"Ball.bin", "bbsb.bin", "Centipede.bin", "Pengo.a52"})
        app_->dir().write(name, "rom");
    log_ = QString::fromStdString(app_->dir().file("emulator.log"));
    testsupport::installFakeEmulator(QString::fromStdString(app_->dir().path()), log_);
    app_->trustFolderEmulator();
    app_->start();
    formPrincipal->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(formPrincipal));
}

void ListSearchTest::cleanup()
{
    app_.reset();
}

void ListSearchTest::focusList()
{
    list()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), list());
}

QString ListSearchTest::playedRom()
{
    [&] { QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log_), 20000); }();
    const QStringList arguments = testsupport::fakeEmulatorArguments(log_);
    QFile::remove(log_);
    return arguments.value(0);
}

void ListSearchTest::ctrlFEscapeAndDownInTheBox()
{
    QCOMPARE(box()->placeholderText(), QString("Search"));
    focusList();
    QTest::keyClick(list(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), box());
    QTest::keyClicks(box(), "L");
    QCOMPARE(list()->count(), 1);
    // Ctrl+F again: the text selected, so that typing replaces it.
    focusList();
    QTest::keyClick(list(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(box()->selectedText(), QString("L"));
    QTest::keyClicks(box(), "cent");
    QCOMPARE(box()->text(), QString("cent"));
    QCOMPARE(list()->count(), 1);
    // Escape empties the box; a second one, with nothing to empty, closes nothing.
    QTest::keyClick(box(), Qt::Key_Escape);
    QCOMPARE(box()->text(), QString());
    QCOMPARE(list()->count(), 4);
    QTest::keyClick(box(), Qt::Key_Escape);
    QVERIFY(formPrincipal->isVisible());
    // Down goes to the list, the first match selected.
    QTest::keyClicks(box(), "i");
    QCOMPARE(list()->count(), 3);
    QTest::keyClick(box(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), list());
    QCOMPARE(list()->selectedPath(), app_->dir().file("Ball.bin"));
    QVERIFY(!QFile::exists(log_));
}

void ListSearchTest::returnPlaysTheSelectedMatchOrTheFirst_data()
{
    QTest::addColumn<QString>("selected"); // before the search; empty for none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("played"); // empty for none
    QTest::newRow("none selected: the first match") << ""
                                                    << "e"
                                                    << "bbsb.bin";
    QTest::newRow("a match selected") << "Pengo.a52"
                                      << "e"
                                      << "Pengo.a52";
    QTest::newRow("the selected one hidden") << "Ball.bin"
                                             << "pen"
                                             << "Pengo.a52";
    QTest::newRow("by title") << ""
                              << "bounty"
                              << "bbsb.bin";
    QTest::newRow("by a titled game's file name") << ""
                                                  << "bbsb"
                                                  << "bbsb.bin";
    QTest::newRow("no match") << "Ball.bin"
                              << "xyz"
                              << "";
}

void ListSearchTest::returnPlaysTheSelectedMatchOrTheFirst()
{
    QFETCH(QString, selected);
    QFETCH(QString, typed);
    QFETCH(QString, played);
    list()->setKnownCartridges(bountyBob());
    if (!selected.isEmpty())
        QVERIFY(list()->selectName(selected.toStdString()));
    QTest::keyClick(list(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(box(), typed);
    QTest::keyClick(box(), Qt::Key_Return);
    if (played.isEmpty()) {
        // Nothing to play, and the list says why it is empty.
        QCOMPARE(list()->count(), 0);
        QVERIFY(list()->accessibleDescription().contains("xyz"));
        QTest::qWait(200);
        QVERIFY(!QFile::exists(log_));
        return;
    }
    QCOMPARE(playedRom(), QString::fromStdString(app_->dir().file(played.toStdString())));
}

void ListSearchTest::lettersThatStartNoRowMoveToTheBox()
{
    focusList();
    // Starts of rows: the list's own search by starts.
    QTest::keyClicks(list(), "ce");
    QCOMPARE(QApplication::focusWidget(), list());
    QCOMPARE(list()->selectedPath(), app_->dir().file("Centipede.bin"));
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    // "ng" starts no row: both letters go to the box, which finds Pengo.
    QTest::keyClicks(list(), "ng");
    QCOMPARE(QApplication::focusWidget(), box());
    QCOMPARE(box()->text(), QString("ng"));
    QCOMPARE(list()->count(), 1);
    QTest::keyClick(box(), Qt::Key_Return);
    QCOMPARE(playedRom(), QString::fromStdString(app_->dir().file("Pengo.a52")));
}

void ListSearchTest::theFilterStaysOverARereadAndGoesWithTheFolder()
{
    QTest::keyClick(list(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(box(), "ba");
    QCOMPARE(list()->count(), 1);
    app_->dir().write("Bandit.bin", "rom");
    QTest::keyClick(box(), Qt::Key_F5);
    QCOMPARE(box()->text(), QString("ba"));
    QCOMPARE(list()->count(), 2);
    testsupport::TempDir other;
    other.write("Joust.bin", "rom");
    other.write("Qbert.bin", "rom");
    formPrincipal->openRomFolder(other.path());
    QCOMPARE(box()->text(), QString());
    QCOMPARE(list()->count(), 2);
}

void ListSearchTest::showFileNamesIsKeptOverARestart()
{
    list()->setKnownCartridges(bountyBob());
    QCOMPARE(list()->model()->index(1, 0).data().toString(), QString("Bounty Bob Strikes Back!"));
    QVERIFY(testsupport::triggerMenuEntry(list(), "Show file &names"));
    QVERIFY(list()->showsFileNames());
    QCOMPARE(list()->model()->index(1, 0).data().toString(), QString("bbsb.bin"));
    // On disk about a second later, the window still open.
    const QString store = QString::fromStdString(app_->userFolder() + "/list");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(store), 10000);
    app_->restart();
    QVERIFY(list()->showsFileNames());
    QAction* entry = nullptr;
    for (QAction* action : list()->actions())
        if (action->text() == "Show file &names")
            entry = action;
    QVERIFY(entry);
    QVERIFY(entry->isChecked());
    // Cleared, and cleared after the next start too (the close saves it).
    entry->trigger();
    QVERIFY(!list()->showsFileNames());
    app_->restart();
    QVERIFY(!list()->showsFileNames());
}

QTEST_MAIN(ListSearchTest)
#include "ListSearchTest.moc"
