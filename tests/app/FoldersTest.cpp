// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "LanguageFixtures.h"
#include "LanguageWindowDriver.h"
#include "app/start/ApplicationWindows.h"
#include "app/windows/UPrincipal.h"
#include "core/files/PathNames.h"
#include "core/user/RecentFolders.h"
#include "core/user/SettingsPlace.h"
#include "forms/toolkit/TFileListBox.h"
#include "support/ModalWatcher.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <filesystem>
#include <memory>

using testsupport::AppFixture;
using testsupport::englishTexts;
using testsupport::languageRecordBytes;
using testsupport::listedNames;
using testsupport::mainWindowTexts;
using testsupport::ModalWatcher;
using testsupport::readFile;
using testsupport::SettingsFixture;
using testsupport::shownTexts;
using testsupport::storedCaptions;
using testsupport::TempDir;

namespace {

const char* const kSettings = testsupport::kSettingsFile;
const QString kCaption = QStringLiteral("Quorvelin Atari 5200 Frontend (Morvath)");

QString titleFor(const std::string& folder)
{
    return kCaption + QStringLiteral(" \u2014 ") + QString::fromStdString(folder);
}

forms::TFileListBox* romList()
{
    return AppFixture::control<forms::TFileListBox>(formPrincipal, "listaArquivos");
}

QLineEdit* edit(const char* name)
{
    return AppFixture::control<QLineEdit>(formPrincipal, name);
}

// The submenu of the list's context menu that offers the recent ROM folders.
QMenu* recentFoldersMenu()
{
    for (QAction* action : romList()->actions())
        if (action->menu())
            return action->menu();
    return nullptr;
}

int savedTop(const std::string& bytes)
{
    return bytes.size() == 117 ? int(std::uint8_t(bytes[116])) : -1;
}

// Drags paths onto the main window and drops them there, as a file manager does; false when
// the window refused the drag.
bool drop(const QStringList& paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    const QPoint at = formPrincipal->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(formPrincipal, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(formPrincipal, &dropped);
    return dropped.isAccepted();
}

// Presses "Close without saving" in the box the failed save shows.
void closeWithoutSaving(QWidget* modal)
{
    auto* box = qobject_cast<QMessageBox*>(modal);
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == QMessageBox::DestructiveRole)
            return button->click();
    box->close();
}

} // namespace

// Another ROM folder opened in the running window: by drop, by Ctrl+O, from the recent list.
class FoldersTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dropOpensTheFolderOfWhatIsDropped_data();
    void dropOpensTheFolderOfWhatIsDropped();
    void eachFolderStartsFresh();
    void aFailedSaveKeepsTheOldFolderUnlessTheUserLetsItGo();
    void anInvalidNumberStopsTheSwitch();
    void ctrlOAsksForAFolder();
    void recentFoldersReopenAndVanishedOnesAreNotOffered();
    void aStartWritesItsFolderOnlyOnceTheWindowIsUp();
    void anAmpersandInARecentFolderIsALetter();
    void theLanguagesWindowListsTheOpenFolder();
    void aFolderWithoutROMsGetsNoFile();
    void theEmptyListSaysHowToChooseAFolder();

private:
    std::unique_ptr<AppFixture> app_;
    std::unique_ptr<TempDir> other_;
};

void FoldersTest::init()
{
    app_ = std::make_unique<AppFixture>();
    other_ = std::make_unique<TempDir>();
    app_->dir().write("a.bin", "rom");
    SettingsFixture settings;
    settings.top = 30;
    app_->dir().write(kSettings, settings.bytes());
    for (const char* name : {"z.a52", "y.BIN", "notes.txt"})
        other_->write(name, "rom");
}

void FoldersTest::cleanup()
{
    app_.reset();
    other_.reset();
}

void FoldersTest::dropOpensTheFolderOfWhatIsDropped_data()
{
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("selected"); // with the list focused, so that Return plays it
    QTest::newRow("folder") << ""
                            << "";
    QTest::newRow("ROM image") << "z.a52"
                               << "z.a52";
    QTest::newRow("ROM image, other letter case") << "y.BIN"
                                                  << "y.BIN";
}

void FoldersTest::dropOpensTheFolderOfWhatIsDropped()
{
    QFETCH(QString, dropped);
    QFETCH(QString, selected);
    app_->start();
    QCOMPARE(formPrincipal->windowTitle(), titleFor(app_->dir().path()));
    edit("editTop")->setText("55");

    QVERIFY(!drop({QString::fromStdString(other_->file("notes.txt"))}));
    QVERIFY(drop({QString::fromStdString(other_->file(dropped.toStdString()))}));
    // The folder opens once the drop is over.
    QTRY_COMPARE(formPrincipal->windowTitle(), titleFor(other_->path()));

    // The old folder saved as a close saves it; the new one listed and started in.
    QCOMPARE(savedTop(app_->settingsBytes()), 55);
    QCOMPARE(core::currentDirectory(), other_->path());
    QCOMPARE(listedNames(romList()), QStringList({"y.BIN", "z.a52"}));
    if (!selected.isEmpty()) {
        QCOMPARE(romList()->selectedPath(), other_->file(selected.toStdString()));
        QCOMPARE(formPrincipal->focusWidget(), romList());
    }
    // With no settings file of its own, it opens with the options of the folder left.
    QCOMPARE(AppFixture::numberTexts(), QStringList({"0", "1", "55"}));
    QVERIFY(std::filesystem::exists(other_->file(kSettings)));
    QCOMPARE(core::readRecentFolders(app_->userFolder()), std::vector<std::string>{other_->path()});
}

void FoldersTest::eachFolderStartsFresh()
{
    app_->dir().write("en.lng", languageRecordBytes(englishTexts()));
    SettingsFixture english{"sticka", "en.lng"};
    english.switches = {1, 1, 1, 1, 1, 1};
    english.top = 30;
    app_->dir().write(kSettings, english.bytes());
    // A folder with a settings file of its own starts from it alone (one without would start
    // from the last folder's options).
    other_->write(kSettings, SettingsFixture().bytes());
    app_->start();
    QCOMPARE(mainWindowTexts(), shownTexts(englishTexts()));
    AppFixture::control<QCheckBox>(formPrincipal, "checkDebug")->setChecked(true);

    formPrincipal->openRomFolder(other_->path());
    QCOMPARE(mainWindowTexts(), storedCaptions());
    for (QCheckBox* box : formPrincipal->findChildren<QCheckBox*>())
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    QCOMPARE(AppFixture::numberTexts(), QStringList({"0", "1", "24"}));

    // And back: the first folder's language and options, as its next start would show them.
    formPrincipal->openRomFolder(app_->dir().path());
    QCOMPARE(mainWindowTexts(), shownTexts(englishTexts()));
    QCOMPARE(AppFixture::numberTexts(), QStringList({"0", "1", "30"}));
    QVERIFY(!AppFixture::control<QCheckBox>(formPrincipal, "checkDebug")->isChecked());
    QVERIFY(AppFixture::control<QCheckBox>(formPrincipal, "checkModex")->isChecked());
}

void FoldersTest::aFailedSaveKeepsTheOldFolderUnlessTheUserLetsItGo()
{
    app_->start();
    const std::string settings = app_->dir().file(kSettings);
    testsupport::blockSaving(settings);
    {
        ModalWatcher watcher; // the box's default: stay
        formPrincipal->openRomFolder(other_->path());
        QCOMPARE(watcher.texts, QStringList{"File access denied."});
    }
    QCOMPARE(core::currentDirectory(), app_->dir().path());
    QCOMPARE(formPrincipal->windowTitle(), titleFor(app_->dir().path()));
    QCOMPARE(listedNames(romList()), QStringList{"a.bin"});

    ModalWatcher watcher(closeWithoutSaving);
    formPrincipal->openRomFolder(other_->path());
    QCOMPARE(watcher.texts, QStringList{"File access denied."});
    QCOMPARE(core::currentDirectory(), other_->path());
    QCOMPARE(listedNames(romList()), QStringList({"y.BIN", "z.a52"}));
}

void FoldersTest::anInvalidNumberStopsTheSwitch()
{
    app_->start();
    const std::string before = app_->settingsBytes();
    edit("editMouse")->setText("abc");
    ModalWatcher watcher;
    formPrincipal->openRomFolder(other_->path());
    QCOMPARE(watcher.texts.size(), 1);
    QCOMPARE(core::currentDirectory(), app_->dir().path());
    QCOMPARE(edit("editMouse")->text(), QString("abc"));
    QCOMPARE(app_->settingsBytes(), before);
    QVERIFY(!std::filesystem::exists(other_->file(kSettings)));
}

void FoldersTest::ctrlOAsksForAFolder()
{
#ifdef _WIN32
    // Windows' own folder dialog is no Qt window that a test can answer: Qt's stands in for it.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
#endif
    app_->start();
    QString shown;
    {
        ModalWatcher watcher([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog)
                return testsupport::dismiss(modal);
            shown = dialog->directory().absolutePath();
            QVERIFY(dialog->fileMode() == QFileDialog::Directory);
            dialog->setDirectory(QString::fromStdString(other_->path()));
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, as its Choose button
        });
        QTest::keyClick(AppFixture::control<QWidget>(formPrincipal, "editTop"), Qt::Key_O,
                        Qt::ControlModifier);
        QCOMPARE(watcher.windows.size(), 1);
        QCOMPARE(QDir::toNativeSeparators(shown), QString::fromStdString(app_->dir().path()));
        QCOMPARE(formPrincipal->windowTitle(), titleFor(other_->path()));
    } // the first watcher is gone: only the second one may answer the next dialog

    // Cancelled, the dialog changes nothing.
    formPrincipal->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(formPrincipal));
    ModalWatcher cancel([](QWidget* modal) { modal->close(); });
    QTest::keyClick(AppFixture::control<QWidget>(formPrincipal, "editTop"), Qt::Key_O,
                    Qt::ControlModifier);
    QCOMPARE(cancel.windows.size(), 1);
    QCOMPARE(core::currentDirectory(), other_->path());
}

void FoldersTest::recentFoldersReopenAndVanishedOnesAreNotOffered()
{
    TempDir third;
    app_->start();
    formPrincipal->openRomFolder(other_->path());
    formPrincipal->openRomFolder(third.path());
    formPrincipal->openRomFolder(app_->dir().path());

    // The list's context menu: Copy command line, Choose ROM folder..., Recent ROM folders, and
    // after a separator the options kept per game, the layout of a 16 KiB cartridge (shown for
    // one only) and the emulator the game plays on (written as the menu opens); after another,
    // the choice of file names over titles, the software list's lines (the first shown only where
    // no list is found).
    QStringList texts;
    QMenu* recent = nullptr;
    for (QAction* action : romList()->actions()) {
        texts << action->text();
        if (action->menu())
            recent = action->menu();
    }
    QCOMPARE(texts, QStringList({"Copy command line", QString("Choose ROM folder\u2026"),
                                 "Recent ROM folders", "", "&Keep these options for this game",
                                 "&Forget this game's options", "16 KiB cartridge of t&wo chips",
                                 "", "", "Show file &names", "",
                                 "No titles: install MAME's software lists (mame-data)",
                                 QString("Software list\u2026")}));
    QVERIFY(recent);
    QStringList offered;
    for (QAction* action : recent->actions())
        offered << action->text();
    // The open folder itself is not offered; the others, the last used first.
    QCOMPARE(offered, QStringList({QString::fromStdString(third.path()),
                                   QString::fromStdString(other_->path())}));

    recent->actions().at(1)->trigger();
    QCOMPARE(core::currentDirectory(), other_->path());
    std::filesystem::remove_all(third.path());
    formPrincipal->openRomFolder(app_->dir().path());
    offered.clear();
    for (QAction* action : recent->actions())
        offered << action->text();
    QCOMPARE(offered, QStringList{QString::fromStdString(other_->path())});
}

// A start never waits for the disk before it shows: the folder it remembers is written once the
// window has painted, or when it goes without ever being shown.
void FoldersTest::aStartWritesItsFolderOnlyOnceTheWindowIsUp()
{
    const std::string user = app_->userFolder();
    const std::string file = core::recentFoldersPath(user);
    const std::vector<std::string> remembered{app_->dir().path()};

    createApplicationWindows();
    formPrincipal->rememberCurrentFolder();
    QVERIFY(!std::filesystem::exists(file));
    showMainWindow();
    QTRY_COMPARE(core::readRecentFolders(user), remembered);
    destroyApplicationWindows();

    std::filesystem::remove(file);
    createApplicationWindows();
    formPrincipal->rememberCurrentFolder();
    QVERIFY(!std::filesystem::exists(file));
    destroyApplicationWindows();
    QCOMPARE(core::readRecentFolders(user), remembered);
}

void FoldersTest::anAmpersandInARecentFolderIsALetter()
{
    const std::string folder = other_->file("R&D");
    std::filesystem::create_directory(folder);
    app_->start();
    formPrincipal->openRomFolder(folder);
    formPrincipal->openRomFolder(app_->dir().path());

    QMenu* recent = recentFoldersMenu();
    QVERIFY(recent);
    QCOMPARE(recent->actions().size(), 1);
    // The text as the menu shows it: "&" not taken for a shortcut's mark.
    QCOMPARE(recent->actions().at(0)->iconText(), QString::fromStdString(folder));
    ModalWatcher watcher; // an error box, should the folder not open
    recent->actions().at(0)->trigger();
    QCOMPARE(watcher.texts, QStringList{});
    QCOMPARE(core::currentDirectory(), folder);
}

void FoldersTest::theLanguagesWindowListsTheOpenFolder()
{
    other_->write("Other.lng", languageRecordBytes(englishTexts()));
    app_->start();
    formPrincipal->openRomFolder(other_->path());
    QStringList listed;
    testsupport::showLanguages([&](forms::TFileListBox* list) { listed = listedNames(list); });
    QVERIFY2(listed.contains("Other.lng"), qPrintable(listed.join(", ")));
}

void FoldersTest::aFolderWithoutROMsGetsNoFile()
{
    TempDir empty;
    app_->start();
    formPrincipal->openRomFolder(empty.path());
    edit("editTop")->setText("66");
    QVERIFY(app_->close());
    QVERIFY(std::filesystem::is_empty(empty.path()));
    const std::string user = core::userSettingsPath(app_->userFolder());
    QCOMPARE(savedTop(readFile(user)), 66);

    // A ROM folder without a file of its own starts from those options, and keeps its own.
    app_->stop();
    {
        testsupport::CurrentDirectory in(other_->path());
        app_->start();
        QCOMPARE(edit("editTop")->text(), QString("66"));
        edit("editTop")->setText("67");
        QVERIFY(app_->close());
        app_->stop();
    }
    QCOMPARE(savedTop(readFile(other_->file(kSettings))), 67);
    QCOMPARE(savedTop(readFile(user)), 66);
}

void FoldersTest::theEmptyListSaysHowToChooseAFolder()
{
    TempDir empty;
    app_->start();
    forms::TFileListBox* list = romList();
    QCOMPARE(list->emptyText(), QString("No ROM images in this folder.\n"
                                        "Press Ctrl+O or right-click to choose a ROM folder."));
    // Drawn by the list in its own area, and only when it is empty.
    const QString hint = list->emptyText();
    const QImage withRoms = list->viewport()->grab().toImage();
    list->setEmptyText(QString());
    QCOMPARE(list->viewport()->grab().toImage(), withRoms);
    list->setEmptyText(hint);

    formPrincipal->openRomFolder(empty.path());
    QCOMPARE(list->count(), 0);
    const QImage withHint = list->viewport()->grab().toImage();
    list->setEmptyText(QString());
    const QImage blank = list->viewport()->grab().toImage();
    list->setEmptyText(hint);
    QVERIFY(withHint != blank);
}

QTEST_MAIN(FoldersTest)
#include "FoldersTest.moc"
