#include "AppFixture.h"
#include "UPrincipal.h"
#include "core/records/ConfigRecord.h"
#include "support/ModalWatcher.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <filesystem>

#include <sys/stat.h>

using testsupport::AppFixture;
using testsupport::ModalWatcher;
using testsupport::readFile;

namespace {

const char* const kSettings = "Quorvelin5200.cfg";
const char* const kStoredBoxes[] = {"checkHabilitarPengo",      "checkBountBob",
                                    "checkDesabilitarSom",      "checkLimitarVelocidade",
                                    "checkDesabilitarJoystick", "checkModex"};

// A settings record written byte by byte: Control "key" with stray bytes after it, an empty
// LanguageFile whose unused bytes are not zero, switches 1,0,1,0,1,0 and the numbers 7, 200, 255.
std::string handWrittenRecord()
{
    std::string bytes(117, '\0');
    bytes.replace(0, 7, "\x03keyZZZ");
    bytes.replace(7, 101, std::string(1, '\0') + std::string(100, 'L'));
    bytes.replace(108, 9, std::string("\x01\x00\x01\x00\x01\x00\x07\xc8\xff", 9));
    return bytes;
}

} // namespace

class SettingsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { app_.reset(); }

    void firstRunCreatesTheFileAndSavesOneRecord();
    void optionsSurviveARestart();
    void numbersAreStoredAsTheirLowEightBits_data();
    void numbersAreStoredAsTheirLowEightBits();
    void aBadNumberKeepsTheWindowOpenAndTheFileUnchanged_data();
    void aBadNumberKeepsTheWindowOpenAndTheFileUnchanged();
    void handWrittenFileSurvivesLoadAndSaveByteForByte();
    void recordsAreCountedInWholeRecords_data();
    void recordsAreCountedInWholeRecords();
    void readOnlyFileLoadsButItsSaveIsRefused();
    void unusableSettingsFileIsReportedAtStartUp();

private:
    QLineEdit* edit(const char* name)
    {
        return AppFixture::control<QLineEdit>(formPrincipal, name);
    }
    QCheckBox* box(const char* name) { return AppFixture::control<QCheckBox>(formPrincipal, name); }

    std::unique_ptr<AppFixture> app_;
};

void SettingsTest::init()
{
    app_ = std::make_unique<AppFixture>();
    // A ROM folder, which keeps its settings file of its own.
    app_->dir().write("game.bin", "rom");
}

void SettingsTest::firstRunCreatesTheFileAndSavesOneRecord()
{
    app_->start();
    QVERIFY(std::filesystem::exists(app_->dir().file(kSettings)));
    QCOMPARE(app_->settingsBytes().size(), std::size_t(0));
    QCOMPARE(AppFixture::numberTexts(), QStringList({"0", "1", "24"}));
    for (const char* name : kStoredBoxes)
        QVERIFY(!box(name)->isChecked());

    QVERIFY(app_->close());
    std::string expected(117, '\0');
    expected[114] = 0;
    expected[115] = 1;
    expected[116] = 24;
    QCOMPARE(app_->settingsBytes(), expected);
}

void SettingsTest::optionsSurviveARestart()
{
    app_->start();
    for (const char* name : kStoredBoxes)
        box(name)->setChecked(true);
    box("checkDebug")->setChecked(true);
    box("checkRecalibrarJoystick")->setChecked(true);
    edit("editMouse")->setText("3");
    edit("editFrame")->setText("4");
    edit("editTop")->setText("5");

    app_->restart();
    for (const char* name : kStoredBoxes)
        QVERIFY2(box(name)->isChecked(), name);
    QVERIFY(!box("checkDebug")->isChecked());
    QVERIFY(!box("checkRecalibrarJoystick")->isChecked());
    QCOMPARE(AppFixture::numberTexts(), QStringList({"3", "4", "5"}));

    box("checkModex")->setChecked(false);
    app_->restart();
    QVERIFY(!box("checkModex")->isChecked());
    QVERIFY(box("checkHabilitarPengo")->isChecked());
}

void SettingsTest::numbersAreStoredAsTheirLowEightBits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("300") << "300" << 44;
    QTest::newRow("256") << "256" << 0;
    QTest::newRow("-1") << "-1" << 255;
    QTest::newRow("leading blank") << " 12" << 12;
    QTest::newRow("hex") << "$1F" << 31;
}

void SettingsTest::numbersAreStoredAsTheirLowEightBits()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    app_->start();
    edit("editTop")->setText(typed);
    app_->restart();
    QCOMPARE(int(std::uint8_t(app_->settingsBytes().at(116))), stored);
    QCOMPARE(edit("editTop")->text(), QString::number(stored));
}

void SettingsTest::aBadNumberKeepsTheWindowOpenAndTheFileUnchanged_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("letters") << "editFrame"
                             << "abc"
                             << "'abc' is not a valid integer value.";
    QTest::newRow("empty") << "editMouse"
                           << ""
                           << "'' is not a valid integer value.";
    QTest::newRow("trailing blank") << "editTop"
                                    << "12 "
                                    << "'12 ' is not a valid integer value.";
}

void SettingsTest::aBadNumberKeepsTheWindowOpenAndTheFileUnchanged()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    app_->dir().write(kSettings, handWrittenRecord());
    app_->start();
    this->edit(edit.toLatin1().constData())->setText(typed);
    {
        // Only OK: a bad number is for the user to correct, not a reason to close unsaved.
        int buttons = 0;
        ModalWatcher watcher([&](QWidget* box) {
            buttons = int(qobject_cast<QMessageBox*>(box)->buttons().size());
            testsupport::dismiss(box);
        });
        QVERIFY(!app_->close());
        QCOMPARE(watcher.texts, QStringList{message});
        QCOMPARE(buttons, 1);
    }
    QVERIFY(formPrincipal->isVisible());
    QCOMPARE(app_->settingsBytes(), handWrittenRecord());

    this->edit(edit.toLatin1().constData())->setText("9");
    QVERIFY(app_->close());
    QCOMPARE(app_->settingsBytes().size(), std::size_t(117));
}

void SettingsTest::handWrittenFileSurvivesLoadAndSaveByteForByte()
{
    app_->dir().write(kSettings, handWrittenRecord());
    app_->start();
    const bool ticked[] = {true, false, true, false, true, false};
    for (std::size_t i = 0; i < 6; ++i)
        QCOMPARE(box(kStoredBoxes[i])->isChecked(), ticked[i]);
    QCOMPARE(AppFixture::numberTexts(), QStringList({"7", "200", "255"}));
    QVERIFY(app_->close());
    QCOMPARE(app_->settingsBytes(), handWrittenRecord());
}

void SettingsTest::recordsAreCountedInWholeRecords_data()
{
    // A second record with Pengo 0 and BountBob 1, numbers 1, 2, 3.
    std::string second(117, '\0');
    second.replace(108, 9, std::string("\x00\x01\x00\x00\x00\x00\x01\x02\x03", 9));
    const std::string first = handWrittenRecord();

    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<bool>("pengo");
    QTest::addColumn<bool>("bountBob");
    QTest::newRow("empty") << QByteArray() << QStringList{"0", "1", "24"} << false << false;
    QTest::newRow("116 bytes") << QByteArray::fromStdString(first.substr(0, 116))
                               << QStringList{"0", "1", "24"} << false << false;
    QTest::newRow("117 bytes") << QByteArray::fromStdString(first) << QStringList{"7", "200", "255"}
                               << true << false;
    QTest::newRow("233 bytes") << QByteArray::fromStdString(first + second.substr(0, 116))
                               << QStringList{"7", "200", "255"} << true << false;
    // The last record wins, and loading never unticks what an earlier record ticked.
    QTest::newRow("234 bytes") << QByteArray::fromStdString(first + second)
                               << QStringList{"1", "2", "3"} << true << true;
}

void SettingsTest::recordsAreCountedInWholeRecords()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, edits);
    QFETCH(bool, pengo);
    QFETCH(bool, bountBob);
    app_->dir().write(kSettings, file.toStdString());
    app_->start();
    QCOMPARE(AppFixture::numberTexts(), edits);
    QCOMPARE(box("checkHabilitarPengo")->isChecked(), pengo);
    QCOMPARE(box("checkBountBob")->isChecked(), bountBob);
    QVERIFY(app_->close());
    QCOMPARE(app_->settingsBytes().size(), std::size_t(117));
}

void SettingsTest::readOnlyFileLoadsButItsSaveIsRefused()
{
    const std::string path = app_->dir().write(kSettings, handWrittenRecord());
    ::chmod(path.c_str(), 0444);
    app_->start();
    QCOMPARE(AppFixture::numberTexts(), QStringList({"7", "200", "255"}));
    edit("editTop")->setText("1");
    {
        ModalWatcher watcher;
        QVERIFY(!app_->close());
        QCOMPARE(watcher.texts, QStringList{"File access denied."});
    }
    QCOMPARE(app_->settingsBytes(), handWrittenRecord());
    ::chmod(path.c_str(), 0644);
    QVERIFY(app_->close());
    QCOMPARE(int(std::uint8_t(app_->settingsBytes().at(116))), 1);
}

void SettingsTest::unusableSettingsFileIsReportedAtStartUp()
{
    std::filesystem::create_directory(app_->dir().file(kSettings));
    ModalWatcher watcher;
    app_->start();
    QCOMPARE(watcher.texts, QStringList{"File access denied."});
    QVERIFY(formPrincipal->isVisible());
    QCOMPARE(AppFixture::numberTexts(), QStringList({"0", "1", "24"}));
}

QTEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
