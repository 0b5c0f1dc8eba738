// SPDX-License-Identifier: GPL-3.0-or-later
// The keys a file list and a secondary window answer, names told apart in a narrow list, and
// secondary windows tied to the window they are opened from.
#include "forms/toolkit/ErrorBox.h"
#include "forms/toolkit/ModalForm.h"
#include "forms/toolkit/TFileListBox.h"
#include "support/ModalWatcher.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <filesystem>

using testsupport::ModalWatcher;
using testsupport::TempDir;

class WindowKeysTest : public QObject
{
    Q_OBJECT
private slots:
    void returnOnAListActsAsADoubleClick();
    void rereadKeepsTheSelectedNameWhileItIsListed();
    void focusedAgainTheListMovesOnFromTheSelectedRow();
    void longNamesWithTheSameStartLookDifferent();
    void escapeClosesASecondaryWindowAsItsCloseBox();
    void secondaryWindowsAreTiedToTheirOpener();
};

namespace {

// A list of dir's *.bin files beside an edit, in one active window.
struct ListWindow
{
    explicit ListWindow(int listWidth = 145)
    {
        auto* layout = new QVBoxLayout(&window);
        list = new forms::TFileListBox;
        list->setFileMask("*.bin");
        list->setFixedSize(listWidth, 200);
        edit = new QLineEdit;
        layout->addWidget(list);
        layout->addWidget(edit);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the window did not become active");
    }

    QWidget window;
    forms::TFileListBox* list;
    QLineEdit* edit;
};

} // namespace

void WindowKeysTest::returnOnAListActsAsADoubleClick()
{
    TempDir dir;
    dir.write("one.bin", "x");
    dir.write("two.bin", "x");
    testsupport::CurrentDirectory cwd(dir.path());
    ListWindow w;
    w.list->setFocus();
    w.list->setItemIndex(1);
    QSignalSpy activated(w.list, &forms::TFileListBox::dblClick);

    QTest::keyClick(w.list, Qt::Key_Return);
    QTest::keyClick(w.list, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(activated.count(), 2);
    QCOMPARE(w.list->selectedPath(), dir.file("two.bin"));
    // With a modifier it is some other key: nothing happens.
    QTest::keyClick(w.list, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(activated.count(), 2);
}

void WindowKeysTest::rereadKeepsTheSelectedNameWhileItIsListed()
{
    TempDir dir;
    for (const char* name : {"b.bin", "d.bin", "f.bin"})
        dir.write(name, "x");
    testsupport::CurrentDirectory cwd(dir.path());
    ListWindow w;
    w.list->setItemIndex(1);

    // Names come and go before it: the same name stays selected, on its new row.
    dir.write("a.bin", "x");
    dir.write("c.bin", "x");
    std::filesystem::remove(dir.file("b.bin"));
    w.list->rereadKeepingSelection();
    QCOMPARE(w.list->count(), 4);
    QCOMPARE(w.list->itemIndex(), 2);
    QCOMPARE(w.list->selectedPath(), dir.file("d.bin"));

    // "D.bin" is another name, not the selected one.
    std::filesystem::remove(dir.file("d.bin"));
    dir.write("D.bin", "x");
    w.list->rereadKeepingSelection();
    QCOMPARE(w.list->itemIndex(), -1);

    // Nothing selected: nothing is after a reread either.
    w.list->rereadKeepingSelection();
    QCOMPARE(w.list->itemIndex(), -1);
}

void WindowKeysTest::focusedAgainTheListMovesOnFromTheSelectedRow()
{
    TempDir dir;
    for (const char* name : {"1.bin", "2.bin", "3.bin"})
        dir.write(name, "x");
    testsupport::CurrentDirectory cwd(dir.path());
    ListWindow w;
    w.list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.list, Qt::Key_Down);
    QCOMPARE(w.list->itemIndex(), 0);

    // Away and back, as Tab and Shift+Tab or a click elsewhere do.
    w.edit->setFocus(Qt::TabFocusReason);
    QVERIFY(w.edit->hasFocus());
    w.list->setFocus(Qt::BacktabFocusReason);
    QVERIFY(w.list->hasFocus());
    QTest::keyClick(w.list, Qt::Key_Down);
    QCOMPARE(w.list->itemIndex(), 1);
}

void WindowKeysTest::longNamesWithTheSameStartLookDifferent()
{
    // Only their ends differ, far beyond what 145 pixels show.
    const std::string stem = "Star Trek - Strategic Operations Simulator (1983) (Sega)";
    TempDir dir;
    dir.write(stem + " [a].bin", "x");
    dir.write(stem + " [b].bin", "x");
    testsupport::CurrentDirectory cwd(dir.path());
    ListWindow w;
    QCOMPARE(w.list->count(), 2);
    const QImage shown = w.list->viewport()->grab().toImage();
    const auto row = [&](int index) {
        return shown.copy(w.list->visualRect(w.list->model()->index(index, 0)));
    };
    QVERIFY(!row(0).isNull());
    QCOMPARE(row(0).size(), row(1).size());
    QVERIFY2(row(0) != row(1), "the two names are shown alike");
}

void WindowKeysTest::escapeClosesASecondaryWindowAsItsCloseBox()
{
    forms::ModalForm form;
    bool closedByEscape = false;
    QTimer::singleShot(0, &form, [&] {
        QTest::keyClick(&form, Qt::Key_Escape);
        closedByEscape = !form.isVisible();
        if (form.isVisible())
            form.close();
    });
    QCOMPARE(form.exec(), int(forms::ModalForm::Cancel));
    QVERIFY(closedByEscape);
}

void WindowKeysTest::secondaryWindowsAreTiedToTheirOpener()
{
    QWidget main;
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    forms::ModalForm first;
    forms::ModalForm second;
    QWindow* firstOpener = nullptr;
    QWindow* secondOpener = nullptr;
    QWindow* boxOpener = nullptr;
    {
        ModalWatcher watcher([&](QWidget* modal) {
            if (modal == &first && !firstOpener) {
                firstOpener = first.windowHandle()->transientParent();
                second.exec(); // opened from the first one
                first.close();
            } else if (modal == &second) {
                secondOpener = second.windowHandle()->transientParent();
                forms::showMessage(QStringLiteral("from the second"));
                second.close();
            } else if (modal != &first) {
                boxOpener = modal->windowHandle()->transientParent();
                testsupport::dismiss(modal);
            }
        });
        first.exec();
    }
    QVERIFY(main.windowHandle());
    QCOMPARE(firstOpener, main.windowHandle());
    QCOMPARE(secondOpener, first.windowHandle());
    QCOMPARE(boxOpener, second.windowHandle());
}

QTEST_MAIN(WindowKeysTest)
#include "WindowKeysTest.moc"
