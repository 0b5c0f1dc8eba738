// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "LanguageFixtures.h"
#include "app/windows/UAddLanguage.h"
#include "app/windows/ULanguageCreator.h"
#include "app/windows/UPrincipal.h"
#include "app/windows/USobre.h"
#include "forms/toolkit/SavedGeometry.h"
#include "forms/toolkit/ScreenFit.h"
#include "forms/toolkit/TFileListBox.h"

#include <QAccessible>
#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <cstdlib>
#include <memory>

using testsupport::AppFixture;

class ComfortTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyEditAndListHasAnAccessibleName();
    void accessibleNamesFollowTheLanguage();
    void longRomNamesShowWholeInATooltip();
    void fittingOntoTheScreen_data();
    void fittingOntoTheScreen();
    void mainWindowIsMovedOnlyWhenPartlyOff();
    void theWindowComesBackAsLeft_data();
    void theWindowComesBackAsLeft();
    void aKeptFrameIsFittedOntoTheScreen_data();
    void aKeptFrameIsFittedOntoTheScreen();
    void theScreenHoldingMostOfTheFrame();
    void steppingAside_data();
    void steppingAside();
    void theSavedGeometryIsReadBack();
    void aPlaceKeptOnAnotherScreenComesBackWhole_data();
    void aPlaceKeptOnAnotherScreenComesBackWhole();

private:
    std::unique_ptr<AppFixture> app_;
};

namespace {

const std::string kLongRom = std::string(70, 'L') + " the whole name.bin";

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

void ComfortTest::init()
{
    app_ = std::make_unique<AppFixture>();
    app_->dir().write("short.bin", "rom");
    app_->dir().write(kLongRom, "rom");
    app_->start();
}

void ComfortTest::cleanup()
{
    app_.reset();
}

void ComfortTest::everyEditAndListHasAnAccessibleName()
{
    int checked = 0;
    for (QWidget* window :
         {static_cast<QWidget*>(formPrincipal), static_cast<QWidget*>(AboutBox),
          static_cast<QWidget*>(formLanguage), static_cast<QWidget*>(formAddNewLanguage)}) {
        QList<QWidget*> widgets;
        for (QLineEdit* edit : window->findChildren<QLineEdit*>())
            widgets << edit;
        for (forms::TFileListBox* list : window->findChildren<forms::TFileListBox*>())
            widgets << list;
        for (QWidget* widget : widgets) {
            QVERIFY2(!accessibleName(widget).isEmpty(), qPrintable(widget->objectName()));
            ++checked;
        }
    }
    // Three number edits, the search box and the ROM list; the language list; 18 captions and
    // the file name.
    QCOMPARE(checked, 3 + 1 + 1 + 1 + 19);
    QCOMPARE(accessibleName(formAddNewLanguage->findChild<QLineEdit*>("editRunBountBob")),
             QString("Run Bount Bob"));
}

void ComfortTest::accessibleNamesFollowTheLanguage()
{
    auto* top = formPrincipal->findChild<QLineEdit*>("editTop");
    QCOMPARE(accessibleName(top), QString("Top"));
    core::TLanguageRecord language{};
    const testsupport::LanguageTexts texts = testsupport::englishTexts();
    for (std::size_t i = 0; i < texts.size(); ++i)
        language.field(i).assign(texts[i]);
    language.Top.assign("Top &line");
    formPrincipal->ApplyLanguage(language, {});
    QCOMPARE(accessibleName(top), QString("Top line"));
}

void ComfortTest::longRomNamesShowWholeInATooltip()
{
    auto* list = formPrincipal->findChild<forms::TFileListBox*>("listaArquivos");
    QCOMPARE(list->count(), 2);
    const auto tooltipAt = [&](int row) {
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
    };
    // Listed without regard to case: the long "L..." name comes first.
    tooltipAt(1);
    QTRY_VERIFY(!QToolTip::isVisible());
    tooltipAt(0);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString::fromStdString(kLongRom));
    tooltipAt(1);
    QTRY_VERIFY(!QToolTip::isVisible());
}

void ComfortTest::fittingOntoTheScreen_data()
{
    QTest::addColumn<QRect>("placed");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("fitted");
    const QRect screen(0, 0, 800, 600);
    QTest::newRow("fits") << QRect(321, 169, 400, 400) << screen << QRect(321, 169, 400, 400);
    QTest::newRow("exactly fits") << QRect(264, 170, 536, 430) << screen
                                  << QRect(264, 170, 536, 430);
    QTest::newRow("off to the right")
        << QRect(321, 169, 536, 430) << screen << QRect(264, 169, 536, 430);
    QTest::newRow("off below") << QRect(321, 169, 400, 500) << screen << QRect(321, 100, 400, 500);
    QTest::newRow("off both ways")
        << QRect(321, 169, 536, 430) << QRect(0, 0, 640, 480) << QRect(104, 50, 536, 430);
    QTest::newRow("panel on the left")
        << QRect(10, 169, 300, 300) << QRect(48, 0, 752, 600) << QRect(48, 169, 300, 300);
    QTest::newRow("larger than the screen")
        << QRect(321, 169, 536, 430) << QRect(0, 24, 400, 300) << QRect(0, 24, 536, 430);
}

void ComfortTest::fittingOntoTheScreen()
{
    QFETCH(QRect, placed);
    QFETCH(QRect, available);
    QFETCH(QRect, fitted);
    QCOMPARE(forms::fittedInto(placed, available), fitted);
}

void ComfortTest::mainWindowIsMovedOnlyWhenPartlyOff()
{
    const QRect available = formPrincipal->screen()->availableGeometry();
    const QRect placed(QPoint(321, 169), formPrincipal->size());
    QCOMPARE(formPrincipal->pos(), forms::fittedInto(placed, available).topLeft());
    if (available.contains(placed))
        QCOMPARE(formPrincipal->pos(), QPoint(321, 169));
    else
        QVERIFY(available.contains(QRect(formPrincipal->pos(), formPrincipal->size())));
}

void ComfortTest::theWindowComesBackAsLeft_data()
{
    QTest::addColumn<QRect>("left");
    QTest::addColumn<bool>("sameSize");
    QTest::addColumn<bool>("samePlace");
    QTest::newRow("larger, elsewhere") << QRect(20, 40, 700, 520) << true << true;
    QTest::newRow("smaller than its layout") << QRect(30, 40, 200, 150) << false << true;
    QTest::newRow("on a screen that has gone") << QRect(5000, 4000, 600, 500) << true << false;
}

void ComfortTest::theWindowComesBackAsLeft()
{
    QFETCH(QRect, left);
    QFETCH(bool, sameSize);
    QFETCH(bool, samePlace);
    const QSize layoutSize = formPrincipal->size();
    formPrincipal->setGeometry(left);
    app_->restart();
    const QRect back = formPrincipal->geometry();
    // The layout's size is the smallest the window can be, however it was left.
    QCOMPARE(back.size(), sameSize ? left.size() : layoutSize);
    if (samePlace)
        QCOMPARE(back.topLeft(), left.topLeft());
    else
        QVERIFY(formPrincipal->screen()->availableGeometry().intersects(back));
}

void ComfortTest::aKeptFrameIsFittedOntoTheScreen_data()
{
    QTest::addColumn<QRect>("kept");
    QTest::addColumn<QSize>("smallest");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("fitted");
    const QSize smallest(544, 457);
    const QRect small(0, 0, 800, 600);
    QTest::newRow("fits: as kept")
        << QRect(100, 50, 600, 500) << smallest << small << QRect(100, 50, 600, 500);
    // Up as well as sideways: the Play and Language buttons at the bottom stay in view.
    QTest::newRow("off the bottom right: moved up and left")
        << QRect(1300, 900, 600, 500) << smallest << small << QRect(200, 100, 600, 500);
    QTest::newRow("off the top left: moved down and right")
        << QRect(-100, -40, 600, 500) << smallest << QRect(0, 24, 800, 576)
        << QRect(0, 24, 600, 500);
    QTest::newRow("larger than the screen: as large as it")
        << QRect(200, 100, 1200, 900) << smallest << small << QRect(0, 0, 800, 600);
    QTest::newRow("wider only: its height kept")
        << QRect(200, 100, 1200, 480) << smallest << small << QRect(0, 100, 800, 480);
    QTest::newRow("the screen smaller than the window can be: the smallest, top left on it")
        << QRect(100, 100, 600, 500) << smallest << QRect(0, 0, 500, 400) << QRect(0, 0, 544, 457);
    QTest::newRow("kept smaller than it can be: its smallest, wholly on")
        << QRect(700, 500, 200, 150) << smallest << small << QRect(256, 143, 544, 457);
    QTest::newRow("on a second screen") << QRect(1000, 100, 600, 500) << smallest
                                        << QRect(800, 0, 1024, 768) << QRect(1000, 100, 600, 500);
}

void ComfortTest::aKeptFrameIsFittedOntoTheScreen()
{
    QFETCH(QRect, kept);
    QFETCH(QSize, smallest);
    QFETCH(QRect, available);
    QFETCH(QRect, fitted);
    QCOMPARE(forms::keptFrameOnScreen(kept, smallest, available), fitted);
}

void ComfortTest::theScreenHoldingMostOfTheFrame()
{
    const std::vector<QRect> two{QRect(0, 0, 1024, 768), QRect(1024, 0, 1920, 1080)};
    QCOMPARE(forms::screenHolding(QRect(900, 100, 544, 457), two, 0), two[1]);
    QCOMPARE(forms::screenHolding(QRect(600, 100, 544, 457), two, 1), two[0]);
    // Off every screen: the one it was kept on, while there is one of that number.
    QCOMPARE(forms::screenHolding(QRect(5000, 100, 544, 457), two, 1), two[1]);
    QCOMPARE(forms::screenHolding(QRect(5000, 100, 544, 457), two, 2), two[0]);
    QCOMPARE(forms::screenHolding(QRect(5000, 100, 544, 457), {}, 0), QRect(5000, 100, 544, 457));
}

void ComfortTest::steppingAside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("place");
    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("room down and right") << QRect(321, 169, 544, 457) << screen << QPoint(341, 189);
    QTest::newRow("at the bottom right: up and left")
        << QRect(480, 311, 544, 457) << screen << QPoint(460, 291);
    QTest::newRow("at the right only: left, and down")
        << QRect(480, 0, 544, 457) << screen << QPoint(460, 20);
    QTest::newRow("as large as the screen: where it is")
        << QRect(0, 0, 1024, 768) << screen << QPoint(0, 0);
    QTest::newRow("a panel on top: down")
        << QRect(100, 24, 544, 457) << QRect(0, 24, 800, 576) << QPoint(120, 44);
}

void ComfortTest::steppingAside()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, place);
    const QRect stepped = forms::steppedAside(frame, available, 20);
    QCOMPARE(stepped.topLeft(), place);
    QCOMPARE(stepped.size(), frame.size());
}

void ComfortTest::theSavedGeometryIsReadBack()
{
    formPrincipal->setGeometry(QRect(40, 60, 700, 520));
    const auto saved = forms::readSavedGeometry(formPrincipal->saveGeometry());
    QVERIFY(saved);
    QCOMPARE(saved->geometry, formPrincipal->geometry());
    QCOMPARE(saved->frame, formPrincipal->frameGeometry());
    QVERIFY(!saved->maximized && !saved->fullScreen);
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("not a place"), formPrincipal->saveGeometry().left(20)})
        QVERIFY(!forms::readSavedGeometry(bytes));
}

namespace {

// The bytes QWidget::saveGeometry() writes (its format 3) for a window whose own area is
// geometry inside a frame of margins, kept on a screen screenWidth wide.
QByteArray savedOnAScreen(const QRect& geometry, const QMargins& margins, qint32 screenWidth)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_0);
    const QRect frame = geometry.marginsAdded(margins);
    stream << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << frame << geometry << qint32(0)
           << quint8(0) << quint8(0) << screenWidth << geometry;
    return bytes;
}

} // namespace

void ComfortTest::aPlaceKeptOnAnotherScreenComesBackWhole_data()
{
    QTest::addColumn<QRect>("kept");
    QTest::addColumn<int>("screenWidth");
    const int width = QGuiApplication::primaryScreen()->geometry().width();
    // Qt's own restoreGeometry() gives up on a screen more than a quarter wider or narrower.
    QTest::newRow("twice as wide, at its right")
        << QRect(2 * width - 640, 200, 600, 480) << 2 * width;
    QTest::newRow("narrower") << QRect(10, 30, 600, 480) << width / 2;
    QTest::newRow("as wide, off its bottom") << QRect(100, 3000, 600, 480) << width;
}

// The kept size and place, moved and if need be made smaller until the whole frame is on the
// screen, whatever the width of the screen it was kept on.
void ComfortTest::aPlaceKeptOnAnotherScreenComesBackWhole()
{
    QFETCH(QRect, kept);
    QFETCH(int, screenWidth);
    // The frame the platform gives, so that what is kept and what is shown agree.
    const QRect ownArea = formPrincipal->geometry();
    const QRect outer = formPrincipal->frameGeometry();
    const QMargins margins(ownArea.left() - outer.left(), ownArea.top() - outer.top(),
                           outer.right() - ownArea.right(), outer.bottom() - ownArea.bottom());
    QVERIFY(app_->close());
    app_->stop();
    const QString store = QString::fromStdString(app_->userFolder());
    QVERIFY(QDir().mkpath(store));
    QFile file(store + QStringLiteral("/window"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("quorvelin5200 window 1\n" + savedOnAScreen(kept, margins, screenWidth).toHex() +
               "\n");
    file.close();
    app_->start();

    const QRect available = formPrincipal->screen()->availableGeometry();
    const QRect frame = formPrincipal->frameGeometry();
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                       .arg(frame.x())
                                                       .arg(frame.y())
                                                       .arg(frame.width())
                                                       .arg(frame.height())));
#ifndef Q_OS_WIN
    // Where it lies exactly; on Windows the system moves a frame by the few pixels of its own
    // border rules, so there the whole frame on the screen at its kept size is what is checked.
    QCOMPARE(frame,
             forms::keptFrameOnScreen(kept.marginsAdded(margins),
                                      formPrincipal->minimumSize().grownBy(margins), available));
#endif
    // Its kept size, as the screen holds it.
    QCOMPARE(formPrincipal->size(), kept.size());
}

QTEST_MAIN(ComfortTest)
#include "ComfortTest.moc"
