// SPDX-License-Identifier: GPL-3.0-or-later
// The line under the switches that says what Play is doing, with emulators that run until told,
// end cleanly or fail as each test asks.
#include "AppFixture.h"
#include "app/windows/UPrincipal.h"
#include "forms/run/EmulatorFailureWindow.h"
#include "forms/toolkit/TFileListBox.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>

using testsupport::AppFixture;
using testsupport::TempDir;

class PlayStatusTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void saysWhatRunsAndHowMany();
    void aKnownGameIsNamedByItsTitle();
    void aFailureLinksToItsWindowUntilTheNextPlay();
    void aLongLineIsElidedAndToldWhole();

private:
    // The ROM's emulator does what behaviour says (a shell script's body).
    void writeRom(const std::string& name, const std::string& behaviour);
    void play(const std::string& rom);
    QLabel* line() const { return AppFixture::control<QLabel>(formPrincipal, "playStatus"); }
    std::vector<forms::EmulatorFailureWindow*> failureWindows() const;

    std::unique_ptr<AppFixture> app_;
    std::unique_ptr<TempDir> onPath_;
    QByteArray savedPath_;
};

void PlayStatusTest::init()
{
    app_ = std::make_unique<AppFixture>();
    onPath_ = std::make_unique<TempDir>();
    // The ROM is the argument of its extension; its script beside the emulator says what this run
    // does.
    onPath_->write("5200",
                   "#!/bin/sh\nfor a; do case $a in *.bin | *.a52) rom=$a ;; esac; done\n. '" +
                       onPath_->path() + "'/\"$(basename \"$rom\")\".do\n",
                   true);
    savedPath_ = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(onPath_->path() + ":/usr/bin:/bin"));
}

void PlayStatusTest::cleanup()
{
    // Every emulator still waiting is let go before its folder goes.
    if (onPath_)
        onPath_->write("go", "");
    QTRY_VERIFY_WITH_TIMEOUT(line()->text().isEmpty() || line()->text().contains("Details"), 20000);
    app_.reset();
    onPath_.reset();
    qputenv("PATH", savedPath_);
}

void PlayStatusTest::writeRom(const std::string& name, const std::string& behaviour)
{
    app_->dir().write(name, "rom");
    onPath_->write(name + ".do", behaviour + "\n");
}

void PlayStatusTest::play(const std::string& rom)
{
    auto* list = AppFixture::control<forms::TFileListBox>(formPrincipal, "listaArquivos");
    QVERIFY(list->selectName(rom));
    QTest::mouseClick(AppFixture::control<QPushButton>(formPrincipal, "botaoJogar"),
                      Qt::LeftButton);
}

std::vector<forms::EmulatorFailureWindow*> PlayStatusTest::failureWindows() const
{
    std::vector<forms::EmulatorFailureWindow*> open;
    for (auto* window : formPrincipal->findChildren<forms::EmulatorFailureWindow*>())
        if (window->isVisible())
            open.push_back(window);
    return open;
}

void PlayStatusTest::saysWhatRunsAndHowMany()
{
    const std::string wait = "while [ ! -e '" + onPath_->file("go") + "' ]; do sleep 0.05; done";
    writeRom("Pengo.a52", wait);
    writeRom("Qix.bin", "while [ ! -e '" + onPath_->file("go2") + "' ]; do sleep 0.05; done");
    app_->start();
    QCOMPARE(line()->text(), QString());
    QCOMPARE(line()->focusPolicy(), Qt::NoFocus); // nothing to do there

    play("Pengo.a52");
    QTRY_COMPARE_WITH_TIMEOUT(line()->text(), QString("Running Pengo with 5200"), 20000);
    QCOMPARE(line()->toolTip(), QString("Running Pengo with 5200"));
    QCOMPARE(line()->accessibleName(), QString("Running Pengo with 5200"));
    play("Qix.bin");
    QTRY_COMPARE_WITH_TIMEOUT(line()->text(), QString("2 emulators running"), 20000);
    QCOMPARE(line()->accessibleName(), QString("2 emulators running"));
    // Each Play starts one of its own: the same game twice is two emulators.
    play("Pengo.a52");
    QTRY_COMPARE_WITH_TIMEOUT(line()->text(), QString("3 emulators running"), 20000);

    onPath_->write("go", "");
    QTRY_COMPARE_WITH_TIMEOUT(line()->text(), QString("Running Qix with 5200"), 20000);
    onPath_->write("go2", "");
    // A clean end with nothing running leaves the line quiet.
    QTRY_COMPARE_WITH_TIMEOUT(line()->text(), QString(), 20000);
    QCOMPARE(line()->accessibleName(), QString());
    QVERIFY(failureWindows().empty());
}

void PlayStatusTest::aKnownGameIsNamedByItsTitle()
{
    const std::string wait = "while [ ! -e '" + onPath_->file("go") + "' ]; do sleep 0.05; done";
    writeRom("bbsb.bin", wait);
    app_->start();
    auto* list = AppFixture::control<forms::TFileListBox>(formPrincipal, "listaArquivos");
    core::KnownCartridge bountyBob;
    bountyBob.shortName = "bbsb";
    bountyBob.title = "Bounty Bob Strikes Back!";
    bountyBob.layout = core::CartridgeLayout::BountyBob;
    list->setKnownCartridges({{"bbsb.bin", bountyBob}});
    play("bbsb.bin");
    QTRY_COMPARE_WITH_TIMEOUT(line()->text(), QString("Running Bounty Bob Strikes Back! with 5200"),
                              20000);
}

void PlayStatusTest::aFailureLinksToItsWindowUntilTheNextPlay()
{
    writeRom("Pengo.a52", "echo 'cannot read the cartridge' >&2; exit 3");
    writeRom("Qix.bin", "while [ ! -e '" + onPath_->file("go") + "' ]; do sleep 0.05; done");
    app_->start();
    play("Pengo.a52");
    QTRY_COMPARE_WITH_TIMEOUT(line()->accessibleName(),
                              QString("Pengo ended with status 3 \u2014 Details"), 20000);
    QCOMPARE(line()->toolTip(), line()->accessibleName());
    QVERIFY(line()->text().contains("<a href="));
    QCOMPARE(line()->focusPolicy(), Qt::StrongFocus);
    QTRY_COMPARE_WITH_TIMEOUT(failureWindows().size(), std::size_t(1), 20000);
    forms::EmulatorFailureWindow* first = failureWindows().front();

    // The player closed it: Details makes it anew, with what it said.
    const QString said = first->windowTitle();
    first->close();
    QTRY_VERIFY_WITH_TIMEOUT(failureWindows().empty(), 20000);
    // Reached with Tab, followed with Return, as a link is.
    formPrincipal->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(formPrincipal));
    line()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClick(line(), Qt::Key_Return);
    QCOMPARE(failureWindows().size(), std::size_t(1));
    QCOMPARE(failureWindows().front()->windowTitle(), said);
    // Still open: Details brings the same window up again, and makes no second one.
    forms::EmulatorFailureWindow* again = failureWindows().front();
    again->lower();
    emit line()->linkActivated("details");
    QCOMPARE(failureWindows().size(), std::size_t(1));
    QCOMPARE(failureWindows().front(), again);

    // The next Play is what the line tells of then.
    play("Qix.bin");
    QTRY_COMPARE_WITH_TIMEOUT(line()->text(), QString("Running Qix with 5200"), 20000);
    QCOMPARE(line()->focusPolicy(), Qt::NoFocus);
}

void PlayStatusTest::aLongLineIsElidedAndToldWhole()
{
    const std::string name(120, 'x');
    writeRom(name + ".bin", "exit 4");
    app_->start();
    play(name + ".bin");
    const QString whole = QString::fromStdString(name) + " ended with status 4 \u2014 Details";
    QTRY_COMPARE_WITH_TIMEOUT(line()->toolTip(), whole, 20000);
    QCOMPARE(line()->accessibleName(), whole);
    // Within the line's width, the link kept whole.
    QVERIFY(line()->text().contains(QChar(0x2026)));
    QVERIFY(line()->text().contains(">Details</a>"));
    QVERIFY(line()->sizeHint().width() <= line()->width());
}

QTEST_MAIN(PlayStatusTest)
#include "PlayStatusTest.moc"
