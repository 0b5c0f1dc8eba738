// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/GameOptions.h"
#include "AppFixture.h"
#include "LanguageFixtures.h"
#include "LanguageWindowDriver.h"
#include "app/windows/UPrincipal.h"
#include "core/files/PathNames.h"
#include "forms/toolkit/TFileListBox.h"
#include "forms/toolkit/TRadioGroup.h"
#include "support/ModalWatcher.h"
#include "support/StderrCapture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFont>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <filesystem>
#include <memory>
#include <optional>

using testsupport::AppFixture;
using testsupport::englishTexts;
using testsupport::languageRecordBytes;
using testsupport::mainWindowTexts;
using testsupport::ModalWatcher;
using testsupport::SettingsFixture;
using testsupport::shownTexts;
using testsupport::TempDir;

namespace {

const char* const kSettings = testsupport::kSettingsFile;
// listAction() compares these two texts exactly, the mnemonic ampersand included, so a change of
// wording in the menu has to be made here as well.
const char* const kKeep = "&Keep these options for this game";
const char* const kForget = "&Forget this game's options";

// Looked up by name on formPrincipal at each call, as in edit() and box() below, so the tests hold
// no control from before a restart().
forms::TFileListBox* romList()
{
    return AppFixture::control<forms::TFileListBox>(formPrincipal, "listaArquivos");
}

QLineEdit* edit(const char* name)
{
    return AppFixture::control<QLineEdit>(formPrincipal, name);
}

QCheckBox* box(const char* name)
{
    return AppFixture::control<QCheckBox>(formPrincipal, name);
}

// Gives -1 for a name that is not listed, the same index the list reports when nothing is
// selected, so a misspelt name is not reported here.
int rowOf(const std::string& name)
{
    const QStringList names = testsupport::listedNames(romList());
    return int(names.indexOf(QString::fromStdString(name)));
}

void select(const std::string& name)
{
    romList()->setItemIndex(rowOf(name));
}

// Finds the action by its text among the list's own actions. It ends the whole run when there is
// none, so callers use the result without a null check.
QAction* listAction(const char* text)
{
    for (QAction* action : romList()->actions())
        if (action->text() == QLatin1String(text))
            return action;
    qFatal("the list's menu has no %s", text);
}

// The switches ticked, by their boxes' names, and the three numbers: what the controls show.
QStringList shown()
{
    QStringList shown;
    // The ticked boxes come first, in the order of kSwitchBoxes, then Mouse, Frame and Top. With
    // Pengo and Modex ticked, Mouse 7, Frame 1 and Top 40 the result is {"checkHabilitarPengo",
    // "checkModex", "7", "1", "40"}; the expected lists in the tests rely on this order.
    for (const testsupport::SwitchBoxName& entry : testsupport::kSwitchBoxes)
        if (box(entry.name)->isChecked())
            shown << entry.name;
    return shown << AppFixture::numberTexts();
}

} // namespace

// Options kept for single games: the list's menu, the marks, what the controls show, and what
// Play, the close and the folder's record get.
class GameOptionsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theListsMenuKeepsAndForgetsAGamesOptions();
    void changesWhileAGameIsShownAreThatGames();
    void theFolderRecordNeverHoldsAGamesOptions_data();
    void theFolderRecordNeverHoldsAGamesOptions();
    void playRunsWhatIsShownAndKeepsIt();
    void aGamesRefusedNumberStopsTheCloseAndKeepsItsStoredValueAtTheSessionsEnd();
    void aFoldersRefusedNumberIsShownWhereItCanBeCorrected();
    void aRefusedNumberOfAGameNoLongerShownStopsTheCloseAndTheSwitch_data();
    void aRefusedNumberOfAGameNoLongerShownStopsTheCloseAndTheSwitch();
    void aRefusedNumberOfAGameNoLongerShownKeepsItsStoredValueAtTheSessionsEnd_data();
    void aRefusedNumberOfAGameNoLongerShownKeepsItsStoredValueAtTheSessionsEnd();
    void gamesWithOptionsAreMarkedByFontAndTooltip();
    void aStoreThatCannotBeSavedIsToldOnceAndTheFolderIsSaved();
    void aFolderWithoutSettingsOpensWithTheLastFoldersOptions();

private:
    // The game's options as the per-user file holds them now.
    std::optional<core::OptionValues> keptOnDisk(const std::string& name) const;
    // a.bin given options of its own from the menu: Pengo ticked and Top 40 (the folder has 30).
    void keepPengoForA();
    // The same, saved by a close, and a second run started: a.bin's options are on disk.
    void keepPengoForAOnDisk();
    // In the second run, a.bin shown and text typed into the edit, then b.bin selected.
    void typeForAThenSelectB(const char* editName, const char* text);
    void putFakeEmulatorOnPath();

    std::unique_ptr<AppFixture> app_;
    // Holds the fake emulator; null in the tests that do not call putFakeEmulatorOnPath().
    std::unique_ptr<TempDir> bin_;
    // PATH as init() found it: the tail of the changed PATH, and what cleanup() puts back.
    QByteArray path_;
    // The file the fake emulator writes its arguments to. The tests take its existence as the sign
    // that Play started the program.
    QString log_;
};

// Qt Test runs this before each test function and each data row. The program is not started here:
// tests call start() themselves, so they can first put further files in place or change PATH.
void GameOptionsTest::init()
{
    app_ = std::make_unique<AppFixture>();
    for (const char* name : {"a.bin", "b.bin", "c.a52"})
        app_->dir().write(name, "rom");
    SettingsFixture settings;
    // Different from the fixture's own Top of 24, so a value read from this folder's record can be
    // told from a default one.
    settings.top = 30;
    app_->dir().write(kSettings, settings.bytes());
    path_ = qgetenv("PATH");
}

void GameOptionsTest::cleanup()
{
    // The program goes first, while the fake emulator's folder and the PATH that leads to it are
    // still there. PATH belongs to the whole process, so without the next step the change would
    // reach the tests that follow.
    app_.reset();
    qputenv("PATH", path_);
    bin_.reset();
}

// Loads a separate store from the per-user folder, so changes the running program holds only in
// memory do not show. The key is the ROM folder's path together with the game's name; a game
// without an entry gives nullopt.
std::optional<core::OptionValues> GameOptionsTest::keptOnDisk(const std::string& name) const
{
    core::GameOptions store(app_->userFolder());
    store.load();
    return store.find(app_->dir().path(), name);
}

// The two changes are made before Keep, while a.bin still shows the folder's options. Triggering
// Keep makes what the controls show a.bin's own, so the folder goes back to Pengo unticked and Top
// 30.
void GameOptionsTest::keepPengoForA()
{
    select("a.bin");
    box("checkHabilitarPengo")->setChecked(true);
    edit("editTop")->setText("40");
    listAction(kKeep)->trigger();
}

void GameOptionsTest::keepPengoForAOnDisk()
{
    keepPengoForA();
    app_->restart();
    // Proves the save before the caller builds on it. A failed check in a helper leaves only the
    // helper: the test is marked as failed, but the calling function runs on.
    QCOMPARE(keptOnDisk("a.bin").value().top, "40");
}

void GameOptionsTest::typeForAThenSelectB(const char* editName, const char* text)
{
    select("a.bin");
    // a.bin's own options must be showing before the text is typed; otherwise the text would
    // become the folder's.
    QCOMPARE(edit("editTop")->text(), QString("40"));
    edit(editName)->setText(text);
    select("b.bin");
    // Selecting another game is not held up by a text that would be refused: b.bin shows the
    // folder's Top, and a.bin's text waits until the options are saved.
    QCOMPARE(edit("editTop")->text(), QString("30"));
}

void GameOptionsTest::putFakeEmulatorOnPath()
{
    // On PATH, not in the ROM folder: a folder's own program may ask to be trusted first.
    bin_ = std::make_unique<TempDir>();
    log_ = QString::fromStdString(app_->dir().file("emulator.log"));
    testsupport::installFakeEmulator(QString::fromStdString(bin_->path()), log_);
    // The fake emulator's folder comes first so that it is found ahead of any real one; the rest
    // of PATH stays usable.
    qputenv("PATH", QByteArray::fromStdString(bin_->path()) + ':' + path_);
}

void GameOptionsTest::theListsMenuKeepsAndForgetsAGamesOptions()
{
    app_->start();
    const QStringList folder{"0", "1", "30"};
    // Nothing selected: nothing to keep or forget.
    QVERIFY(!listAction(kKeep)->isEnabled());
    QVERIFY(!listAction(kForget)->isEnabled());
    select("a.bin");
    QVERIFY(listAction(kKeep)->isEnabled());
    QVERIFY(!listAction(kForget)->isEnabled());

    box("checkHabilitarPengo")->setChecked(true);
    edit("editTop")->setText("40");
    listAction(kKeep)->trigger();
    // Keep and Forget are enabled in turn for a selected game: Keep while it follows the folder,
    // Forget once it has options of its own.
    QVERIFY(!listAction(kKeep)->isEnabled());
    QVERIFY(listAction(kForget)->isEnabled());
    QCOMPARE(shown(), QStringList({"checkHabilitarPengo", "0", "1", "40"}));

    // The changes made for a.bin are its own: the folder keeps what it had.
    select("b.bin");
    QCOMPARE(shown(), folder);
    QVERIFY(listAction(kKeep)->isEnabled());
    select("a.bin");
    QCOMPARE(shown(), QStringList({"checkHabilitarPengo", "0", "1", "40"}));
    select("c.a52");
    QCOMPARE(shown(), folder);

    select("a.bin");
    listAction(kForget)->trigger();
    // Forgetting shows the folder's options at once, with a.bin still selected. Selecting b.bin
    // and then a.bin again below proves that the options are gone and not just hidden.
    QCOMPARE(shown(), folder);
    QVERIFY(!romList()->isMarked(rowOf("a.bin")));
    QVERIFY(listAction(kKeep)->isEnabled());
    select("b.bin");
    select("a.bin");
    QCOMPARE(shown(), folder);
    QVERIFY(app_->close());
    QCOMPARE(keptOnDisk("a.bin"), std::nullopt);
}

void GameOptionsTest::changesWhileAGameIsShownAreThatGames()
{
    app_->start();
    keepPengoForA();
    // Typed after Keep and with no second Keep: once a game has options of its own, later changes
    // go to it when the selection moves on.
    edit("editMouse")->setText("7");
    select("b.bin");
    edit("editFrame")->setText("3"); // the folder's
    select("a.bin");
    // Frame is still 1 here: a.bin kept all the values at the time of Keep, so the folder's later
    // 3 does not reach it.
    QCOMPARE(shown(), QStringList({"checkHabilitarPengo", "7", "1", "40"}));

    // F5 reads the folder again and keeps a.bin selected, its changes with it.
    box("checkModex")->setChecked(true);
    QTest::keyClick(romList(), Qt::Key_F5);
    QCOMPARE(romList()->selectedPath(), app_->dir().file("a.bin"));
    QCOMPARE(shown(), QStringList({"checkHabilitarPengo", "checkModex", "7", "1", "40"}));
    select("c.a52");
    QCOMPARE(shown(), QStringList({"0", "3", "30"}));

    // The next run: a.bin marked and its options back; the folder's from its own file.
    select("a.bin");
    // Restarted with a.bin's options in the controls, so the save has to write the folder's own
    // values and not the ones on show. Nothing is selected afterwards, hence the folder's 0, 3 and
    // 30.
    app_->restart();
    QCOMPARE(shown(), QStringList({"0", "3", "30"}));
    QVERIFY(romList()->isMarked(rowOf("a.bin")));
    QVERIFY(!romList()->isMarked(rowOf("b.bin")));
    select("a.bin");
    QCOMPARE(shown(), QStringList({"checkHabilitarPengo", "checkModex", "7", "1", "40"}));
}

void GameOptionsTest::theFolderRecordNeverHoldsAGamesOptions_data()
{
    QTest::addColumn<QString>("leaving");
    QTest::newRow("close") << "close";
    QTest::newRow("another folder opened") << "switch";
    QTest::newRow("the session's end") << "session end";
}

void GameOptionsTest::theFolderRecordNeverHoldsAGamesOptions()
{
    QFETCH(QString, leaving);
    TempDir other;
    SettingsFixture folder;
    folder.top = 30;
    folder.frame = 2;
    app_->start();
    edit("editFrame")->setText("2"); // the folder's own change, made before
    keepPengoForA();
    // Still shown when the folder is left: kept for a.bin, with no further step.
    edit("editMouse")->setText("9");
    if (leaving == "close")
        QVERIFY(app_->close());
    else if (leaving == "switch")
        formPrincipal->openRomFolder(other.path());
    else
        QVERIFY(formPrincipal->closeForSessionEnd());

    // The record differs from the one init() wrote only by Frame 2. Pengo, Mouse 9 and Top 40 were
    // on show when the folder was left, and none of them may appear in it.
    QCOMPARE(app_->settingsBytes(), folder.bytes());
    const auto kept = keptOnDisk("a.bin");
    QVERIFY(kept);
    QCOMPARE(kept->ticked, core::SwitchStates({true}));
    QCOMPARE(kept->mouse, "9");
    // Frame 2 was typed for the folder, but before Keep, so a.bin took it along with the rest.
    QCOMPARE(kept->frame, "2");
    QCOMPARE(kept->top, "40");
}

void GameOptionsTest::playRunsWhatIsShownAndKeepsIt()
{
    putFakeEmulatorOnPath();
    app_->start();
    auto play = [&] {
        // The log of an earlier launch would satisfy the wait below at once, and its old arguments
        // would be read.
        QFile::remove(log_);
        QTest::mouseClick(AppFixture::control<QPushButton>(formPrincipal, "botaoJogar"),
                          Qt::LeftButton);
        // On failure the macro leaves with a plain return, which does not fit a lambda that
        // returns a list, so it gets a void lambda of its own. After a timeout play() therefore
        // still goes on to read the log.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log_), 20000); }();
        return testsupport::fakeEmulatorArguments(log_);
    };
    const QString a = QString::fromStdString(app_->dir().file("a.bin"));
    const QString b = QString::fromStdString(app_->dir().file("b.bin"));
    keepPengoForA();
    // A ticked switch becomes an argument, an unticked one is left out, and the three numbers are
    // passed in any case. For b.bin below, no switch stands between the path and -mouse=0.
    QCOMPARE(play(), QStringList({a, "-pengo", "-mouse=0", "-frame=1", "-top=40"}));
    select("b.bin");
    QCOMPARE(play(), QStringList({b, "-mouse=0", "-frame=1", "-top=30"}));

    // A change made while a.bin is shown is on disk once it is played.
    select("a.bin");
    edit("editTop")->setText("41");
    QCOMPARE(play(), QStringList({a, "-pengo", "-mouse=0", "-frame=1", "-top=41"}));
    QCOMPARE(keptOnDisk("a.bin").value().top, "41");
}

void GameOptionsTest::aGamesRefusedNumberStopsTheCloseAndKeepsItsStoredValueAtTheSessionsEnd()
{
    app_->start();
    keepPengoForA();
    edit("editMouse")->setText("300");
    {
        // Has to exist before close() is called, since the message is shown and answered inside
        // that call.
        ModalWatcher watcher;
        QVERIFY(!app_->close());
        QCOMPARE(watcher.texts, QStringList{"Mouse must be a number from 0 to 255."});
    }
    QCOMPARE(formPrincipal->focusWidget(), edit("editMouse"));
    QCOMPARE(edit("editMouse")->selectedText(), QString("300"));
    // A refused close saves nothing at all: a.bin's valid Pengo and Top 40 are not on disk either.
    QCOMPARE(keptOnDisk("a.bin"), std::nullopt);

    // Nobody is there to correct it: the game keeps its stored Mouse and the rest of its
    // changes, the line on standard error names the game, and the folder's record is saved.
    box("checkModex")->setChecked(true);
    edit("editTop")->setText("41");
    QString told;
    {
        testsupport::StderrCapture stderrText;
        QVERIFY(formPrincipal->closeForSessionEnd());
        // Read inside the block, while the capture is still in place.
        told = stderrText.text();
    }
    QVERIFY2(told.contains("Quorvelin5200: Mouse for a.bin was not saved: it held '300'\n"),
             qPrintable(told));
    const auto kept = keptOnDisk("a.bin");
    QVERIFY(kept);
    // The first and seventh switches are Pengo and Modex.
    QCOMPARE(kept->ticked, core::SwitchStates({true, false, false, false, false, false, true}));
    // The value Mouse had when Keep was triggered. It had never been on disk, so the fallback for
    // the refused 300 is the store in memory.
    QCOMPARE(kept->mouse, "0");
    QCOMPARE(kept->top, "41");
    SettingsFixture folder;
    folder.top = 30;
    QCOMPARE(app_->settingsBytes(), folder.bytes());
}

void GameOptionsTest::aFoldersRefusedNumberIsShownWhereItCanBeCorrected()
{
    app_->start();
    keepPengoForA();
    select("b.bin");
    // b.bin has no options of its own, so this text is the folder's. Selecting a.bin then takes it
    // off the screen, and the close has to bring it back.
    edit("editTop")->setText("abc");
    select("a.bin");
    const std::string before = app_->settingsBytes();
    {
        ModalWatcher watcher;
        QVERIFY(!app_->close());
        QCOMPARE(watcher.texts, QStringList{"Top: 'abc' is not a valid integer value."});
    }
    // The game is no longer selected: the controls show the folder's options, the refused
    // text selected in its edit.
    QCOMPARE(romList()->itemIndex(), -1);
    QCOMPARE(shown(), QStringList({"0", "1", "abc"}));
    QCOMPARE(formPrincipal->focusWidget(), edit("editTop"));
    QCOMPARE(edit("editTop")->selectedText(), QString("abc"));
    QCOMPARE(app_->settingsBytes(), before);

    edit("editTop")->setText("31");
    QVERIFY(app_->close());
    QCOMPARE(keptOnDisk("a.bin").value().top, "40");
    // The byte is read as unsigned, so that a value above 127 would not come out negative. It
    // holds the folder's corrected 31, while a.bin keeps its 40.
    QCOMPARE(int(std::uint8_t(app_->settingsBytes().at(116))), 31);
}

void GameOptionsTest::aRefusedNumberOfAGameNoLongerShownStopsTheCloseAndTheSwitch_data()
{
    QTest::addColumn<bool>("switchFolder");
    QTest::newRow("close") << false;
    QTest::newRow("folder switch") << true;
}

void GameOptionsTest::aRefusedNumberOfAGameNoLongerShownStopsTheCloseAndTheSwitch()
{
    QFETCH(bool, switchFolder);
    TempDir other;
    other.write("z.bin", "rom");
    app_->start();
    // On disk beforehand, so that the 40 found after the refusal shows that the stored options
    // were left as they were.
    keepPengoForAOnDisk();
    typeForAThenSelectB("editTop", "abc");
    const std::string before = app_->settingsBytes();
    {
        ModalWatcher watcher;
        // openRomFolder() gets no check of its own here: the folder still listed, further down,
        // shows that the switch was given up.
        if (switchFolder)
            formPrincipal->openRomFolder(other.path());
        else
            QVERIFY(!app_->close());
        QCOMPARE(watcher.texts, QStringList{"Top: 'abc' is not a valid integer value."});
    }
    // The game is selected again, its refused text selected in its edit, and nothing is saved.
    QVERIFY(formPrincipal->isVisible());
    QCOMPARE(romList()->directory(), app_->dir().path());
    QCOMPARE(romList()->itemIndex(), rowOf("a.bin"));
    QCOMPARE(formPrincipal->focusWidget(), edit("editTop"));
    QCOMPARE(edit("editTop")->selectedText(), QString("abc"));
    QCOMPARE(keptOnDisk("a.bin").value().top, "40");
    QCOMPARE(app_->settingsBytes(), before);

    // With a.bin selected again, the correction goes to the game, and the same close now succeeds.
    edit("editTop")->setText("42");
    QVERIFY(app_->close());
    QCOMPARE(keptOnDisk("a.bin").value().top, "42");
}

void GameOptionsTest::aRefusedNumberOfAGameNoLongerShownKeepsItsStoredValueAtTheSessionsEnd_data()
{
    QTest::addColumn<QString>("editName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("told");
    // The two ways a number can be refused: a text that is no number, and a number outside the
    // range. In both rows the value kept is the one from disk, Top 40 or Mouse 0.
    QTest::newRow("not a number") << "editTop"
                                  << "abc"
                                  << "Top for a.bin was not saved: it held 'abc'";
    QTest::newRow("out of range") << "editMouse"
                                  << "300"
                                  << "Mouse for a.bin was not saved: it held '300'";
}

void GameOptionsTest::aRefusedNumberOfAGameNoLongerShownKeepsItsStoredValueAtTheSessionsEnd()
{
    QFETCH(QString, editName);
    QFETCH(QString, text);
    QFETCH(QString, told);
    app_->start();
    keepPengoForAOnDisk();
    typeForAThenSelectB(qPrintable(editName), qPrintable(text));
    // Ticked while b.bin is selected, so it goes into the folder's record. It shows that a refused
    // number of one game does not hold back the folder's own changes.
    box("checkHabilitarPengo")->setChecked(true); // the folder's: saved with the rest
    QString written;
    {
        testsupport::StderrCapture stderrText;
        QVERIFY(formPrincipal->closeForSessionEnd());
        written = stderrText.text();
    }
    QVERIFY2(written.contains("Quorvelin5200: " + told + "\n"), qPrintable(written));
    const auto kept = keptOnDisk("a.bin");
    QVERIFY(kept);
    QCOMPARE(kept->mouse, "0");
    QCOMPARE(kept->top, "40");
    QCOMPARE(kept->ticked, core::SwitchStates({true}));
    SettingsFixture folder;
    folder.top = 30;
    // Pengo's place in the folder's record, the only field changed from what init() wrote.
    folder.switches[0] = 1;
    QCOMPARE(app_->settingsBytes(), folder.bytes());
}

void GameOptionsTest::gamesWithOptionsAreMarkedByFontAndTooltip()
{
    app_->start();
    keepPengoForA();
    forms::TFileListBox* list = romList();
    // The indexes stay usable because the list is not read again in this test.
    const QModelIndex a = list->model()->index(rowOf("a.bin"), 0);
    const QModelIndex b = list->model()->index(rowOf("b.bin"), 0);
    // A bold name reads the same in every style and colour scheme; the text stays the name, so
    // typing a name's first letters still finds it.
    QVERIFY(a.data(Qt::FontRole).value<QFont>().bold());
    // An unmarked row answers with an invalid value, which leaves the view its normal font.
    QVERIFY(!b.data(Qt::FontRole).isValid());
    QCOMPARE(a.data().toString(), QString("a.bin"));
    const QString why("This game has options of its own: selecting it shows them.");
    QCOMPARE(a.data(Qt::ToolTipRole).toString(), why);
    QCOMPARE(a.data(Qt::AccessibleDescriptionRole).toString(), why);
    QVERIFY(!b.data(Qt::ToolTipRole).isValid());

    // Asks for a tooltip as a resting mouse would. The event goes to the viewport because
    // visualRect() is in its coordinates, and sendEvent() returns only after it is handled, so the
    // result can be read at once.
    auto tooltipAt = [&](const QModelIndex& index) {
        QToolTip::hideText();
        const QPoint at = list->visualRect(index).center();
        QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // b.bin is asked first, before this test has brought up any tooltip that could be mistaken for
    // its own.
    QCOMPARE(tooltipAt(b), QString());
    QCOMPARE(tooltipAt(a), why);
}

void GameOptionsTest::aStoreThatCannotBeSavedIsToldOnceAndTheFolderIsSaved()
{
    putFakeEmulatorOnPath();
    // The per-user folder cannot be made: a file has its name.
    QFile file(QString::fromStdString(app_->userFolder()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    app_->start();
    keepPengoForA();
    // Stops at the opening bracket: the reason that follows is not fixed here, so the message is
    // compared by its beginning and its end.
    const QString told = "Your own settings (the games' options, the last folder's options, the "
                         "emulator chosen, the programs trusted, the window's size) could not be "
                         "saved in " +
                         QString::fromStdString(app_->userFolder()) + " (";
    {
        ModalWatcher watcher;
        QTest::mouseClick(AppFixture::control<QPushButton>(formPrincipal, "botaoJogar"),
                          Qt::LeftButton);
        // Told once Play has started the emulator.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log_), 20000);
        QTRY_COMPARE(watcher.texts.size(), 1);
        QVERIFY2(
            watcher.texts.first().startsWith(told) &&
                watcher.texts.first().endsWith("). They stay in effect until the program ends."),
            qPrintable(watcher.texts.first()));
    }
    // Changes for the game and for the folder after the failure was told. The close then reports
    // nothing but "<closed>", so the failed store is not told a second time and does not stop it.
    edit("editTop")->setText("42");
    select("b.bin");
    edit("editFrame")->setText("5");
    QCOMPARE(app_->closeReporting(), QStringList{"<closed>"});
    SettingsFixture folder;
    folder.top = 30;
    folder.frame = 5;
    // Frame 5 is in the record; a.bin's 42 is not, although it could not be saved in its own
    // place.
    QCOMPARE(app_->settingsBytes(), folder.bytes());
}

void GameOptionsTest::aFolderWithoutSettingsOpensWithTheLastFoldersOptions()
{
    const std::string language = app_->dir().write("en.lng", languageRecordBytes(englishTexts()));
    SettingsFixture english{"sticka", language};
    // Pengo and Modex. Modex is the sixth switch in this record but the seventh in
    // core::SwitchStates, so positions cannot be copied from one to the other.
    english.switches = {1, 0, 0, 0, 0, 1};
    english.top = 30;
    app_->dir().write(kSettings, english.bytes());
    TempDir fresh, own, later;
    for (const TempDir* folder : {&fresh, &own, &later})
        folder->write("z.bin", "rom");
    own.write(kSettings, SettingsFixture().bytes());
    app_->start();
    box("checkDebug")->setChecked(true); // a switch the settings file has no field for
    edit("editMouse")->setText("5");
    // Pengo is already ticked for this folder, so Top is what tells the two apart: the next folder
    // must show 30 and not a.bin's 40.
    keepPengoForA(); // a game's options are not the folder's
    auto* device = AppFixture::control<forms::TRadioGroup>(formPrincipal, "radioControle");

    formPrincipal->openRomFolder(fresh.path());
    QCOMPARE(mainWindowTexts(), shownTexts(englishTexts()));
    // The controller choice is carried over too, along with the language, the switches and the
    // numbers.
    QCOMPARE(device->itemIndex(), 1);
    QCOMPARE(shown(),
             QStringList({"checkHabilitarPengo", "checkModex", "checkDebug", "5", "1", "30"}));

    // A folder with its own file opens with it, as always.
    formPrincipal->openRomFolder(own.path());
    QCOMPARE(mainWindowTexts(), testsupport::storedCaptions());
    QCOMPARE(shown(), QStringList({"0", "1", "24"}));
    // A value no other folder here has, so that the 6 seen after the next start can only come from
    // this one.
    edit("editFrame")->setText("6");

    // Also at the next start: from the folder saved last.
    QVERIFY(app_->close());
    app_->stop();
    // The new start takes its ROM folder from the current directory, so this comes before start()
    // and stays in force until the test ends.
    testsupport::CurrentDirectory in(later.path());
    app_->start();
    QCOMPARE(shown(), QStringList({"0", "6", "24"}));
    QVERIFY(app_->close());
    SettingsFixture saved;
    saved.frame = 6;
    // The folder had no record of its own; the close wrote one with the options it had taken over.
    QCOMPARE(testsupport::readFile(later.file(kSettings)), saved.bytes());
    // Stopped here and not left to cleanup(), because the current directory is put back and the
    // temporary folders go when this function returns.
    app_->stop();
}

QTEST_MAIN(GameOptionsTest)
#include "GameOptionsTest.moc"
