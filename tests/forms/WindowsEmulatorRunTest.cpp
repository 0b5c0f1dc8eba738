// SPDX-License-Identifier: GPL-3.0-or-later
// Windows only: a started emulator's standard error read from its pipe by the event loop, passed
// on and kept, and its bad ending told and shown, with tests/support/FailingEmulator.cpp as the
// emulator (its ROM's name says how it ends).
#include "forms/run/WindowsEmulatorRun.h"
#include "core/launch/EmulatorCommand.h"
#include "core/launch/EmulatorLookup.h"
#include "forms/run/EmulatorFailure.h"
#include "forms/run/ProgramStarter.h"
#include "support/StderrCapture.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using forms::EmulatorFailure;
using testsupport::StderrCapture;
using testsupport::TempDir;
using Way = core::ProgramEnding::Way;

Q_DECLARE_METATYPE(core::ProgramEnding)

namespace {

bool allRunsDone()
{
    return qApp->findChildren<forms::WindowsEmulatorRun*>().isEmpty();
}

bool exists(const std::string& path)
{
    return std::filesystem::exists(std::filesystem::u8path(path));
}

// What the emulator writes for the ROM flood.bin when no stop file is named.
std::string floodWritten()
{
    std::string text = "flood: loading\n";
    std::size_t flood = 0;
    for (unsigned line = 1; flood < 1000000; ++line) {
        const std::string piece =
            "flood line " + std::to_string(line) + " " + std::string(40, '.') + "\n";
        text += piece;
        flood += piece.size();
    }
    return text + "flood ends\n";
}

} // namespace

class WindowsEmulatorRunTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void badEndingsAreToldWithTheLastLines_data();
    void badEndingsAreToldWithTheLastLines();
    void aProgramItStartedHoldingThePipeDoesNotDelayTheReport();
    void theEmulatorOutlivesTheLauncherAndWritesOn();
    void aFailureIsShownInItsWindow_data();
    void aFailureIsShownInItsWindow();

private:
    void start(const std::string& rom)
    {
        forms::startDetached(emulator_, {dir_->file(rom)}, dir_->file(rom),
                             [this](const EmulatorFailure& ending) {
                                 if (ending.ending.failed())
                                     told_.push_back(ending);
                             });
    }

    std::string emulator_ = FAILING_EMULATOR;
    std::unique_ptr<TempDir> dir_;
    std::vector<EmulatorFailure> told_;
};

void WindowsEmulatorRunTest::init()
{
    dir_ = std::make_unique<TempDir>();
    told_.clear();
    qputenv("QUORVELIN_WAIT_GO", QByteArray::fromStdString(dir_->file("go")));
}

void WindowsEmulatorRunTest::cleanup()
{
    // Nothing is left waiting for "go".
    dir_->write("go", "");
    QTRY_VERIFY_WITH_TIMEOUT(allRunsDone(), 60000);
    qunsetenv("QUORVELIN_WAIT_GO");
    dir_.reset();
}

void WindowsEmulatorRunTest::badEndingsAreToldWithTheLastLines_data()
{
    QTest::addColumn<QString>("rom");
    QTest::addColumn<bool>("told");
    QTest::addColumn<core::ProgramEnding>("ending");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("reported");
    QTest::newRow("status") << "exit3.bin" << true << core::exitedWith(3)
                            << QByteArray("exit3: loading\nexit3: cannot read the cartridge\n")
                            << "Quorvelin5200: the emulator ended with status 3 (ROM exit3.bin)";
    QTest::newRow("crash") << "crash.bin" << true << core::crashedWith(0xC0000005u)
                           << QByteArray("crash: loading\n")
                           << "Quorvelin5200: the emulator crashed with exception 0xC0000005, "
                              "access violation (ROM crash.bin)";
    QTest::newRow("success") << "exit0.bin" << false << core::exitedWith(0)
                             << QByteArray("exit0: loading\nexit0: cannot read the cartridge\n")
                             << QString();
    // A megabyte in lines: all of it passed on, the last 4 KiB from a line start kept.
    QTest::newRow("flood") << "flood.bin" << true << core::exitedWith(4)
                           << QByteArray::fromStdString(floodWritten())
                           << "Quorvelin5200: the emulator ended with status 4 (ROM flood.bin)";
}

void WindowsEmulatorRunTest::badEndingsAreToldWithTheLastLines()
{
    QFETCH(QString, rom);
    QFETCH(bool, told);
    QFETCH(core::ProgramEnding, ending);
    QFETCH(QByteArray, written);
    QFETCH(QString, reported);
    QByteArray passedOn;
    {
        StderrCapture captured;
        start(rom.toStdString());
        QTRY_VERIFY_WITH_TIMEOUT(allRunsDone(), 60000);
        passedOn = captured.text().toUtf8();
    }
    QCOMPARE(told_.size(), std::size_t(told ? 1 : 0));
    // Every byte reached this program's standard error as it was written, then the line on how
    // it ended (CR LF where the C runtime's standard error is in text mode).
    QVERIFY(passedOn.startsWith(written));
    QCOMPARE(passedOn.mid(written.size()).replace("\r\n", "\n"),
             reported.isEmpty() ? QByteArray() : reported.toUtf8() + "\n");
    if (!told)
        return;
    QCOMPARE(told_[0].ending, ending);
    QCOMPARE(QString::fromStdString(told_[0].romPath),
             QString::fromStdString(dir_->file(rom.toStdString())));
    const QByteArray tail = QByteArray::fromStdString(told_[0].errorTail);
    QVERIFY(written.endsWith(tail));
    QVERIFY(tail.size() <= 4096);
    QVERIFY(written.size() <= 4096 ? tail == written : tail.size() > 4096 - 60);
    QVERIFY(written.size() - tail.size() == 0 || written[written.size() - tail.size() - 1] == '\n');
}

void WindowsEmulatorRunTest::aProgramItStartedHoldingThePipeDoesNotDelayTheReport()
{
    StderrCapture captured; // what is passed on, a megabyte of it
    start("hold2.bin");
    QTRY_COMPARE_WITH_TIMEOUT(told_.size(), std::size_t(1), 60000);
    QCOMPARE(told_[0].ending, core::exitedWith(2));
    QCOMPARE(told_[0].errorTail, std::string("hold2: loading\nhold2: left it running\n"));
    // The pipe is still open, held by the program it started; it closes when that one ends,
    // after writing more than the pipe holds, which is read.
    QVERIFY(!allRunsDone());
    dir_->write("go", "");
    QTRY_VERIFY_WITH_TIMEOUT(exists(dir_->file("go.alive")), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(allRunsDone(), 60000);
    QCOMPARE(told_.size(), std::size_t(1));
    QVERIFY(captured.text().contains("wait: loading\n" + QString(17 * 65536, 'w')));
}

void WindowsEmulatorRunTest::theEmulatorOutlivesTheLauncherAndWritesOn()
{
    // It writes more than the pipe holds only after the launcher has let go of the pipe; were
    // the pipe still open with nobody reading, it would wait for ever before saying "alive".
    qputenv("QUORVELIN_FAILING_STARTS", QByteArray::fromStdString(dir_->file("starts")));
    start("wait.bin");
    // Running, as an emulator is when the launcher ends.
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(testsupport::readFile(dir_->file("starts"))),
                              QString("wait starts\n"), 60000);
    qunsetenv("QUORVELIN_FAILING_STARTS");
    QVERIFY(!allRunsDone());
    // What the launcher's exit does to each run still open.
    qDeleteAll(qApp->findChildren<forms::WindowsEmulatorRun*>());
    dir_->write("go", "");
    QTRY_VERIFY_WITH_TIMEOUT(exists(dir_->file("go.alive")), 60000);
    QVERIFY(told_.empty());
}

void WindowsEmulatorRunTest::aFailureIsShownInItsWindow_data()
{
    QTest::addColumn<QString>("rom");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("lastLines");
    QTest::newRow("status") << "exit3.bin"
                            << "The emulator ended with status 3.\nROM: exit3.bin"
                            << "exit3: loading\nexit3: cannot read the cartridge";
    QTest::newRow("crash") << "crash.bin"
                           << "The emulator crashed with exception 0xC0000005 (access "
                              "violation).\nROM: crash.bin"
                           << "crash: loading";
    // A line in the ANSI code page, as a console program writes, reads as that code page; one
    // in UTF-8 as UTF-8.
    QTest::newRow("code page") << "ansi5.bin"
                               << "The emulator ended with status 5.\nROM: ansi5.bin"
                               << "ansi5: loading\nansi5: l\u00e4uft\nansi5: Kann nicht "
                                  "\u00f6ffnen";
}

void WindowsEmulatorRunTest::aFailureIsShownInItsWindow()
{
    QFETCH(QString, rom);
    QFETCH(QString, message);
    QFETCH(QString, lastLines);
    QWidget owner;
    owner.show();
    const core::EmulatorCommand command{"5200", dir_->file(rom.toStdString()), {}};
    forms::startEmulator(
        command, {core::EmulatorLookup::Outcome::Run, emulator_, core::EmulatorSource::Chosen, {}},
        &owner);
    QTRY_COMPARE_WITH_TIMEOUT(owner.findChildren<QDialog*>("emulatorFailure").size(), 1, 60000);
    QDialog* window = owner.findChildren<QDialog*>("emulatorFailure").value(0);
    QVERIFY(window->isVisible());
    QCOMPARE(window->findChild<QLabel*>("message")->text(), message);
    QCOMPARE(window->findChild<QPlainTextEdit*>("errorOutput")->toPlainText(), lastLines);
}

QTEST_MAIN(WindowsEmulatorRunTest)
#include "WindowsEmulatorRunTest.moc"
