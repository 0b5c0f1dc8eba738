// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/KnownGamesShown.h"
#include "core/files/PathNames.h"
#include "core/user/NamedSoftwareList.h"
#include "forms/known/CartridgeIdentifier.h"
#include "forms/toolkit/KeptContextMenu.h"
#include "forms/toolkit/TFileListBox.h"
#include "support/ContextMenu.h"
#include "support/CountingImageSource.h"
#include "support/FixtureImages.h"
#include "support/ModalWatcher.h"
#include "support/TempDir.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

using testsupport::fixtureImage;
using testsupport::ModalWatcher;
using testsupport::Reads;
using testsupport::TempDir;

namespace {

// Tests how a list of ROM files gets its game titles in the background. A Window puts a file list
// box and a KnownGamesShown into a bare widget and feeds them through a source that counts image
// opens into a Reads. Each test fills temporary folders, shows the window and polls
// knownCartridges(), because the titles arrive through the event loop some time after show(). The
// Reads and whatever its hooks capture are declared before the Window, so that they outlive the
// parts that refer to them.
const std::string kFixtureList = KNOWN_FIXTURES_DIR "/a5200.xml";

class PaintWatch : public QObject
{
public:
    // Qt runs an event filter before the window handles the event itself, so the flag is already
    // set when the first paint takes place.
    PaintWatch(QWidget* window, Reads& reads) : reads_(reads) { window->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            reads_.painted = true;
        // The base class answers false, which lets the paint go on to the window; returning true
        // would swallow it.
        return QObject::eventFilter(watched, event);
    }

private:
    Reads& reads_;
};

struct Window
{
    // Naming places replaces the default list. A test that passes {} gets an empty vector, not the
    // default argument, and so starts with no list to find.
    Window(const std::string& romFolder, const std::string& userFolder, Reads& reads,
           std::vector<std::string> places = {kFixtureList})
        : mame(std::make_shared<std::optional<std::string>>())
    {
        auto* layout = new QVBoxLayout(&window);
        list = new forms::TFileListBox(&window);
        list->setFileMask(QStringLiteral("*.bin"));
        list->setDirectory(romFolder);
        layout->addWidget(list);
        watch = std::make_unique<PaintWatch>(&window, reads);
        // The callback copies the shared pointer, not the program's path, so a later write to
        // *mame shows up the next time the callback is asked.
        known = new KnownGamesShown(
            &window, list, userFolder, [program = mame] { return *program; },
            testsupport::counting(reads),
            [places](const std::optional<std::string>& mameProgram,
                     const std::optional<std::string>& named) {
                // MAME's own list first, as core::softwareListPlaces has it.
                std::vector<std::string> all;
                // The list is looked for in a hash folder beside the program: /m/mame gives
                // /m/hash/a5200.xml. With no program chosen this place is left out.
                if (mameProgram)
                    all.push_back(core::joinPath(
                        core::joinPath(core::parentDirectory(*mameProgram), "hash"), "a5200.xml"));
                all.insert(all.end(), places.begin(), places.end());
                // The file the user named goes last, after the fixed places.
                if (named)
                    all.push_back(*named);
                return all;
            });
        window.resize(300, 300);
    }

    // The MAME program Play would run, as the emulator choice says it.
    std::shared_ptr<std::optional<std::string>> mame;
    // Declared before watch, so it is destroyed after it; the filter is gone before the window is.
    // The list box is a Qt child and is deleted with the window.
    QWidget window;
    forms::TFileListBox* list;
    std::unique_ptr<PaintWatch> watch;
    KnownGamesShown* known;
};

// The names follow the seeds, as in seed1.bin. The tests below expect four of these images to be
// found in the fixture list, seed1 and seed3 among them.
void writeGames(const TempDir& dir)
{
    for (const auto& image : testsupport::kFixtureImages)
        dir.write("seed" + std::to_string(image.seed) + ".bin",
                  fixtureImage(image.seed, image.size));
}

// Finds hidden actions as well, so callers can check that an entry exists but is not visible. The
// result is null when no text starts this way.
QAction* entry(QWidget* widget, const QString& startsWith)
{
    for (QAction* action : widget->actions())
        if (action->text().startsWith(startsWith))
            return action;
    return nullptr;
}

} // namespace

class KnownGamesTest : public QObject
{
    Q_OBJECT
private slots:
    void nothingIsReadBeforeTheFirstPaint();
    void aFolderSwitchEmptiesTheListAndCancelsTheFolderLeft();
    void anUnreadableRomStaysAFileNameWithoutABox();
    void withoutAListTheMenuSaysHowToGetTitles();
    void aNamedFileThatIsNoListIsRefusedWithWhy();
    void aNamedListIsKeptAndUsed();
    void aChosenMamesOwnListIsUsed();
};

void KnownGamesTest::nothingIsReadBeforeTheFirstPaint()
{
    TempDir user;
    TempDir roms;
    writeGames(roms);
    Reads reads;
    Window shown(roms.path(), user.file("user"), reads);
    shown.list->reread(); // listed before the window is up, as a start does
    // Long enough for a folder of five to be read, well before the unpainted window's second.
    QTest::qWait(100);
    // qWait kept the event loop running, so a read queued by reread() had its chance to start;
    // only the missing paint can have held it back.
    QCOMPARE(reads.opens.size(), std::size_t(0));
    shown.window.show();
    QTRY_COMPARE_WITH_TIMEOUT(shown.list->knownCartridges().size(), std::size_t(4), 60000);
    QVERIFY(reads.opened(roms.file("seed1.bin")) == 1);
    QCOMPARE(reads.opensBeforePaint, 0);
    QCOMPARE(shown.list->knownCartridges().at("seed3.bin").title,
             std::string("Bounty Bob Strikes Back!"));

    // F5: the same folder read again, nothing read again.
    shown.list->rereadKeepingSelection();
    // That nothing happens cannot be polled for, so a fixed wait gives an unwanted second read
    // time to show up.
    QTest::qWait(300);
    QCOMPARE(shown.list->knownCartridges().size(), std::size_t(4));
    QCOMPARE(reads.opened(roms.file("seed1.bin")), 1);
}

void KnownGamesTest::aFolderSwitchEmptiesTheListAndCancelsTheFolderLeft()
{
    TempDir user;
    TempDir slowFolder;
    TempDir next;
    // Twenty images at 300 ms each would take about six seconds, so the folder cannot be finished
    // before the switch.
    for (int i = 0; i < 20; ++i)
        slowFolder.write("slow" + std::to_string(i) + ".bin", fixtureImage(2, 16384));
    next.write("game.bin", fixtureImage(1, 8192));
    Reads reads;
    // Atomic because the hook may set it on another thread than the one that polls it below.
    std::atomic<bool> started{false};
    reads.beforeRead = [&](const std::string& path, int) {
        // rfind with position 0 tests for a prefix, so only reads from the slow folder are held up
        // and the next folder is read at full speed.
        if (path.rfind(slowFolder.path(), 0) == 0) {
            started = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    };
    Window shown(slowFolder.path(), user.file("user"), reads);
    shown.window.show();
    QTRY_VERIFY_WITH_TIMEOUT(started, 60000);
    // Something known of the slow folder, as a batch would give it.
    shown.list->setKnownCartridges({{"slow0.bin", {}}});

    shown.list->setDirectory(next.path());
    shown.list->reread();
    // Checked without returning to the event loop: the entry set just above must be gone as soon
    // as the switch is made, not when new results come.
    QVERIFY(shown.list->knownCartridges().empty());
    QTRY_COMPARE_WITH_TIMEOUT(shown.list->knownCartridges().size(), std::size_t(1), 60000);
    QCOMPARE(shown.list->knownCartridges().count("game.bin"), std::size_t(1));
    // The slow folder's images after the one being read are never opened.
    QTest::qWait(700);
    // Only the image whose read was under way at the switch may count. The 700 ms wait spans two
    // more reads of 300 ms, so a run that went on would give a sum above 1.
    int slowOpens = 0;
    for (int i = 0; i < 20; ++i)
        slowOpens += reads.opened(slowFolder.file("slow" + std::to_string(i) + ".bin"));
    QCOMPARE(slowOpens, 1);
    QCOMPARE(shown.list->knownCartridges().size(), std::size_t(1));
}

void KnownGamesTest::anUnreadableRomStaysAFileNameWithoutABox()
{
    TempDir user;
    TempDir roms;
    writeGames(roms);
    Reads reads;
    const std::string vanished = roms.file("seed1.bin");
    // Only this one path fails, so three of the four known games remain and the others show that
    // the run went on past the failure.
    reads.fails = [&](const std::string& path) { return path == vanished; };
    ModalWatcher watcher;
    Window shown(roms.path(), user.file("user"), reads);
    shown.window.show();
    QTRY_COMPARE_WITH_TIMEOUT(shown.list->knownCartridges().size(), std::size_t(3), 60000);
    QCOMPARE(shown.list->knownCartridges().count("seed1.bin"), std::size_t(0));
    // Leaves time for a late message box before checking that none came.
    QTest::qWait(200);
    QVERIFY2(watcher.windows.isEmpty(), qPrintable(watcher.texts.join(QLatin1Char('|'))));
}

void KnownGamesTest::withoutAListTheMenuSaysHowToGetTitles()
{
    TempDir user;
    TempDir roms;
    writeGames(roms);
    Reads reads;
    // The only place given is a file that does not exist, which stands for a player without any
    // software list.
    Window shown(roms.path(), user.file("user"), reads, {roms.file("no-such-list.xml")});
    shown.window.show();
    QAction* noTitles = entry(shown.list, QStringLiteral("No titles"));
    QVERIFY(noTitles);
    QTRY_VERIFY_WITH_TIMEOUT(noTitles->isVisible(), 60000);
    QVERIFY(!noTitles->isEnabled());
    const QStringList entries = testsupport::openContextMenu(shown.list->viewport());
    QVERIFY2(entries.contains(noTitles->text()), qPrintable(entries.join(QLatin1Char('|'))));
    QVERIFY(entries.contains(QStringLiteral("Software list…")));
    // Without a list there is nothing to match an image against, so no image is opened at all.
    QCOMPARE(reads.opens.size(), std::size_t(0));

    // With a list found, the line goes.
    Window withList(roms.path(), user.file("user"), reads);
    withList.window.show();
    QTRY_COMPARE_WITH_TIMEOUT(withList.list->knownCartridges().size(), std::size_t(4), 60000);
    QVERIFY(!entry(withList.list, QStringLiteral("No titles"))->isVisible());
}

void KnownGamesTest::aNamedFileThatIsNoListIsRefusedWithWhy()
{
    TempDir user;
    TempDir roms;
    writeGames(roms);
    // The name ends in .xml and the markup is well formed, so the refusal has to come from the
    // content.
    const std::string html = roms.write("page.xml", "<html><body>no list</body></html>");
    Reads reads;
    ModalWatcher watcher;
    Window shown(roms.path(), user.file("user"), reads, {});
    shown.window.show();
    QVERIFY(!shown.known->nameList(html));
    QCOMPARE(watcher.texts.size(), 1);
    QVERIFY2(watcher.texts.constFirst().contains(QStringLiteral("page.xml")) &&
                 watcher.texts.constFirst().contains(QStringLiteral("not a MAME software list")),
             qPrintable(watcher.texts.constFirst()));
    // A refused file must not be remembered, or the next start would look there again.
    QVERIFY(!std::filesystem::exists(user.file("user/software-list")));
}

void KnownGamesTest::aNamedListIsKeptAndUsed()
{
    TempDir user;
    TempDir roms;
    writeGames(roms);
    const std::string list = user.write("my-a5200.xml", testsupport::readFile(kFixtureList));
    Reads reads;
    {
        // The block ends the first run: its window is destroyed before the kept path is loaded and
        // a second window is opened on the same user folder.
        Window shown(roms.path(), user.file("user"), reads, {});
        shown.window.show();
        QTRY_VERIFY_WITH_TIMEOUT(entry(shown.list, QStringLiteral("No titles"))->isVisible(),
                                 60000);
        QVERIFY(shown.known->nameList(list));
        QTRY_COMPARE_WITH_TIMEOUT(shown.list->knownCartridges().size(), std::size_t(4), 60000);
        QVERIFY(!entry(shown.list, QStringLiteral("No titles"))->isVisible());
    }
    core::NamedSoftwareList kept(user.file("user"));
    kept.load();
    // The path itself is kept, not a copy of the list, so the file has to stay where the user
    // named it.
    QCOMPARE(kept.path(), std::optional<std::string>(list));
    // The next start looks there too, and reads no image again.
    Reads again;
    Window next(roms.path(), user.file("user"), again, {});
    next.window.show();
    QTRY_COMPARE_WITH_TIMEOUT(next.list->knownCartridges().size(), std::size_t(4), 60000);
    // Four titles with no image opened: what the first run learned about the images was kept
    // between the two windows.
    QCOMPARE(again.opens.size(), std::size_t(0));
}

void KnownGamesTest::aChosenMamesOwnListIsUsed()
{
    TempDir user;
    TempDir roms;
    TempDir mame;
    writeGames(roms);
    std::filesystem::create_directories(mame.file("hash"));
    mame.write("hash/a5200.xml", testsupport::readFile(kFixtureList));
    Reads reads;
    Window shown(roms.path(), user.file("user"), reads, {});
    shown.window.show();
    QTRY_VERIFY_WITH_TIMEOUT(entry(shown.list, QStringLiteral("No titles"))->isVisible(), 60000);
    QVERIFY(shown.list->knownCartridges().empty());

    *shown.mame = mame.file("mame");
    shown.known->emulatorChanged();
    QTRY_COMPARE_WITH_TIMEOUT(shown.list->knownCartridges().size(), std::size_t(4), 60000);
    QVERIFY(!entry(shown.list, QStringLiteral("No titles"))->isVisible());
}

QTEST_MAIN(KnownGamesTest)
#include "KnownGamesTest.moc"
