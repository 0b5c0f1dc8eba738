// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "LanguageFixtures.h"
#include "LanguageWindowDriver.h"
#include "app/windows/UPrincipal.h"
#include "core/user/GameOptions.h"
#include "forms/toolkit/TFileListBox.h"
#include "forms/toolkit/TRadioGroup.h"
#include "support/ContextMenu.h"
#include "support/ModalWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <sys/stat.h>

#include <functional>
#include <memory>

using testsupport::AppFixture;
using testsupport::SettingsFixture;

namespace {

const char* const kSettings = testsupport::kSettingsFile;
// However slow the machine: the save is due a second after the change.
constexpr int kPatienceMs = 20000;

template <typename T> T* control(const char* name)
{
    return AppFixture::control<T>(formPrincipal, name);
}

// Where a person clicks a check box: on its box, not in the empty room right of its caption.
void clickBox(const char* name)
{
    QCheckBox* box = control<QCheckBox>(name);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

void typeInto(const char* editName, const QString& text)
{
    QLineEdit* edit = control<QLineEdit>(editName);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

forms::TFileListBox* romList()
{
    return control<forms::TFileListBox>("listaArquivos");
}

ino_t inodeOf(const std::string& path)
{
    struct stat status
    {
    };
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

// What the player changes reaches the disk about a second later, with the window still open:
// the folder's record, a game's options, the language; an invalid number keeps the file's value
// without a word, and a record whose bytes did not change is left alone.
class ChangesSavedTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void eachChangeIsOnDiskWithoutAClose_data();
    void eachChangeIsOnDiskWithoutAClose();
    void aGamesOptionsAreOnDiskWithoutAClose();
    void theLanguageChosenIsOnDiskWithoutAClose();
    void anInvalidNumberKeepsTheFilesValueWithoutAWord();
    void aRecordWhoseBytesDidNotChangeIsNotWritten();

private:
    std::unique_ptr<AppFixture> app_;
};

void ChangesSavedTest::init()
{
    app_ = std::make_unique<AppFixture>();
    for (const char* name : {"a.bin", "b.bin"})
        app_->dir().write(name, "rom");
    app_->dir().write("en.lng", testsupport::languageRecordBytes(testsupport::englishTexts()));
    SettingsFixture settings;
    settings.control = "key";
    settings.languageFile = "en.lng";
    app_->dir().write(kSettings, settings.bytes());
    app_->start();
}

void ChangesSavedTest::cleanup()
{
    app_.reset();
}

void ChangesSavedTest::eachChangeIsOnDiskWithoutAClose_data()
{
    QTest::addColumn<std::function<void()>>("change");
    QTest::addColumn<std::function<void(SettingsFixture&)>>("expected");
    QTest::newRow("a switch clicked")
        << std::function<void()>([] { clickBox("checkModex"); })
        << std::function<void(SettingsFixture&)>([](SettingsFixture& s) { s.switches[5] = 1; });
    QTest::newRow("the device chosen") << std::function<void()>([] {
        QTest::mouseClick(control<forms::TRadioGroup>("radioControle")->itemButton(3),
                          Qt::LeftButton);
    }) << std::function<void(SettingsFixture&)>([](SettingsFixture& s) { s.control = "mouse"; });
    QTest::newRow("a number typed")
        << std::function<void()>([] { typeInto("editFrame", "7"); })
        << std::function<void(SettingsFixture&)>([](SettingsFixture& s) { s.frame = 7; });
}

void ChangesSavedTest::eachChangeIsOnDiskWithoutAClose()
{
    QFETCH(std::function<void()>, change);
    QFETCH(std::function<void(SettingsFixture&)>, expected);
    SettingsFixture settings;
    settings.control = "key";
    settings.languageFile = "en.lng";
    const std::string before = settings.bytes();
    expected(settings);
    QVERIFY(settings.bytes() != before);

    change();
    // Not at once: a second after the last change.
    QCOMPARE(app_->settingsBytes(), before);
    QTRY_COMPARE_WITH_TIMEOUT(app_->settingsBytes(), settings.bytes(), kPatienceMs);
    QVERIFY(formPrincipal->isVisible());
    // What the close writes is the very same record.
    QVERIFY(app_->close());
    QCOMPARE(app_->settingsBytes(), settings.bytes());
}

void ChangesSavedTest::aGamesOptionsAreOnDiskWithoutAClose()
{
    romList()->setItemIndex(0);
    typeInto("editTop", "40");
    QVERIFY(testsupport::triggerMenuEntry(romList(), "&Keep these options for this game"));
    const auto onDisk = [this] {
        core::GameOptions store(app_->userFolder());
        store.load();
        const auto kept = store.find(app_->dir().path(), "a.bin");
        return kept ? kept->top : std::string("none");
    };
    QTRY_COMPARE_WITH_TIMEOUT(onDisk(), std::string("40"), kPatienceMs);
    // Typed while the game is shown: its options, not the folder's.
    typeInto("editTop", "41");
    QTRY_COMPARE_WITH_TIMEOUT(onDisk(), std::string("41"), kPatienceMs);
    QCOMPARE(int(std::uint8_t(app_->settingsBytes().at(116))), 24);
    QVERIFY(formPrincipal->isVisible());
}

void ChangesSavedTest::theLanguageChosenIsOnDiskWithoutAClose()
{
    app_->dir().write("fr.lng", testsupport::languageRecordBytes(testsupport::frenchTexts()));
    testsupport::showLanguages(
        [](forms::TFileListBox* list) { testsupport::doubleClickEntry(list, "fr.lng"); });
    const std::string chosen = formPrincipal->settings().LanguageFile.text();
    QVERIFY2(chosen.size() > 6 && chosen.substr(chosen.size() - 6) == "fr.lng", chosen.c_str());
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::savedLanguageFile(app_->settingsBytes()),
                              char(chosen.size()) + chosen, kPatienceMs);
    QVERIFY(formPrincipal->isVisible());
}

void ChangesSavedTest::anInvalidNumberKeepsTheFilesValueWithoutAWord()
{
    testsupport::ModalWatcher watcher;
    clickBox("checkHabilitarPengo");
    typeInto("editTop", "abc");
    SettingsFixture settings;
    settings.control = "key";
    settings.languageFile = "en.lng";
    settings.switches[0] = 1;
    QTRY_COMPARE_WITH_TIMEOUT(app_->settingsBytes(), settings.bytes(), kPatienceMs);
    // The player may still be typing: no box, the focus and the text where they were.
    QCOMPARE(watcher.texts, QStringList());
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>("editTop"));
    QCOMPARE(control<QLineEdit>("editTop")->text(), QString("abc"));
    // The close still refuses it.
    QVERIFY(!app_->close());
    QCOMPARE(watcher.texts,
             QStringList{"First line on the screen: 'abc' is not a valid integer value."});
}

void ChangesSavedTest::aRecordWhoseBytesDidNotChangeIsNotWritten()
{
    const std::string path = app_->dir().file(kSettings);
    const ino_t before = inodeOf(path);
    QVERIFY(before != 0);
    // Ticked and unticked again, while a game's options are kept: the store's write shows that
    // the save was made, and the folder's record is the file's as it was.
    clickBox("checkModex");
    clickBox("checkModex");
    QVERIFY(!control<QCheckBox>("checkModex")->isChecked());
    romList()->setItemIndex(1);
    QVERIFY(testsupport::triggerMenuEntry(romList(), "&Keep these options for this game"));
    const std::string store = app_->userFolder() + "/game-options";
    QTRY_VERIFY_WITH_TIMEOUT(inodeOf(store) != 0, kPatienceMs);
    QCOMPARE(inodeOf(path), before);
}

QTEST_MAIN(ChangesSavedTest)
#include "ChangesSavedTest.moc"
