// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "LanguageFixtures.h"
#include "app/windows/UPrincipal.h"
#include "forms/toolkit/TRadioGroup.h"
#include "support/ModalWatcher.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>

#include <sys/stat.h>

using testsupport::AppFixture;
using testsupport::englishTexts;
using testsupport::frenchTexts;
using testsupport::languageRecordBytes;
using testsupport::mainWindowTexts;
using testsupport::ModalWatcher;
using testsupport::SettingsFixture;
using testsupport::shownTexts;
using testsupport::storedCaptions;

Q_DECLARE_METATYPE(std::string)

// Applying a language when the program starts: the language file the settings name, its first
// record, and the saved device keyword.
class LanguageTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { app_.reset(); }

    void startUpAppliesTheSavedLanguage();
    void theFirstWholeRecordIsApplied_data();
    void theFirstWholeRecordIsApplied();
    void savedKeywordSelectsItsChoice_data();
    void savedKeywordSelectsItsChoice();
    void labelsGrowToTheirTextFromAFixedLeftEdge();
    void withoutALanguageThereAreNoChoices_data();
    void withoutALanguageThereAreNoChoices();
    void aShortLanguageFileIsReportedAndNothingApplied_data();
    void aShortLanguageFileIsReportedAndNothingApplied();

private:
    template <typename T> T* control(const char* name) const
    {
        return AppFixture::control<T>(formPrincipal, name);
    }
    forms::TRadioGroup* group() const { return control<forms::TRadioGroup>("radioControle"); }
    void writeSettings(const SettingsFixture& settings)
    {
        app_->dir().write(testsupport::kSettingsFile, settings.bytes());
    }
    QStringList play();

    std::unique_ptr<AppFixture> app_;
    QString log_;
};

void LanguageTest::init()
{
    app_ = std::make_unique<AppFixture>();
    log_ = QString::fromStdString(app_->dir().file("emulator.log"));
    testsupport::installFakeEmulator(QString::fromStdString(app_->dir().path()), log_);
    app_->trustFolderEmulator(); // as the player answered its question in an earlier run
}

QStringList LanguageTest::play()
{
    QFile::remove(log_);
    QTest::mouseClick(control<QPushButton>("botaoJogar"), Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return QFile::exists(log_); }, 20000))
        return {"<the emulator was not started>"};
    return testsupport::fakeEmulatorArguments(log_);
}

void LanguageTest::startUpAppliesTheSavedLanguage()
{
    app_->dir().write("en.lng", languageRecordBytes(englishTexts()));
    SettingsFixture settings{"stickd", "en.lng"};
    settings.switches = {1, 0, 0, 0, 0, 1}; // Pengo and Modex
    settings.mouse = 7;
    settings.frame = 200;
    settings.top = 255;
    writeSettings(settings);

    ModalWatcher watcher;
    app_->start();
    QCOMPARE(watcher.texts, QStringList());
    QCOMPARE(mainWindowTexts(), shownTexts(englishTexts()));
    QCOMPARE(group()->count(), 4);
    QCOMPARE(group()->itemText(1), QString::fromUtf8("Joystick anal\xc3\xb3gico"));
    QCOMPARE(group()->itemIndex(), 2);

    // Only texts change: the loaded options stay as the settings left them.
    const bool ticked[] = {true, false, false, false, false, false, true, false};
    for (std::size_t i = 0; i < std::size(testsupport::kSwitchBoxes); ++i)
        QVERIFY2(control<QCheckBox>(testsupport::kSwitchBoxes[i].name)->isChecked() == ticked[i],
                 testsupport::kSwitchBoxes[i].name);
    QCOMPARE(control<QLineEdit>("editMouse")->text(), QString("7"));
    QCOMPARE(control<QLineEdit>("editFrame")->text(), QString("200"));
    QCOMPARE(control<QLineEdit>("editTop")->text(), QString("255"));

    QCOMPARE(play(), QStringList({"", "-control=stickd", "-pengo", "-modex", "-mouse=7",
                                  "-frame=200", "-top=255"}));
}

void LanguageTest::theFirstWholeRecordIsApplied_data()
{
    QTest::addColumn<std::string>("file");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("readOnly");

    const std::string english = languageRecordBytes(englishTexts());
    const std::string french = languageRecordBytes(frenchTexts(), '\xff');
    auto noControl = englishTexts();
    noControl[0].clear();

    QTest::newRow("one record") << english << shownTexts(englishTexts()) << false;
    QTest::newRow("two records") << english + french << shownTexts(englishTexts()) << false;
    QTest::newRow("a trailing partial record")
        << french + english.substr(0, 1000) << shownTexts(frenchTexts()) << false;
    // Reading needs only read access.
    QTest::newRow("read-only file") << french << shownTexts(frenchTexts()) << true;
    QTest::newRow("empty Control field")
        << languageRecordBytes(noControl) << shownTexts(noControl) << false;
}

void LanguageTest::theFirstWholeRecordIsApplied()
{
    QFETCH(std::string, file);
    QFETCH(QStringList, shown);
    QFETCH(bool, readOnly);
    const std::string path = app_->dir().write("lang.lng", file);
    if (readOnly)
        ::chmod(path.c_str(), 0444);
    writeSettings({"key", "lang.lng"});

    ModalWatcher watcher;
    app_->start();
    QCOMPARE(watcher.texts, QStringList());
    QCOMPARE(mainWindowTexts(), shown);
    QCOMPARE(group()->itemIndex(), 0);
}

void LanguageTest::savedKeywordSelectsItsChoice_data()
{
    QTest::addColumn<std::string>("keyword");
    QTest::addColumn<int>("choice");
    QTest::newRow("key") << std::string("key") << 0;
    QTest::newRow("sticka") << std::string("sticka") << 1;
    QTest::newRow("stickd") << std::string("stickd") << 2;
    QTest::newRow("mouse") << std::string("mouse") << 3;
    QTest::newRow("Key") << std::string("Key") << -1;
    QTest::newRow("never set") << std::string() << -1;
}

void LanguageTest::savedKeywordSelectsItsChoice()
{
    QFETCH(std::string, keyword);
    QFETCH(int, choice);
    app_->dir().write("en.lng", languageRecordBytes(englishTexts()));
    writeSettings({keyword, "en.lng"});
    app_->start();
    QCOMPARE(group()->count(), 4);
    QCOMPARE(group()->itemIndex(), choice);
}

void LanguageTest::labelsGrowToTheirTextFromAFixedLeftEdge()
{
    // The first run finds no language file yet and shows the stored captions.
    writeSettings({"", "en.lng"});
    app_->start();
    QCOMPARE(mainWindowTexts(), storedCaptions());
    const char* const labels[] = {"labelMouse", "labelFrame", "labelTop"};
    const char* const others[] = {"checkHabilitarPengo", "checkDebug", "botaoJogar", "botaoFechar",
                                  "radioControle"};
    QList<QRect> before;
    for (const char* name : labels)
        before << control<QLabel>(name)->geometry();
    for (const char* name : others)
        before << control<QWidget>(name)->geometry();

    app_->dir().write("en.lng", languageRecordBytes(englishTexts()));
    app_->restart();
    QCOMPARE(mainWindowTexts(), shownTexts(englishTexts()));
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        const QLabel* label = control<QLabel>(labels[i]);
        QVERIFY2(label->pos() == before[int(i)].topLeft(), labels[i]);
        QVERIFY2(label->width() > before[int(i)].width(), labels[i]);
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                 labels[i]);
    }
    for (std::size_t i = 0; i < std::size(others); ++i)
        QVERIFY2(control<QWidget>(others[i])->geometry() == before[int(std::size(labels) + i)],
                 others[i]);
}

void LanguageTest::withoutALanguageThereAreNoChoices_data()
{
    QTest::addColumn<std::string>("languageFile");
    QTest::newRow("never chosen") << std::string();
    QTest::newRow("deleted since") << std::string("gone.lng");
    QTest::newRow("a directory") << std::string("folder.lng");
}

void LanguageTest::withoutALanguageThereAreNoChoices()
{
    QFETCH(std::string, languageFile);
    std::filesystem::create_directory(app_->dir().file("folder.lng"));
    writeSettings({"stickd", languageFile});

    ModalWatcher watcher;
    app_->start();
    QCOMPARE(watcher.texts, QStringList());
    QCOMPARE(mainWindowTexts(), storedCaptions());
    QCOMPARE(group()->count(), 0);
    // The saved keyword has no choice to select, so Play carries no control option.
    QCOMPARE(play(), QStringList({"", "-mouse=0", "-frame=1", "-top=24"}));
}

void LanguageTest::aShortLanguageFileIsReportedAndNothingApplied_data()
{
    QTest::addColumn<std::string>("file");
    const std::string english = languageRecordBytes(englishTexts());
    QTest::newRow("empty") << std::string();
    QTest::newRow("1000 bytes") << english.substr(0, 1000);
    QTest::newRow("one byte short") << english.substr(0, 1817);
}

void LanguageTest::aShortLanguageFileIsReportedAndNothingApplied()
{
    QFETCH(std::string, file);
    app_->dir().write("short.lng", file);
    SettingsFixture settings{"stickd", "short.lng"};
    settings.top = 99;
    writeSettings(settings);

    ModalWatcher watcher;
    app_->start();
    QCOMPARE(watcher.texts, QStringList{"Read beyond end of file."});
    QVERIFY(formPrincipal->isVisible());
    QCOMPARE(mainWindowTexts(), storedCaptions());
    QCOMPARE(group()->count(), 0);
    // The settings were loaded before the language failed.
    QCOMPARE(control<QLineEdit>("editTop")->text(), QString("99"));
}

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
