// SPDX-License-Identifier: GPL-3.0-or-later
// The ROM list with what is known of its images: titles and years shown, sorted by what is
// shown with the selection kept, "Show file names", and the search filter.
#include "core/files/PathNames.h"
#include "forms/toolkit/FileListModel.h"
#include "forms/toolkit/TFileListBox.h"
#include "support/TempDir.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

using testsupport::TempDir;

class KnownListTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void knownGamesShowTitleAndYear();
    void tooltipsTellTheFileAndWhatIsKnown();
    void rowsSortByWhatIsShownAndTheSelectionStays();
    void theSelectionStaysInView();
    void theFilter_data();
    void theFilter();
    void theFilterNarrowsWidensAndStaysOverAReread();
    void typedLettersThatStartNoRowAreHandedOn();

private:
    QStringList shown() const;
    // The tooltip at row is text; none when text is empty.
    void expectTooltip(int row, const QString& text) const;

    std::unique_ptr<TempDir> dir_;
    std::unique_ptr<testsupport::CurrentDirectory> cwd_;
    std::unique_ptr<forms::TFileListBox> list_;
};

namespace {

core::KnownCartridge cartridge(const char* title, const char* year, const char* publisher,
                               const char* serial, core::CartridgeLayout layout)
{
    return {"short", title, year, publisher, serial, layout};
}

// Titles that sort otherwise than their file names, one with an accent, one without a year.
core::KnownCartridges fixture()
{
    return {
        {"bbsb.bin", cartridge("Bounty Bob Strikes Back!", "1984", "Big Five Software", "",
                               core::CartridgeLayout::BountyBob)},
        {"zz.a52", cartridge("Astro Chase", "1982", "Parker Brothers", "CXL4011",
                             core::CartridgeLayout::OneChip)},
        {"pp.bin",
         cartridge("P\u00f4le Position", "", "Atari", "", core::CartridgeLayout::TwoChips)},
    };
}

} // namespace

void KnownListTest::init()
{
    dir_ = std::make_unique<TempDir>();
    for (const char* name : {"bbsb.bin", "zz.a52", "pp.bin", "Ball.bin", "centipede.bin"})
        dir_->write(name, "x");
    cwd_ = std::make_unique<testsupport::CurrentDirectory>(dir_->path());
    list_ = std::make_unique<forms::TFileListBox>();
    list_->setFileMask("*.bin;*.a52");
    list_->resize(300, 200);
    list_->show();
}

void KnownListTest::cleanup()
{
    list_.reset();
    cwd_.reset();
    dir_.reset();
}

QStringList KnownListTest::shown() const
{
    QStringList texts;
    for (int row = 0; row < list_->count(); ++row)
        texts << list_->model()->index(row, 0).data().toString();
    return texts;
}

void KnownListTest::expectTooltip(int row, const QString& text) const
{
    const QPoint at = list_->visualRect(list_->model()->index(row, 0)).center();
    QHelpEvent event(QEvent::ToolTip, at, list_->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list_->viewport(), &event);
    if (text.isEmpty()) {
        QTRY_VERIFY(!QToolTip::isVisible());
        return;
    }
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), text);
}

void KnownListTest::knownGamesShowTitleAndYear()
{
    QCOMPARE(shown(), QStringList({"Ball.bin", "bbsb.bin", "centipede.bin", "pp.bin", "zz.a52"}));
    list_->setKnownCartridges(fixture());
    QCOMPARE(shown(), QStringList({"Astro Chase", "Ball.bin", "Bounty Bob Strikes Back!",
                                   "centipede.bin", "P\u00f4le Position"}));
    const auto roleAt = [&](int row, int role) {
        return list_->model()->index(row, 0).data(role).toString();
    };
    QCOMPARE(roleAt(0, forms::FileListModel::YearRole), QString("1982"));
    QCOMPARE(roleAt(1, forms::FileListModel::YearRole), QString());
    // A screen reader reads the title and the year; an unknown file by its name.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list_.get());
    QVERIFY(face);
    QStringList read;
    for (int row = 0; row < list_->count(); ++row) {
        const QAccessibleInterface* cell = face->child(row);
        QVERIFY(cell);
        read << cell->text(QAccessible::Name);
    }
    QCOMPARE(read, QStringList({"Astro Chase 1982", "Ball.bin", "Bounty Bob Strikes Back! 1984",
                                "centipede.bin", "P\u00f4le Position"}));
    // Each row still stands for its own file.
    QCOMPARE(list_->knownCartridgeAt(0)->title, std::string("Astro Chase"));
    QCOMPARE(list_->knownCartridgeAt(1), nullptr);
    list_->setItemIndex(0);
    QCOMPARE(list_->selectedPath(), dir_->file("zz.a52"));

    // Show file names: exactly the plain list again.
    list_->setShowFileNames(true);
    QCOMPARE(shown(), QStringList({"Ball.bin", "bbsb.bin", "centipede.bin", "pp.bin", "zz.a52"}));
    QCOMPARE(roleAt(4, forms::FileListModel::YearRole), QString());
    QCOMPARE(roleAt(4, Qt::AccessibleTextRole), QString());
}

void KnownListTest::tooltipsTellTheFileAndWhatIsKnown()
{
    list_->setKnownCartridges(fixture());
    list_->setMarkedNames({"bbsb.bin"}, "Has options of its own.");
    expectTooltip(0, "zz.a52\nParker Brothers\nSerial CXL4011\nCartridge of one chip");
    expectTooltip(2, "bbsb.bin\nBig Five Software\nBounty Bob Strikes Back cartridge\nHas "
                     "options of its own.");
    expectTooltip(4, "pp.bin\nAtari\nCartridge of two chips");
    QVERIFY(list_->isMarked(2));
    // A file name that fits needs none, as before.
    expectTooltip(1, "");
    list_->setShowFileNames(true);
    expectTooltip(1, "Has options of its own.");
    expectTooltip(4, "");
}

void KnownListTest::rowsSortByWhatIsShownAndTheSelectionStays()
{
    QVERIFY(list_->selectName("zz.a52"));
    QCOMPARE(list_->itemIndex(), 4);
    QSignalSpy reset(list_->model(), &QAbstractItemModel::modelReset);
    list_->setKnownCartridges(fixture());
    QCOMPARE(list_->itemIndex(), 0);
    QCOMPARE(list_->selectedPath(), dir_->file("zz.a52"));
    list_->setShowFileNames(true);
    QCOMPARE(list_->itemIndex(), 4);
    list_->setShowFileNames(false);
    QVERIFY(list_->selectName("centipede.bin"));
    QCOMPARE(list_->itemIndex(), 3);
    // The marks stay with their files as rows move.
    list_->setMarkedNames({"pp.bin"}, "own");
    QVERIFY(list_->isMarked(4));
    list_->setShowFileNames(true);
    QVERIFY(list_->isMarked(3));
    QCOMPARE(list_->itemIndex(), 2);
    // A change of order is no reread: whoever watches for one (the options kept per game) is
    // not told of one.
    QCOMPARE(reset.count(), 0);
    std::vector<std::string> names = list_->ownNames();
    QCOMPARE(names, (std::vector<std::string>{"Ball.bin", "bbsb.bin", "centipede.bin", "pp.bin",
                                              "zz.a52"}));
}

void KnownListTest::theSelectionStaysInView()
{
    for (int i = 0; i < 300; ++i)
        dir_->write(QString("r%1.bin").arg(i, 3, 10, QChar('0')).toStdString(), "x");
    list_->reread();
    QVERIFY(list_->selectName("r299.bin"));
    QTRY_VERIFY(list_->viewport()->rect().intersects(list_->visualRect(list_->currentIndex())));
    // Titled, it moves to the top of the list, and the view follows it there.
    list_->setKnownCartridges(
        {{"r299.bin", cartridge("Aardvark", "1983", "", "", core::CartridgeLayout::OneChip)}});
    QCOMPARE(list_->itemIndex(), 0);
    QTRY_VERIFY(list_->viewport()->rect().intersects(list_->visualRect(list_->currentIndex())));
}

void KnownListTest::theFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    const QStringList all{"Astro Chase", "Ball.bin", "Bounty Bob Strikes Back!", "centipede.bin",
                          "P\u00f4le Position"};
    QTest::newRow("nothing typed") << "" << all;
    QTest::newRow("any letter case") << "BALL" << QStringList{"Ball.bin"};
    QTest::newRow("inside a title") << "strikes" << QStringList{"Bounty Bob Strikes Back!"};
    QTest::newRow("without the accent") << "pole" << QStringList{"P\u00f4le Position"};
    QTest::newRow("with the accent, in capitals")
        << "P\u00d4LE" << QStringList{"P\u00f4le Position"};
    QTest::newRow("an accent where the title has none")
        << "ch\u00e0se" << QStringList{"Astro Chase"};
    QTest::newRow("a known game's file name") << "zz.a5" << QStringList{"Astro Chase"};
    QTest::newRow("in titles and names alike")
        << "b"
        << QStringList{"Ball.bin", "Bounty Bob Strikes Back!", "centipede.bin",
                       "P\u00f4le Position"};
    QTest::newRow("no match") << "xyzzy" << QStringList{};
}

void KnownListTest::theFilter()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    list_->setKnownCartridges(fixture());
    list_->setEmptyText("No ROM images in this folder.");
    list_->setNoMatchText("No game matches.");
    list_->setFilter(typed);
    QCOMPARE(shown(), rows);
    // What the list shows when nothing matches is said to a screen reader too.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list_.get());
    QCOMPARE(face->text(QAccessible::Description),
             rows.isEmpty() ? QString("No game matches.") : QString());
    if (!rows.isEmpty()) {
        list_->setItemIndex(0);
        QCOMPARE(list_->knownCartridgeAt(0)
                     ? QString::fromStdString(list_->knownCartridgeAt(0)->title)
                     : QString::fromStdString(core::splitPath(list_->selectedPath()).name),
                 rows.first());
    }
}

void KnownListTest::theFilterNarrowsWidensAndStaysOverAReread()
{
    list_->setKnownCartridges(fixture());
    QVERIFY(list_->selectName("bbsb.bin"));
    for (const char* typed : {"b", "bo", "bou"}) {
        list_->setFilter(typed);
        QCOMPARE(list_->selectedPath(), dir_->file("bbsb.bin"));
    }
    QCOMPARE(shown(), QStringList{"Bounty Bob Strikes Back!"});
    list_->setFilter("bo");
    QCOMPARE(shown(), QStringList({"Bounty Bob Strikes Back!"}));
    list_->setFilter("a");
    QCOMPARE(shown(), QStringList({"Astro Chase", "Ball.bin", "Bounty Bob Strikes Back!"}));
    dir_->write("Asteroids.bin", "x");
    list_->rereadKeepingSelection();
    QCOMPARE(list_->filter(), QString("a"));
    QCOMPARE(shown(),
             QStringList({"Asteroids.bin", "Astro Chase", "Ball.bin", "Bounty Bob Strikes Back!"}));
    QCOMPARE(list_->selectedPath(), dir_->file("bbsb.bin"));
    // A file asked for by name that the filter hides: the filter goes, the file is selected.
    QSignalSpy cleared(list_.get(), &forms::TFileListBox::filterCleared);
    QVERIFY(list_->selectName("centipede.bin"));
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(list_->filter(), QString());
    QCOMPARE(list_->count(), 6);
    QCOMPARE(list_->selectedPath(), dir_->file("centipede.bin"));
    QVERIFY(!list_->selectName("gone.bin"));
}

void KnownListTest::typedLettersThatStartNoRowAreHandedOn()
{
    list_->setKnownCartridges(fixture());
    list_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(list_.get()));
    list_->setFocus();
    QSignalSpy handed(list_.get(), &forms::TFileListBox::typedPastStarts);
    // Starts of shown rows: the list's own search by starts selects them.
    QTest::keyClicks(list_.get(), "bo");
    QCOMPARE(handed.count(), 0);
    QCOMPARE(list_->selectedPath(), dir_->file("bbsb.bin"));
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    // "ch" starts no row ("Astro Chase" only holds it): both letters go on to a search.
    QTest::keyClicks(list_.get(), "ch");
    QCOMPARE(handed.count(), 1);
    QCOMPARE(handed.first().first().toString(), QString("ch"));
}

QTEST_MAIN(KnownListTest)
#include "KnownListTest.moc"
