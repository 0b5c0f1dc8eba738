// SPDX-License-Identifier: GPL-3.0-or-later
// What the list of known cartridges changes on the window's options: the cartridge type atari800
// and Altirra are given, the two chips entry of the ROM list's menu, the line offering Bounty
// Bob's switch, and the heading that says whose options the controls show with its Keep/Forget
// button. The list's findings are given to the ROM list as identification would.
#include "AppFixture.h"
#include "LanguageFixtures.h"
#include "LanguageWindowDriver.h"
#include "app/windows/UPrincipal.h"
#include "core/known/KnownCartridge.h"
#include "core/user/GameOptions.h"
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
#include <optional>

using core::CartridgeLayout;
using testsupport::AppFixture;
using testsupport::ModalWatcher;
using testsupport::SettingsFixture;
using testsupport::TempDir;

// Gives the ROM list made-up findings about its images and checks what then changes in the window,
// in the emulator's arguments and on disk. init() writes images of chosen sizes and a settings
// file, starts the application and ties the list to fixture_, so that the application's own
// identification cannot replace what a test set. A test calls setKnown() and select() in either
// order, then reads controls, plays through a fake emulator that logs its arguments, or reloads
// the saved options. Saving is delayed, so checks of the disk poll up to kPatienceMs.
Q_DECLARE_METATYPE(std::optional<CartridgeLayout>)

namespace {

// These are compared with the menu's texts exactly, so the & that marks the Alt letter has to be
// included.
const char* const kKeep = "&Keep these options for this game";
const char* const kForget = "&Forget this game's options";
const char* const kTwoChips = "16 KiB cartridge of t&wo chips";
// However slow the machine: the save is due a second after the change.
constexpr int kPatienceMs = 20000;

template <typename T> T* control(const char* name)
{
    return AppFixture::control<T>(formPrincipal, name);
}

forms::TFileListBox* romList()
{
    return control<forms::TFileListBox>("listaArquivos");
}

// By file name: a known game's row shows its title.
void select(const QString& name)
{
    // A failed check leaves only this helper: the calling test is marked as failed but runs on.
    QVERIFY2(romList()->selectName(name.toStdString()), qPrintable(name));
}

QAction* listAction(const char* text)
{
    for (QAction* action : romList()->actions())
        if (action->text() == QLatin1String(text))
            return action;
    // Callers use the returned pointer at once, so a missing entry stops the whole run instead of
    // returning null.
    qFatal("the list's menu has no %s", text);
}

core::KnownCartridge known(const char* title, CartridgeLayout layout)
{
    // The tests vary the title and the layout alone; the other values are filler.
    return {"short", title, "1984", "Publisher", "", layout};
}

} // namespace

class KnownCartridgeOptionsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theListsLayoutIsTheTypeTheEmulatorGets_data();
    void theListsLayoutIsTheTypeTheEmulatorGets();
    void aSizeTheListsLayoutDoesNotFitIsRefused();
    void theTwoChipsEntrySaysWhatTheListSays();
    void bountyBobsSwitchIsOfferedOnlyWhereItIsMissing_data();
    void bountyBobsSwitchIsOfferedOnlyWhereItIsMissing();
    void theOfferTicksTheBoxAsAClickAndTheDiskGetsIt();
    void theOfferFollowsTheListTheLanguageAndTheKind();
    void theHeadingSaysWhoseOptionsAreShown();
    void theHeadingsButtonKeepsAndForgetsAsTheMenuDoes();

private:
    // A fake of name in the emulators' folder, chosen with "Emulator…" for every game.
    void chooseFake(const QString& name);
    // fixture_ has to be set first. The handler connected in init() compares the list with it on
    // each change signal, and with the old value still there it would put the old findings back.
    void setKnown(const core::KnownCartridges& known)
    {
        fixture_ = known;
        romList()->setKnownCartridges(known);
    }
    // Plays, and the arguments the fake was given; none when nothing ran, with the boxes' texts.
    QStringList play(QStringList* boxes = nullptr);
    std::optional<core::OptionValues> keptOnDisk(const std::string& name) const;

    std::unique_ptr<AppFixture> app_;
    // Fake emulators and their log live apart from the ROM folder, so installing one does not
    // change the files beside the ROMs.
    std::unique_ptr<TempDir> emulators_;
    QString log_;
    // What the list is supposed to know at the moment; the handler in init() restores it whenever
    // the list reports anything else.
    core::KnownCartridges fixture_;
};

void KnownCartridgeOptionsTest::init()
{
    // chooseFake() types into the file dialog's fileNameEdit child, which exists only in Qt's own
    // dialog, not in the platform's.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // One test object serves every case, so findings from the previous test would otherwise still
    // be here when the application starts.
    fixture_.clear();
    app_ = std::make_unique<AppFixture>();
    emulators_ = std::make_unique<TempDir>();
    log_ = QString::fromStdString(emulators_->file("arguments.log"));
    // The sizes matter: 16384 bytes can be one chip or two, 40960 goes with the Bounty Bob layout,
    // and 32768 does not fit the two chips layout. The contents are only padding.
    app_->dir().write("a16.bin", std::string(16384, 'x'));
    app_->dir().write("b40.a52", std::string(40960, 'x'));
    app_->dir().write("c32.bin", std::string(32768, 'x'));
    app_->dir().write("en.lng", testsupport::languageRecordBytes(testsupport::englishTexts()));
    // The settings are on disk before start(), so the application begins with known values. One
    // test later rebuilds the same file with a single switch changed and compares all its bytes.
    SettingsFixture settings;
    settings.control = "key";
    settings.languageFile = "en.lng";
    app_->dir().write(testsupport::kSettingsFile, settings.bytes());
    app_->start();
    // Once painted, the window identifies the images against the system's list (again when
    // another emulator is chosen): the map a test gives stands for that result, whenever it comes.
    connect(romList(), &forms::TFileListBox::knownCartridgesChanged, this, [this] {
        // The comparison also ends the recursion: restoring the map may raise the signal again,
        // but by then both sides are equal and nothing more is done.
        if (romList()->knownCartridges() != fixture_)
            romList()->setKnownCartridges(fixture_);
    });
}

void KnownCartridgeOptionsTest::cleanup()
{
    // The application goes first, so the folder with the emulator it was told to use is still
    // there while it shuts down.
    app_.reset();
    emulators_.reset();
}

void KnownCartridgeOptionsTest::chooseFake(const QString& name)
{
    testsupport::installFakeEmulator(QString::fromStdString(emulators_->path()), log_, name);
    const QString program = QString::fromStdString(emulators_->file(name.toStdString()));
    // The watcher has to exist before the menu entry is triggered, because the windows it answers
    // open during that call.
    ModalWatcher watcher([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // The full path is typed as a player would type it, so the dialog accepts a file
            // outside the folder it opened in.
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(program);
            // accept() is protected in QFileDialog but public in QDialog. The cast makes the call
            // compile, and since the function is virtual, QFileDialog's own version still runs.
            return static_cast<QDialog*>(dialog)->accept();
        }
        // The setup window is confirmed with whatever it proposes.
        if (modal->objectName() == "emulatorSetup")
            return modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        // Other windows are dismissed, so that none is left waiting for an answer.
        testsupport::dismiss(modal);
    });
    QVERIFY(testsupport::triggerMenuEntry(control<QPushButton>("botaoJogar"), "Emulator\u2026"));
}

QStringList KnownCartridgeOptionsTest::play(QStringList* boxes)
{
    return AppFixture::playAndReadArguments(log_, boxes);
}

std::optional<core::OptionValues>
KnownCartridgeOptionsTest::keptOnDisk(const std::string& name) const
{
    // A new store is loaded from the user folder on each call, so the result shows what was saved
    // and not what the window holds in memory. Options belong to a folder and file name together;
    // a game without any gives an empty optional.
    core::GameOptions store(app_->userFolder());
    store.load();
    return store.find(app_->dir().path(), name);
}

void KnownCartridgeOptionsTest::theListsLayoutIsTheTypeTheEmulatorGets_data()
{
    QTest::addColumn<QString>("emulator");
    QTest::addColumn<QString>("rom");
    // A column of this type works because of the metatype declaration at the top.
    QTest::addColumn<std::optional<CartridgeLayout>>("listed");
    QTest::addColumn<bool>("playerSaysTwoChips");
    QTest::addColumn<QStringList>("type"); // the type's arguments; all after the ROM for MAME
    // Typed as an optional, so that rows without a finding put the same type in the column as the
    // others.
    const std::optional<CartridgeLayout> unknown;
    // The rows show an order of precedence. A listed layout wins, then the player's own choice,
    // then the plain 16 KiB type. Two chips listed gives 6 without any choice by the player, and
    // one chip listed gives 16 even though the player chose two.
    QTest::newRow("atari800, listed two chips, the player chose none")
        << "atari800"
        << "a16.bin" << std::optional(CartridgeLayout::TwoChips) << false
        << QStringList{"-cart-type", "6"};
    QTest::newRow("atari800, listed one chip, the player chose two")
        << "atari800"
        << "a16.bin" << std::optional(CartridgeLayout::OneChip) << true
        << QStringList{"-cart-type", "16"};
    QTest::newRow("atari800, not listed, the player chose two")
        << "atari800"
        << "a16.bin" << unknown << true << QStringList{"-cart-type", "6"};
    QTest::newRow("atari800, not listed, 16 KiB")
        << "atari800"
        << "a16.bin" << unknown << false << QStringList{"-cart-type", "16"};
    QTest::newRow("atari800, Bounty Bob") << "atari800"
                                          << "b40.a52" << std::optional(CartridgeLayout::BountyBob)
                                          << false << QStringList{"-cart-type", "7"};
    // Altirra gets the same type numbers as atari800 and differs only in the name of the switch.
    QTest::newRow("Altirra, listed two chips")
        << "Altirra"
        << "a16.bin" << std::optional(CartridgeLayout::TwoChips) << false
        << QStringList{"/cartmapper", "6"};
    QTest::newRow("Altirra, listed one chip, the player chose two")
        << "Altirra"
        << "a16.bin" << std::optional(CartridgeLayout::OneChip) << true
        << QStringList{"/cartmapper", "16"};
    QTest::newRow("Altirra, Bounty Bob") << "Altirra"
                                         << "b40.a52" << std::optional(CartridgeLayout::BountyBob)
                                         << false << QStringList{"/cartmapper", "7"};
    // An empty list means that no type argument is expected at all.
    QTest::newRow("MAME picks its slot itself")
        << "mame"
        << "a16.bin" << std::optional(CartridgeLayout::TwoChips) << false << QStringList{};
}

void KnownCartridgeOptionsTest::theListsLayoutIsTheTypeTheEmulatorGets()
{
    QFETCH(QString, emulator);
    QFETCH(QString, rom);
    QFETCH(std::optional<CartridgeLayout>, listed);
    QFETCH(bool, playerSaysTwoChips);
    QFETCH(QStringList, type);
    chooseFake(emulator);
    if (playerSaysTwoChips) {
        // Chosen while the list had not named the game yet.
        select(rom);
        QVERIFY(testsupport::triggerMenuEntry(romList(), kTwoChips));
    }
    // This comes after the player's choice because a listed game greys the two chips entry, and
    // the choice could no longer be made.
    if (listed)
        setKnown({{rom.toStdString(), known("Listed", *listed)}});
    select(rom);
    const QString path = QString::fromStdString(app_->dir().file(rom.toStdString()));
    const QStringList arguments = play();
    // MAME's arguments are compared whole, so a stray type argument would fail. The branch also
    // keeps the empty type list away from front(), which needs at least one element.
    if (emulator == "mame") {
        QCOMPARE(arguments, QStringList({"a5200", "-cart", path, "-frameskip", "1"}));
    } else {
        // indexOf() gives -1 for a missing switch, which cannot be greater than the ROM's
        // position, so absence fails here too. The value is then checked as the very next
        // argument.
        const int at = int(arguments.indexOf(type.front()));
        QVERIFY2(at > int(arguments.indexOf(path)), qPrintable(arguments.join(' ')));
        QCOMPARE(arguments.mid(at, 2), type);
    }
    // Play's tooltip and "Copy command line" show the very command that ran.
    const QString shown = formPrincipal->commandLineText();
    for (const QString& argument : arguments)
        QVERIFY2(shown.contains(argument), qPrintable(shown + " lacks " + argument));
    // The loop above finds each argument anywhere in the text; this checks that the switch and its
    // number stand side by side.
    if (!type.isEmpty())
        QVERIFY2(shown.contains(type.join(' ')), qPrintable(shown));
}

void KnownCartridgeOptionsTest::aSizeTheListsLayoutDoesNotFitIsRefused()
{
    chooseFake("atari800");
    setKnown({{"c32.bin", known("Listed", CartridgeLayout::TwoChips)}});
    select("c32.bin");
    QStringList boxes;
    // An empty list means that the emulator was not started: the 32768 bytes were refused before
    // the launch.
    QCOMPARE(play(&boxes), QStringList());
    QCOMPARE(boxes, QStringList{"c32.bin is 32768 bytes, which does not fit the cartridge type the "
                                "list of known cartridges gives it."});
}

void KnownCartridgeOptionsTest::theTwoChipsEntrySaysWhatTheListSays()
{
    // The same action is followed through the whole test, so it has to be updated in place and not
    // replaced.
    QAction* twoChips = listAction(kTwoChips);
    select("a16.bin");
    QVERIFY(twoChips->isVisible());
    QVERIFY(twoChips->isEnabled());
    QVERIFY(!twoChips->isChecked());
    // The list says two chips: shown checked, greyed, and why.
    setKnown({{"a16.bin", known("Listed", CartridgeLayout::TwoChips)}});
    QVERIFY(twoChips->isVisible());
    QVERIFY(!twoChips->isEnabled());
    QVERIFY(twoChips->isChecked());
    QCOMPARE(twoChips->toolTip(),
             QString("The list of known cartridges says this cartridge is of two chips."));
    // The game stays selected while the findings change, so the entry has to follow the findings
    // and not just a new selection.
    setKnown({{"a16.bin", known("Listed", CartridgeLayout::OneChip)}});
    QVERIFY(!twoChips->isEnabled());
    QVERIFY(!twoChips->isChecked());
    QCOMPARE(twoChips->toolTip(),
             QString("The list of known cartridges says this cartridge is of one chip."));
    // A game the list does not name is the player's to choose again.
    setKnown({});
    // With the finding gone the entry is enabled again, so the greyed state does not outlast its
    // reason.
    QVERIFY(twoChips->isEnabled());
    QVERIFY(!twoChips->toolTip().contains("known cartridges"));
}

void KnownCartridgeOptionsTest::bountyBobsSwitchIsOfferedOnlyWhereItIsMissing_data()
{
    QTest::addColumn<QString>("emulator"); // empty: nothing chosen, the original 5200
    QTest::addColumn<std::optional<CartridgeLayout>>("listed");
    QTest::addColumn<bool>("ownOptions");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("offered");
    const auto bountyBob = std::optional(CartridgeLayout::BountyBob);
    QTest::newRow("5200, Bounty Bob") << QString() << bountyBob << false << false << true;
    // Differs from the row above only in the ticked box, which leaves nothing to offer.
    QTest::newRow("5200, Bounty Bob, ticked") << QString() << bountyBob << false << true << false;
    QTest::newRow("5200, Bounty Bob, options of its own")
        << QString() << bountyBob << true << false << false;
    QTest::newRow("5200, one chip")
        << QString() << std::optional(CartridgeLayout::OneChip) << false << false << false;
    QTest::newRow("5200, not known")
        << QString() << std::optional<CartridgeLayout>() << false << false << false;
    // A program named 5200 counts as the original emulator, so the offer is the same as with
    // nothing chosen.
    QTest::newRow("a 5200 chosen by name") << "5200" << bountyBob << false << false << true;
    // atari800 is given this layout as a cartridge type argument, so the switch is not needed.
    QTest::newRow("atari800, Bounty Bob") << "atari800" << bountyBob << false << false << false;
}

void KnownCartridgeOptionsTest::bountyBobsSwitchIsOfferedOnlyWhereItIsMissing()
{
    QFETCH(QString, emulator);
    QFETCH(std::optional<CartridgeLayout>, listed);
    QFETCH(bool, ownOptions);
    QFETCH(bool, ticked);
    QFETCH(bool, offered);
    if (!emulator.isEmpty())
        chooseFake(emulator);
    auto* offer = control<QLabel>("bountyBobOffer");
    auto* bountBob = control<QCheckBox>("checkBountBob");
    select("b40.a52");
    // Keep acts on the selected game, so it has to follow select().
    if (ownOptions)
        listAction(kKeep)->trigger();
    // setChecked() changes the box without emitting clicked(), so this sets up a state and does
    // not play the part of the player.
    bountBob->setChecked(ticked);
    // The findings come last, with the game already selected, so the offer has to appear when they
    // arrive.
    if (listed)
        setKnown({{"b40.a52", known("Bounty Bob Strikes Back!", *listed)}});
    QCOMPARE(offer->isVisible(), offered);
    // The text is compared only where the line is shown; what a hidden line holds does not matter.
    if (offered)
        QCOMPARE(offer->text(), QString("Bounty Bob Strikes Back! needs “Run Bount Bob”. <a "
                                        "href=\"tick\">Tick it</a>"));
    // Never ticked without the player.
    QCOMPARE(bountBob->isChecked(), ticked);
    // Another game selected: no offer.
    select("c32.bin");
    QVERIFY(!offer->isVisible());
}

void KnownCartridgeOptionsTest::theOfferTicksTheBoxAsAClickAndTheDiskGetsIt()
{
    auto* offer = control<QLabel>("bountyBobOffer");
    // Here the findings come before the selection, the reverse of the test above, so both orders
    // are covered.
    setKnown({{"b40.a52", known("Bounty Bob Strikes Back!", CartridgeLayout::BountyBob)}});
    select("b40.a52");
    QVERIFY(offer->isVisible());
    // From the keyboard: the line takes the focus, and Return follows its link.
    QVERIFY(offer->focusPolicy() & Qt::TabFocus);
    offer->setFocus(Qt::TabFocusReason);
    QVERIFY(offer->hasFocus());
    // The link is followed by key alone, without a mouse event.
    QTest::keyClick(offer, Qt::Key_Return);
    QVERIFY(control<QCheckBox>("checkBountBob")->isChecked());
    QVERIFY(!offer->isVisible());
    // The expected file repeats the settings written in init() with one switch set. Comparing all
    // the bytes shows that following the link changed nothing else that is saved.
    SettingsFixture settings;
    settings.control = "key";
    settings.languageFile = "en.lng";
    settings.switches[1] = 1; // Bount Bob's byte
    QTRY_COMPARE_WITH_TIMEOUT(app_->settingsBytes(), settings.bytes(), kPatienceMs);
    QVERIFY(formPrincipal->isVisible());
    // Unticked again by the player: offered again.
    control<QCheckBox>("checkBountBob")->click();
    QVERIFY(offer->isVisible());
}

void KnownCartridgeOptionsTest::theOfferFollowsTheListTheLanguageAndTheKind()
{
    auto* offer = control<QLabel>("bountyBobOffer");
    select("b40.a52");
    QVERIFY(!offer->isVisible());
    setKnown({{"b40.a52", known("Bounty Bob Strikes Back!", CartridgeLayout::BountyBob)}});
    QVERIFY(offer->isVisible());
    // The switch's caption as the language file gives it, without its Alt-key mark.
    testsupport::LanguageTexts french = testsupport::frenchTexts();
    // Field 7 holds the box's caption. The box keeps the & in its text, while the offer quotes the
    // caption without it.
    french[7] = "Lancer &Bount Bob";
    app_->dir().write("fr.lng", testsupport::languageRecordBytes(french));
    testsupport::showLanguages(
        [](forms::TFileListBox* list) { testsupport::doubleClickEntry(list, "fr.lng"); });
    QCOMPARE(control<QCheckBox>("checkBountBob")->text(), QString("Lancer &Bount Bob"));
    // Only the quoted caption follows the language file; the sentence around it stays in English.
    QCOMPARE(offer->text(), QString("Bounty Bob Strikes Back! needs “Lancer Bount Bob”. <a "
                                    "href=\"tick\">Tick it</a>"));
    chooseFake("atari800");
    QVERIFY(!offer->isVisible());
    // The findings are cleared before returning to the 5200, so the offer staying hidden there is
    // due to the missing finding and no longer to the emulator. Giving them again brings it back.
    setKnown({});
    chooseFake("5200");
    QVERIFY(!offer->isVisible());
    setKnown({{"b40.a52", known("Bounty Bob Strikes Back!", CartridgeLayout::BountyBob)}});
    QVERIFY(offer->isVisible());
}

void KnownCartridgeOptionsTest::theHeadingSaysWhoseOptionsAreShown()
{
    auto* heading = control<QLabel>("optionsHeading");
    // Nothing is selected yet, so the heading starts with the folder.
    QCOMPARE(heading->text(), QString("Options for this folder"));
    select("a16.bin");
    // A game without options of its own shows the folder's.
    QCOMPARE(heading->text(), QString("Options for this folder"));
    listAction(kKeep)->trigger();
    // Until the list names the game, the heading uses the file name without its extension: a16.bin
    // becomes a16.
    QCOMPARE(heading->text(), QString("Options for a16"));
    setKnown({{"a16.bin", known("Pengo", CartridgeLayout::OneChip)}});
    QCOMPARE(heading->text(), QString("Options for Pengo"));
    // Selecting another game and coming back shows that the kept options stay with their game and
    // are not lost when the selection moves.
    select("c32.bin");
    QCOMPARE(heading->text(), QString("Options for this folder"));
    select("a16.bin");
    QCOMPARE(heading->text(), QString("Options for Pengo"));
    listAction(kForget)->trigger();
    QCOMPARE(heading->text(), QString("Options for this folder"));
}

void KnownCartridgeOptionsTest::theHeadingsButtonKeepsAndForgetsAsTheMenuDoes()
{
    auto* button = control<QPushButton>("keepOptionsButton");
    // Nothing selected: neither entry applies.
    QVERIFY(!button->isVisible());
    select("a16.bin");
    QVERIFY(button->isVisible());
    QCOMPARE(button->accessibleName(), QString("Keep these options for this game"));
    // A value is changed before keeping, so that the options found on disk can be told from the
    // defaults.
    control<QLineEdit>("editTop")->setText("40");
    QTest::mouseClick(button, Qt::LeftButton);
    // The menu's two entries have to change along with the button, since both act on the same kept
    // options.
    QVERIFY(!listAction(kKeep)->isEnabled());
    QVERIFY(listAction(kForget)->isEnabled());
    QCOMPARE(control<QLabel>("optionsHeading")->text(), QString("Options for a16"));
    // The expression is evaluated again on each try and so reads the disk each time. value_or()
    // covers the tries before the save, when there is no entry: an empty top is simply not 40 yet.
    QTRY_COMPARE_WITH_TIMEOUT(keptOnDisk("a16.bin").value_or(core::OptionValues{}).top,
                              std::string("40"), kPatienceMs);
    // The same button stays in place and now does the opposite, which its accessible name has to
    // tell.
    QVERIFY(button->isVisible());
    QCOMPARE(button->accessibleName(), QString("Forget this game's options"));
    // From the keyboard, as any button.
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
    QVERIFY(listAction(kKeep)->isEnabled());
    QCOMPARE(control<QLabel>("optionsHeading")->text(), QString("Options for this folder"));
    // Forgetting removes the game's entry from the saved file altogether, and this too reaches the
    // disk only after a delay.
    QTRY_VERIFY_WITH_TIMEOUT(!keptOnDisk("a16.bin"), kPatienceMs);
    QCOMPARE(button->accessibleName(), QString("Keep these options for this game"));
}

QTEST_MAIN(KnownCartridgeOptionsTest)
#include "KnownCartridgeOptionsTest.moc"
