// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "LanguageFixtures.h"
#include "LanguageWindowDriver.h"
#include "app/windows/UAddLanguage.h"
#include "app/windows/ULanguageCreator.h"
#include "app/windows/UPrincipal.h"
#include "forms/toolkit/TFileListBox.h"
#include "forms/toolkit/TRadioGroup.h"
#include "support/ModalWatcher.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <memory>
#include <set>

using testsupport::AppFixture;
using testsupport::doubleClickEntry;
using testsupport::englishTexts;
using testsupport::frenchTexts;
using testsupport::languageRecordBytes;
using testsupport::LanguageTexts;
using testsupport::listedNames;
using testsupport::mainWindowTexts;
using testsupport::ModalWatcher;
using testsupport::readFile;
using testsupport::savedLanguageFile;
using testsupport::SettingsFixture;
using testsupport::showLanguages;
using testsupport::shownTexts;
using testsupport::storedCaptions;
using testsupport::storedTexts;

Q_DECLARE_METATYPE(std::string)

namespace {

// The creator's edits in record order.
const char* const kFieldEdits[] = {"editControl",
                                   "editKeyboard",
                                   "editAnalogicJoystick",
                                   "editDigitalJoystick",
                                   "editMouse",
                                   "editEnablePengoControl",
                                   "editRecalibrateJoystick",
                                   "editRunBountBob",
                                   "editDisableSound",
                                   "editLimitSpeed",
                                   "editDisableJoystick",
                                   "editModex",
                                   "editDebug",
                                   "editFrame",
                                   "editTop",
                                   "editRun",
                                   "editAbout",
                                   "editClose"};

// The settings record field as a test expects it: its length byte and the path.
std::string lengthAndPath(const std::string& path)
{
    return char(path.size()) + path;
}

std::string languageFileSetting()
{
    return formPrincipal->settings().LanguageFile.text();
}

} // namespace

// The Languages window and the language creator, driven through their real controls while
// they are shown modally from the main window.
class LanguageWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { app_ = std::make_unique<AppFixture>(); }
    void cleanup() { app_.reset(); }

    void listShowsLanguageFilesWithNothingSelected();
    void doubleClickAppliesTheLastWholeRecordAndCloses_data();
    void doubleClickAppliesTheLastWholeRecordAndCloses();
    void doubleClickBelowTheRowsAppliesTheSelectedLanguage();
    void aLongPathIsSavedAsTheBareName_data();
    void aLongPathIsSavedAsTheBareName();
    void aFileWithoutAWholeRecordAppliesThePreviousOne_data();
    void aFileWithoutAWholeRecordAppliesThePreviousOne();
    void closingWithoutApplyingChangesNothing_data();
    void closingWithoutApplyingChangesNothing();
    void aFileDeletedAfterListingIsReported();
    void theSavedKeywordDecidesTheChoice();

    void creatorWritesTheTextsInRecordOrder_data();
    void creatorWritesTheTextsInRecordOrder();
    void creatorRefusesAnExistingName();
    void creatorLabelsFitTheirTextWhenShown();
    void creatorWithAnEmptyNameWritesDotLng();
    void creatorRefusesNamesItCannotWrite_data();
    void creatorRefusesNamesItCannotWrite();

private:
    template <typename T> static T* control(QWidget* window, const char* name)
    {
        return AppFixture::control<T>(window, name);
    }
    // Shows the Languages window, double-clicks `name` and expects no message.
    void chooseLanguage(const QString& name);
    std::string fullPath(const std::string& name) { return app_->dir().file(name); }
    std::string settingsBytes() { return readFile(fullPath(testsupport::kSettingsFile)); }
    void writeSettings(const SettingsFixture& settings)
    {
        app_->dir().write(testsupport::kSettingsFile, settings.bytes());
    }
    QLineEdit* creatorEdit(const char* name)
    {
        return control<QLineEdit>(formAddNewLanguage, name);
    }
    void fillCreator(const QStringList& texts, const QString& fileName);
    void saveAndExit()
    {
        QTest::mouseClick(control<QPushButton>(formAddNewLanguage, "Button1"), Qt::LeftButton);
    }

    std::unique_ptr<AppFixture> app_;
};

void LanguageWindowsTest::chooseLanguage(const QString& name)
{
    const auto watcher =
        showLanguages([&](forms::TFileListBox* list) { doubleClickEntry(list, name); });
    QCOMPARE(watcher->texts, QStringList());
}

void LanguageWindowsTest::fillCreator(const QStringList& texts, const QString& fileName)
{
    for (int i = 0; i < texts.size(); ++i)
        creatorEdit(kFieldEdits[i])->setText(texts[i]);
    creatorEdit("editFileName")->setText(fileName);
}

void LanguageWindowsTest::listShowsLanguageFilesWithNothingSelected()
{
    for (const char* name : {"b.lng", "A.LNG", "c.lng.bak", "notes.txt", ".hidden.lng"})
        app_->dir().write(name, languageRecordBytes(englishTexts()));
    std::filesystem::create_directory(fullPath("folder.lng"));
    app_->start();

    QStringList firstShowing;
    showLanguages([&](forms::TFileListBox* list) {
        firstShowing = listedNames(list);
        QCOMPARE(list->itemIndex(), -1);
        list->setItemIndex(1);
    });
    QCOMPARE(firstShowing, QStringList({"A.LNG", "b.lng"}));

    // Every showing reads the directory again and starts with nothing selected.
    app_->dir().write("c.lng", "");
    QStringList secondShowing;
    int selected = 0;
    showLanguages([&](forms::TFileListBox* list) {
        secondShowing = listedNames(list);
        selected = list->itemIndex();
    });
    QCOMPARE(secondShowing, QStringList({"A.LNG", "b.lng", "c.lng"}));
    QCOMPARE(selected, -1);
}

void LanguageWindowsTest::doubleClickAppliesTheLastWholeRecordAndCloses_data()
{
    QTest::addColumn<std::string>("file");
    QTest::addColumn<QStringList>("shown");
    const std::string english = languageRecordBytes(englishTexts());
    const std::string french = languageRecordBytes(frenchTexts(), '\xff');
    QTest::newRow("one record") << english << shownTexts(englishTexts());
    QTest::newRow("two records") << english + french << shownTexts(frenchTexts());
    QTest::newRow("two and a half records")
        << french + english + french.substr(0, 900) << shownTexts(englishTexts());
}

void LanguageWindowsTest::doubleClickAppliesTheLastWholeRecordAndCloses()
{
    QFETCH(std::string, file);
    QFETCH(QStringList, shown);
    app_->dir().write("lang.lng", file);
    writeSettings({"stickd", ""});
    app_->start();
    QCOMPARE(mainWindowTexts(), storedCaptions());

    bool stillShown = true;
    const auto watcher = showLanguages([&](forms::TFileListBox* list) {
        doubleClickEntry(list, "lang.lng");
        stillShown = formLanguage->isVisible();
    });
    QCOMPARE(watcher->texts, QStringList());
    QVERIFY(!stillShown);
    QCOMPARE(mainWindowTexts(), shown);
    QCOMPARE(control<forms::TRadioGroup>(formPrincipal, "radioControle")->itemIndex(), 2);

    const std::string path = fullPath("lang.lng");
    if (path.size() > 100)
        QSKIP("the temporary directory's path is too long to be saved whole");
    QCOMPARE(languageFileSetting(), path);
    QVERIFY(app_->close());
    QCOMPARE(savedLanguageFile(settingsBytes()), lengthAndPath(path));
}

void LanguageWindowsTest::doubleClickBelowTheRowsAppliesTheSelectedLanguage()
{
    app_->dir().write("en.lng", languageRecordBytes(englishTexts()));
    app_->dir().write("fr.lng", languageRecordBytes(frenchTexts()));
    app_->start();

    bool stillShown = true;
    const auto watcher = showLanguages([&](forms::TFileListBox* list) {
        const QRect row = list->visualRect(list->model()->index(1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        const QPoint blank(row.left() + 10, row.bottom() + 40);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, blank);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, blank);
        stillShown = formLanguage->isVisible();
    });
    QCOMPARE(watcher->texts, QStringList());
    QVERIFY(!stillShown);
    QCOMPARE(mainWindowTexts(), shownTexts(frenchTexts()));
}

void LanguageWindowsTest::aLongPathIsSavedAsTheBareName_data()
{
    QTest::addColumn<std::string>("name");
    QTest::addColumn<std::string>("saved");
    QTest::addColumn<QStringList>("messages");
    const std::string nameOf100 = std::string(96, 'n') + ".lng";
    const std::string nameOf101 = std::string(97, 'n') + ".lng";
    QTest::newRow("name of 100 bytes") << nameOf100 << nameOf100 << QStringList();
    // Too long even bare: the language still applies, the previous choice is kept, and the
    // user is told so once.
    QTest::newRow("name of 101 bytes")
        << nameOf101 << std::string("old.lng")
        << QStringList{"The language applies now, but it will not be remembered for the next "
                       "start: its file name is longer than 100 characters."};
}

void LanguageWindowsTest::aLongPathIsSavedAsTheBareName()
{
    QFETCH(std::string, name);
    QFETCH(std::string, saved);
    QFETCH(QStringList, messages);
    app_->dir().write(name, languageRecordBytes(englishTexts()));
    writeSettings({"key", "old.lng"});
    app_->start();

    const auto watcher = showLanguages(
        [&](forms::TFileListBox* list) { doubleClickEntry(list, QString::fromStdString(name)); });
    QCOMPARE(watcher->texts, messages);
    QCOMPARE(mainWindowTexts(), shownTexts(englishTexts()));
    QCOMPARE(languageFileSetting(), saved);

    // The bare name is found in the current directory at the next start.
    app_->restart();
    QCOMPARE(savedLanguageFile(settingsBytes()), lengthAndPath(saved));
    const QStringList expected = saved == name ? shownTexts(englishTexts()) : storedCaptions();
    QCOMPARE(mainWindowTexts(), expected);
}

void LanguageWindowsTest::aFileWithoutAWholeRecordAppliesThePreviousOne_data()
{
    QTest::addColumn<std::string>("file");
    QTest::addColumn<bool>("frenchFirst");
    QTest::addColumn<QStringList>("shown");
    const std::string english = languageRecordBytes(englishTexts());
    QTest::newRow("empty, after French") << std::string() << true << shownTexts(frenchTexts());
    QTest::newRow("1000 bytes, after French")
        << english.substr(0, 1000) << true << shownTexts(frenchTexts());
    // This window has applied nothing yet: its record still holds 18 empty texts.
    QTest::newRow("empty, first choice") << std::string() << false << shownTexts(LanguageTexts{});
}

void LanguageWindowsTest::aFileWithoutAWholeRecordAppliesThePreviousOne()
{
    QFETCH(std::string, file);
    QFETCH(bool, frenchFirst);
    QFETCH(QStringList, shown);
    app_->dir().write("en.lng", languageRecordBytes(englishTexts()));
    app_->dir().write("fr.lng", languageRecordBytes(frenchTexts()));
    app_->dir().write("short.lng", file);
    // The start-up language is applied from another record than the window's.
    writeSettings({"stickd", "en.lng"});
    app_->start();
    QCOMPARE(mainWindowTexts(), shownTexts(englishTexts()));

    if (frenchFirst) {
        chooseLanguage("fr.lng");
        QCOMPARE(mainWindowTexts(), shownTexts(frenchTexts()));
    }
    auto* group = control<forms::TRadioGroup>(formPrincipal, "radioControle");
    group->setItemIndex(0);

    chooseLanguage("short.lng");
    QCOMPARE(mainWindowTexts(), shown);
    QCOMPARE(group->count(), 4);
    QCOMPARE(group->itemIndex(), 2); // applied again: the saved keyword's choice
    QCOMPARE(languageFileSetting(), fullPath("short.lng"));
}

void LanguageWindowsTest::closingWithoutApplyingChangesNothing_data()
{
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("Close with nothing selected") << true;
    QTest::newRow("close box with a file selected") << false;
}

void LanguageWindowsTest::closingWithoutApplyingChangesNothing()
{
    QFETCH(bool, closeButton);
    app_->dir().write("en.lng", languageRecordBytes(englishTexts()));
    app_->dir().write("fr.lng", languageRecordBytes(frenchTexts()));
    writeSettings({"sticka", "en.lng"});
    app_->start();

    bool stillShown = true;
    const auto watcher = showLanguages([&](forms::TFileListBox* list) {
        if (closeButton) {
            QTest::mouseClick(control<QPushButton>(formLanguage, "botaoClose"), Qt::LeftButton);
        } else {
            list->setItemIndex(int(listedNames(list).indexOf("fr.lng")));
            QVERIFY(list->itemIndex() >= 0);
            formLanguage->close();
        }
        stillShown = formLanguage->isVisible();
    });
    QCOMPARE(watcher->texts, QStringList());
    QVERIFY(!stillShown);
    QCOMPARE(mainWindowTexts(), shownTexts(englishTexts()));
    QCOMPARE(control<forms::TRadioGroup>(formPrincipal, "radioControle")->itemIndex(), 1);
    QCOMPARE(languageFileSetting(), std::string("en.lng"));
    QVERIFY(app_->close());
    QCOMPARE(savedLanguageFile(settingsBytes()), lengthAndPath("en.lng"));
}

void LanguageWindowsTest::aFileDeletedAfterListingIsReported()
{
    app_->dir().write("en.lng", languageRecordBytes(englishTexts()));
    app_->dir().write("fr.lng", languageRecordBytes(frenchTexts()));
    writeSettings({"key", "en.lng"});
    app_->start();

    bool shownAfterError = false;
    const auto watcher = showLanguages([&](forms::TFileListBox* list) {
        QVERIFY(listedNames(list).contains("fr.lng"));
        std::filesystem::remove(fullPath("fr.lng"));
        doubleClickEntry(list, "fr.lng");
        shownAfterError = formLanguage->isVisible();
    });
    QCOMPARE(watcher->texts, QStringList{"File not found."});
    QVERIFY(shownAfterError);
    QCOMPARE(mainWindowTexts(), shownTexts(englishTexts()));
    QCOMPARE(languageFileSetting(), std::string("en.lng"));
}

void LanguageWindowsTest::theSavedKeywordDecidesTheChoice()
{
    app_->dir().write("en.lng", languageRecordBytes(englishTexts()));
    app_->dir().write("fr.lng", languageRecordBytes(frenchTexts()));
    writeSettings({"sticka", "en.lng"});
    app_->start();
    auto* group = control<forms::TRadioGroup>(formPrincipal, "radioControle");
    QCOMPARE(group->itemIndex(), 1);

    // The user's pick is not saved until exit, so applying a language brings back the saved one.
    const auto choices = group->findChildren<QRadioButton*>();
    QCOMPARE(choices.size(), qsizetype(4));
    QTest::mouseClick(choices.at(3), Qt::LeftButton);
    QCOMPARE(group->itemIndex(), 3);
    chooseLanguage("fr.lng");
    QCOMPARE(mainWindowTexts(), shownTexts(frenchTexts()));
    QCOMPARE(group->itemIndex(), 1);
}

void LanguageWindowsTest::creatorWritesTheTextsInRecordOrder_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QList<QByteArray>>("stored");

    QStringList distinct;
    QList<QByteArray> distinctBytes;
    for (int i = 0; i < 18; ++i) {
        distinct << QString("field %1 ").arg(i) + QString(i, QChar('x'));
        distinctBytes << distinct.last().toLatin1();
    }
    QTest::newRow("a text per field") << distinct << distinctBytes;

    QStringList edge(18);
    QList<QByteArray> edgeBytes(18);
    edge[2] = QString::fromUtf8("Joystick anal\xc3\xb3gico");
    edgeBytes[2] = "Joystick anal\xf3gico";
    edge[5] = QString::fromUtf8("\xe2\x82\xac 5");
    edgeBytes[5] = "\x80 5";
    // Outside Windows-1252: one '?' per character, a pair of UTF-16 units included.
    edge[7] = QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80");
    edgeBytes[7] = "?? ?";
    edge[9] = QString(100, 'a') + "Z";
    edgeBytes[9] = QByteArray(100, 'a');
    edge[17] = QString(300, 'b');
    edgeBytes[17] = QByteArray(100, 'b');
    QTest::newRow("accents, symbols, long texts") << edge << edgeBytes;

    QTest::newRow("all empty") << QStringList(18) << QList<QByteArray>(18);
}

void LanguageWindowsTest::creatorWritesTheTextsInRecordOrder()
{
    QFETCH(QStringList, typed);
    QFETCH(QList<QByteArray>, stored);
    app_->dir().write("en.lng", languageRecordBytes(englishTexts()));
    app_->start();

    QStringList listedAfterCreate;
    bool creatorShown = true;
    const auto watcher = showLanguages(
        [&](forms::TFileListBox* list) {
            QCOMPARE(listedNames(list), QStringList{"en.lng"});
            QTest::mouseClick(control<QPushButton>(formLanguage, "botaoCreate"), Qt::LeftButton);
            // Listed as soon as the creator is gone, without showing this window again.
            listedAfterCreate = listedNames(list);
        },
        [&] {
            fillCreator(typed, "new");
            saveAndExit();
            creatorShown = formAddNewLanguage->isVisible();
        });
    QCOMPARE(watcher->texts, QStringList());
    QVERIFY(!creatorShown);
    QCOMPARE(listedAfterCreate, QStringList({"en.lng", "new.lng"}));

    const std::string bytes = readFile(fullPath("new.lng"));
    QCOMPARE(bytes.size(), testsupport::kLanguageRecordSize);
    QCOMPARE(storedTexts(bytes), stored);
    // Writing a language applies nothing.
    QCOMPARE(mainWindowTexts(), storedCaptions());
}

void LanguageWindowsTest::creatorRefusesAnExistingName()
{
    const std::string existing = languageRecordBytes(frenchTexts());
    app_->dir().write("pt.lng", existing);
    app_->start();

    bool creatorShown = false;
    QWidget* focused = nullptr;
    const auto watcher = showLanguages(
        [&](forms::TFileListBox*) {
            QTest::mouseClick(control<QPushButton>(formLanguage, "botaoCreate"), Qt::LeftButton);
        },
        [&] {
            fillCreator(QStringList(18, "new text"), "pt");
            creatorEdit("editRun")->setFocus();
            saveAndExit();
            creatorShown = formAddNewLanguage->isVisible();
            focused = formAddNewLanguage->focusWidget();
        });
    QCOMPARE(watcher->texts, QStringList{"File already exists!"});
    QCOMPARE(watcher->titles, QStringList{"language_windows_tests"}); // this program's file name
    QCOMPARE(watcher->icons, QList<int>{int(QMessageBox::NoIcon)});
    QVERIFY(creatorShown);
    QCOMPARE(focused, static_cast<QWidget*>(creatorEdit("editFileName")));
    QCOMPARE(readFile(fullPath("pt.lng")), existing);
}

void LanguageWindowsTest::creatorLabelsFitTheirTextWhenShown()
{
    app_->start();
    QList<QLabel*> tooNarrow;
    int labels = 0;
    const auto watcher = showLanguages(
        [&](forms::TFileListBox*) {
            QTest::mouseClick(control<QPushButton>(formLanguage, "botaoCreate"), Qt::LeftButton);
        },
        [&] {
            for (QLabel* label : formAddNewLanguage->findChildren<QLabel*>()) {
                ++labels;
                const QString shown = QString(label->text()).remove('&');
                if (label->width() < label->fontMetrics().horizontalAdvance(shown))
                    tooNarrow << label;
            }
        });
    QCOMPARE(watcher->texts, QStringList());
    QCOMPARE(labels, 19);
    QCOMPARE(tooNarrow, QList<QLabel*>());
}

void LanguageWindowsTest::creatorWithAnEmptyNameWritesDotLng()
{
    app_->start();
    bool creatorShown = true;
    const auto watcher = showLanguages(
        [&](forms::TFileListBox*) {
            QTest::mouseClick(control<QPushButton>(formLanguage, "botaoCreate"), Qt::LeftButton);
        },
        [&] {
            fillCreator(QStringList(18, "t"), "");
            saveAndExit();
            creatorShown = formAddNewLanguage->isVisible();
        });
    QCOMPARE(watcher->texts, QStringList());
    QVERIFY(!creatorShown);
    const std::string bytes = readFile(fullPath(".lng"));
    QCOMPARE(bytes.size(), testsupport::kLanguageRecordSize);
    QCOMPARE(storedTexts(bytes), QList<QByteArray>(18, "t"));
}

void LanguageWindowsTest::creatorRefusesNamesItCannotWrite_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("inTheWay"); // what already holds the name: "folder" or "link"
    QTest::addColumn<QString>("message");
    // With ".lng", 260 characters: more than the file operations accept.
    QTest::newRow("260 characters") << QString(256, 'n') << ""
                                    << "Invalid filename.";
    QTest::newRow("missing directory") << "nodir/x"
                                       << ""
                                       << "Invalid filename.";
    QTest::newRow("a folder") << "folder"
                              << "folder"
                              << "File access denied.";
    // The create is exclusive: it never writes through a link to a file that is not there yet.
    QTest::newRow("a dangling link") << "link"
                                     << "link"
                                     << "I/O error 80.";
}

void LanguageWindowsTest::creatorRefusesNamesItCannotWrite()
{
    QFETCH(QString, fileName);
    QFETCH(QString, inTheWay);
    QFETCH(QString, message);
    const std::string taken = fullPath(fileName.toStdString() + ".lng");
    if (inTheWay == "folder")
        std::filesystem::create_directory(taken);
    else if (inTheWay == "link") {
#ifdef _WIN32
        QSKIP("making a symbolic link on Windows takes a right users do not have");
#endif
        std::filesystem::create_symlink(fullPath("target.lng"), taken);
    }
    app_->start();
    const auto filesBefore = [&] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(app_->dir().path()))
            names.insert(entry.path().filename().string());
        return names;
    };
    const std::set<std::string> before = filesBefore();

    bool creatorShown = false;
    const auto watcher = showLanguages(
        [&](forms::TFileListBox*) {
            QTest::mouseClick(control<QPushButton>(formLanguage, "botaoCreate"), Qt::LeftButton);
        },
        [&] {
            fillCreator(QStringList(18, "t"), fileName);
            saveAndExit();
            creatorShown = formAddNewLanguage->isVisible();
        });
    QCOMPARE(watcher->texts, QStringList{message});
    QVERIFY(creatorShown);
    QCOMPARE(filesBefore(), before);
    QVERIFY(!std::filesystem::exists(fullPath("target.lng")));
}

QTEST_MAIN(LanguageWindowsTest)
#include "LanguageWindowsTest.moc"
