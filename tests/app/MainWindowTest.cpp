// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "LanguageFixtures.h"
#include "app/windows/UPrincipal.h"
#include "app/windows/USobre.h"
#include "core/start/CommandLine.h"
#include "forms/toolkit/TFileListBox.h"
#include "forms/toolkit/TRadioGroup.h"
#include "support/ModalWatcher.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>
#include <memory>

namespace {

// A ROM named with what a command line could misread: a shell's on Linux, cmd.exe's on Windows
// (where a name cannot hold a quote).
#ifdef _WIN32
constexpr const char* kAwkwardRom = "A 'quoted' %PATH% ^&;.bin";
#else
constexpr const char* kAwkwardRom = "A \"quoted\" $(x) `y`;&.bin";
#endif

} // namespace

using testsupport::AppFixture;
using testsupport::ModalWatcher;
using testsupport::readFile;

class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void windowFrameAndCaption();
    void controlsAsLaidOut_data();
    void controlsAsLaidOut();
    void tabOrder_data();
    void tabOrder();
    void arrowKeysMoveBetweenTheChoicesAndTheTabStopFollows();
    void startsWithoutDeviceChoices();
    void playByClickAltJAndDoubleClickStartTheSameCommand();
    void playWithNothingSelectedStillStarts();
    void missingEmulatorIsReported();
    void eachAcceleratorPressStartsTheEmulatorOnce();
    void labelCaptionsTakeAcceleratorsForTheirEdits();
    void returnOnAFocusedButtonPressesIt();
    void aboutBoxIsModalAndReturnsItsResult();
    void aboutBoxLabelsShowTheirWholeText_data();
    void aboutBoxLabelsShowTheirWholeText();
    void versionOptionSaysWhatTheAboutBoxShows();

private:
    // Restarts the program with language texts applied and the saved keyword `control`.
    void startWithLanguage(const testsupport::LanguageTexts& texts, const std::string& control);
    template <typename T> T* control(const char* name) const
    {
        return AppFixture::control<T>(formPrincipal, name);
    }
    QStringList playAndRecord(const std::function<void()>& play);

    std::unique_ptr<AppFixture> app_;
    QString log_;
};

void MainWindowTest::init()
{
    app_ = std::make_unique<AppFixture>();
    for (const char* name : {"b game.bin", kAwkwardRom, "notes.txt"})
        app_->dir().write(name, "rom");
    log_ = QString::fromStdString(app_->dir().file("emulator.log"));
    testsupport::installFakeEmulator(QString::fromStdString(app_->dir().path()), log_);
    app_->trustFolderEmulator(); // as the player answered its question in an earlier run
    app_->start();
}

void MainWindowTest::cleanup()
{
    app_.reset();
}

void MainWindowTest::windowFrameAndCaption()
{
    // The caption, then the folder that is open.
    QCOMPARE(formPrincipal->windowTitle(),
             QString("Quorvelin Atari 5200 Frontend (Morvath) \u2014 ") +
                 QString::fromStdString(app_->dir().path()));
    // The application title, as the taskbar shows it: this program's file name.
    QCOMPARE(formPrincipal->windowIconText(), QString("main_window_tests"));
    QCOMPARE(formPrincipal->size(), QSize(536, 430));
    const Qt::WindowFlags flags = formPrincipal->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    // Made larger, the controls keep their distance from the right and bottom edges.
    const QRect before = control<QPushButton>("botaoFechar")->geometry();
    formPrincipal->resize(800, 600);
    QCOMPARE(control<QPushButton>("botaoFechar")->geometry(), before.translated(264, 170));
}

void MainWindowTest::controlsAsLaidOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    const struct
    {
        const char* name;
        const char* kind;
        QRect geometry;
        const char* text;
    } rows[] = {
        {"searchBox", "QLineEdit", {12, 8, 145, 21}, ""},
        {"listaArquivos", "forms::TFileListBox", {12, 33, 145, 352}, ""},
        {"botaoJogar", "QPushButton", {44, 396, 75, 25}, "&Jogar"},
        {"botaoSobre", "QPushButton", {264, 360, 75, 25}, "&Sobre"},
        {"botaoFechar", "QPushButton", {344, 360, 75, 25}, "&Fechar"},
        {"editMouse", "QLineEdit", {373, 148, 151, 21}, "0"},
        {"checkHabilitarPengo", "QCheckBox", {168, 128, 185, 17}, "Habilitar controle Pengo"},
        {"radioControle", "forms::TRadioGroup", {168, 8, 185, 105}, "Controle"},
        {"checkRecalibrarJoystick", "QCheckBox", {168, 156, 187, 17}, "Recalibrar joystick"},
        {"checkBountBob", "QCheckBox", {168, 184, 187, 17}, "Rodar Bount Bob"},
        {"checkDesabilitarSom", "QCheckBox", {168, 212, 188, 17}, "Desabilitar som"},
        {"checkLimitarVelocidade", "QCheckBox", {168, 240, 188, 17}, "Limitar velocidade"},
        {"checkDesabilitarJoystick", "QCheckBox", {168, 268, 188, 17}, "Desabilitar joystick"},
        {"checkModex", "QCheckBox", {168, 296, 188, 17}, "Modex"},
        {"checkDebug", "QCheckBox", {168, 324, 188, 17}, "Debug"},
        {"botaoIdioma", "QPushButton", {288, 396, 109, 25}, "Idioma / Language"},
        {"editFrame", "QLineEdit", {373, 196, 151, 21}, "1"},
        {"editTop", "QLineEdit", {373, 244, 151, 21}, "24"},
        // Labels keep their left and top; their size follows the text.
        {"labelMouse", "QLabel", {373, 132, 0, 0}, "Mouse"},
        {"labelFrame", "QLabel", {373, 180, 0, 0}, "Frame"},
        {"labelTop", "QLabel", {373, 228, 0, 0}, "Top"},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.name << row.kind << row.geometry << row.text;
}

void MainWindowTest::controlsAsLaidOut()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    auto* widget = formPrincipal->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(QString(widget->metaObject()->className()), kind);
    QVERIFY(widget->isVisible());
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->pos(), geometry.topLeft());
        QCOMPARE(label->text(), text);
        // Every caption legible: the label is at least as wide as its text.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
        return;
    }
    QCOMPARE(widget->geometry(), geometry);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QCOMPARE(button->text(), text);
        QVERIFY2(button->fontMetrics().horizontalAdvance(QString(text).remove('&')) <
                     button->width() - (qobject_cast<QCheckBox*>(widget) ? 20 : 4),
                 "caption does not fit its control");
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QCOMPARE(edit->text(), text);
    } else if (auto* group = qobject_cast<forms::TRadioGroup*>(widget)) {
        QCOMPARE(group->title(), text);
    }
}

void MainWindowTest::tabOrder_data()
{
    QTest::addColumn<QString>("control"); // the saved keyword; "-" for no language at all
    QTest::addColumn<QString>("choice");  // the tab stop the device choices give, if any
    QTest::newRow("no language") << "-"
                                 << "";
    QTest::newRow("a language, no choice selected") << ""
                                                    << "radioControle/0";
    QTest::newRow("a language, a choice selected") << "stickd"
                                                   << "radioControle/2";
}

// Tab and Shift+Tab, pressed as a person would, visit every control in the window's order.
void MainWindowTest::tabOrder()
{
    QFETCH(QString, control);
    QFETCH(QString, choice);
    if (control != "-") {
        app_->dir().write("en.lng", testsupport::languageRecordBytes(testsupport::englishTexts()));
        app_->dir().write(testsupport::kSettingsFile,
                          testsupport::SettingsFixture{control.toStdString(), "en.lng"}.bytes());
        app_->stop();
        app_->start();
        QCOMPARE(this->control<forms::TRadioGroup>("radioControle")->count(), 4);
    }
    QStringList expected{"listaArquivos",
                         "botaoJogar",
                         "botaoSobre",
                         "botaoFechar",
                         "editMouse",
                         "checkHabilitarPengo",
                         choice,
                         "checkRecalibrarJoystick",
                         "checkBountBob",
                         "checkDesabilitarSom",
                         "checkLimitarVelocidade",
                         "checkDesabilitarJoystick",
                         "checkModex",
                         "checkDebug",
                         "botaoIdioma",
                         "editFrame",
                         "editTop",
                         "searchBox"};
    expected.removeAll(QString());
    const auto focusName = [] {
        const QWidget* focused = QApplication::focusWidget();
        if (!focused)
            return QString("<none>");
        if (const auto* group = qobject_cast<forms::TRadioGroup*>(focused->parentWidget()))
            return group->objectName() + "/" +
                   QString::number(group->findChildren<QRadioButton*>().indexOf(focused));
        return focused->objectName();
    };
    const auto walk = [&](Qt::Key key) {
        this->control<QWidget>("listaArquivos")->setFocus();
        QStringList visited{focusName()};
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            visited << focusName();
        }
        return visited;
    };
    QCOMPARE(walk(Qt::Key_Tab), expected + QStringList{"listaArquivos"});
    QStringList backwards(expected.rbegin(), expected.rend());
    backwards.prepend(backwards.takeLast());
    QCOMPARE(walk(Qt::Key_Backtab), backwards + QStringList{"listaArquivos"});
}

void MainWindowTest::arrowKeysMoveBetweenTheChoicesAndTheTabStopFollows()
{
    app_->dir().write("en.lng", testsupport::languageRecordBytes(testsupport::englishTexts()));
    app_->dir().write(testsupport::kSettingsFile,
                      testsupport::SettingsFixture{"stickd", "en.lng"}.bytes());
    app_->stop();
    app_->start();
    auto* group = control<forms::TRadioGroup>("radioControle");
    const QList<QRadioButton*> choices = group->findChildren<QRadioButton*>();
    QCOMPARE(choices.size(), 4);
    control<QCheckBox>("checkHabilitarPengo")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), choices[2]);
    QTest::keyClick(choices[2], Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), choices[3]);
    QCOMPARE(group->itemIndex(), 3);
    QTest::keyClick(choices[3], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("checkRecalibrarJoystick"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), choices[3]);
}

void MainWindowTest::startsWithoutDeviceChoices()
{
    auto* group = control<forms::TRadioGroup>("radioControle");
    QCOMPARE(group->title(), QString("Controle"));
    QCOMPARE(group->count(), 0);
    QCOMPARE(group->itemIndex(), -1);
}

QStringList MainWindowTest::playAndRecord(const std::function<void()>& play)
{
    QFile::remove(log_);
    play();
    if (!QTest::qWaitFor([&] { return QFile::exists(log_); }, 20000))
        return {"<the emulator was not started>"};
    return testsupport::fakeEmulatorArguments(log_);
}

void MainWindowTest::playByClickAltJAndDoubleClickStartTheSameCommand()
{
    auto* list = control<forms::TFileListBox>("listaArquivos");
    QCOMPARE(list->count(), 2);
    list->setItemIndex(0);
    control<QCheckBox>("checkHabilitarPengo")->setChecked(true);
    control<QCheckBox>("checkDebug")->setChecked(true);
    control<QLineEdit>("editFrame")->setText(" 2 ");
    control<QLineEdit>("editTop")->clear();

    const QString rom = QString::fromStdString(app_->dir().file(kAwkwardRom));
    const QStringList expected{rom, "-pengo", "-debug", "-mouse=0", "-frame= 2 "};

    const QStringList byClick = playAndRecord(
        [&] { QTest::mouseClick(control<QPushButton>("botaoJogar"), Qt::LeftButton); });
    QCOMPARE(byClick, expected);

    control<QLineEdit>("editMouse")->setFocus();
    const QStringList byAltJ =
        playAndRecord([&] { QTest::keyClick(formPrincipal, Qt::Key_J, Qt::AltModifier); });
    QCOMPARE(byAltJ, expected);
    QVERIFY(control<QLineEdit>("editMouse")->hasFocus()); // Alt+J plays without moving focus

    const QRect row = list->visualRect(list->model()->index(0, 0));
    const QStringList byDoubleClick = playAndRecord(
        [&] { QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center()); });
    QCOMPARE(byDoubleClick, expected);

    // Below the last row a double-click plays the selected ROM; it never clears the selection.
    list->setItemIndex(1);
    // A double-click arrives as a click, then the second press.
    const QStringList belowTheRows = playAndRecord([&] {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, 300));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, 300));
    });
    QCOMPARE(belowTheRows.value(0), QString::fromStdString(app_->dir().file("b game.bin")));
}

void MainWindowTest::playWithNothingSelectedStillStarts()
{
    const QStringList received = playAndRecord(
        [&] { QTest::mouseClick(control<QPushButton>("botaoJogar"), Qt::LeftButton); });
    QCOMPARE(received, QStringList({"", "-mouse=0", "-frame=1", "-top=24"}));
}

void MainWindowTest::missingEmulatorIsReported()
{
    QFile::remove(QString::fromStdString(app_->dir().file(testsupport::kFakeEmulatorName)));
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    ModalWatcher watcher;
    QTest::mouseClick(control<QPushButton>("botaoJogar"), Qt::LeftButton);
    qputenv("PATH", savedPath);
    // Where it looked and why follow on lines of their own (see PlayCommandTest).
    QCOMPARE(watcher.texts.size(), 1);
    QCOMPARE(watcher.texts[0].section('\n', 0, 0),
             QString("The emulator program \"5200\" could not be found or started."));
    QVERIFY(formPrincipal->isVisible());
}

void MainWindowTest::startWithLanguage(const testsupport::LanguageTexts& texts,
                                       const std::string& control)
{
    app_->dir().write("en.lng", testsupport::languageRecordBytes(texts));
    app_->dir().write(testsupport::kSettingsFile,
                      testsupport::SettingsFixture{control, "en.lng"}.bytes());
    app_->stop();
    app_->start();
}

void MainWindowTest::eachAcceleratorPressStartsTheEmulatorOnce()
{
    // This emulator notes each start on a line of its own.
    const std::string starts = app_->dir().file("starts");
#ifdef _WIN32
    qputenv("QUORVELIN_ARGV_ECHO_STARTS", QByteArray::fromStdString(starts));
    const auto unset = qScopeGuard([] { qunsetenv("QUORVELIN_ARGV_ECHO_STARTS"); });
#else
    app_->dir().write("5200", "#!/bin/sh\necho started >>'" + starts + "'\n", true);
    app_->trustFolderEmulator(); // a changed file is asked about again
#endif
    const auto lines = [&] { return QByteArray::fromStdString(readFile(starts)).count('\n'); };
    control<QLineEdit>("editMouse")->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(formPrincipal, Qt::Key_J, Qt::AltModifier); // well within 100 ms
    QTRY_COMPARE_WITH_TIMEOUT(lines(), 3, 20000);
    QTest::qWait(300); // and no more come later
    QCOMPARE(lines(), 3);
    QVERIFY(control<QLineEdit>("editMouse")->hasFocus());

    // A check box's letter toggles it on each press, too.
    auto texts = testsupport::englishTexts();
    texts[12] = "&Debug output";
    startWithLanguage(texts, "");
    auto* debug = control<QCheckBox>("checkDebug");
    QTest::keyClick(formPrincipal, Qt::Key_D, Qt::AltModifier);
    QTest::keyClick(formPrincipal, Qt::Key_D, Qt::AltModifier);
    QVERIFY(!debug->isChecked());
    QVERIFY(debug->hasFocus());
    QTest::keyClick(formPrincipal, Qt::Key_D, Qt::AltModifier);
    QVERIFY(debug->isChecked());
}

void MainWindowTest::labelCaptionsTakeAcceleratorsForTheirEdits()
{
    auto texts = testsupport::englishTexts();
    texts[4] = "&Mouse";          // also device choice 3
    texts[13] = "&Frame && skip"; // its own letter, and a "&" shown as one
    texts[14] = "&Jump to line";  // the letter of Play
    texts[15] = "&Jogar";
    startWithLanguage(texts, "");
    const struct
    {
        const char* label;
        const char* edit;
        const char* shown;
    } labels[] = {{"labelMouse", "editMouse", "Mouse"},
                  {"labelFrame", "editFrame", "Frame & skip"},
                  {"labelTop", "editTop", "Jump to line"}};
    for (const auto& l : labels) {
        auto* label = control<QLabel>(l.label);
        QCOMPARE(label->buddy(), control<QWidget>(l.edit));
        // Shown as a control shows its caption: the same size as the plain text.
        QLabel plain(QString::fromLatin1(l.shown));
        plain.setFont(label->font());
        QCOMPARE(label->sizeHint(), plain.sizeHint());
        QCOMPARE(label->size(), label->sizeHint());
    }

    // A label's own letter moves the focus to its edit.
    control<QWidget>("listaArquivos")->setFocus();
    QTest::keyClick(formPrincipal, Qt::Key_F, Qt::AltModifier);
    QVERIFY(control<QLineEdit>("editFrame")->hasFocus());

    // Where a choice or a button has the same letter, that control works as before.
    auto* group = control<forms::TRadioGroup>("radioControle");
    QTest::keyClick(formPrincipal, Qt::Key_M, Qt::AltModifier);
    QCOMPARE(group->itemIndex(), 3);
    QCOMPARE(QApplication::focusWidget()->parentWidget(), group);
    const QStringList received =
        playAndRecord([&] { QTest::keyClick(formPrincipal, Qt::Key_J, Qt::AltModifier); });
    QCOMPARE(received.value(1), QString("-control=mouse"));
    QCOMPARE(QApplication::focusWidget()->parentWidget(), group);
}

void MainWindowTest::returnOnAFocusedButtonPressesIt()
{
    QStringList pressed;
    for (const char* name : {"botaoJogar", "botaoSobre", "botaoIdioma"}) {
        auto* button = control<QPushButton>(name);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            ModalWatcher watcher; // closes the About box and the Languages window
            button->setFocus();
            QTest::keyClick(button, key,
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            pressed << QString("%1 %2").arg(name).arg(clicked.count());
        }
    }
    QCOMPARE(pressed, QStringList({"botaoJogar 1", "botaoJogar 1", "botaoSobre 1", "botaoSobre 1",
                                   "botaoIdioma 1", "botaoIdioma 1"}));

    // In an edit, Return presses no button.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (QPushButton* button : formPrincipal->findChildren<QPushButton*>())
        spies << std::make_shared<QSignalSpy>(button, &QAbstractButton::clicked);
    control<QLineEdit>("editMouse")->setFocus();
    QTest::keyClick(control<QLineEdit>("editMouse"), Qt::Key_Return);
    for (const auto& spy : spies)
        QCOMPARE(spy->count(), 0);

    // The secondary windows: OK of the About box, Close of the Languages window.
    {
        ModalWatcher watcher([](QWidget* modal) {
            auto* ok = modal->findChild<QPushButton*>("OKButton");
            ok->setFocus();
            QTest::keyClick(ok, Qt::Key_Return);
            if (modal->isVisible())
                modal->close();
        });
        QCOMPARE(AboutBox->exec(), 1);
    }
    {
        bool closedByReturn = false;
        ModalWatcher watcher([&](QWidget* modal) {
            auto* close = modal->findChild<QPushButton*>("botaoClose");
            close->setFocus();
            QTest::keyClick(close, Qt::Key_Return);
            closedByReturn = !modal->isVisible();
            if (modal->isVisible())
                modal->close();
        });
        QTest::mouseClick(control<QPushButton>("botaoIdioma"), Qt::LeftButton);
        QVERIFY(closedByReturn);
    }

    // Close last: the window goes.
    auto* fechar = control<QPushButton>("botaoFechar");
    fechar->setFocus();
    QTest::keyClick(fechar, Qt::Key_Return);
    QVERIFY(!formPrincipal->isVisible());
}

void MainWindowTest::aboutBoxIsModalAndReturnsItsResult()
{
    bool mainWindowBlocked = false;
    {
        ModalWatcher watcher([&](QWidget* modal) {
            mainWindowBlocked = modal == AboutBox && QApplication::activeModalWidget() == AboutBox;
            modal->findChild<QPushButton*>("OKButton")->click();
        });
        QTest::mouseClick(control<QPushButton>("botaoSobre"), Qt::LeftButton);
        QVERIFY(mainWindowBlocked);
        QCOMPARE(AboutBox->result(), 1);
        QVERIFY(!AboutBox->isVisible());
        QCOMPARE(AboutBox->windowTitle(), QString("About"));
        QCOMPARE(AboutBox->size(), QSize(298, 213));
    }
    {
        ModalWatcher closer([](QWidget* modal) { modal->close(); });
        QCOMPARE(AboutBox->exec(), 2);
    }
    {
        ModalWatcher enter([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
        QCOMPARE(AboutBox->exec(), 1);
    }
}

void MainWindowTest::aboutBoxLabelsShowTheirWholeText_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::newRow("the requested 8 points") << 8;
    QTest::newRow("a wider stand-in") << 12;
}

void MainWindowTest::aboutBoxLabelsShowTheirWholeText()
{
    QFETCH(int, pointSize);
    QFont font = AboutBox->font();
    font.setPointSize(pointSize);
    AboutBox->setFont(font);
    QStringList cut;
    ModalWatcher watcher([&](QWidget* modal) {
        for (const QLabel* label : modal->findChildren<QLabel*>()) {
            const QString text = label->text();
            if (text.isEmpty())
                continue;
            const QFontMetrics metrics = label->fontMetrics();
            const bool whole = label->wordWrap()
                                   ? label->height() >= label->heightForWidth(label->width())
                                   : label->width() >= metrics.horizontalAdvance(text) &&
                                         label->height() >= metrics.height();
            if (!whole)
                cut << text;
        }
        modal->findChild<QPushButton*>("OKButton")->click();
    });
    QCOMPARE(AboutBox->exec(), 1);
    QCOMPARE(cut, QStringList());
    QCOMPARE(AboutBox->findChild<QLabel*>("ProductName")->text(),
             QString("Quorvelin Atari 5200 Frontend"));
}

void MainWindowTest::versionOptionSaysWhatTheAboutBoxShows()
{
    // The About box keeps its stored words; --version says the same, not the bare number.
    const QString shown = AboutBox->findChild<QLabel*>("Version")->text();
    QCOMPARE(shown, QString("0.1 beta"));
    QCOMPARE(QString::fromStdString(core::versionText()), "Quorvelin5200 " + shown + "\n");
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
