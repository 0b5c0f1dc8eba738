// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "LanguageFixtures.h"
#include "app/windows/UAddLanguage.h"
#include "app/windows/ULanguageCreator.h"
#include "app/windows/UPrincipal.h"
#include "app/windows/USobre.h"
#include "forms/toolkit/ScreenFit.h"
#include "forms/toolkit/TFileListBox.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QToolTip>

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
    // Three number edits and the ROM list; the language list; 18 captions and the file name.
    QCOMPARE(checked, 3 + 1 + 1 + 19);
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

QTEST_MAIN(ComfortTest)
#include "ComfortTest.moc"
