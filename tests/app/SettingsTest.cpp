// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "app/windows/UPrincipal.h"
#include "core/records/ConfigRecord.h"
#include "support/ModalWatcher.h"
#include "support/StderrCapture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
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
    void numbersFrom0To255AreStoredAsTheirValue_data();
    void numbersFrom0To255AreStoredAsTheirValue();
    void aBadNumberKeepsTheWindowOpenAndTheFileUnchanged_data();
    void aBadNumberKeepsTheWindowOpenAndTheFileUnchanged();
    void theRefusedNumberIsFocusedWithItsTextSelected_data();
    void theRefusedNumberIsFocusedWithItsTextSelected();
    void atTheSessionsEndARefusedNumberKeepsWhatTheFileHeld_data();
    void atTheSessionsEndARefusedNumberKeepsWhatTheFileHeld();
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

void SettingsTest::numbersFrom0To255AreStoredAsTheirValue_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("255") << "255" << 255;
    QTest::newRow("leading blank") << " 12" << 12;
    QTest::newRow("hex") << "$1F" << 31;
}

void SettingsTest::numbersFrom0To255AreStoredAsTheirValue()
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
                             << "Frame: 'abc' is not a valid integer value.";
    QTest::newRow("empty") << "editMouse"
                           << ""
                           << "Mouse: '' is not a valid integer value.";
    QTest::newRow("trailing blank") << "editTop"
                                    << "12 "
                                    << "Top: '12 ' is not a valid integer value.";
    // Stored in one byte, it would come back as another number (300 as 44).
    QTest::newRow("above 255") << "editTop"
                               << "300"
                               << "Top must be a number from 0 to 255.";
    QTest::newRow("below 0") << "editMouse"
                             << "-1"
                             << "Mouse must be a number from 0 to 255.";
    QTest::newRow("hex above 255") << "editFrame"
                                   << "$100"
                                   << "Frame must be a number from 0 to 255.";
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

void SettingsTest::theRefusedNumberIsFocusedWithItsTextSelected_data()
{
    QTest::addColumn<QString>("caption"); // Top's label, as a language may set it
    QTest::addColumn<QString>("mouse");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("message");
    QTest::newRow("invalid") << "Top"
                             << "0"
                             << "1x"
                             << "24"
                             << "editFrame"
                             << "Frame: '1x' is not a valid integer value.";
    QTest::newRow("out of range") << "Top"
                                  << "0"
                                  << "1"
                                  << "300"
                                  << "editTop"
                                  << "Top must be a number from 0 to 255.";
    QTest::newRow("caption with accelerator") << "&Topo && fundo"
                                              << "0"
                                              << "1"
                                              << "999"
                                              << "editTop"
                                              << "Topo & fundo must be a number from 0 to 255.";
    QTest::newRow("the first in order") << "Top"
                                        << "256"
                                        << "abc"
                                        << "300"
                                        << "editMouse"
                                        << "Mouse must be a number from 0 to 255.";
}

void SettingsTest::theRefusedNumberIsFocusedWithItsTextSelected()
{
    QFETCH(QString, caption);
    QFETCH(QString, mouse);
    QFETCH(QString, frame);
    QFETCH(QString, top);
    QFETCH(QString, refused);
    QFETCH(QString, message);
    app_->start();
    AppFixture::control<QLabel>(formPrincipal, "labelTop")->setText(caption);
    edit("editMouse")->setText(mouse);
    edit("editFrame")->setText(frame);
    edit("editTop")->setText(top);
    // Where a person would be: on the list, away from the numbers.
    AppFixture::control<QWidget>(formPrincipal, "listaArquivos")->setFocus();

    QCOMPARE(app_->closeReporting(), QStringList{message});
    QLineEdit* const refusedEdit = edit(refused.toLatin1().constData());
    QCOMPARE(formPrincipal->focusWidget(), refusedEdit);
    QCOMPARE(refusedEdit->selectedText(), refusedEdit->text());
    QVERIFY(!refusedEdit->text().isEmpty());
    // Typing replaces the refused text, and the close goes through.
    QTest::keyClicks(refusedEdit, "42");
    QCOMPARE(refusedEdit->text(), QString("42"));
    for (const char* name : {"editMouse", "editFrame", "editTop"})
        if (edit(name) != refusedEdit)
            edit(name)->setText("7");
    QVERIFY(app_->close());
    std::string numbers;
    for (const char* name : {"editMouse", "editFrame", "editTop"})
        numbers += char(edit(name) == refusedEdit ? 42 : 7);
    QCOMPARE(app_->settingsBytes().substr(114), numbers);
}

void SettingsTest::atTheSessionsEndARefusedNumberKeepsWhatTheFileHeld_data()
{
    QTest::addColumn<bool>("fileBefore"); // the hand-written record (numbers 7, 200, 255)
    QTest::addColumn<QString>("caption"); // Top's label, as a language may set it
    QTest::addColumn<QString>("mouse");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QByteArray>("saved"); // Mouse, Frame, Top
    QTest::addColumn<QStringList>("told");
    const QString top = "Top";
    QTest::newRow("not a number") << true << top << "77"
                                  << "abc" << QByteArray("\x4d\xc8\xff")
                                  << QStringList{"Quorvelin5200: Top was not saved: it held 'abc'"};
    QTest::newRow("above 255") << true << top << "77"
                               << "300" << QByteArray("\x4d\xc8\xff")
                               << QStringList{"Quorvelin5200: Top was not saved: it held '300'"};
    QTest::newRow("no file before: the stored default")
        << false << top << "77"
        << "abc" << QByteArray("\x4d\x01\x18")
        << QStringList{"Quorvelin5200: Top was not saved: it held 'abc'"};
    QTest::newRow("two at once") << true << top << ""
                                 << "-1" << QByteArray("\x07\xc8\xff")
                                 << QStringList{"Quorvelin5200: Mouse was not saved: it held ''",
                                                "Quorvelin5200: Top was not saved: it held '-1'"};
    QTest::newRow("caption as shown")
        << true << "&Topo && fundo"
        << "77"
        << "x" << QByteArray("\x4d\xc8\xff")
        << QStringList{"Quorvelin5200: Topo & fundo was not saved: it held 'x'"};
}

void SettingsTest::atTheSessionsEndARefusedNumberKeepsWhatTheFileHeld()
{
    QFETCH(bool, fileBefore);
    QFETCH(QString, caption);
    QFETCH(QString, mouse);
    QFETCH(QString, top);
    QFETCH(QByteArray, saved);
    QFETCH(QStringList, told);
    if (fileBefore)
        app_->dir().write(kSettings, handWrittenRecord());
    app_->start();
    const std::string before = fileBefore ? handWrittenRecord() : std::string(117, '\0');
    AppFixture::control<QLabel>(formPrincipal, "labelTop")->setText(caption);
    box("checkModex")->setChecked(true);
    edit("editMouse")->setText(mouse);
    edit("editTop")->setText(top);
    QStringList lines;
    {
        // The logout's save: no box, and the window, which may stay, shows what it showed.
        testsupport::StderrCapture stderrText;
        ModalWatcher watcher;
        QVERIFY(formPrincipal->saveForSessionEnd());
        QCOMPARE(watcher.texts, QStringList());
        // The program's own lines; Qt's platform notes are not the point here.
        lines = stderrText.text().split('\n').filter(QRegularExpression("^Quorvelin5200: "));
    }
    QCOMPARE(lines, told);
    QVERIFY(formPrincipal->isVisible());
    QCOMPARE(AppFixture::numberTexts().value(0), mouse);
    QCOMPARE(AppFixture::numberTexts().value(2), top);

    std::string expected = before;
    if (!fileBefore)
        expected[115] = 1; // Frame's stored default, saved as it showed
    expected[113] = 1;     // Modex, ticked in this session
    expected.replace(114, 3, saved.toStdString());
    QCOMPARE(app_->settingsBytes(), expected);
    // The quit that follows saves the same again (the refused text keeps what the file holds
    // now) and tells nothing twice.
    {
        testsupport::StderrCapture stderrText;
        QVERIFY(formPrincipal->closeForSessionEnd());
        QCOMPARE(stderrText.text().split('\n').filter(QRegularExpression("^Quorvelin5200: ")),
                 QStringList());
    }
    QCOMPARE(app_->settingsBytes(), expected);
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
