// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "LanguageFixtures.h"
#include "LanguageWindowDriver.h"
#include "app/windows/ULanguageCreator.h"
#include "app/windows/UPrincipal.h"
#include "forms/toolkit/TFileListBox.h"
#include "support/ModalWatcher.h"

#include <QLineEdit>
#include <QTest>

#include <filesystem>

#include <sys/stat.h>

using testsupport::AppFixture;
using testsupport::doubleClickEntry;
using testsupport::englishTexts;
using testsupport::frenchTexts;
using testsupport::languageRecordBytes;
using testsupport::listedNames;
using testsupport::mainWindowTexts;
using testsupport::ModalWatcher;
using testsupport::readFile;
using testsupport::savedLanguageFile;
using testsupport::SettingsFixture;
using testsupport::showLanguages;
using testsupport::shownTexts;
using testsupport::storedCaptions;

namespace fs = std::filesystem;

namespace {

const char* const kSettings = testsupport::kSettingsFile;

// What stands where a file is expected. Every kind is made by replacing whatever is there.
enum class Obstacle
{
    Deleted,
    Directory,
    Fifo,
    DanglingLink,     // to a missing file in an existing directory
    DanglingLinkAway, // to a file in a directory that does not exist
    LinkLoop,
};

void putInPlace(Obstacle obstacle, const std::string& path)
{
    fs::remove(path);
    switch (obstacle) {
    case Obstacle::Deleted:
        break;
    case Obstacle::Directory:
        fs::create_directory(path);
        break;
    case Obstacle::Fifo:
        if (::mkfifo(path.c_str(), 0666) != 0)
            qFatal("cannot make a FIFO");
        break;
    case Obstacle::DanglingLink:
        fs::create_symlink("missing.target", path);
        break;
    case Obstacle::DanglingLinkAway:
        fs::create_symlink("nodir/missing.target", path);
        break;
    case Obstacle::LinkLoop:
        // Two links that lead to each other.
        fs::create_symlink(path + ".loop", path);
        fs::create_symlink(path, path + ".loop");
        break;
    }
}

void takeAway(const std::string& path)
{
    std::error_code ignored;
    fs::remove(path, ignored);
    fs::remove(path + ".loop", ignored);
}

// Options that differ from every default.
SettingsFixture someOptions(const std::string& languageFile)
{
    SettingsFixture settings{"stickd", languageFile};
    settings.switches = {0, 1, 1, 0, 1, 0};
    settings.mouse = 9;
    settings.frame = 4;
    settings.top = 200;
    return settings;
}

} // namespace

Q_DECLARE_METATYPE(Obstacle)

// The settings file and language files replaced, behind the program's back, by things that are
// not plain files, or taken away. Each case must end in an error text or, where a missing file
// is no error, in nothing at all; never in a hang, a crash or a lost setting.
class FileFaultTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { app_ = std::make_unique<AppFixture>(); }
    void cleanup() { app_.reset(); }

    void settingsFileReplacedBeforeStart_data();
    void settingsFileReplacedBeforeStart();
    void settingsFileReplacedWhileRunning_data();
    void settingsFileReplacedWhileRunning();
    void startUpLanguageReplaced_data();
    void startUpLanguageReplaced();
    void languageReplacedAfterListing_data();
    void languageReplacedAfterListing();
    void currentDirectoryRemovedWhileRunning();

private:
    std::string path(const std::string& name) { return app_->dir().file(name); }

    std::unique_ptr<AppFixture> app_;
};

void FileFaultTest::settingsFileReplacedBeforeStart_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<QStringList>("atStart");
    QTest::addColumn<QStringList>("atClose");
    QTest::newRow("directory") << Obstacle::Directory << QStringList{"File access denied."}
                               << QStringList{"File access denied."};
    QTest::newRow("FIFO") << Obstacle::Fifo << QStringList{"File access denied."}
                          << QStringList{"File access denied."};
    // The link is followed: the file it names is made, and the save goes there.
    QTest::newRow("dangling link")
        << Obstacle::DanglingLink << QStringList() << QStringList{"<closed>"};
    QTest::newRow("dangling link into a missing directory")
        << Obstacle::DanglingLinkAway << QStringList{"File not found."}
        << QStringList{"Invalid filename."};
    QTest::newRow("link loop") << Obstacle::LinkLoop << QStringList{"I/O error 1921."}
                               << QStringList{"I/O error 1921."};
}

void FileFaultTest::settingsFileReplacedBeforeStart()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(QStringList, atStart);
    QFETCH(QStringList, atClose);
    putInPlace(obstacle, path(kSettings));
    {
        ModalWatcher watcher;
        app_->start();
        QCOMPARE(watcher.texts, atStart);
    }
    QVERIFY(formPrincipal->isVisible());
    AppFixture::control<QLineEdit>(formPrincipal, "editTop")->setText("99");

    QCOMPARE(app_->closeReporting(), atClose);
    if (atClose.last() == "<closed>") {
        QVERIFY(fs::is_symlink(path(kSettings)));
        const std::string saved = readFile(path("missing.target"));
        QCOMPARE(saved.size(), std::size_t(117));
        QCOMPARE(int(std::uint8_t(saved[116])), 99);
        return;
    }
    // Refused, and the obstacle is as it was: nothing was written into or over it.
    QVERIFY(formPrincipal->isVisible());
    if (obstacle == Obstacle::Directory)
        QVERIFY(fs::is_empty(path(kSettings)));
    if (obstacle == Obstacle::Fifo)
        QVERIFY(fs::is_fifo(path(kSettings)));

    // Once the way is clear, the options typed meanwhile are saved.
    takeAway(path(kSettings));
    QCOMPARE(app_->closeReporting(), QStringList{"<closed>"});
    QCOMPARE(int(std::uint8_t(app_->settingsBytes().at(116))), 99);
}

void FileFaultTest::settingsFileReplacedWhileRunning_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<QStringList>("atClose");
    QTest::newRow("deleted") << Obstacle::Deleted << QStringList{"<closed>"};
    QTest::newRow("directory") << Obstacle::Directory << QStringList{"File access denied."};
    QTest::newRow("FIFO") << Obstacle::Fifo << QStringList{"File access denied."};
    QTest::newRow("dangling link") << Obstacle::DanglingLink << QStringList{"<closed>"};
    QTest::newRow("dangling link into a missing directory")
        << Obstacle::DanglingLinkAway << QStringList{"Invalid filename."};
    QTest::newRow("link loop") << Obstacle::LinkLoop << QStringList{"I/O error 1921."};
}

void FileFaultTest::settingsFileReplacedWhileRunning()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(QStringList, atClose);
    const std::string original = someOptions("").bytes();
    app_->dir().write(kSettings, original);
    app_->start();
    QCOMPARE(AppFixture::numberTexts(), QStringList({"9", "4", "200"}));
    putInPlace(obstacle, path(kSettings));

    QCOMPARE(app_->closeReporting(), atClose);
    if (atClose.last() != "<closed>") {
        QVERIFY(formPrincipal->isVisible());
        takeAway(path(kSettings));
        QCOMPARE(app_->closeReporting(), QStringList{"<closed>"});
    }
    // The options loaded at start come back whole, wherever the save had to put them.
    const std::string saved = obstacle == Obstacle::DanglingLink ? readFile(path("missing.target"))
                                                                 : app_->settingsBytes();
    QCOMPARE(saved, original);
}

void FileFaultTest::startUpLanguageReplaced_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<QStringList>("atStart");
    // A language file that names nothing usable is no error: no language applies.
    QTest::newRow("deleted") << Obstacle::Deleted << QStringList();
    QTest::newRow("directory") << Obstacle::Directory << QStringList();
    QTest::newRow("dangling link") << Obstacle::DanglingLink << QStringList();
    QTest::newRow("link loop") << Obstacle::LinkLoop << QStringList();
    QTest::newRow("FIFO") << Obstacle::Fifo << QStringList{"File access denied."};
}

void FileFaultTest::startUpLanguageReplaced()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(QStringList, atStart);
    putInPlace(obstacle, path("en.lng"));
    const std::string original = someOptions("en.lng").bytes();
    app_->dir().write(kSettings, original);
    {
        ModalWatcher watcher;
        app_->start();
        QCOMPARE(watcher.texts, atStart);
    }
    QCOMPARE(mainWindowTexts(), storedCaptions());
    QCOMPARE(AppFixture::numberTexts(), QStringList({"9", "4", "200"}));
    // The saved language stays chosen for the next start, when the file may be back.
    QCOMPARE(app_->closeReporting(), QStringList{"<closed>"});
    QCOMPARE(app_->settingsBytes(), original);
}

void FileFaultTest::languageReplacedAfterListing_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("deleted") << Obstacle::Deleted << QStringList{"File not found."};
    QTest::newRow("directory") << Obstacle::Directory << QStringList{"File access denied."};
    QTest::newRow("FIFO") << Obstacle::Fifo << QStringList{"File access denied."};
    QTest::newRow("dangling link") << Obstacle::DanglingLink << QStringList{"File not found."};
    QTest::newRow("dangling link into a missing directory")
        << Obstacle::DanglingLinkAway << QStringList{"File not found."};
    QTest::newRow("link loop") << Obstacle::LinkLoop << QStringList{"I/O error 1921."};
}

void FileFaultTest::languageReplacedAfterListing()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(QStringList, texts);
    app_->dir().write("en.lng", languageRecordBytes(englishTexts()));
    app_->dir().write("fr.lng", languageRecordBytes(frenchTexts()));
    app_->dir().write(kSettings, someOptions("en.lng").bytes());
    app_->start();

    bool shownAfterError = false;
    const auto watcher = showLanguages([&](forms::TFileListBox* list) {
        QVERIFY(listedNames(list).contains("fr.lng"));
        putInPlace(obstacle, path("fr.lng"));
        doubleClickEntry(list, "fr.lng");
        shownAfterError = formLanguage->isVisible();
    });
    QCOMPARE(watcher->texts, texts);
    QVERIFY(shownAfterError);
    QCOMPARE(mainWindowTexts(), shownTexts(englishTexts()));
    QCOMPARE(formPrincipal->settings().LanguageFile.text(), std::string("en.lng"));
    QCOMPARE(app_->closeReporting(), QStringList{"<closed>"});
    QCOMPARE(savedLanguageFile(app_->settingsBytes()), std::string("\x06"
                                                                   "en.lng"));
}

void FileFaultTest::currentDirectoryRemovedWhileRunning()
{
    app_->dir().write(kSettings, someOptions("").bytes());
    app_->start();
    AppFixture::control<QLineEdit>(formPrincipal, "editTop")->setText("99");
    fs::remove_all(app_->dir().path());
    QVERIFY(!fs::exists(app_->dir().path()));

    // Nowhere to save: the close says so and the window stays, with the options still in it.
    QCOMPARE(app_->closeReporting(), QStringList{"File not found."});
    QVERIFY(formPrincipal->isVisible());
    QCOMPARE(AppFixture::numberTexts(), QStringList({"9", "4", "99"}));
    QCOMPARE(app_->closeReporting(), QStringList{"File not found."});
    QVERIFY(!fs::exists(app_->dir().path()));
}

QTEST_MAIN(FileFaultTest)
#include "FileFaultTest.moc"
