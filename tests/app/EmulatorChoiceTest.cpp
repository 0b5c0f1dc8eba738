// SPDX-License-Identifier: GPL-3.0-or-later
// Which emulator Play runs: a ROM folder's own program only once the player trusts it, the one
// chosen in the window (from Play's menu or the error box), kept per user across runs.
#include "AppFixture.h"
#include "app/windows/UPrincipal.h"
#include "forms/toolkit/TFileListBox.h"
#include "support/ContextMenu.h"
#include "support/ModalWatcher.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <memory>

#include <sys/stat.h>

using testsupport::AppFixture;
using testsupport::ModalWatcher;
using testsupport::TempDir;

class EmulatorChoiceTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theFolderProgramRunsOnlyAsAnswered_data();
    void theFolderProgramRunsOnlyAsAnswered();
    void runItIsRememberedUntilTheFileChanges();
    void useOtherIsAskedAgainWhenTheFileChanges();
    void aLongPathLeavesTheVerbAndTheNameReadable();
    void aProgramChosenFromTheErrorBoxPlaysAtOnceAndAfterARestart();
    void aChosenProgramThatHasGoneIsReportedByName();
    void playsMenuChoosesAndShowsTheProgram();
    void aStoreThatCannotBeWrittenIsReportedOnceAndTheChoiceStays();
    void theDialogRefusesAFileThatCannotRun_data();
    void theDialogRefusesAFileThatCannotRun();
    void useFromPathLeadsBackAfterAChoice();
    void useFromPathForAGameWithOptionsOfItsOwnIsThatGames();

private:
    // An emulator at path that adds its name to the "ran" file as a line of its own.
    void writeEmulator(const std::string& path, const std::string& name) const;
    QStringList ran() const;
    void play();
    // Plays, answering each modal window with action; returns the message boxes' texts.
    QStringList playAnswering(const ModalWatcher::Action& action);
    // Plays and waits for the emulator's line in the "ran" file.
    QStringList playAndWaitForLines(int lines, const ModalWatcher::Action& action = {});
    QStringList playMenuEntries();

    std::unique_ptr<AppFixture> app_;
    std::unique_ptr<TempDir> onPath_;
    QByteArray savedPath_;
};

namespace {

// Presses the trust box's button of that object name ("runIt", "useOther"), or its Cancel.
ModalWatcher::Action answerTrustBox(const QString& button)
{
    return [button](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box || box->objectName() != "trustProgram")
            return testsupport::dismiss(modal);
        if (button == "<cancel>")
            box->button(QMessageBox::Cancel)->click();
        else if (button == "<escape>")
            QTest::keyClick(box, Qt::Key_Escape);
        else if (button == "<return>")
            QTest::keyClick(box, Qt::Key_Return);
        else
            box->findChild<QPushButton*>(button)->click();
    };
}

// Takes the error box's offer, then picks program in the file dialog it opens.
ModalWatcher::Action chooseInTheDialog(const QString& program)
{
    return [program](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (QPushButton* offered = box->findChild<QPushButton*>("offered"))
                return offered->click();
            return testsupport::dismiss(modal);
        }
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // Typed as a person types a path: selectFile() leaves a focused name field alone.
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(program);
            // QFileDialog::accept() checks the file, as its Open button does.
            return static_cast<QDialog*>(dialog)->accept();
        }
        // The kind the program's name says, as it is proposed.
        if (modal->objectName() == "emulatorSetup")
            return modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        modal->close();
    };
}

} // namespace

void EmulatorChoiceTest::init()
{
    app_ = std::make_unique<AppFixture>();
    app_->dir().write("game.bin", "rom");
    // The program on PATH, and the folder's own: each says which of them ran.
    onPath_ = std::make_unique<TempDir>();
    writeEmulator(onPath_->file("5200"), "path");
    writeEmulator(app_->dir().file("5200"), "folder");
    savedPath_ = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(onPath_->path()));
    app_->start();
    AppFixture::control<forms::TFileListBox>(formPrincipal, "listaArquivos")->setItemIndex(0);
}

void EmulatorChoiceTest::cleanup()
{
    app_.reset();
    qputenv("PATH", savedPath_);
}

void EmulatorChoiceTest::writeEmulator(const std::string& path, const std::string& name) const
{
    QFile file(QString::fromStdString(path));
    QFile::remove(file.fileName());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString("#!/bin/sh\necho " + name + " >>'" +
                                         app_->dir().file("ran") + "'\n"));
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QStringList EmulatorChoiceTest::ran() const
{
    QFile file(QString::fromStdString(app_->dir().file("ran")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

void EmulatorChoiceTest::play()
{
    QTest::mouseClick(AppFixture::control<QPushButton>(formPrincipal, "botaoJogar"),
                      Qt::LeftButton);
}

QStringList EmulatorChoiceTest::playAnswering(const ModalWatcher::Action& action)
{
    ModalWatcher watcher(action);
    play();
    return watcher.texts;
}

QStringList EmulatorChoiceTest::playAndWaitForLines(int lines, const ModalWatcher::Action& action)
{
    ModalWatcher watcher(action);
    play();
    [&] { QTRY_COMPARE_WITH_TIMEOUT(ran().size(), lines, 20000); }();
    return watcher.texts;
}

QStringList EmulatorChoiceTest::playMenuEntries()
{
    return testsupport::openContextMenu(
        AppFixture::control<QPushButton>(formPrincipal, "botaoJogar"));
}

void EmulatorChoiceTest::theFolderProgramRunsOnlyAsAnswered_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Cancel") << "<cancel>" << QStringList();
    QTest::newRow("Escape") << "<escape>" << QStringList();
    QTest::newRow("Return") << "<return>" << QStringList();
    QTest::newRow("Run it") << "runIt" << QStringList{"folder"};
    QTest::newRow("Use the one on PATH") << "useOther" << QStringList{"path"};
}

void EmulatorChoiceTest::theFolderProgramRunsOnlyAsAnswered()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, expected);
    QStringList ranBeforeTheAnswer{"<no box>"};
    bool useOffered = false;
    const ModalWatcher::Action answerIt = answerTrustBox(answer);
    const QStringList texts = playAnswering([&](QWidget* modal) {
        ranBeforeTheAnswer = ran();
        useOffered = modal->findChild<QPushButton*>("useOther") != nullptr;
        answerIt(modal);
    });
    QCOMPARE(ranBeforeTheAnswer, QStringList());
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts[0].contains(QString::fromStdString(app_->dir().file("5200")) + "\n"),
             qPrintable(texts[0]));
    // The other program, named by its path.
    QVERIFY(useOffered);
    if (expected.isEmpty()) {
        QTest::qWait(300); // and nothing starts later
        QCOMPARE(ran(), QStringList());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(ran(), expected, 20000);
    }
    // "Run it" and "Use ..." are remembered, for this run and the next: the next Play asks
    // nothing and runs the same program; after Cancel it asks again.
    for (const bool restart : {false, true}) {
        if (restart)
            app_->restart();
        QFile::remove(QString::fromStdString(app_->dir().file("ran")));
        const QStringList next = playAnswering(answerTrustBox("<cancel>"));
        QCOMPARE(next.size(), expected.isEmpty() ? 1 : 0);
        if (!expected.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(ran(), expected, 20000);
    }
}

void EmulatorChoiceTest::runItIsRememberedUntilTheFileChanges()
{
    const QStringList first = playAndWaitForLines(1, answerTrustBox("runIt"));
    QCOMPARE(first.size(), 1);
    QVERIFY2(first[0].startsWith("This ROM folder holds an emulator program of its own:\n"),
             qPrintable(first[0]));
    QCOMPARE(playAndWaitForLines(2).size(), 0);
    // Kept per user: a new run in the same folder asks nothing either.
    app_->restart();
    QCOMPARE(playAndWaitForLines(3).size(), 0);
    QCOMPARE(ran(), QStringList({"folder", "folder", "folder"}));

    // Changed in place: asked about again, and nothing runs until the answer.
    QFile program(QString::fromStdString(app_->dir().file("5200")));
    QVERIFY(program.open(QIODevice::Append));
    program.write("# changed\n");
    program.close();
    const QStringList asked = playAnswering(answerTrustBox("<escape>"));
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked[0].startsWith("This ROM folder's own emulator program has changed since you "
                                 "trusted it:\n" +
                                 QString::fromStdString(app_->dir().file("5200")) + "\n"),
             qPrintable(asked[0]));
    QTest::qWait(300);
    QCOMPARE(ran().size(), 3);
    QCOMPARE(playAndWaitForLines(4, answerTrustBox("runIt")).size(), 1);
    QCOMPARE(playAndWaitForLines(5).size(), 0);
}

void EmulatorChoiceTest::useOtherIsAskedAgainWhenTheFileChanges()
{
    QCOMPARE(playAndWaitForLines(1, answerTrustBox("useOther")).size(), 1);
    QCOMPARE(playAndWaitForLines(2).size(), 0);
    QFile program(QString::fromStdString(app_->dir().file("5200")));
    QVERIFY(program.open(QIODevice::Append));
    program.write("# changed\n");
    program.close();
    // Another file now: asked about as a new one, never as one trusted before.
    const QStringList asked = playAndWaitForLines(3, answerTrustBox("runIt"));
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked[0].startsWith("This ROM folder holds an emulator program of its own:\n"),
             qPrintable(asked[0]));
    QCOMPARE(ran(), QStringList({"path", "path", "folder"}));
}

void EmulatorChoiceTest::aLongPathLeavesTheVerbAndTheNameReadable()
{
    // The other emulator deep in folders of long names.
    std::string deep = onPath_->path();
    for (int i = 0; i < 6; ++i)
        deep += "/a-folder-with-a-long-name-" + std::to_string(i);
    std::filesystem::create_directories(deep);
    writeEmulator(deep + "/5200", "deep");
    qputenv("PATH", QByteArray::fromStdString(deep));
    QString shown, tooltip;
    bool fits = false;
    playAnswering([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        auto* use = box ? box->findChild<QPushButton*>("useOther") : nullptr;
        if (use) {
            shown = use->text();
            tooltip = use->toolTip();
            // Nothing of it cut off: the button is as wide as its text, the box on the screen.
            const QString plain = QString(shown).remove(QLatin1Char('&'));
            fits = use->width() >= use->fontMetrics().horizontalAdvance(plain) &&
                   box->frameGeometry().width() <= box->screen()->availableGeometry().width();
        }
        answerTrustBox("<cancel>")(modal);
    });
    QVERIFY2(shown.startsWith("&Use /") && shown.endsWith("/5200") && shown.contains(u'\u2026'),
             qPrintable(shown));
    QVERIFY2(shown.size() < 60, qPrintable(shown));
    QCOMPARE(tooltip, QString::fromStdString(deep + "/5200"));
    QVERIFY(fits);
}

void EmulatorChoiceTest::aProgramChosenFromTheErrorBoxPlaysAtOnceAndAfterARestart()
{
    // No folder program and nothing on PATH: the error box offers the chooser.
    QFile::remove(QString::fromStdString(app_->dir().file("5200")));
    // The system's own folders only: the fake emulator needs their tools.
    qputenv("PATH", "/usr/bin:/bin");
    QVERIFY(QStandardPaths::findExecutable("5200").isEmpty());
    TempDir elsewhere;
    const QString log = QString::fromStdString(elsewhere.file("emulator.log"));
    testsupport::installFakeEmulator(QString::fromStdString(elsewhere.path()), log);
    const QString chosen = QString::fromStdString(elsewhere.file("5200"));

    QStringList texts;
    {
        ModalWatcher watcher(chooseInTheDialog(chosen));
        play();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log), 20000);
        texts = watcher.texts;
    }
    // The error's own text, as before, with the way out added.
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts[0].startsWith("The emulator program \"5200\" could not be found or started.\n"
                                 "Looked in "),
             qPrintable(texts[0]));
    const QStringList expected{QString::fromStdString(app_->dir().file("game.bin")), "-mouse=0",
                               "-frame=1", "-top=24"};
    QCOMPARE(testsupport::fakeEmulatorArguments(log), expected);

    // The next run uses it with no question, and shows it.
    app_->restart();
    AppFixture::control<forms::TFileListBox>(formPrincipal, "listaArquivos")->setItemIndex(0);
    QCOMPARE(formPrincipal->commandLineText(), chosen + " " + expected.join(' '));
    QFile::remove(log);
    {
        ModalWatcher watcher;
        play();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log), 20000);
        QCOMPARE(watcher.texts, QStringList());
    }
    QCOMPARE(testsupport::fakeEmulatorArguments(log), expected);
    // A folder's own program is still asked about first; "Use …" is the one chosen.
    writeEmulator(app_->dir().file("5200"), "folder");
    QFile::remove(log);
    QCOMPARE(playAnswering(answerTrustBox("useOther")).size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log), 20000);
    QCOMPARE(ran(), QStringList());
}

void EmulatorChoiceTest::aChosenProgramThatHasGoneIsReportedByName()
{
    TempDir elsewhere;
    writeEmulator(elsewhere.file("my-5200"), "chosen");
    const QString chosen = QString::fromStdString(elsewhere.file("my-5200"));
    QFile::remove(QString::fromStdString(app_->dir().file("5200")));
    // Chosen from Play's menu, then gone before the next run.
    {
        ModalWatcher watcher(chooseInTheDialog(chosen));
        for (QAction* action :
             AppFixture::control<QPushButton>(formPrincipal, "botaoJogar")->actions())
            if (action->text() == QString("Emulator\u2026"))
                action->trigger();
        // The file dialog, then the kind of its command line.
        QCOMPARE(watcher.windows.size(), 2);
    }
    QCOMPARE(playAndWaitForLines(1), QStringList());
    QCOMPARE(ran(), QStringList{"chosen"});
    app_->restart();
    QFile::remove(chosen);
    // Never passed over for the one on PATH.
    const QStringList texts = playAnswering(testsupport::dismiss);
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts[0], "The emulator program \"" + chosen +
                           "\" could not be found or started.\nIt is the one chosen with "
                           "Emulator\u2026 in Play's menu.\nReason: No such file or directory.");
    QTest::qWait(300);
    QCOMPARE(ran(), QStringList{"chosen"});
    QVERIFY(playMenuEntries().contains("The emulator chosen is missing: " + chosen));
}

void EmulatorChoiceTest::playsMenuChoosesAndShowsTheProgram()
{
    const QString folderProgram = QString::fromStdString(app_->dir().file("5200"));
    QCOMPARE(playMenuEntries().value(3), "Play asks before it runs " + folderProgram);
    QCOMPARE(playAndWaitForLines(1, answerTrustBox("runIt")).size(), 1);
    // Updated each time the menu opens.
    QCOMPARE(playMenuEntries().value(3), "Play runs " + folderProgram);
    QFile::remove(folderProgram);
    QCOMPARE(playMenuEntries().value(3),
             "Play runs " + QString::fromStdString(onPath_->file("5200")));
    // The tooltip and "Copy command line" name the program Play runs.
    QVERIFY(formPrincipal->commandLineText().startsWith(
        QString::fromStdString(onPath_->file("5200")) + " "));
    qputenv("PATH", "/nonexistent");
    QCOMPARE(playMenuEntries().value(3), QString("No emulator found"));
    QVERIFY(formPrincipal->commandLineText().startsWith("5200 "));
}

void EmulatorChoiceTest::aStoreThatCannotBeWrittenIsReportedOnceAndTheChoiceStays()
{
    // A file where the per-user folder belongs: nothing can be written there.
    std::filesystem::create_directories(std::filesystem::path(app_->userFolder()).parent_path());
    QFile blocker(QString::fromStdString(app_->userFolder()));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QStringList texts = playAnswering(answerTrustBox("runIt"));
    QTRY_COMPARE_WITH_TIMEOUT(ran(), QStringList{"folder"}, 20000);
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts[1].startsWith("Your own settings (") &&
                 texts[1].contains(" could not be saved in " +
                                   QString::fromStdString(app_->userFolder())),
             qPrintable(texts[1]));
    // Trusted for the rest of this run all the same, and told only once.
    texts = playAndWaitForLines(2);
    QCOMPARE(texts, QStringList());
    TempDir elsewhere;
    writeEmulator(elsewhere.file("my-5200"), "chosen");
    {
        ModalWatcher watcher(chooseInTheDialog(QString::fromStdString(elsewhere.file("my-5200"))));
        for (QAction* action :
             AppFixture::control<QPushButton>(formPrincipal, "botaoJogar")->actions())
            if (action->text() == QString("Emulator\u2026"))
                action->trigger();
        QCOMPARE(watcher.texts, QStringList());
    }
    QFile::remove(QString::fromStdString(app_->dir().file("5200")));
    QCOMPARE(playAndWaitForLines(3), QStringList());
    QCOMPARE(ran().value(2), QString("chosen"));
}

void EmulatorChoiceTest::theDialogRefusesAFileThatCannotRun_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a text file") << "readme.txt"
                                 << "it is not marked as executable.";
    QTest::newRow("a pipe marked as executable") << "pipe"
                                                 << "it is not a file that can be run.";
}

void EmulatorChoiceTest::theDialogRefusesAFileThatCannotRun()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    TempDir elsewhere;
    std::string refused = elsewhere.write("readme.txt", "Not a program.\n");
    if (kind == "pipe") {
        refused = elsewhere.file("pipe");
        QCOMPARE(::mkfifo(refused.c_str(), 0755), 0);
    }
    writeEmulator(elsewhere.file("my-5200"), "chosen");
    // The refused file first, then, the dialog still open, the program.
    QStringList typed{QString::fromStdString(refused),
                      QString::fromStdString(elsewhere.file("my-5200"))};
    int dialogs = 0;
    ModalWatcher watcher([&](QWidget* modal) {
        if (qobject_cast<QFileDialog*>(modal)) {
            // The name typed again into the focused field, which drops the refused file from
            // the dialog's selection as it does for a person.
            QApplication::setActiveWindow(modal);
            modal->findChild<QLineEdit*>("fileNameEdit")->setFocus();
            ++dialogs;
            return chooseInTheDialog(typed.value(dialogs - 1, "<none>"))(modal);
        }
        if (qobject_cast<QMessageBox*>(modal))
            return testsupport::dismiss(modal);
        chooseInTheDialog({})(modal);
    });
    QVERIFY(testsupport::triggerMenuEntry(
        AppFixture::control<QPushButton>(formPrincipal, "botaoJogar"), "Emulator\u2026"));
    QCOMPARE(dialogs, 2);
    QCOMPARE(watcher.texts,
             QStringList{QString::fromStdString(refused) + " cannot be the emulator: " + reason});
    QCOMPARE(watcher.icons, QList<int>{int(QMessageBox::Critical)});
    // Only the program is kept.
    QFile::remove(QString::fromStdString(app_->dir().file("5200")));
    QCOMPARE(playAndWaitForLines(1), QStringList());
    QCOMPARE(ran(), QStringList{"chosen"});
}

void EmulatorChoiceTest::useFromPathLeadsBackAfterAChoice()
{
    QFile::remove(QString::fromStdString(app_->dir().file("5200")));
    auto* playButton = AppFixture::control<QPushButton>(formPrincipal, "botaoJogar");
    const QString usePath =
        "Use 5200 from PATH (" + QString::fromStdString(onPath_->file("5200")) + ")";
    // Nothing chosen: Play runs it already, and the entry is not there.
    QVERIFY(!playMenuEntries().contains(usePath));
    TempDir elsewhere;
    writeEmulator(elsewhere.file("my-5200"), "chosen");
    {
        ModalWatcher watcher(chooseInTheDialog(QString::fromStdString(elsewhere.file("my-5200"))));
        QVERIFY(testsupport::triggerMenuEntry(playButton, "Emulator\u2026"));
    }
    QCOMPARE(playAndWaitForLines(1), QStringList());
    const QStringList entries = playMenuEntries();
    QVERIFY2(entries.contains(usePath), qPrintable(entries.join('|')));
    // Right after Emulator…, where the player looks for a way back.
    QCOMPARE(entries.value(entries.indexOf("Emulator\u2026") + 1), usePath);
    QVERIFY(testsupport::triggerMenuEntry(playButton, usePath));
    QCOMPARE(playAndWaitForLines(2), QStringList());
    QCOMPARE(ran(), QStringList({"chosen", "path"}));
    QVERIFY(!playMenuEntries().contains(usePath));
    // Kept: the next run plays the one on PATH too, asking nothing.
    app_->restart();
    AppFixture::control<forms::TFileListBox>(formPrincipal, "listaArquivos")->setItemIndex(0);
    QCOMPARE(playAndWaitForLines(3), QStringList());
    QCOMPARE(ran().value(2), QString("path"));

    // With no 5200 on PATH, a choice has no such way back to offer.
    {
        ModalWatcher watcher(chooseInTheDialog(QString::fromStdString(elsewhere.file("my-5200"))));
        QVERIFY(testsupport::triggerMenuEntry(
            AppFixture::control<QPushButton>(formPrincipal, "botaoJogar"), "Emulator\u2026"));
    }
    qputenv("PATH", "/usr/bin:/bin");
    QVERIFY(QStandardPaths::findExecutable("5200").isEmpty());
    const QStringList without = playMenuEntries();
    QVERIFY(without.contains("Play runs " + QString::fromStdString(elsewhere.file("my-5200"))));
    QVERIFY2(!without.join('|').contains("Use 5200 from PATH"), qPrintable(without.join('|')));
}

void EmulatorChoiceTest::useFromPathForAGameWithOptionsOfItsOwnIsThatGames()
{
    QFile::remove(QString::fromStdString(app_->dir().file("5200")));
    app_->dir().write("other.bin", "rom");
    app_->restart();
    auto* list = AppFixture::control<forms::TFileListBox>(formPrincipal, "listaArquivos");
    list->setItemIndex(0);
    TempDir elsewhere;
    writeEmulator(elsewhere.file("my-5200"), "chosen");
    {
        ModalWatcher watcher(chooseInTheDialog(QString::fromStdString(elsewhere.file("my-5200"))));
        QVERIFY(testsupport::triggerMenuEntry(
            AppFixture::control<QPushButton>(formPrincipal, "botaoJogar"), "Emulator\u2026"));
    }
    QVERIFY(testsupport::triggerMenuEntry(list, "&Keep these options for this game"));
    const QString usePath =
        "Use 5200 from PATH (" + QString::fromStdString(onPath_->file("5200")) + ")";
    QVERIFY(playMenuEntries().contains(usePath));
    QVERIFY(testsupport::triggerMenuEntry(
        AppFixture::control<QPushButton>(formPrincipal, "botaoJogar"), usePath));
    // This game plays on the one on PATH, the other still on the emulator chosen for all.
    for (const bool restart : {false, true}) {
        if (restart)
            app_->restart();
        list = AppFixture::control<forms::TFileListBox>(formPrincipal, "listaArquivos");
        QFile::remove(QString::fromStdString(app_->dir().file("ran")));
        list->setItemIndex(0);
        QCOMPARE(playAndWaitForLines(1), QStringList());
        list->setItemIndex(1);
        QCOMPARE(playAndWaitForLines(2), QStringList());
        QCOMPARE(ran(), QStringList({"path", "chosen"}));
    }
}

QTEST_MAIN(EmulatorChoiceTest)
#include "EmulatorChoiceTest.moc"
