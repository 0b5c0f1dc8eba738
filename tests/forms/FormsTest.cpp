// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/PathNames.h"
#include "core/launch/EmulatorCommand.h"
#include "core/launch/EmulatorLookup.h"
#include "forms/run/ProgramDigest.h"
#include "forms/run/ProgramStarter.h"
#include "forms/run/TrustBox.h"
#include "forms/toolkit/ErrorBox.h"
#include "forms/toolkit/HandlerGuard.h"
#include "forms/toolkit/ModalForm.h"
#include "forms/toolkit/StylePixmaps.h"
#include "forms/toolkit/TFileListBox.h"
#include "forms/toolkit/TRadioGroup.h"
#include "support/ModalWatcher.h"
#include "support/TempDir.h"

#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <filesystem>
#include <functional>
#include <stdexcept>

using testsupport::ModalWatcher;
using testsupport::TempDir;

class FormsTest : public QObject
{
    Q_OBJECT
private slots:
    void errorBoxAddsFullStopOnlyAfterCharactersAboveIt_data();
    void errorBoxAddsFullStopOnlyAfterCharactersAboveIt();
    void failedHandlerShowsErrorBoxAndProgramCarriesOn();
    void radioGroupSelectionRules();
    void radioGroupIsOneTabStopEvenWithNoneSelected_data();
    void radioGroupIsOneTabStopEvenWithNoneSelected();
    void groupBoxFrameComesFromThePreloadedPixmap();
    void fileListFillsWhenFirstShownWithNothingSelected();
    void fileListDoubleClickAnywhereSignals();
    void fileListSelectionMovesButIsNeverCleared();
    void fileListRereadsOnDemand();
    void fileListTellsAScreenReaderWhatItsEmptinessShows();
    void fileListFirstKeySelectsFirstRow();
    void modalFormCloseBoxGivesCancel();
    void startDetachedPassesArgumentsByteForByte();
    void aScriptWithoutAnInterpreterLineRunsWithTheShell();
    void missingEmulatorIsReportedByName();
    void errorBoxOfferingTellsWhichButton_data();
    void errorBoxOfferingTellsWhichButton();
    void trustBoxNamesTheFileAndRunsNothingUnlessAnswered_data();
    void trustBoxNamesTheFileAndRunsNothingUnlessAnswered();
    void fileSha256IsTheContentsDigest_data();
    void fileSha256IsTheContentsDigest();
    void programDigestsFollowEveryChange();
};

void FormsTest::errorBoxAddsFullStopOnlyAfterCharactersAboveIt_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "File not found"
                            << "File not found.";
    QTest::newRow("digit") << "I/O error 6"
                           << "I/O error 6.";
    QTest::newRow("colon") << "Reason:"
                           << "Reason:.";
    QTest::newRow("question") << "Really?"
                              << "Really?.";
    QTest::newRow("apostrophe") << "'' is not a valid integer value"
                                << "'' is not a valid integer value.";
    QTest::newRow("full stop") << "Done."
                               << "Done.";
    QTest::newRow("exclamation") << "File already exists!"
                                 << "File already exists!";
    QTest::newRow("parenthesis") << "x (y)"
                                 << "x (y)";
    QTest::newRow("comma") << "a,"
                           << "a,";
    QTest::newRow("blank") << "a "
                           << "a ";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("accented") << "analógico"
                              << "analógico.";
}

void FormsTest::errorBoxAddsFullStopOnlyAfterCharactersAboveIt()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(forms::errorBoxText(message), shown);
}

void FormsTest::failedHandlerShowsErrorBoxAndProgramCarriesOn()
{
    ModalWatcher watcher;
    bool reachedAfterThrow = false;
    const bool completed = forms::runHandler([&] {
        throw std::runtime_error("File access denied");
        reachedAfterThrow = true;
    });
    QVERIFY(!completed);
    QVERIFY(!reachedAfterThrow);
    QCOMPARE(watcher.texts, QStringList{"File access denied."});
    QCOMPARE(watcher.titles, QStringList{"forms_tests"});
    QCOMPARE(watcher.icons, QList<int>{int(QMessageBox::Critical)});

    QVERIFY(forms::runHandler([] {}));
    QCOMPARE(watcher.texts.size(), 1);
}

void FormsTest::radioGroupSelectionRules()
{
    forms::TRadioGroup group;
    group.setItems({"a", "b", "c"});
    QCOMPARE(group.itemIndex(), -1); // adding selects none

    const struct
    {
        int requested;
        int selected;
    } cases[] = {{1, 1}, {2, 2}, {3, 2}, {99, 2}, {0, 0}, {-1, -1}, {-5, -1}};
    for (const auto& c : cases) {
        group.setItemIndex(c.requested);
        QCOMPARE(group.itemIndex(), c.selected);
    }

    group.setItemIndex(1);
    group.addItem("d");
    QCOMPARE(group.itemIndex(), -1);
    QCOMPARE(group.count(), 4);
    QCOMPARE(group.itemText(3), QString("d"));

    group.setItemIndex(3);
    group.clearItems();
    QCOMPARE(group.count(), 0);
    QCOMPARE(group.itemIndex(), -1);
    group.setItemIndex(0); // nothing to select: stays at none
    QCOMPARE(group.itemIndex(), -1);
}

void FormsTest::radioGroupIsOneTabStopEvenWithNoneSelected_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("disabled"); // a choice that cannot be chosen; -1 for none
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("focused"); // "before", "after" or the choice's index
    QTest::addColumn<int>("selectedAfter");
    const int tab = Qt::Key_Tab;
    QTest::newRow("none selected: Tab stops on the first, selecting nothing")
        << -1 << -1 << QList<int>{tab} << "0" << -1;
    QTest::newRow("none selected: Space selects it")
        << -1 << -1 << QList<int>{tab, Qt::Key_Space} << "0" << 0;
    QTest::newRow("none selected: an arrow selects as it moves")
        << -1 << -1 << QList<int>{tab, Qt::Key_Down} << "1" << 1;
    QTest::newRow("none selected: an arrow at the first end selects the first")
        << -1 << -1 << QList<int>{tab, Qt::Key_Up} << "0" << 0;
    QTest::newRow("none selected: one stop only")
        << -1 << -1 << QList<int>{tab, tab} << "after" << -1;
    QTest::newRow("none selected: back from after")
        << -1 << -1 << QList<int>{tab, tab, Qt::Key_Backtab} << "0" << -1;
    QTest::newRow("none selected, the first greyed: the next is the stop")
        << -1 << 0 << QList<int>{tab} << "1" << -1;
    QTest::newRow("one selected: it is the stop") << 2 << -1 << QList<int>{tab} << "2" << 2;
    QTest::newRow("one selected: one stop only") << 2 << -1 << QList<int>{tab, tab} << "after" << 2;
}

// Tab, Space and the arrows, as a person presses them, in a window of before, group, after.
void FormsTest::radioGroupIsOneTabStopEvenWithNoneSelected()
{
    QFETCH(int, selected);
    QFETCH(int, disabled);
    QFETCH(QList<int>, keys);
    QFETCH(QString, focused);
    QFETCH(int, selectedAfter);
    QWidget window;
    auto* before = new QPushButton("before", &window);
    auto* group = new forms::TRadioGroup(&window);
    auto* after = new QPushButton("after", &window);
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* widget : {static_cast<QWidget*>(before), static_cast<QWidget*>(group),
                            static_cast<QWidget*>(after)})
        layout->addWidget(widget);
    group->setItems({"a", "b", "c", "d"});
    group->setItemIndex(selected);
    if (disabled >= 0)
        group->itemButton(disabled)->setEnabled(false);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    for (const int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    const QWidget* now = QApplication::focusWidget();
    QString name = now == before ? "before" : now == after ? "after" : "<elsewhere>";
    for (int i = 0; i < group->count(); ++i)
        if (now == group->itemButton(i))
            name = QString::number(i);
    QCOMPARE(name, focused);
    QCOMPARE(group->itemIndex(), selectedAfter);
}

void FormsTest::groupBoxFrameComesFromThePreloadedPixmap()
{
#ifdef _WIN32
    QSKIP("Windows' own style draws the group boxes; the Fusion frame is not used there");
#endif
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
    const QString frame = forms::fusionGroupBoxFrame();
    const QString key = forms::pixmapFileCacheKey(frame);

    // Qt's own load of the file (the one that asks every image plugin) files it under our key.
    QPixmapCache::clear();
    const QPixmap loadedByQt(frame);
    QVERIFY(!loadedByQt.isNull());
    QPixmap cached;
    QVERIFY(QPixmapCache::find(key, &cached));
    QCOMPARE(cached.cacheKey(), loadedByQt.cacheKey());

    // After the preload the style's load is that very pixmap, with the same pixels.
    QPixmapCache::clear();
    forms::preloadStylePixmaps();
    QVERIFY(QPixmapCache::find(key, &cached));
    const QPixmap asTheStyleLoadsIt(frame);
    QCOMPARE(asTheStyleLoadsIt.cacheKey(), cached.cacheKey());
    QCOMPARE(asTheStyleLoadsIt.toImage(), loadedByQt.toImage());
}

void FormsTest::fileListFillsWhenFirstShownWithNothingSelected()
{
    TempDir dir;
    dir.write("b.bin", "x");
    dir.write("A.bin", "x");
    dir.write("skip.txt", "x");
    testsupport::CurrentDirectory cwd(dir.path());
    forms::TFileListBox list;
    list.setFileMask("*.bin");
    dir.write("c.bin", "x"); // before the first showing: listed
    QCOMPARE(list.count(), 0);
    list.show();
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.itemIndex(), -1);
    QCOMPARE(list.selectedPath(), std::string());

    dir.write("later.bin", "x"); // after it: not seen until a reread
    list.hide();
    list.show();
    QCOMPARE(list.count(), 3);

    list.setItemIndex(0);
    QCOMPARE(list.selectedPath(), dir.file("A.bin"));
}

void FormsTest::fileListDoubleClickAnywhereSignals()
{
    TempDir dir;
    dir.write("one.bin", "x");
    testsupport::CurrentDirectory cwd(dir.path());
    forms::TFileListBox list;
    list.setFileMask("*.bin");
    list.resize(145, 377);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy spy(&list, &forms::TFileListBox::dblClick);

    const QRect row = list.visualRect(list.model()->index(0, 0));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(list.selectedPath(), dir.file("one.bin"));

    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, QPoint(20, 300));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(list.selectedPath(), dir.file("one.bin")); // still the row it acts on
}

void FormsTest::fileListSelectionMovesButIsNeverCleared()
{
    TempDir dir;
    for (const char* name : {"1.bin", "2.bin", "3.bin"})
        dir.write(name, "x");
    testsupport::CurrentDirectory cwd(dir.path());
    forms::TFileListBox list;
    list.setFileMask("*.bin");
    list.resize(145, 377);
    list.show();
    list.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&list));
    list.setFocus();
    QWidget* viewport = list.viewport();
    const auto rowCentre = [&](int row) {
        return list.visualRect(list.model()->index(row, 0)).center();
    };
    const QPoint blank(20, 300);

    const struct
    {
        const char* label;
        std::function<void()> act;
        int selected; // after the action, starting from row 1 selected
    } cases[] = {
        {"click below the last row",
         [&] { QTest::mouseClick(viewport, Qt::LeftButton, {}, blank); }, 1},
        {"Ctrl+click on the selected row",
         [&] { QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, rowCentre(1)); },
         1},
        {"Ctrl+Space", [&] { QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier); }, 1},
        {"double-click below the last row",
         [&] { QTest::mouseDClick(viewport, Qt::LeftButton, {}, blank); }, 1},
        {"right click below the last row",
         [&] { QTest::mouseClick(viewport, Qt::RightButton, {}, blank); }, 1},
        {"click on another row",
         [&] { QTest::mouseClick(viewport, Qt::LeftButton, {}, rowCentre(2)); }, 2},
        {"Ctrl+click on another row",
         [&] { QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, rowCentre(0)); },
         0},
        {"Down", [&] { QTest::keyClick(&list, Qt::Key_Down); }, 2},
    };
    QStringList wrong;
    for (const auto& c : cases) {
        list.setItemIndex(1);
        c.act();
        if (list.itemIndex() != c.selected)
            wrong << QString("%1: row %2").arg(c.label).arg(list.itemIndex());
    }
    QCOMPARE(wrong, QStringList());
    // The program itself still can.
    list.setItemIndex(-1);
    QCOMPARE(list.itemIndex(), -1);
}

void FormsTest::fileListRereadsOnDemand()
{
    TempDir dir;
    dir.write("x.lng", "");
    testsupport::CurrentDirectory cwd(dir.path());
    forms::TFileListBox list;
    list.setFileMask("*.lng");
    list.show();
    list.setItemIndex(0);
    dir.write("y.lng", "");
    list.reread();
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.itemIndex(), -1);
}

// The hint an empty list paints is its accessible description, and only while it is empty.
void FormsTest::fileListTellsAScreenReaderWhatItsEmptinessShows()
{
    TempDir dir;
    testsupport::CurrentDirectory cwd(dir.path());
    forms::TFileListBox list;
    list.setFileMask("*.bin");
    list.setEmptyText("Nothing here.");
    const auto description = [&] {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&list);
        return face ? face->text(QAccessible::Description) : QString("<no interface>");
    };
    list.show();
    QCOMPARE(list.count(), 0);
    QCOMPARE(description(), QString("Nothing here."));
    list.setEmptyText("Still nothing.");
    QCOMPARE(description(), QString("Still nothing."));
    dir.write("a.bin", "");
    list.reread();
    QCOMPARE(list.count(), 1);
    QCOMPARE(description(), QString());
    std::filesystem::remove(dir.file("a.bin"));
    list.reread();
    QCOMPARE(description(), QString("Still nothing."));
    // A ROM from elsewhere, added to the empty list, fills it too.
    list.appendPaths({"/elsewhere/b.bin"});
    QCOMPARE(list.count(), 1);
    QCOMPARE(description(), QString());
}

void FormsTest::fileListFirstKeySelectsFirstRow()
{
    TempDir dir;
    dir.write("1.bin", "");
    dir.write("2.bin", "");
    testsupport::CurrentDirectory cwd(dir.path());
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Home}) {
        forms::TFileListBox list;
        list.setFileMask("*.bin");
        list.show();
        list.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&list));
        list.setFocus();
        QCOMPARE(list.itemIndex(), -1);
        QTest::keyClick(&list, key);
        QCOMPARE(list.itemIndex(), 0);
    }
}

void FormsTest::modalFormCloseBoxGivesCancel()
{
    forms::ModalForm form;
    QTimer::singleShot(0, &form, [&] { form.close(); });
    QCOMPARE(form.exec(), int(forms::ModalForm::Cancel));
    QVERIFY(!form.isVisible());
}

void FormsTest::startDetachedPassesArgumentsByteForByte()
{
    TempDir dir;
    const QString log = QString::fromStdString(dir.file("args"));
    testsupport::installFakeEmulator(QString::fromStdString(dir.path()), log);
#ifdef _WIN32
    // Texts are UTF-8 there; the characters that mean something are those of the command line.
    const std::string program = dir.file("5200.exe");
    const std::vector<std::string> arguments{"",       "a b",   "\"q\"",       "trailing\\",
                                             "%PATH%", "^&|<>", "line\nbreak", "\xce\xa9 \xc3\xbc"};
#else
    const std::string program = dir.file("5200");
    const std::vector<std::string> arguments{"",     "a b",   "\"q\"",       "$(touch pwned)",
                                             "`id`", "x;y&z", "line\nbreak", "\xff\xfe\x80"};
#endif
    forms::startDetached(program, arguments);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log), 20000);
    const QList<QByteArray> received = testsupport::readFakeEmulatorLog(log);
    QCOMPARE(received.size(), qsizetype(arguments.size()));
    for (std::size_t i = 0; i < arguments.size(); ++i)
        QCOMPARE(received[qsizetype(i)].toStdString(), arguments[i]);
    QVERIFY(!std::filesystem::exists(dir.file("pwned")));
}

void FormsTest::aScriptWithoutAnInterpreterLineRunsWithTheShell()
{
#ifdef _WIN32
    QSKIP("Windows has no shell scripts; its batch files are core's launch tests");
#endif
    TempDir dir;
    testsupport::CurrentDirectory cwd(dir.path());
    const QString log = QString::fromStdString(dir.file("args"));
    testsupport::installFakeEmulator(QString::fromStdString(dir.path()), log);
    std::string script = testsupport::readFile(dir.file("5200"));
    QVERIFY(script.rfind("#!", 0) == 0);
    dir.write("5200", script.substr(script.find('\n') + 1), true);

    // Started as a relative path in the current directory; the arguments reach it unchanged.
    const core::EmulatorCommand command{"5200", "/roms/-x.bin", {"-c", "$(touch pwned)"}};
    forms::startEmulator(
        command, {core::EmulatorLookup::Outcome::Run, "5200", core::EmulatorSource::Folder, {}});
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log), 20000);
    QCOMPARE(testsupport::fakeEmulatorArguments(log),
             QStringList({"/roms/-x.bin", "-c", "$(touch pwned)"}));
    QVERIFY(!std::filesystem::exists(dir.file("pwned")));
}

void FormsTest::missingEmulatorIsReportedByName()
{
    TempDir dir;
    testsupport::CurrentDirectory cwd(dir.path());
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(dir.path()));
    core::EmulatorCommand command{"5200", "", {}};
    // As Play looks it up, with no choice made.
    const auto lookUp = [&](const std::optional<std::string>& chosen) {
        return core::lookUpEmulator(core::findEmulatorCandidates(
            "5200", core::currentDirectory(), chosen, dir.path(), "", [](auto&) { return true; }));
    };
    const auto reported = [&](const core::EmulatorLookup& lookup) {
        try {
            forms::startEmulator(command, lookup);
        } catch (const forms::EmulatorNotStarted& error) {
            return QString(error.what());
        }
        return QString("<started>");
    };
    QString text = reported(lookUp(std::nullopt));
    QVERIFY2(text.contains("\"5200\" could not be found or started"), qPrintable(text));
    QVERIFY2(text.contains("Looked in "), qPrintable(text));
    // A chosen program that has gone is named by its path, without the places looked in.
    const std::string gone = dir.file("gone-5200");
    text = reported(lookUp(gone));
    QVERIFY2(text.startsWith("The emulator program \"" + QString::fromStdString(gone) +
                             "\" could not be found or started.\n"),
             qPrintable(text));
    QVERIFY2(!text.contains("Looked in"), qPrintable(text));
#ifdef _WIN32
    dir.write("5200.exe", "not a program", false); // found, but no program
#else
    dir.write("5200", "not a program", false); // present but not executable
#endif
    QVERIFY(reported(lookUp(std::nullopt)).contains("could not be found or started"));
    qputenv("PATH", savedPath);
}

void FormsTest::errorBoxOfferingTellsWhichButton_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("offerTaken");
    QTest::newRow("OK") << "OK" << false;
    QTest::newRow("Escape") << "<escape>" << false;
    QTest::newRow("Return") << "<return>" << false;
    QTest::newRow("offered") << "offered" << true;
}

void FormsTest::errorBoxOfferingTellsWhichButton()
{
    QFETCH(QString, press);
    QFETCH(bool, offerTaken);
    ModalWatcher watcher([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (press == "<escape>")
            QTest::keyClick(box, Qt::Key_Escape);
        else if (press == "<return>")
            QTest::keyClick(box, Qt::Key_Return);
        else if (press == "offered")
            box->findChild<QPushButton*>("offered")->click();
        else
            box->button(QMessageBox::Ok)->click();
    });
    QCOMPARE(forms::showErrorBoxOffering("Not found", "Choose…"), offerTaken);
    QCOMPARE(watcher.texts, QStringList{"Not found."});
}

void FormsTest::trustBoxNamesTheFileAndRunsNothingUnlessAnswered_data()
{
    QTest::addColumn<bool>("otherGiven");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("answer");
    const int runIt = int(forms::TrustAnswer::RunIt);
    const int useOther = int(forms::TrustAnswer::UseOther);
    const int cancel = int(forms::TrustAnswer::Cancel);
    QTest::newRow("Return is Cancel") << true << "<return>" << cancel;
    QTest::newRow("Escape is Cancel") << true << "<escape>" << cancel;
    QTest::newRow("the close box is Cancel") << true << "<close>" << cancel;
    QTest::newRow("Cancel") << true << "<cancel>" << cancel;
    QTest::newRow("Alt+R runs it") << true << "<alt+r>" << runIt;
    QTest::newRow("Run it") << false << "runIt" << runIt;
    QTest::newRow("Use the other") << true << "useOther" << useOther;
}

void FormsTest::trustBoxNamesTheFileAndRunsNothingUnlessAnswered()
{
    QFETCH(bool, otherGiven);
    QFETCH(QString, press);
    QFETCH(int, answer);
    TempDir dir;
    dir.write("5200", "#!/bin/sh\nexit 0\n", true);
    const std::string program = dir.file("5200");
    const std::optional<std::string> other =
        otherGiven ? std::optional<std::string>("/opt/a&b/5200") : std::nullopt;
    QStringList buttons;
    ModalWatcher watcher([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        if (press == "<return>")
            QTest::keyClick(box, Qt::Key_Return);
        else if (press == "<escape>")
            QTest::keyClick(box, Qt::Key_Escape);
        else if (press == "<close>")
            box->close();
        else if (press == "<cancel>")
            box->button(QMessageBox::Cancel)->click();
        else if (press == "<alt+r>") {
            // A letter clicks its button a moment later, as a visible press: wait for it.
            const QPointer<QWidget> shown(box);
            QTest::keyClick(box, Qt::Key_R, Qt::AltModifier);
            QVERIFY(QTest::qWaitFor([&] { return !shown || !shown->isVisible(); }, 5000));
        } else
            box->findChild<QPushButton*>(press)->click();
    });
    QCOMPARE(int(forms::askToTrust(program, other)), answer);
    // The file as the player can check it: full path, size, time modified.
    const QString when =
        QFileInfo(QString::fromStdString(program)).lastModified().toString("yyyy-MM-dd HH:mm:ss");
    QCOMPARE(watcher.texts.size(), 1);
    const QString path = QDir::toNativeSeparators(QString::fromStdString(program));
    QVERIFY2(watcher.texts[0].contains(path + "\n17 bytes, modified " + when + "\n"),
             qPrintable(watcher.texts[0]));
    QStringList expected{"&Run it"};
    if (otherGiven)
        expected << "&Use " + QDir::toNativeSeparators("/opt/a&&b/5200"); // "&" is a letter
    expected << "Cancel";
    buttons.sort();
    expected.sort();
    QCOMPARE(buttons, expected);
}

void FormsTest::fileSha256IsTheContentsDigest_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("digest");
    QTest::newRow("empty") << QByteArray()
                           << "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    QTest::newRow("abc") << QByteArray("abc")
                         << "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    QTest::newRow("a NUL byte")
        << QByteArray(1, '\0')
        << "6e340b9cffb37a989ca544e6bb780a2c78901d3fb33738768511a30617afa01d";
    // Longer than one read: the digest covers the whole file.
    QTest::newRow("a million a")
        << QByteArray(1000000, 'a')
        << "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0";
}

void FormsTest::fileSha256IsTheContentsDigest()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, digest);
    TempDir dir;
    dir.write("5200", contents.toStdString(), true);
    QCOMPARE(QString::fromStdString(forms::fileSha256(dir.file("5200"))), digest);
    QCOMPARE(forms::fileSha256(dir.file("missing")), std::string());
}

void FormsTest::programDigestsFollowEveryChange()
{
    TempDir dir;
    const std::string program = dir.write("5200", "abc", true);
    forms::ProgramDigests digests;
    const std::string abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    QCOMPARE(digests.sha256(program), abc);
    QCOMPARE(digests.sha256(program), abc);
    // Other contents of the same size, the time modified set back: still seen.
    const auto modified = std::filesystem::last_write_time(std::filesystem::u8path(program));
    dir.write("5200", "abd", true);
    std::filesystem::last_write_time(std::filesystem::u8path(program), modified);
    QCOMPARE(digests.sha256(program), forms::fileSha256(program));
    QVERIFY(digests.sha256(program) != abc);
    std::filesystem::remove(std::filesystem::u8path(program));
    QCOMPARE(digests.sha256(program), std::string());
}

QTEST_MAIN(FormsTest)
#include "FormsTest.moc"
