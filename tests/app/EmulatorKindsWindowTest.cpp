// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of emulator from the window: chosen with "Emulator…" and told by the program's
// name, given the options as each takes them, the options a kind lacks greyed, what cannot be
// passed refused before anything starts, a command of the player's own, and a game's own
// emulator. Fakes named as each emulator write back the arguments they were given.
#include "AppFixture.h"
#include "app/windows/UPrincipal.h"
#include "forms/toolkit/TFileListBox.h"
#include "support/ContextMenu.h"
#include "support/ModalWatcher.h"
#include "support/TempDir.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using testsupport::AppFixture;
using testsupport::ModalWatcher;
using testsupport::TempDir;

class EmulatorKindsWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void eachKindIsToldByItsNameAndGetsItsOwnArguments_data();
    void eachKindIsToldByItsNameAndGetsItsOwnArguments();
    void whatAKindLacksIsGreyedAndSaysSo();
    void whatCannotBePassedIsRefusedBeforeAnythingStarts();
    void anOwnCommandIsCheckedWhenKeptAndSplitWhenPlayed();
    void aGameKeepsItsOwnEmulator();
    void theEmulatorChosenFromTheErrorBoxIsTheOneThatRuns();

private:
    // A fake of name in the emulators' folder, its log where the arguments go.
    QString fake(const QString& name);
    // "Emulator…": program in the file dialog, then in the setup dialog the kind (-1: as
    // proposed) and the arguments; the kind the dialog proposed, and the reasons it gave for
    // each refused template before the last.
    QString choose(const QString& program, int kind = -1, const QStringList& arguments = {});
    void selectRom(int row);
    // Plays, and the arguments the fake was given (none when nothing ran), and the texts of the
    // boxes shown.
    QStringList play(QStringList* boxes = nullptr);
    template <typename T> static T* control(const char* name)
    {
        return AppFixture::control<T>(formPrincipal, name);
    }

    std::unique_ptr<AppFixture> app_;
    std::unique_ptr<TempDir> emulators_;
    QString log_;
    QStringList refusedReasons_;
    QString rom16_, rom32_, rom12_;
};

namespace {

#ifdef _WIN32
const QString kExe = QStringLiteral(".exe");
#else
const QString kExe;
#endif

} // namespace

void EmulatorKindsWindowTest::init()
{
    // Windows' own file dialog is no Qt window a test can answer: Qt's own stands in for it.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    app_ = std::make_unique<AppFixture>();
    emulators_ = std::make_unique<TempDir>();
    log_ = QString::fromStdString(emulators_->file("arguments.log"));
    rom16_ = QString::fromStdString(app_->dir().write("a16.bin", std::string(16384, 'x')));
    rom32_ = QString::fromStdString(app_->dir().write("b32.bin", std::string(32768, 'x')));
    rom12_ = QString::fromStdString(app_->dir().write("c12.bin", std::string(12288, 'x')));
    app_->start();
}

void EmulatorKindsWindowTest::cleanup()
{
    app_.reset();
    emulators_.reset();
}

QString EmulatorKindsWindowTest::fake(const QString& name)
{
    testsupport::installFakeEmulator(QString::fromStdString(emulators_->path()), log_, name + kExe);
    return QString::fromStdString(emulators_->file((name + kExe).toStdString()));
}

QString EmulatorKindsWindowTest::choose(const QString& program, int kind,
                                        const QStringList& arguments)
{
    QString proposed;
    refusedReasons_.clear();
    ModalWatcher watcher([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(program);
            return static_cast<QDialog*>(dialog)->accept();
        }
        if (modal->objectName() != "emulatorSetup")
            return testsupport::dismiss(modal);
        auto* kinds = modal->findChild<QComboBox*>("kind");
        proposed = kinds->currentText();
        if (kind >= 0)
            kinds->setCurrentIndex(kind);
        QPushButton* ok = modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        for (const QString& text : arguments) {
            modal->findChild<QLineEdit*>("arguments")->setText(text);
            ok->click();
            if (!modal->isVisible())
                return;
            refusedReasons_ << modal->findChild<QLabel*>("fault")->text();
        }
        if (modal->isVisible())
            ok->click();
    });
    testsupport::triggerMenuEntry(control<QPushButton>("botaoJogar"), "Emulator\u2026");
    return proposed;
}

void EmulatorKindsWindowTest::selectRom(int row)
{
    control<forms::TFileListBox>("listaArquivos")->setItemIndex(row);
}

QStringList EmulatorKindsWindowTest::play(QStringList* boxes)
{
    return AppFixture::playAndReadArguments(log_, boxes);
}

void EmulatorKindsWindowTest::eachKindIsToldByItsNameAndGetsItsOwnArguments_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QStringList>("before"); // the arguments before the ROM's path
    QTest::addColumn<QStringList>("after");  // and after it, with the defaults 0, 1 and 24
    QTest::newRow("MAME") << "mame"
                          << "MAME" << QStringList{"a5200", "-cart"}
                          << QStringList{"-frameskip", "1"};
    QTest::newRow("atari800") << "atari800"
                              << "atari800" << QStringList{"-5200", "-cart"}
                              << QStringList{"-cart-type", "4", "-refresh", "1"};
    QTest::newRow("Altirra") << "Altirra64"
                             << "Altirra" << QStringList{"/hardware:5200", "/kernel:5200", "/cart"}
                             << QStringList{"/cartmapper", "4"};
    QTest::newRow("another name: the launcher's own options")
        << "my-5200"
        << "5200 (the launcher's own options)" << QStringList{}
        << QStringList{"-mouse=0", "-frame=1", "-top=24"};
}

void EmulatorKindsWindowTest::eachKindIsToldByItsNameAndGetsItsOwnArguments()
{
    QFETCH(QString, name);
    QFETCH(QString, proposed);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QCOMPARE(choose(fake(name)), proposed);
    selectRom(1);
    QCOMPARE(play(), before + QStringList{rom32_} + after);
    // Kept for the next run, kind and all.
    app_->restart();
    selectRom(1);
    QCOMPARE(play(), before + QStringList{rom32_} + after);
}

void EmulatorKindsWindowTest::whatAKindLacksIsGreyedAndSaysSo()
{
    auto* pengo = control<QCheckBox>("checkHabilitarPengo");
    auto* noSound = control<QCheckBox>("checkDesabilitarSom");
    auto* top = control<QLineEdit>("editTop");
    pengo->setChecked(true);
    choose(fake("atari800"));
    QVERIFY(!pengo->isEnabled());
    QCOMPARE(pengo->toolTip(), QString("atari800 has no such option: it is not passed."));
    QVERIFY(noSound->isEnabled());
    QVERIFY(!top->isEnabled());
    QVERIFY(!control<QLabel>("labelTop")->isEnabled());
    // Not passed, and kept as it was: another kind gets it again.
    selectRom(1);
    QVERIFY(!play().contains("-pengo"));
    QVERIFY(pengo->isChecked());
    choose(fake("5200"));
    QVERIFY(pengo->isEnabled());
    QCOMPARE(pengo->toolTip(), QString());
    QVERIFY(top->isEnabled());
    QVERIFY(play().contains("-pengo"));
}

void EmulatorKindsWindowTest::whatCannotBePassedIsRefusedBeforeAnythingStarts()
{
    choose(fake("mame"));
    selectRom(1);
    control<QLineEdit>("editFrame")->setText("11");
    QStringList boxes;
    QCOMPARE(play(&boxes), QStringList());
    QCOMPARE(boxes, QStringList{"Frame must be a number from 0 to 10 for MAME."});
    control<QLineEdit>("editFrame")->setText("1");

    choose(fake("atari800"));
    selectRom(2);
    QCOMPARE(play(&boxes), QStringList());
    QCOMPARE(boxes, QStringList{"c12.bin is 12288 bytes: atari800 starts only cartridges of 4, 8, "
                                "16, 32 or 40 KiB, and this is none of them."});
}

void EmulatorKindsWindowTest::anOwnCommandIsCheckedWhenKeptAndSplitWhenPlayed()
{
    // The own kind is the last; its arguments are refused until they can be used.
    choose(fake("myemu"), 4,
           {"-cart {rom", "-cart '{rom}", "--machine 5200 \"--title={name}\" --cart={rom}"});
    QCOMPARE(refusedReasons_,
             QStringList({"These arguments cannot be used: it has no {rom}, so the emulator "
                          "would not be given the game.",
                          "These arguments cannot be used: a ' is not closed."}));
    selectRom(0);
    QCOMPARE(play(), QStringList({"--machine", "5200", "--title=a16.bin", "--cart=" + rom16_}));
}

void EmulatorKindsWindowTest::aGameKeepsItsOwnEmulator()
{
    const QString mame = fake("mame");
    const QString atari800 = fake("atari800");
    choose(mame);
    // The 16 KiB game keeps its options, and then atari800 as its own emulator, two chips.
    selectRom(0);
    QVERIFY(testsupport::triggerMenuEntry(control<forms::TFileListBox>("listaArquivos"),
                                          "&Keep these options for this game"));
    choose(atari800);
    QVERIFY(testsupport::triggerMenuEntry(control<forms::TFileListBox>("listaArquivos"),
                                          "16 KiB cartridge of t&wo chips"));
    QCOMPARE(play(), QStringList({"-5200", "-cart", rom16_, "-cart-type", "6", "-refresh", "1"}));
    const QStringList entries = testsupport::openContextMenu(
        control<forms::TFileListBox>("listaArquivos")->viewport(), false);
    QVERIFY2(entries.contains("This game plays on " + atari800 + " (atari800)"),
             qPrintable(entries.join(", ")));
    // Every other game stays on MAME.
    selectRom(1);
    QCOMPARE(play(), QStringList({"a5200", "-cart", rom32_, "-frameskip", "1"}));
    app_->restart();
    selectRom(0);
    QCOMPARE(play(), QStringList({"-5200", "-cart", rom16_, "-cart-type", "6", "-refresh", "1"}));
    selectRom(1);
    QCOMPARE(play(), QStringList({"a5200", "-cart", rom32_, "-frameskip", "1"}));
}

void EmulatorKindsWindowTest::theEmulatorChosenFromTheErrorBoxIsTheOneThatRuns()
{
#ifdef _WIN32
    QSKIP("a script whose interpreter is missing is POSIX's");
#else
    // The folder's own program, trusted, cannot be started: its interpreter is gone.
    app_->dir().write("5200", "#!/nonexistent/sh\n", true);
    app_->trustFolderEmulator();
    const QString mame = fake("mame");
    ModalWatcher watcher([&](QWidget* modal) {
        if (QPushButton* offered = modal->findChild<QPushButton*>("offered"))
            return offered->click();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(mame);
            return static_cast<QDialog*>(dialog)->accept();
        }
        if (modal->objectName() == "emulatorSetup")
            return modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        testsupport::dismiss(modal);
    });
    selectRom(1);
    QFile::remove(log_);
    QTest::mouseClick(control<QPushButton>("botaoJogar"), Qt::LeftButton);
    // The program chosen there plays, as its kind takes it: not the folder's again.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log_), 20000);
    QCOMPARE(testsupport::fakeEmulatorArguments(log_),
             QStringList({"a5200", "-cart", rom32_, "-frameskip", "1"}));
    QCOMPARE(watcher.texts.size(), 1);
#endif
}

QTEST_MAIN(EmulatorKindsWindowTest)
#include "EmulatorKindsWindowTest.moc"
