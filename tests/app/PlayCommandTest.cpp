// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "app/windows/UPrincipal.h"
#include "forms/toolkit/TFileListBox.h"
#include "support/ContextMenu.h"
#include "support/ModalWatcher.h"
#include "support/StderrCapture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include <cstring>
#include <filesystem>
#include <memory>

using testsupport::AppFixture;
using testsupport::ModalWatcher;
using testsupport::StderrCapture;

namespace {

// Quotes, command substitution, backticks, globs and separators: pasted bare into a shell, this
// name would run commands.
const char* const kHostileRom = "it's \"x\" $(touch pwned) `touch pwned`;&|!!{a,b}*.bin";

} // namespace

class PlayCommandTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tooltipAndCopyPasteIntoAShellAsPlayStartsIt();
    void aNameThatLooksLikeMarkupShowsAsItReads();
    void contextMenusOfPlayAndTheListCopy_data();
    void contextMenusOfPlayAndTheListCopy();
    void contextMenusReadAlikeToAScreenReaderAtEveryOpening();
    void playTellsAScreenReaderItsCommand();
    void eachPlayWritesItsLineToStandardError();
    void badEndingsOfTheEmulatorAreReported_data();
    void badEndingsOfTheEmulatorAreReported();
    void missingOrUnstartableEmulatorSaysWhereAndWhy();
    void aFailingEmulatorIsShownInAWindowThatBlocksNothing();

private:
    template <typename T> T* control(const char* name) const
    {
        return AppFixture::control<T>(formPrincipal, name);
    }
    QString playTooltip() const;
    // Shows the context menu of widget as a right-click at its centre would, and picks its
    // first entry; returns the entries' texts.
    QStringList pickFromContextMenu(QWidget* widget);
    QStringList playAndRecord();
    static QList<QDialog*> failureWindows()
    {
        return formPrincipal->findChildren<QDialog*>("emulatorFailure");
    }

    std::unique_ptr<AppFixture> app_;
    QString log_;
};

void PlayCommandTest::init()
{
    app_ = std::make_unique<AppFixture>();
    for (const char* name : {"a game.bin", kHostileRom})
        app_->dir().write(name, "rom");
    log_ = QString::fromStdString(app_->dir().file("emulator.log"));
    testsupport::installFakeEmulator(QString::fromStdString(app_->dir().path()), log_);
    app_->trustFolderEmulator(); // as the player answered its question in an earlier run
    app_->start();
}

void PlayCommandTest::cleanup()
{
    app_.reset();
}

QString PlayCommandTest::playTooltip() const
{
    QPushButton* play = control<QPushButton>("botaoJogar");
    const QPoint at = play->rect().center();
    QHelpEvent event(QEvent::ToolTip, at, play->mapToGlobal(at));
    QApplication::sendEvent(play, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QStringList PlayCommandTest::pickFromContextMenu(QWidget* widget)
{
    return testsupport::openContextMenu(widget, true);
}

QStringList PlayCommandTest::playAndRecord()
{
    QFile::remove(log_);
    QTest::mouseClick(control<QPushButton>("botaoJogar"), Qt::LeftButton);
    [&] { QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log_), 20000); }();
    return testsupport::fakeEmulatorArguments(log_);
}

void PlayCommandTest::tooltipAndCopyPasteIntoAShellAsPlayStartsIt()
{
    auto* list = control<forms::TFileListBox>("listaArquivos");
    list->setItemIndex(1);
    QCOMPARE(list->selectedPath(), app_->dir().file(kHostileRom));
    control<QCheckBox>("checkHabilitarPengo")->setChecked(true);
    control<QLineEdit>("editMouse")->setText("1 2"); // one argument, blank and all

    const QStringList started = playAndRecord();
    QCOMPARE(started.value(0), QString::fromStdString(app_->dir().file(kHostileRom)));
    QVERIFY(started.contains("-mouse=1 2"));

    const QString tooltip = playTooltip();
    QGuiApplication::clipboard()->clear();
    QCOMPARE(pickFromContextMenu(control<QPushButton>("botaoJogar")).value(0), "Copy command line");
    QCOMPARE(QGuiApplication::clipboard()->text(), tooltip);
    QVERIFY(!tooltip.contains('\n'));

    // Pasted into a shell, the line starts the same emulator with the same arguments: into sh,
    // and into bash as a person types it (history and brace expansion on).
    for (const bool bash : {false, true}) {
        QFile::remove(log_);
        QProcess shell;
        shell.setWorkingDirectory(QString::fromStdString(app_->dir().path()));
        if (bash) {
            shell.start("/bin/bash", {"--norc", "--noprofile", "-s"});
            shell.write("set -o history -o histexpand -o braceexpand\n" + tooltip.toUtf8() + "\n");
            shell.closeWriteChannel();
        } else {
            shell.start("/bin/sh", {"-c", tooltip});
        }
        QVERIFY(shell.waitForFinished(20000));
        QCOMPARE(shell.exitCode(), 0);
        QCOMPARE(testsupport::fakeEmulatorArguments(log_), started);
        QVERIFY(!std::filesystem::exists(app_->dir().file("pwned")));
    }
}

void PlayCommandTest::aNameThatLooksLikeMarkupShowsAsItReads()
{
    // No slash: a file name has none.
    const std::string name = "<b>Bold<b> <img src=\"x.png\">.bin";
    app_->dir().write(name, "rom");
    auto* list = control<forms::TFileListBox>("listaArquivos");
    list->reread();
    QVERIFY(list->selectName(name));
    // What the tooltip draws: Qt takes text that looks like markup for rich text.
    const QString tooltip = playTooltip();
    QTextDocument drawn;
    if (Qt::mightBeRichText(tooltip))
        drawn.setHtml(tooltip);
    else
        drawn.setPlainText(tooltip);
    QVERIFY2(drawn.toPlainText().contains(QString::fromStdString(name)), qPrintable(tooltip));
}

void PlayCommandTest::contextMenusOfPlayAndTheListCopy_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QStringList>("entries");
    // Play's menu also chooses the emulator, and shows which one Play runs.
    QTest::newRow("Play") << "botaoJogar"
                          << QStringList{"Copy command line", "", QString("Emulator\u2026"),
                                         "Play runs <ROM folder>/5200"};
    // The list's menu also opens other ROM folders, keeps options per game, says which
    // emulator the game plays on and offers file names in place of titles.
    QTest::newRow("ROM list") << "listaArquivos"
                              << QStringList{"Copy command line",
                                             QString("Choose ROM folder\u2026"),
                                             "Recent ROM folders",
                                             "",
                                             "&Keep these options for this game",
                                             "&Forget this game's options",
                                             "Play runs <ROM folder>/5200",
                                             "",
                                             "Show file &names",
                                             "",
                                             QString("Software list\u2026")};
}

void PlayCommandTest::contextMenusOfPlayAndTheListCopy()
{
    QFETCH(QString, widget);
    QFETCH(QStringList, entries);
    auto* list = control<forms::TFileListBox>("listaArquivos");
    list->setItemIndex(0);
    QWidget* target = formPrincipal->findChild<QWidget*>(widget);
    // A right-click on the list lands on its viewport, as a person's does.
    if (target == list)
        target = list->viewport();
    entries.replaceInStrings("<ROM folder>", QString::fromStdString(app_->dir().path()));
    QGuiApplication::clipboard()->clear();
    QStringList shown = pickFromContextMenu(target);
    // Shown where this machine has none of MAME's software lists.
    shown.removeAll(QStringLiteral("No titles: install MAME's software lists (mame-data)"));
    QCOMPARE(shown, entries);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromStdString(app_->dir().file("5200")) + " '" +
                 QString::fromStdString(app_->dir().file("a game.bin")) +
                 "' -mouse=0 -frame=1 -top=24");
}

// As a screen reader reads a menu through the accessibility interfaces: each entry an item of
// the menu that is open, by its text. Play's menu, then the list's, each twice, then Play's:
// the two share an entry's text, "Copy command line".
void PlayCommandTest::contextMenusReadAlikeToAScreenReaderAtEveryOpening()
{
    auto* list = control<forms::TFileListBox>("listaArquivos");
    list->setItemIndex(0);
    QWidget* play = control<QPushButton>("botaoJogar");
    QStringList firstRead[2];
    QMenu* menuOf[2] = {nullptr, nullptr};
    for (const int which : {0, 0, 1, 1, 0}) {
        QWidget* target = which == 0 ? play : list->viewport();
        QStringList read;
        QVERIFY(testsupport::withContextMenu(target, [&](QMenu* menu) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
            if (!face) {
                read << "<no interface>";
                return;
            }
            for (int i = 0; i < face->childCount(); ++i) {
                QAccessibleInterface* item = face->child(i);
                if (!item || !item->isValid()) {
                    read << "<invalid>";
                } else if (item->role() != QAccessible::Separator) {
                    const QAccessibleInterface* parent = item->parent();
                    read << (parent && parent->object() == menu ? item->text(QAccessible::Name)
                                                                : "<of another menu>");
                }
            }
            if (!menuOf[which])
                menuOf[which] = menu;
            else if (menuOf[which] != menu)
                read << "<a menu made anew>";
        }));
        const QString widget = which == 0 ? "Play" : "the list";
        QVERIFY2(read.contains("Copy command line"), qPrintable(widget + ": " + read.join('|')));
        if (firstRead[which].isEmpty())
            firstRead[which] = read;
        QCOMPARE(read, firstRead[which]);
    }
}

// Play's tooltip is for the mouse; a screen reader reads the same as Play's description when
// Play takes the focus.
void PlayCommandTest::playTellsAScreenReaderItsCommand()
{
    auto* list = control<forms::TFileListBox>("listaArquivos");
    auto* play = control<QPushButton>("botaoJogar");
    const auto description = [&] {
        list->setFocus();
        play->setFocus(Qt::TabFocusReason);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(play);
        return face ? face->text(QAccessible::Description) : QString();
    };
    list->setItemIndex(0);
    QCOMPARE(description(), QString::fromStdString(app_->dir().file("5200")) + " '" +
                                QString::fromStdString(app_->dir().file("a game.bin")) +
                                "' -mouse=0 -frame=1 -top=24");
    control<QCheckBox>("checkDebug")->setChecked(true);
    QVERIFY(description().contains(" -debug "));
    QCOMPARE(description(), playTooltip());
}

void PlayCommandTest::eachPlayWritesItsLineToStandardError()
{
    control<forms::TFileListBox>("listaArquivos")->setItemIndex(1);
    QStringList expected;
    StderrCapture captured;
    for (const bool debug : {false, true}) {
        control<QCheckBox>("checkDebug")->setChecked(debug);
        expected << playTooltip();
        playAndRecord();
    }
    QVERIFY(expected[1].contains(" -debug "));
    // Only the lines of the emulator's program: Qt may have its own say on standard error.
    const QString program = QString::fromStdString(app_->dir().file("5200"));
    const QStringList lines = captured.text().split('\n').filter(
        QRegularExpression("^" + QRegularExpression::escape(program)));
    QCOMPARE(lines, expected);
}

void PlayCommandTest::badEndingsOfTheEmulatorAreReported_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("reported");
    QTest::newRow("status 3") << QByteArray("exit 3")
                              << "Quorvelin5200: the emulator ended with status 3 (ROM a game.bin)";
    QTest::newRow("signal") << QByteArray("kill -TERM $$")
                            << "Quorvelin5200: the emulator was ended by signal 15, Terminated "
                               "(ROM a game.bin)";
    QTest::newRow("success") << QByteArray("exit 0") << QString();
}

void PlayCommandTest::badEndingsOfTheEmulatorAreReported()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, reported);
    // Writes the log first, so the test knows it ran, then ends as asked.
    app_->dir().write(
        "5200", "#!/bin/sh\nprintf x > \"$FAKE5200_LOG\"\n" + script.toStdString() + "\n", true);
    app_->trustFolderEmulator(); // a changed file is asked about again
    control<forms::TFileListBox>("listaArquivos")->setItemIndex(0);
    StderrCapture captured;
    playAndRecord();
    if (reported.isEmpty()) {
        // Nothing but the command line, however long one waits for the emulator to be collected.
        QTest::qWait(500);
        QVERIFY2(!captured.text().contains("the emulator"), qPrintable(captured.text()));
        QVERIFY(failureWindows().isEmpty());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(captured.text().contains(reported + "\n"), 20000);
        QCOMPARE(failureWindows().size(), 1);
    }
}

void PlayCommandTest::missingOrUnstartableEmulatorSaysWhereAndWhy()
{
    const QString dir = QString::fromStdString(app_->dir().path());
    QFile::remove(dir + "/5200");
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    const QString where = "Looked in " + dir + ", then PATH (/nonexistent).\n";
    {
        ModalWatcher watcher;
        QTest::mouseClick(control<QPushButton>("botaoJogar"), Qt::LeftButton);
        QCOMPARE(watcher.texts, QStringList{"The emulator program \"5200\" could not be found or "
                                            "started.\n" +
                                            where + "Reason: No such file or directory."});
    }
    {
        app_->dir().write("5200", "#!/bin/sh\n", false); // there, but not executable
        ModalWatcher watcher;
        QTest::mouseClick(control<QPushButton>("botaoJogar"), Qt::LeftButton);
        QCOMPARE(watcher.texts.value(0).section('\n', 1), where + "Reason: Permission denied.");
    }
    {
        // Executable, but its interpreter is missing: the system's own reason.
        // A new file in the ROM folder: trusted first, as a player would.
        app_->dir().write("5200", "#!/nonexistent/interpreter\n", true);
        ModalWatcher watcher(testsupport::runFolderProgram);
        QTest::mouseClick(control<QPushButton>("botaoJogar"), Qt::LeftButton);
        QCOMPARE(watcher.texts.size(), 2);
        QCOMPARE(watcher.texts.value(1).section('\n', 1),
                 where + "Reason: No such file or directory.");
    }
    qputenv("PATH", savedPath);
    QVERIFY(formPrincipal->isVisible());
}

void PlayCommandTest::aFailingEmulatorIsShownInAWindowThatBlocksNothing()
{
    control<forms::TFileListBox>("listaArquivos")->setItemIndex(0);
    qputenv("FAKE5200_STDERR", "loading\nbad header\n");
    qputenv("FAKE5200_EXIT", "3");
    playAndRecord();
    QTRY_COMPARE_WITH_TIMEOUT(failureWindows().size(), 1, 20000);
    QDialog* first = failureWindows().value(0);
    QVERIFY(first->isVisible());
    QCOMPARE(first->windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(first->findChild<QLabel*>("message")->text(),
             QString("The emulator ended with status 3.\nROM: a game.bin"));
    QCOMPARE(first->findChild<QPlainTextEdit*>("errorOutput")->toPlainText(),
             QString("loading\nbad header"));
    // Named by its caption for a screen reader, as a labelled control is.
    QAccessibleInterface* output =
        QAccessible::queryAccessibleInterface(first->findChild<QPlainTextEdit*>("errorOutput"));
    QVERIFY(output);
    QCOMPARE(output->text(QAccessible::Name), QString("Its last messages:"));
    const auto labels = output->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), first->findChild<QLabel*>("errorOutputCaption"));

    // The main window plays on with the first window open; the second failure has its own.
    qputenv("FAKE5200_STDERR", "killed while loading\n");
    qunsetenv("FAKE5200_EXIT");
    qputenv("FAKE5200_SIGNAL", "KILL");
    control<forms::TFileListBox>("listaArquivos")->setItemIndex(1);
    playAndRecord();
    QTRY_COMPARE_WITH_TIMEOUT(failureWindows().size(), 2, 20000);
    QDialog* second =
        failureWindows().value(0) == first ? failureWindows().value(1) : failureWindows().value(0);
    QCOMPARE(second->findChild<QLabel*>("message")->text(),
             QString("The emulator was ended by signal 9 (%1).\nROM: %2")
                 .arg(QString::fromLocal8Bit(::strsignal(9)), QString(kHostileRom)));
    QCOMPARE(second->findChild<QPlainTextEdit*>("errorOutput")->toPlainText(),
             QString("killed while loading"));
    QVERIFY(first->isVisible());

    // Closing one leaves the other.
    first->close();
    QTRY_COMPARE(failureWindows().size(), 1);
    qunsetenv("FAKE5200_STDERR");
    qunsetenv("FAKE5200_SIGNAL");
}

QTEST_MAIN(PlayCommandTest)
#include "PlayCommandTest.moc"
