// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run/EmulatorFailure.h"
#include "forms/run/EmulatorFailureWindow.h"
#include "forms/run/FailureWindowPlace.h"
#include "forms/run/OutputTailView.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

#include <memory>
#include <vector>

Q_DECLARE_METATYPE(core::ProgramEnding)

using forms::EmulatorFailure;
using forms::EmulatorFailureWindow;

namespace {

// An emulator's output of count lines, numbered from 1, each padded with width - 1 dots.
std::string numberedLines(int count, int width = 1)
{
    std::string text;
    for (int line = 1; line <= count; ++line)
        text += std::to_string(line) + std::string(std::size_t(width - 1), '.') + '\n';
    return text;
}

EmulatorFailure failureWriting(const std::string& tail)
{
    EmulatorFailure failure;
    failure.romPath = "/roms/game.bin";
    failure.ending = core::exitedWith(2);
    failure.errorTail = tail;
    return failure;
}

// Whether the text's line number line (from 0) is wholly in the view's visible area.
bool lineInView(const QPlainTextEdit* view, int line)
{
    const QTextBlock block = view->document()->findBlockByNumber(line);
    return block.isValid() &&
           view->viewport()->rect().contains(view->cursorRect(QTextCursor(block)));
}

// Lines the view shows whole.
int linesInView(const QPlainTextEdit* view)
{
    int shown = 0;
    for (int line = 0; line < view->document()->blockCount(); ++line)
        shown += lineInView(view, line) ? 1 : 0;
    return shown;
}

} // namespace

// The window that tells of a failed emulator: where it opens, how large, what is in view.
class FailureWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void placement_data();
    void placement();
    void theLastLineIsInViewOnceShown_data();
    void theLastLineIsInViewOnceShown();
    void theEndStaysInViewAsTheWindowIsResizedUnlessScrolledAway();
    void theOutputViewIsAsLargeAsItsTextUpToACap_data();
    void theOutputViewIsAsLargeAsItsTextUpToACap();
    void windowsOpenBesideTheOwnerApartAndNotTransientForIt();
    void placesOneAfterAnother_data();
    void placesOneAfterAnother();
    void theMessageSaysHowItEnded_data();
    void theMessageSaysHowItEnded();

private:
    // Shows a failure from owner_ and returns its window, once it is on the screen.
    EmulatorFailureWindow* showFailure(const std::string& tail);

    std::unique_ptr<QWidget> owner_;
};

void FailureWindowTest::init()
{
    // A small main window at the screen's top-left: room beside it on the right.
    owner_ = std::make_unique<QWidget>();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    owner_->setGeometry(QRect(available.topLeft(), QSize(240, 200)));
    owner_->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner_.get()));
}

void FailureWindowTest::cleanup()
{
    owner_.reset();
}

EmulatorFailureWindow* FailureWindowTest::showFailure(const std::string& tail)
{
    const auto before = owner_->findChildren<EmulatorFailureWindow*>();
    forms::showEmulatorFailure(owner_.get(), failureWriting(tail));
    for (EmulatorFailureWindow* window : owner_->findChildren<EmulatorFailureWindow*>()) {
        if (!before.contains(window))
            return QTest::qWaitForWindowExposed(window) ? window : nullptr;
    }
    return nullptr;
}

void FailureWindowTest::placement_data()
{
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRect>>("open");
    QTest::addColumn<QPoint>("place");
    const QRect screen(0, 0, 1024, 768);
    const QRect withPanel(0, 24, 1024, 744);
    const QSize size(400, 300);
    const QRect mainAtLeft(10, 24, 540, 460);
    // Beside the main window, top edges level.
    QTest::newRow("room on the right")
        << mainAtLeft << screen << size << QList<QRect>() << QPoint(550, 24);
    QTest::newRow("only on the left")
        << QRect(500, 50, 500, 460) << screen << size << QList<QRect>() << QPoint(100, 50);
    QTest::newRow("none beside: below")
        << QRect(300, 24, 500, 400) << screen << size << QList<QRect>() << QPoint(300, 424);
    QTest::newRow("none beside or below: above")
        << QRect(300, 400, 500, 368) << screen << size << QList<QRect>() << QPoint(300, 100);
    // No room anywhere: over the main window where it hides the least of it.
    QTest::newRow("nowhere: over its bottom right")
        << QRect(200, 100, 600, 500) << screen << size << QList<QRect>() << QPoint(624, 468);
    QTest::newRow("nowhere: over its bottom left")
        << QRect(300, 100, 600, 500) << screen << size << QList<QRect>() << QPoint(0, 468);
    // Kept on the screen and off its panel.
    QTest::newRow("taller than the room below the main window's top")
        << QRect(10, 400, 540, 360) << screen << QSize(400, 500) << QList<QRect>()
        << QPoint(550, 268);
    QTest::newRow("main window partly above a panel")
        << QRect(-300, 0, 540, 460) << withPanel << size << QList<QRect>() << QPoint(240, 24);
    QTest::newRow("larger than the screen: its top-left on it")
        << mainAtLeft << withPanel << QSize(1200, 900) << QList<QRect>() << QPoint(0, 24);
    // Beside the main window and beside the ones open, covering none of them.
    QTest::newRow("a second below the first")
        << mainAtLeft << screen << size << QList<QRect>{QRect(QPoint(550, 24), size)}
        << QPoint(550, 324);
    QTest::newRow("a second below the first on the left")
        << QRect(500, 50, 500, 460) << screen << size << QList<QRect>{QRect(QPoint(100, 50), size)}
        << QPoint(100, 350);
    QTest::newRow("the first place again, left by one moved away")
        << mainAtLeft << screen << size << QList<QRect>{QRect(QPoint(100, 500), size)}
        << QPoint(550, 24);
    QTest::newRow("below the main window once its right is full")
        << QRect(10, 24, 540, 400) << screen << size
        << QList<QRect>{QRect(QPoint(550, 24), size), QRect(QPoint(550, 324), size)}
        << QPoint(10, 424);
    // No room left: the least of the main window's bottom edge, rather than another's text.
    QTest::newRow("the screen full: over the least of the main window")
        << mainAtLeft << screen << size
        << QList<QRect>{QRect(QPoint(550, 24), size), QRect(QPoint(550, 324), size)}
        << QPoint(0, 468);
    // Every place hides a whole window's area: a step off the one open rather than over it.
    QTest::newRow("as tall as the screen: a step off the one open")
        << QRect(0, 0, 400, 600) << QRect(0, 0, 800, 600) << QSize(400, 600)
        << QList<QRect>{QRect(400, 0, 400, 600)} << QPoint(376, 0);
}

void FailureWindowTest::placement()
{
    QFETCH(QRect, mainFrame);
    QFETCH(QRect, available);
    QFETCH(QSize, size);
    QFETCH(QList<QRect>, open);
    QFETCH(QPoint, place);
    const std::vector<QRect> openFrames(open.begin(), open.end());
    QCOMPARE(forms::failureWindowPlace(mainFrame, available, size, openFrames, 24), place);
}

void FailureWindowTest::theLastLineIsInViewOnceShown_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("width");
    QTest::newRow("two lines") << 2 << 10;
    QTest::newRow("as many as it shows") << forms::OutputTailView::kLines << 10;
    QTest::newRow("one more than it shows") << forms::OutputTailView::kLines + 1 << 10;
    QTest::newRow("forty lines") << 40 << 10;
    // The horizontal scroll bar must not hide the last line.
    QTest::newRow("forty wide lines") << 40 << 300;
}

void FailureWindowTest::theLastLineIsInViewOnceShown()
{
    QFETCH(int, lines);
    QFETCH(int, width);
    EmulatorFailureWindow* window = showFailure(numberedLines(lines, width));
    QVERIFY(window);
    auto* view = window->findChild<QPlainTextEdit*>("errorOutput");
    QVERIFY(view);
    QCOMPARE(view->document()->blockCount(), lines);
    const QScrollBar* bar = view->verticalScrollBar();
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(lineInView(view, lines - 1));
    QVERIFY(lineInView(view, lines - 2));
    // Short output is shown whole; long output from its end back.
    QCOMPARE(lineInView(view, 0), lines <= forms::OutputTailView::kLines);
    // Read from the start of each line.
    QCOMPARE(view->horizontalScrollBar()->value(), view->horizontalScrollBar()->minimum());
}

void FailureWindowTest::theEndStaysInViewAsTheWindowIsResizedUnlessScrolledAway()
{
    EmulatorFailureWindow* window = showFailure(numberedLines(40));
    QVERIFY(window);
    auto* view = window->findChild<QPlainTextEdit*>("errorOutput");
    QVERIFY(view);
    const QSize opened = window->size();
    for (const int change : {-60, 80, -40}) {
        // A shown window is laid out again before resize returns.
        window->resize(opened.width(), opened.height() + change);
        QVERIFY2(lineInView(view, 39), qPrintable(QString::number(change)));
    }
    // Scrolled up by the user, the place is kept through a resize.
    QScrollBar* bar = view->verticalScrollBar();
    bar->setValue(0);
    window->resize(opened.width(), opened.height() - 40);
    QCOMPARE(bar->value(), 0);
    QVERIFY(lineInView(view, 0));
    QVERIFY(!lineInView(view, 39));
}

void FailureWindowTest::theOutputViewIsAsLargeAsItsTextUpToACap_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("linesShown");
    QTest::addColumn<bool>("horizontalBar");
    QTest::newRow("two short lines") << 2 << 20 << 2 << false;
    QTest::newRow("as many as it shows")
        << forms::OutputTailView::kLines << 20 << forms::OutputTailView::kLines << false;
    QTest::newRow("forty lines") << 40 << 20 << forms::OutputTailView::kLines << false;
    QTest::newRow("as wide as it shows") << 3 << forms::OutputTailView::kColumns << 3 << false;
    QTest::newRow("forty wide lines") << 40 << 300 << forms::OutputTailView::kLines << true;
}

void FailureWindowTest::theOutputViewIsAsLargeAsItsTextUpToACap()
{
    QFETCH(int, lines);
    QFETCH(int, width);
    QFETCH(int, linesShown);
    QFETCH(bool, horizontalBar);
    EmulatorFailureWindow* window = showFailure(numberedLines(lines, width));
    QVERIFY(window);
    auto* view = window->findChild<QPlainTextEdit*>("errorOutput");
    QVERIFY(view);
    QCOMPARE(linesInView(view), linesShown);
    // No more room than the lines take: less than one line to spare.
    const QFontMetrics metrics(view->font());
    QVERIFY2(view->viewport()->height() < (linesShown + 1) * metrics.lineSpacing() +
                                              2 * int(view->document()->documentMargin()),
             qPrintable(QString::number(view->viewport()->height())));
    QCOMPARE(view->horizontalScrollBar()->isVisible(), horizontalBar);
    // The width: the text's own up to the cap, give or take a column; never less.
    const QFontMetricsF columns(view->font());
    const qreal column = columns.horizontalAdvance(QLatin1Char('x'));
    const qreal textWidth = std::min(width, forms::OutputTailView::kColumns) * column +
                            2 * view->document()->documentMargin();
    QVERIFY2(view->viewport()->width() >= textWidth,
             qPrintable(QString::number(view->viewport()->width())));
    if (width >= forms::OutputTailView::kColumns) // else the message above may be wider
        QVERIFY2(view->viewport()->width() <= textWidth + 2 * column,
                 qPrintable(QString::number(view->viewport()->width())));
    QCOMPARE(window->size(), window->sizeHint());
}

void FailureWindowTest::windowsOpenBesideTheOwnerApartAndNotTransientForIt()
{
    const QRect available = owner_->screen()->availableGeometry();
    QPointer<EmulatorFailureWindow> first = showFailure(numberedLines(3));
    QVERIFY(first);
    QPointer<EmulatorFailureWindow> second = showFailure(numberedLines(3));
    QVERIFY(second);

    // Beside the main window, on the screen; the second over neither.
    const QRect ownerFrame = owner_->frameGeometry();
    const QPoint firstPlace = first->frameGeometry().topLeft();
    QCOMPARE(firstPlace, QPoint(ownerFrame.right() + 1, ownerFrame.top()));
    QVERIFY(available.contains(first->frameGeometry()));
    QVERIFY(available.contains(second->frameGeometry()));
    QVERIFY(!second->frameGeometry().intersects(ownerFrame));
    QVERIFY(!second->frameGeometry().intersects(first->frameGeometry()));
    QCOMPARE(second->size(), first->size());

    // Windows of their own, which the main window may cover; owned by it all the same, and not
    // what keeps the program running; each named for its ROM.
    for (const EmulatorFailureWindow* window : {first.data(), second.data()}) {
        QCOMPARE(window->windowType(), Qt::Window);
        QVERIFY(window->windowHandle());
        QCOMPARE(window->windowHandle()->transientParent(), nullptr);
        QCOMPARE(window->parentWidget(), owner_.get());
        QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(window->windowTitle(), QStringLiteral("game.bin — emulator ended"));
    }

    // Closing one deletes it; the next takes the place it left.
    first->close();
    QTRY_VERIFY(!first);
    QPointer<EmulatorFailureWindow> third = showFailure(numberedLines(3));
    QVERIFY(third);
    QCOMPARE(third->frameGeometry().topLeft(), firstPlace);

    owner_.reset();
    QVERIFY(!second && !third);
}

void FailureWindowTest::placesOneAfterAnother_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("roomFor");
    const QSize window(420, 260);
    const QSize mainWindow(544, 457);
    // roomFor: how many the screen holds with nothing covered, the main window included.
    QTest::newRow("1024x768, main at the top left")
        << QRect(0, 0, 1024, 768) << QRect(QPoint(0, 0), mainWindow) << window << 4 << 3;
    QTest::newRow("1024x768, main at the top right")
        << QRect(0, 0, 1024, 768) << QRect(QPoint(480, 0), mainWindow) << window << 4 << 3;
    QTest::newRow("1024x768, main in the middle")
        << QRect(0, 0, 1024, 768) << QRect(QPoint(240, 155), mainWindow) << window << 3 << 0;
    QTest::newRow("1920x1080 with a panel, main where it first opens")
        << QRect(0, 32, 1920, 1048) << QRect(QPoint(321, 169), mainWindow) << window << 8 << 7;
    QTest::newRow("800x600, main at the top left")
        << QRect(0, 0, 800, 600) << QRect(QPoint(0, 0), mainWindow) << window << 3 << 0;
    QTest::newRow("1366x768, main at the bottom right")
        << QRect(0, 0, 1366, 768) << QRect(QPoint(822, 311), mainWindow) << window << 5 << 3;
}

// Failure windows opened one after another, each placed among the ones before: on the screen;
// as many as the screen has room for cover nothing; after them none covers another whole.
void FailureWindowTest::placesOneAfterAnother()
{
    QFETCH(QRect, available);
    QFETCH(QRect, mainFrame);
    QFETCH(QSize, size);
    QFETCH(int, count);
    QFETCH(int, roomFor);
    std::vector<QRect> open;
    for (int n = 0; n < count; ++n) {
        const QRect placed(forms::failureWindowPlace(mainFrame, available, size, open, 24), size);
        const QString which =
            QStringLiteral("window %1 at %2,%3").arg(n + 1).arg(placed.x()).arg(placed.y());
        QVERIFY2(available.contains(placed), qPrintable(which));
        bool coversAny = placed.intersects(mainFrame);
        for (const QRect& before : open) {
            coversAny = coversAny || placed.intersects(before);
            QVERIFY2(!placed.contains(before), qPrintable(which));
        }
        QCOMPARE(coversAny, n >= roomFor);
        open.push_back(placed);
    }
}

void FailureWindowTest::theMessageSaysHowItEnded_data()
{
    QTest::addColumn<core::ProgramEnding>("ending");
    QTest::addColumn<QString>("romPath");
    QTest::addColumn<QString>("message");
    QTest::newRow("a status") << core::exitedWith(3) << "/roms/Space Game.bin"
                              << "The emulator ended with status 3.\nROM: Space Game.bin";
    QTest::newRow("a negative status") << core::exitedWith(-1) << "/roms/a.bin"
                                       << "The emulator ended with status -1.\nROM: a.bin";
    QTest::newRow("a signal") << core::signalledBy(11, "Segmentation fault") << "/roms/a.bin"
                              << "The emulator was ended by signal 11 (Segmentation fault).\n"
                                 "ROM: a.bin";
    QTest::newRow("a named crash") << core::crashedWith(0xC0000005u) << "/roms/a.bin"
                                   << "The emulator crashed with exception 0xC0000005 (access "
                                      "violation).\nROM: a.bin";
    QTest::newRow("an unnamed crash") << core::crashedWith(0xC00000ABu) << "/roms/a.bin"
                                      << "The emulator crashed with exception 0xC00000AB.\n"
                                         "ROM: a.bin";
    QTest::newRow("no ROM") << core::exitedWith(1) << ""
                            << "The emulator ended with status 1.\nNo ROM was selected.";
}

void FailureWindowTest::theMessageSaysHowItEnded()
{
    QFETCH(core::ProgramEnding, ending);
    QFETCH(QString, romPath);
    QFETCH(QString, message);
    const EmulatorFailure failure{romPath.toStdString(), ending, "last line\n"};
    QCOMPARE(EmulatorFailureWindow::messageText(failure), message);
    // The window shows that text.
    forms::showEmulatorFailure(owner_.get(), failure);
    const auto windows = owner_->findChildren<EmulatorFailureWindow*>();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows[0]->findChild<QLabel*>("message")->text(), message);
}

QTEST_MAIN(FailureWindowTest)
#include "FailureWindowTest.moc"
