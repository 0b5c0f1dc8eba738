// SPDX-License-Identifier: GPL-3.0-or-later
// The keys the windows answer (Return on a list, Escape in a dialog, F5, a letter shared by two
// controls), the main window made larger, and the secondary windows tied to their opener.
#include "AppFixture.h"
#include "LanguageFixtures.h"
#include "LanguageWindowDriver.h"
#include "app/windows/UAddLanguage.h"
#include "app/windows/ULanguageCreator.h"
#include "app/windows/UPrincipal.h"
#include "app/windows/USobre.h"
#include "core/records/LanguageRecord.h"
#include "forms/toolkit/TFileListBox.h"
#include "support/ContextMenu.h"
#include "support/ModalWatcher.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using testsupport::AppFixture;
using testsupport::ModalWatcher;

class KeysAndWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void returnOnTheRomListPlaysTheSelectedRom_data();
    void returnOnTheRomListPlaysTheSelectedRom();
    void f5RereadsTheRomListKeepingTheSelectedName();
    void shiftF10OpensTheFocusedControlsMenu_data();
    void shiftF10OpensTheFocusedControlsMenu();
    void returnOnTheLanguageListAppliesAndEscapeAppliesNothing();
    void escapeClosesTheAboutBox();
    void aLetterTwoControlsShareTicksOrPressesNeither_data();
    void aLetterTwoControlsShareTicksOrPressesNeither();
    void aLargerMainWindowGivesItsRoomToTheRomList();
    void secondaryWindowsAreTiedToTheWindowThatOpensThem();

private:
    template <typename T> T* control(const char* name) const
    {
        return AppFixture::control<T>(formPrincipal, name);
    }
    forms::TFileListBox* romList() const { return control<forms::TFileListBox>("listaArquivos"); }
    void applyLanguage(const testsupport::LanguageTexts& texts);

    std::unique_ptr<AppFixture> app_;
    QString log_;
};

void KeysAndWindowsTest::init()
{
    app_ = std::make_unique<AppFixture>();
    for (const char* name : {"a.bin", "c.bin", "e.bin"})
        app_->dir().write(name, "rom");
    app_->dir().write("en.lng", testsupport::languageRecordBytes(testsupport::englishTexts()));
    log_ = QString::fromStdString(app_->dir().file("emulator.log"));
    testsupport::installFakeEmulator(QString::fromStdString(app_->dir().path()), log_);
    app_->trustFolderEmulator(); // as the player answered its question in an earlier run
    app_->start();
}

void KeysAndWindowsTest::cleanup()
{
    app_.reset();
}

void KeysAndWindowsTest::applyLanguage(const testsupport::LanguageTexts& texts)
{
    core::TLanguageRecord language{};
    for (std::size_t i = 0; i < texts.size(); ++i)
        language.field(i).assign(texts[i]);
    formPrincipal->ApplyLanguage(language, formPrincipal->settings().Control);
}

void KeysAndWindowsTest::returnOnTheRomListPlaysTheSelectedRom_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void KeysAndWindowsTest::returnOnTheRomListPlaysTheSelectedRom()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    forms::TFileListBox* list = romList();
    list->setFocus();
    list->setItemIndex(1);
    QTest::keyClick(list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log_), 20000);
    QCOMPARE(testsupport::fakeEmulatorArguments(log_).value(0),
             QString::fromStdString(app_->dir().file("c.bin")));
    QVERIFY(list->hasFocus());
}

void KeysAndWindowsTest::f5RereadsTheRomListKeepingTheSelectedName()
{
    forms::TFileListBox* list = romList();
    list->setItemIndex(1);
    app_->dir().write("b.bin", "rom");
    QCOMPARE(list->count(), 3); // not seen before F5

    // From the list, and from any other control of the window.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F5);
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->selectedPath(), app_->dir().file("c.bin"));

    app_->dir().write("d.bin", "rom");
    auto* mouse = control<QLineEdit>("editMouse");
    mouse->setFocus();
    QTest::keyClick(mouse, Qt::Key_F5);
    QCOMPARE(list->count(), 5);
    QCOMPARE(list->selectedPath(), app_->dir().file("c.bin"));
    QVERIFY(mouse->hasFocus());

    // A name that is gone leaves nothing selected; Play then has no ROM.
    QFile::remove(QString::fromStdString(app_->dir().file("c.bin")));
    QTest::keyClick(mouse, Qt::Key_F5);
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->itemIndex(), -1);
}

void KeysAndWindowsTest::shiftF10OpensTheFocusedControlsMenu_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("the ROM list") << "listaArquivos";
    QTest::newRow("Play") << "botaoJogar";
}

void KeysAndWindowsTest::shiftF10OpensTheFocusedControlsMenu()
{
    QFETCH(QString, name);
    auto* widget = control<QWidget>(qPrintable(name));
    romList()->setItemIndex(2);
    // A right-click on the list lands on its viewport.
    const QStringList byMouse =
        testsupport::openContextMenu(widget == romList() ? romList()->viewport() : widget);
    QVERIFY(!byMouse.isEmpty());

    widget->setFocus();
    QStringList byKey;
    QRect menuAt;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        for (QAction* action : menu->actions())
            if (action->isVisible())
                byKey << action->text();
        menuAt = menu->geometry();
        menu->close();
    });
    poll.start(10);
    QTimer::singleShot(5000, &poll, &QTimer::stop);
    QTest::keyClick(widget, Qt::Key_F10, Qt::ShiftModifier);
    // Where no list of known cartridges is found (Windows), the line saying how to get one comes
    // once the list has been looked for, which may fall between the two openings.
    const QString noTitles = QStringLiteral("No titles: install MAME's software lists (mame-data)");
    QStringList mouse = byMouse;
    mouse.removeAll(noTitles);
    byKey.removeAll(noTitles);
    QCOMPARE(byKey, mouse);
    // Where the Menu key puts it: at the selected row of the list, on the button itself.
    const QRect row = romList()->visualRect(romList()->model()->index(2, 0));
    const QRect place = name == "listaArquivos"
                            ? QRect(romList()->viewport()->mapToGlobal(row.topLeft()), row.size())
                            : QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    QVERIFY2(place.adjusted(-4, -4, 4, 4).contains(menuAt.topLeft()),
             qPrintable(QString("menu at %1,%2").arg(menuAt.x()).arg(menuAt.y())));
}

void KeysAndWindowsTest::returnOnTheLanguageListAppliesAndEscapeAppliesNothing()
{
    const QStringList before = testsupport::mainWindowTexts();
    const std::string savedBefore = formPrincipal->settings().LanguageFile.text();
    bool closedByEscape = false;
    {
        const auto watcher = testsupport::showLanguages([&](forms::TFileListBox* list) {
            list->setFocus();
            list->setItemIndex(int(testsupport::listedNames(list).indexOf("en.lng")));
            QTest::keyClick(list, Qt::Key_Escape);
            closedByEscape = !formLanguage->isVisible();
        });
        QCOMPARE(watcher->texts, QStringList());
    }
    QVERIFY(closedByEscape);
    QCOMPARE(testsupport::mainWindowTexts(), before);
    QCOMPARE(formPrincipal->settings().LanguageFile.text(), savedBefore);

    bool closedByReturn = false;
    const auto watcher = testsupport::showLanguages([&](forms::TFileListBox* list) {
        list->setFocus();
        list->setItemIndex(int(testsupport::listedNames(list).indexOf("en.lng")));
        QTest::keyClick(list, Qt::Key_Return);
        closedByReturn = !formLanguage->isVisible();
    });
    QVERIFY(closedByReturn);
    QCOMPARE(watcher->texts, QStringList());
    QCOMPARE(testsupport::mainWindowTexts(), testsupport::shownTexts(testsupport::englishTexts()));
    QCOMPARE(formPrincipal->settings().LanguageFile.text(), app_->dir().file("en.lng"));
}

void KeysAndWindowsTest::escapeClosesTheAboutBox()
{
    bool closedByEscape = false;
    ModalWatcher watcher([&](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key_Escape);
        closedByEscape = !modal->isVisible();
        if (modal->isVisible())
            modal->close();
    });
    QTest::mouseClick(control<QPushButton>("botaoSobre"), Qt::LeftButton);
    QCOMPARE(watcher.windows, QList<QWidget*>{AboutBox});
    QVERIFY(closedByEscape);
    QCOMPARE(AboutBox->result(), 2); // as its close box gives
}

void KeysAndWindowsTest::aLetterTwoControlsShareTicksOrPressesNeither_data()
{
    QTest::addColumn<int>("first");                  // field of the language record
    QTest::addColumn<int>("second");                 // another field given the same letter
    QTest::newRow("two check boxes") << 5 << 8;      // Pengo, sound
    QTest::newRow("two buttons") << 15 << 16;        // Play, About
    QTest::newRow("a button and a box") << 17 << 11; // Close, Modex
}

void KeysAndWindowsTest::aLetterTwoControlsShareTicksOrPressesNeither()
{
    QFETCH(int, first);
    QFETCH(int, second);
    testsupport::LanguageTexts texts = testsupport::englishTexts();
    texts[std::size_t(first)] = "&Xfirst";
    texts[std::size_t(second)] = "&Xsecond";
    applyLanguage(texts);

    QMap<QString, std::shared_ptr<QSignalSpy>> clicks;
    for (QAbstractButton* button : formPrincipal->findChildren<QAbstractButton*>())
        clicks[button->objectName()] =
            std::make_shared<QSignalSpy>(button, &QAbstractButton::clicked);
    ModalWatcher watcher; // would close the About box if it opened
    control<QLineEdit>("editMouse")->setFocus();
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(formPrincipal, Qt::Key_X, Qt::AltModifier);

    QStringList pressed;
    for (auto it = clicks.cbegin(); it != clicks.cend(); ++it) {
        if (it.value()->count() != 0)
            pressed << it.key();
    }
    QCOMPARE(pressed, QStringList());
    for (QCheckBox* box : formPrincipal->findChildren<QCheckBox*>())
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    QCOMPARE(watcher.windows, QList<QWidget*>());
    QVERIFY(!QFile::exists(log_));
    QVERIFY(formPrincipal->isVisible());
}

void KeysAndWindowsTest::aLargerMainWindowGivesItsRoomToTheRomList()
{
    const QSize stored(536, 430);
    QCOMPARE(formPrincipal->size(), stored);
    QCOMPARE(formPrincipal->minimumSize(), stored);
    QMap<QWidget*, QRect> at;
    for (QWidget* child : formPrincipal->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Menus and message windows are windows of their own, placed where they open.
        if (!child->isWindow())
            at[child] = child->geometry();
    }
    QCOMPARE(at.value(romList()), QRect(12, 33, 145, 352));
    QCOMPARE(at.value(control<QWidget>("searchBox")), QRect(12, 8, 145, 21));
    QCOMPARE(at.value(control<QWidget>("botaoJogar")), QRect(44, 396, 75, 25));

    const QSize extra(120, 75);
    formPrincipal->resize(stored + extra);
    QCOMPARE(formPrincipal->size(), stored + extra);
    QStringList wrong;
    for (auto it = at.cbegin(); it != at.cend(); ++it) {
        // The search box stays above the list, as wide as the list.
        const QRect expected = it.key() == romList()
                                   ? QRect(12, 33, 145 + extra.width(), 352 + extra.height())
                               : it.key() == control<QWidget>("searchBox")
                                   ? QRect(12, 8, 145 + extra.width(), 21)
                                   : it.value().translated(extra.width(), extra.height());
        if (it.key()->geometry() != expected)
            wrong << it.key()->objectName();
    }
    QCOMPARE(wrong, QStringList());

    // Smaller than stored it cannot be; back at the stored size, all is where the layout says.
    formPrincipal->resize(300, 200);
    QCOMPARE(formPrincipal->size(), stored);
    for (auto it = at.cbegin(); it != at.cend(); ++it)
        QCOMPARE(it.key()->geometry(), it.value());
}

void KeysAndWindowsTest::secondaryWindowsAreTiedToTheWindowThatOpensThem()
{
    QMap<QString, QWindow*> openers;
    {
        ModalWatcher watcher([&](QWidget* modal) {
            openers["About"] = modal->windowHandle()->transientParent();
            modal->close();
        });
        QTest::mouseClick(control<QPushButton>("botaoSobre"), Qt::LeftButton);
    }
    auto watcher = testsupport::showLanguages(
        [&](forms::TFileListBox*) {
            openers["Languages"] = formLanguage->windowHandle()->transientParent();
            QTest::mouseClick(AppFixture::control<QPushButton>(formLanguage, "botaoCreate"),
                              Qt::LeftButton);
        },
        [&] { openers["creator"] = formAddNewLanguage->windowHandle()->transientParent(); });
    QVERIFY(formPrincipal->windowHandle() && formLanguage->windowHandle());
    QCOMPARE(openers.value("About"), formPrincipal->windowHandle());
    QCOMPARE(openers.value("Languages"), formPrincipal->windowHandle());
    QCOMPARE(openers.value("creator"), formLanguage->windowHandle());
}

QTEST_MAIN(KeysAndWindowsTest)
#include "KeysAndWindowsTest.moc"
