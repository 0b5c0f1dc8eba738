// SPDX-License-Identifier: GPL-3.0-or-later
// The last game played from a folder is selected again, scrolled to, when that folder opens: at
// a start, a folder switch and a hand-over.
#include "AppFixture.h"
#include "app/windows/UPrincipal.h"
#include "forms/toolkit/TFileListBox.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>

using testsupport::AppFixture;
using testsupport::TempDir;

class LastGameTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theLastGameIsSelectedAfterARestart();
    void aFolderNeverPlayedOrAGameGoneSelectsNothing();
    void eachFolderKeepsItsOwnOnASwitch();
    void aHandOverSelectsTheFoldersLastGameOrTheROMItNames();

private:
    static forms::TFileListBox* list()
    {
        return AppFixture::control<forms::TFileListBox>(formPrincipal, "listaArquivos");
    }
    static QString selectedName();
    // Plays name in the open folder and waits for the emulator to have run it.
    void play(const std::string& name);
    // Folder's ROM images, named game000.bin and on.
    static void fill(const TempDir& folder, int images);

    std::unique_ptr<AppFixture> app_;
    std::unique_ptr<TempDir> onPath_;
    std::unique_ptr<TempDir> other_;
    QByteArray savedPath_;
};

void LastGameTest::init()
{
    app_ = std::make_unique<AppFixture>();
    other_ = std::make_unique<TempDir>();
    onPath_ = std::make_unique<TempDir>();
    // Says which ROM it was given.
    onPath_->write(
        "5200",
        "#!/bin/sh\nfor a; do case $a in *.bin | *.a52) rom=$a ;; esac; done\necho \"$rom\" >>'" +
            onPath_->file("ran") + "'\n",
        true);
    savedPath_ = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(onPath_->path() + ":/usr/bin:/bin"));
    fill(app_->dir(), 300);
    fill(*other_, 3);
}

void LastGameTest::cleanup()
{
    app_.reset();
    other_.reset();
    onPath_.reset();
    qputenv("PATH", savedPath_);
}

void LastGameTest::fill(const TempDir& folder, int images)
{
    for (int i = 0; i < images; ++i)
        folder.write(QString("game%1.bin").arg(i, 3, 10, QChar('0')).toStdString(), "rom");
}

QString LastGameTest::selectedName()
{
    const std::string path = list()->selectedPath();
    return path.empty() ? QString()
                        : QString::fromStdString(std::filesystem::path(path).filename().string());
}

void LastGameTest::play(const std::string& name)
{
    QVERIFY(list()->selectName(name));
    const std::string ran = onPath_->file("ran");
    std::filesystem::remove(ran);
    QTest::mouseClick(AppFixture::control<QPushButton>(formPrincipal, "botaoJogar"),
                      Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(ran), 20000);
}

void LastGameTest::theLastGameIsSelectedAfterARestart()
{
    app_->start();
    QCOMPARE(list()->itemIndex(), -1);
    play("game100.bin");
    play("game250.bin");
    // On disk about a second later, the window still open.
    const std::string store = app_->userFolder() + "/last-games";
    QTRY_VERIFY_WITH_TIMEOUT(QFile(QString::fromStdString(store)).size() > 0, 20000);

    list()->setItemIndex(0); // only Play makes a game the last one
    app_->restart();
    QCOMPARE(selectedName(), QString("game250.bin"));
    // Scrolled to: the row is in view, far down a list of 300.
    QTRY_VERIFY_WITH_TIMEOUT(
        list()->viewport()->rect().contains(list()->visualRect(list()->currentIndex())), 20000);
    QVERIFY(list()->visualRect(list()->currentIndex()).isValid());
}

void LastGameTest::aFolderNeverPlayedOrAGameGoneSelectsNothing()
{
    app_->start();
    play("game002.bin");
    QVERIFY(app_->close());
    app_->stop();
    std::filesystem::remove(app_->dir().file("game002.bin"));
    app_->start();
    QCOMPARE(list()->itemIndex(), -1);
    // Never played there: today's empty selection.
    formPrincipal->openRomFolder(other_->path());
    QCOMPARE(list()->itemIndex(), -1);
}

void LastGameTest::eachFolderKeepsItsOwnOnASwitch()
{
    app_->start();
    play("game200.bin");
    formPrincipal->openRomFolder(other_->path());
    QCOMPARE(list()->itemIndex(), -1);
    play("game001.bin");
    formPrincipal->openRomFolder(app_->dir().path());
    QCOMPARE(selectedName(), QString("game200.bin"));
    formPrincipal->openRomFolder(other_->path());
    QCOMPARE(selectedName(), QString("game001.bin"));
}

void LastGameTest::aHandOverSelectsTheFoldersLastGameOrTheROMItNames()
{
    app_->start();
    formPrincipal->openRomFolder(other_->path());
    play("game002.bin");
    formPrincipal->openRomFolder(app_->dir().path());
    // Another start asked for the other folder: its last game.
    formPrincipal->takeHandedOver(app_->dir().path(), other_->path());
    QCOMPARE(selectedName(), QString("game002.bin"));
    formPrincipal->openRomFolder(app_->dir().path());
    // One that names a ROM selects that ROM instead.
    formPrincipal->takeHandedOver(app_->dir().path(), other_->file("game000.bin"));
    QCOMPARE(selectedName(), QString("game000.bin"));
}

QTEST_MAIN(LastGameTest)
#include "LastGameTest.moc"
