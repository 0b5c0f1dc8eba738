// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/PathNames.h"
#include "forms/known/CartridgeIdentifier.h"
#include "forms/known/SoftwareListReader.h"
#include "support/CountingImageSource.h"
#include "support/FixtureImages.h"
#include "support/TempDir.h"

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

Q_DECLARE_METATYPE(core::KnownCartridges)

using testsupport::counting;
using testsupport::CountingSource;
using testsupport::fixtureImage;
using testsupport::kFixtureImages;
using testsupport::Reads;
using testsupport::TempDir;

namespace {

const std::string kFixtureList = KNOWN_FIXTURES_DIR "/a5200.xml";

QByteArray fixtureListText()
{
    QFile file(QString::fromStdString(kFixtureList));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", kFixtureList.c_str());
    return file.readAll();
}

// What each reader made opened, and how many chunks it read, across all the readers made.
// A folder of the fixture images ("seed1.bin", ...) and a file that is no image of the list.
void writeFixtureFolder(const TempDir& dir)
{
    for (const auto& image : kFixtureImages)
        dir.write("seed" + std::to_string(image.seed) + ".bin",
                  fixtureImage(image.seed, image.size));
    dir.write("notes.bin", "not a cartridge");
}

std::vector<std::string> fixtureNames()
{
    std::vector<std::string> names;
    for (const auto& image : kFixtureImages)
        names.push_back("seed" + std::to_string(image.seed) + ".bin");
    names.push_back("notes.bin");
    return names;
}

// Runs one folder through identifier and returns what finished gave.
core::KnownCartridges identified(forms::CartridgeIdentifier& identifier,
                                 const forms::CartridgeIdentifier::Folder& folder)
{
    QSignalSpy finished(&identifier, &forms::CartridgeIdentifier::finished);
    identifier.identify(folder);
    if (!finished.wait(60000) && finished.isEmpty())
        return {{"<timed out>", {}}};
    return finished.constLast().constFirst().value<core::KnownCartridges>();
}

void setModified(const std::string& path, std::filesystem::file_time_type when)
{
    std::filesystem::last_write_time(path, when);
}

} // namespace

class KnownCartridgesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<core::KnownCartridges>(); }
    void readerMakesAnEntryOfEachSoftware();
    void damagedListIsReadAsFarAsItIsWellFormed();
    void unfamiliarEntriesAreTakenAsOneChipAndTold();
    void aFileThatIsNoListIsRefused();
    void imagesAreIdentifiedBySizeCrcAndSha();
    void theNewestImagesComeFirst();
    void aDamagedListIsToldOnceOnly();
    void aFolderSeenBeforeReadsNoImage();
    void aChangedImageIsReadAgain();
    void anotherListReadsEveryImageAgain();
    void anUnreadableImageStaysUnknown();
    void aFolderSwitchCancelsTheImageBeingRead();
    void aReadThatNeverReturnsHoldsNotTheEnd();
    void anImageReplacedWhileReadIsReadAgain();
    void noListAtAnyPlaceIsSaid();
};

void KnownCartridgesTest::readerMakesAnEntryOfEachSoftware()
{
    const forms::SoftwareListRead read =
        forms::readSoftwareList(QString::fromStdString(kFixtureList));
    QVERIFY(read.isList);
    QVERIFY2(read.problem.isEmpty(), qPrintable(read.problem));
    QCOMPARE(read.list.size(), std::size_t(5));
    const core::SoftwareEntry* one = read.list.named("onechip");
    QVERIFY(one);
    QCOMPARE(one->cartridge.title, std::string("One Chip Test"));
    QCOMPARE(one->cartridge.year, std::string("1983"));
    QCOMPARE(one->cartridge.publisher, std::string("Testsoft"));
    QCOMPARE(one->cartridge.serial, std::string("CX0001"));
    QVERIFY(one->cartridge.layout == core::CartridgeLayout::OneChip);
    QVERIFY(read.list.named("twochip")->cartridge.layout == core::CartridgeLayout::TwoChips);
    QCOMPARE(read.list.named("twochip")->cartridge.serial, std::string());
    QVERIFY(read.list.named("bbsbtest")->cartridge.layout == core::CartridgeLayout::BountyBob);
    // Four pieces of 0x2000, listed out of order, make one image of 0x8000.
    const core::SoftwareEntry* pieces = read.list.named("pieces");
    QCOMPARE(pieces->size, std::uint64_t(0x8000));
    QCOMPARE(pieces->pieces.size(), std::size_t(4));
    QCOMPARE(pieces->pieces[1].offset, std::uint64_t(0x2000));
}

void KnownCartridgesTest::damagedListIsReadAsFarAsItIsWellFormed()
{
    // Cut inside the third entry, and the rest is garbage.
    QByteArray text = fixtureListText();
    text.truncate(text.indexOf("<software name=\"bbsbtest\"") + 40);
    text += "<<<&&&";
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    const forms::SoftwareListRead read = forms::readSoftwareList(buffer);
    QVERIFY(read.isList);
    QCOMPARE(read.list.size(), std::size_t(2));
    QVERIFY(read.list.named("onechip"));
    QVERIFY(read.list.named("twochip"));
    QVERIFY(!read.list.named("bbsbtest")); // cut off: no entry
    QVERIFY2(read.problem.contains(QLatin1String("damaged at line")), qPrintable(read.problem));
}

void KnownCartridgesTest::unfamiliarEntriesAreTakenAsOneChipAndTold()
{
    QByteArray text = fixtureListText();
    text.replace("value=\"a5200_bbsb\"", "value=\"a5200_megacart\"");
    // A newer MAME's elements and attributes this program does not know are passed over.
    text.replace("<year>1984</year>", "<year>1984</year><sharedfeat name=\"x\" value=\"y\"/>");
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    const forms::SoftwareListRead read = forms::readSoftwareList(buffer);
    QCOMPARE(read.list.size(), std::size_t(5));
    QVERIFY(read.list.named("bbsbtest")->cartridge.layout == core::CartridgeLayout::OneChip);
    QVERIFY2(read.problem.contains(QLatin1String("a5200_megacart")), qPrintable(read.problem));
}

void KnownCartridgesTest::aFileThatIsNoListIsRefused()
{
    TempDir dir;
    const struct
    {
        const char* what;
        std::string text;
    } cases[] = {{"another XML file", "<?xml version=\"1.0\"?><html><body/></html>"},
                 {"no XML at all", "PK\x03\x04 a zip file"},
                 {"empty", ""}};
    for (const auto& c : cases) {
        const std::string path = dir.write("list.xml", c.text);
        const forms::SoftwareListRead read = forms::readSoftwareList(QString::fromStdString(path));
        QVERIFY2(!read.isList, c.what);
        QVERIFY2(!read.refusal.isEmpty(), c.what);
    }
    const forms::SoftwareListRead missing =
        forms::readSoftwareList(QString::fromStdString(dir.file("missing.xml")));
    QVERIFY(!missing.isList);
    QVERIFY(!missing.refusal.isEmpty());
}

void KnownCartridgesTest::imagesAreIdentifiedBySizeCrcAndSha()
{
    TempDir user;
    TempDir roms;
    writeFixtureFolder(roms);
    Reads reads;
    forms::CartridgeIdentifier identifier(user.file("user"), counting(reads));
    const core::KnownCartridges known =
        identified(identifier, {roms.path(), fixtureNames(), {kFixtureList}});
    QCOMPARE(known.size(), std::size_t(4));
    QCOMPARE(known.at("seed1.bin").shortName, std::string("onechip"));
    QCOMPARE(known.at("seed2.bin").shortName, std::string("twochip"));
    QCOMPARE(known.at("seed3.bin").title, std::string("Bounty Bob Strikes Back!"));
    QVERIFY(known.at("seed3.bin").layout == core::CartridgeLayout::BountyBob);
    QCOMPARE(known.at("seed4.bin").shortName, std::string("pieces"));
    // The CRC-32 of "wrongsha", not its SHA-1: read, and not known.
    QCOMPARE(known.count("seed5.bin"), std::size_t(0));
    QCOMPARE(reads.opened(roms.file("seed5.bin")), 1);
    // Of a size no entry has: not even opened.
    QCOMPARE(reads.opened(roms.file("notes.bin")), 0);
}

void KnownCartridgesTest::theNewestImagesComeFirst()
{
    TempDir user;
    TempDir roms;
    writeFixtureFolder(roms);
    // Modified in the order 3, 1, 5, 4, 2: the names' order is none of it.
    const auto now = std::filesystem::file_time_type::clock::now();
    const int ages[] = {4, 1, 5, 2, 3}; // hours, of seed 1 to 5
    for (int seed = 1; seed <= 5; ++seed)
        setModified(roms.file("seed" + std::to_string(seed) + ".bin"),
                    now - std::chrono::hours(ages[seed - 1]));
    Reads reads;
    forms::CartridgeIdentifier identifier(user.file("user"), counting(reads));
    identified(identifier, {roms.path(), fixtureNames(), {kFixtureList}});
    std::vector<std::string> expected;
    for (const int seed : {2, 4, 5, 1, 3})
        expected.push_back(roms.file("seed" + std::to_string(seed) + ".bin"));
    QCOMPARE(reads.order, expected);
}

void KnownCartridgesTest::aDamagedListIsToldOnceOnly()
{
    TempDir user;
    TempDir roms;
    writeFixtureFolder(roms);
    QByteArray text = fixtureListText();
    text.truncate(text.indexOf("<software name=\"bbsbtest\"") + 40);
    const std::string list = roms.write("damaged.xml", text.toStdString());
    QStringList told;
    forms::CartridgeIdentifier identifier(user.file("user"));
    identifier.setReporter([&](const QString& line) { told.append(line); });
    // Another list between two looks at the damaged one: it is read again, and not told again.
    for (int pass = 0; pass < 4; ++pass) {
        const bool damaged = pass % 2 == 0;
        const core::KnownCartridges known =
            identified(identifier, {roms.path(), fixtureNames(), {damaged ? list : kFixtureList}});
        QCOMPARE(known.size(), damaged ? std::size_t(2) : std::size_t(4));
    }
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.constFirst().contains(QString::fromStdString(list)),
             qPrintable(told.constFirst()));
}

void KnownCartridgesTest::aFolderSeenBeforeReadsNoImage()
{
    TempDir user;
    TempDir roms;
    writeFixtureFolder(roms);
    const forms::CartridgeIdentifier::Folder folder{roms.path(), fixtureNames(), {kFixtureList}};
    core::KnownCartridges first;
    {
        Reads reads;
        forms::CartridgeIdentifier identifier(user.file("user"), counting(reads));
        first = identified(identifier, folder);
        QCOMPARE(reads.totalOpens(), 5);
    }
    // The next start: what was found comes from the per-user file, "not known" included.
    Reads reads;
    forms::CartridgeIdentifier identifier(user.file("user"), counting(reads));
    QCOMPARE(identified(identifier, folder), first);
    QCOMPARE(reads.totalOpens(), 0);
}

void KnownCartridgesTest::aChangedImageIsReadAgain()
{
    TempDir user;
    TempDir roms;
    writeFixtureFolder(roms);
    const forms::CartridgeIdentifier::Folder folder{roms.path(), fixtureNames(), {kFixtureList}};
    Reads reads;
    forms::CartridgeIdentifier identifier(user.file("user"), counting(reads));
    identified(identifier, folder);

    // Touched: its modification time moves.
    const std::string touched = roms.file("seed1.bin");
    setModified(touched, std::filesystem::last_write_time(touched) + std::chrono::seconds(5));
    // Replaced by another file with the same bytes and modification time: another inode.
    const std::string replaced = roms.file("seed2.bin");
    const auto when = std::filesystem::last_write_time(replaced);
    roms.write("seed2.new", fixtureImage(2, 16384));
    setModified(roms.file("seed2.new"), when);
    std::filesystem::rename(roms.file("seed2.new"), replaced);
    // Rewritten with other bytes of the same size, its modification time set back.
    const std::string rewritten = roms.file("seed4.bin");
    const auto then = std::filesystem::last_write_time(rewritten);
    roms.write("seed4.bin", fixtureImage(9, 32768));
    setModified(rewritten, then + std::chrono::seconds(1));

    const core::KnownCartridges known = identified(identifier, folder);
    QCOMPARE(reads.opened(touched), 2);
    QCOMPARE(reads.opened(replaced), 2);
    QCOMPARE(reads.opened(rewritten), 2);
    QCOMPARE(reads.opened(roms.file("seed3.bin")), 1);
    QCOMPARE(reads.opened(roms.file("seed5.bin")), 1);
    QCOMPARE(known.count("seed2.bin"), std::size_t(1));
    QCOMPARE(known.count("seed4.bin"), std::size_t(0)); // no longer that game
}

void KnownCartridgesTest::anotherListReadsEveryImageAgain()
{
    TempDir user;
    TempDir roms;
    writeFixtureFolder(roms);
    // An older list that lacks "pieces" (and so any image of its size); "wrongsha"'s image is
    // read and not known there.
    QByteArray older = fixtureListText();
    const qsizetype from = older.indexOf("<software name=\"pieces\"");
    older.remove(from, older.indexOf("</software>", from) + 11 - from);
    const std::string list = user.write("a5200.xml", older.toStdString());
    const forms::CartridgeIdentifier::Folder folder{roms.path(), fixtureNames(), {list}};
    Reads reads;
    forms::CartridgeIdentifier identifier(user.file("user"), counting(reads));
    QCOMPARE(identified(identifier, folder).count("seed4.bin"), std::size_t(0));

    // A new MAME's list replaces it: no "not known" of the old one stands.
    user.write("a5200.new", fixtureListText().toStdString());
    std::filesystem::rename(user.file("a5200.new"), list);
    QCOMPARE(identified(identifier, folder).count("seed4.bin"), std::size_t(1));
    QCOMPARE(reads.opened(roms.file("seed4.bin")), 1);
    QCOMPARE(reads.opened(roms.file("seed5.bin")), 2);
    QCOMPARE(reads.opened(roms.file("seed1.bin")), 2);
}

void KnownCartridgesTest::anUnreadableImageStaysUnknown()
{
    TempDir user;
    TempDir roms;
    writeFixtureFolder(roms);
    const std::string refused = roms.file("seed1.bin");
    const std::string failing = roms.file("seed2.bin");
    Reads reads;
    reads.fails = [&](const std::string& path) { return path == refused; };
    // A disk that fails in the middle of an image.
    forms::CartridgeIdentifier identifier(user.file("user"), [&] {
        struct FailingRead : CountingSource
        {
            using CountingSource::CountingSource;
            std::string path;
            bool open(const std::string& p) override
            {
                path = p;
                return CountingSource::open(p);
            }
            std::int64_t read(char* data, std::int64_t most) override
            {
                return path.size() && path == failingPath ? -1 : CountingSource::read(data, most);
            }
            std::string failingPath;
        };
        auto source = std::make_unique<FailingRead>(reads);
        source->failingPath = failing;
        return source;
    });
    const core::KnownCartridges known =
        identified(identifier, {roms.path(), fixtureNames(), {kFixtureList}});
    QCOMPARE(known.count("seed1.bin"), std::size_t(0));
    QCOMPARE(known.count("seed2.bin"), std::size_t(0));
    QCOMPARE(known.count("seed3.bin"), std::size_t(1));
    // Not taken as "not known": the next look reads it again.
    identified(identifier, {roms.path(), fixtureNames(), {kFixtureList}});
    QCOMPARE(reads.opened(refused), 2);
    QCOMPARE(reads.opened(roms.file("seed3.bin")), 1);
}

void KnownCartridgesTest::aFolderSwitchCancelsTheImageBeingRead()
{
    TempDir user;
    TempDir slowFolder;
    TempDir next;
    slowFolder.write("slow.bin", fixtureImage(2, 16384));
    next.write("game.bin", fixtureImage(1, 8192));
    const std::string slow = slowFolder.file("slow.bin");
    Reads reads;
    std::atomic<bool> started{false};
    // A disk that gives 16 bytes every 20 ms: the image alone would take 20 seconds.
    reads.beforeRead = [&](const std::string& path, int) {
        if (path == slow) {
            started = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    };
    forms::CartridgeIdentifier identifier(user.file("user"), counting(reads));
    identifier.setChunkSize(16);
    QSignalSpy identifiedSpy(&identifier, &forms::CartridgeIdentifier::identified);
    QSignalSpy finished(&identifier, &forms::CartridgeIdentifier::finished);
    identifier.identify({slowFolder.path(), {"slow.bin"}, {kFixtureList}});
    QTRY_VERIFY_WITH_TIMEOUT(started, 30000);

    identifier.identify({next.path(), {"game.bin"}, {kFixtureList}});
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
    const auto known = finished.constFirst().constFirst().value<core::KnownCartridges>();
    QCOMPARE(known.size(), std::size_t(1));
    QCOMPARE(known.count("game.bin"), std::size_t(1));
    // The slow image was left in the middle, not read to its end first.
    {
        const std::lock_guard<std::mutex> lock(reads.mutex);
        QVERIFY2(reads.chunks[slow] < 16384 / 16, qPrintable(QString::number(reads.chunks[slow])));
    }
    // Nothing of the folder left arrives afterwards.
    QTest::qWait(200);
    QCOMPARE(finished.size(), 1);
    for (const QList<QVariant>& batch : identifiedSpy)
        QCOMPARE(batch.constFirst().value<core::KnownCartridges>().count("slow.bin"),
                 std::size_t(0));
}

void KnownCartridgesTest::aReadThatNeverReturnsHoldsNotTheEnd()
{
    TempDir user;
    TempDir roms;
    roms.write("stuck.bin", fixtureImage(2, 16384));
    // A read that does not return until let go, as on a hung network mount. What the reader
    // uses is shared with it: a thread let go may outlive this case.
    struct Hang
    {
        Reads reads;
        std::atomic<bool> reading{false};
        std::atomic<bool> letGo{false};
    };
    auto hang = std::make_shared<Hang>();
    hang->reads.beforeRead = [raw = hang.get()](const std::string&, int) {
        raw->reading = true;
        while (!raw->letGo)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    // Should the end wait for the read after all, the case fails here instead of hanging.
    std::thread watchdog([hang] {
        for (int i = 0; i < 6000 && !hang->letGo; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        hang->letGo = true;
    });
    auto identifier = std::make_unique<forms::CartridgeIdentifier>(
        user.file("user"), [hang] { return std::make_unique<CountingSource>(hang->reads); });
    identifier->identify({roms.path(), {"stuck.bin"}, {kFixtureList}});
    QTRY_VERIFY_WITH_TIMEOUT(hang->reading, 30000);

    identifier.reset();
    const bool stillReading = !hang->letGo;
    hang->letGo = true;
    watchdog.join();
    QVERIFY2(stillReading, "the end waited for a read that had not returned");
}

void KnownCartridgesTest::anImageReplacedWhileReadIsReadAgain()
{
    const struct
    {
        const char* what;
        bool inPlace;
    } cases[] = {
        // Rewritten while it is read: the bytes read are partly of each.
        {"rewritten in place", true},
        // Replaced by a new file between its stamp and its opening.
        {"replaced before it was opened", false},
    };
    for (const auto& c : cases) {
        TempDir user;
        TempDir roms;
        // Bytes of no game, of the size of one; while it is read, the file becomes the game.
        const std::string path = roms.write("game.bin", fixtureImage(7, 16384));
        Reads reads;
        std::atomic<bool> replaced{false};
        reads.beforeRead = [&](const std::string& p, int chunk) {
            if (p != path || chunk != (c.inPlace ? 1 : 0) || replaced.exchange(true))
                return;
            if (c.inPlace) {
                roms.write("game.bin", fixtureImage(2, 16384));
            } else {
                roms.write("game.new", fixtureImage(2, 16384));
                std::filesystem::rename(roms.file("game.new"), path);
            }
        };
        forms::CartridgeIdentifier identifier(
            user.file("user"), [&]() -> std::unique_ptr<forms::ImageSource> {
                if (c.inPlace)
                    return std::make_unique<CountingSource>(reads);
                // The file is replaced as it is opened: the reader opens the new one.
                struct OpensLate : CountingSource
                {
                    using CountingSource::CountingSource;
                    std::function<void(const std::string&)> first;
                    bool open(const std::string& p) override
                    {
                        if (first)
                            first(p);
                        return CountingSource::open(p);
                    }
                };
                auto source = std::make_unique<OpensLate>(reads);
                source->first = [&](const std::string& p) { reads.beforeRead(p, 0); };
                return source;
            });
        identifier.setChunkSize(4096);
        const core::KnownCartridges known =
            identified(identifier, {roms.path(), {"game.bin"}, {kFixtureList}});
        QVERIFY2(replaced, c.what);
        QVERIFY2(reads.opened(path) == 2, c.what);
        QVERIFY2(known.count("game.bin") == 1, c.what);
        QCOMPARE(known.at("game.bin").shortName, std::string("twochip"));
    }
}

void KnownCartridgesTest::noListAtAnyPlaceIsSaid()
{
    TempDir user;
    TempDir roms;
    writeFixtureFolder(roms);
    const std::string notAList = roms.write("other.xml", "<html/>");
    Reads reads;
    forms::CartridgeIdentifier identifier(user.file("user"), counting(reads));
    QSignalSpy missing(&identifier, &forms::CartridgeIdentifier::listMissing);
    QSignalSpy used(&identifier, &forms::CartridgeIdentifier::listUsed);
    const core::KnownCartridges known =
        identified(identifier, {roms.path(), fixtureNames(), {roms.file("none.xml"), notAList}});
    QVERIFY(known.empty());
    QCOMPARE(missing.size(), 1);
    QCOMPARE(used.size(), 0);
    QCOMPARE(reads.totalOpens(), 0);
    // The next place that holds one is used.
    QVERIFY(
        !identified(identifier, {roms.path(), fixtureNames(), {notAList, kFixtureList}}).empty());
    QCOMPARE(used.size(), 1);
    QCOMPARE(used.constFirst().constFirst().toString(), QString::fromStdString(kFixtureList));
}

QTEST_MAIN(KnownCartridgesTest)
#include "KnownCartridgesTest.moc"
