// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/UPrincipal.h"
#include "ui_UPrincipal.h"

#include "app/mainwindow/BountyBobOffer.h"
#include "app/mainwindow/CommandLineShown.h"
#include "app/mainwindow/EmulatorChoice.h"
#include "app/mainwindow/FileNamesShown.h"
#include "app/mainwindow/FolderSwitch.h"
#include "app/mainwindow/GameOptionsShown.h"
#include "app/mainwindow/KeptWindowPlace.h"
#include "app/mainwindow/KindOptionsShown.h"
#include "app/mainwindow/KnownGamesShown.h"
#include "app/mainwindow/LastFolderDefaults.h"
#include "app/mainwindow/ListSearch.h"
#include "app/mainwindow/OptionsHeading.h"
#include "app/mainwindow/PlayStatus.h"
#include "app/mainwindow/UserStoreFailure.h"
#include "app/start/ApplicationWindows.h"
#include "app/windows/UAddLanguage.h"
#include "app/windows/ULanguageCreator.h"
#include "app/windows/USobre.h"
#include "core/files/PathNames.h"
#include "core/launch/EmulatorCommand.h"
#include "core/records/KeptNumbers.h"
#include "core/records/RecordReading.h"
#include "core/records/SettingsRecord.h"
#include "core/start/CommandLine.h"
#include "core/text/ShippedLanguages.h"
#include "core/user/GameOptions.h"
#include "core/user/LastGames.h"
#include "forms/platform/AnsiText.h"
#include "forms/platform/ProgramDirectory.h"
#include "forms/platform/SystemText.h"
#include "forms/platform/Translations.h"
#include "forms/platform/UserFolder.h"
#include "forms/platform/WindowToFront.h"
#include "forms/run/EmulatorSetupDialog.h"
#include "forms/toolkit/ApplicationTitle.h"
#include "forms/toolkit/GrowingLayout.h"
#include "forms/toolkit/HandlerGuard.h"
#include "forms/toolkit/LabelFit.h"
#include "forms/toolkit/ModalWait.h"
#include "forms/toolkit/ScreenFit.h"
#include "forms/toolkit/TFileListBox.h"
#include "forms/toolkit/WindowFrames.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

#include <cstring>
#include <iostream>

TformPrincipal* formPrincipal = nullptr;

namespace {

struct SwitchBox
{
    core::Switch id;
    QCheckBox* Ui::TformPrincipal::*box;
};

// The check box of each switch.
constexpr SwitchBox kSwitchBoxes[] = {
    {core::Switch::Pengo, &Ui::TformPrincipal::checkHabilitarPengo},
    {core::Switch::Recalibrate, &Ui::TformPrincipal::checkRecalibrarJoystick},
    {core::Switch::BountBob, &Ui::TformPrincipal::checkBountBob},
    {core::Switch::NoSound, &Ui::TformPrincipal::checkDesabilitarSom},
    {core::Switch::Limit, &Ui::TformPrincipal::checkLimitarVelocidade},
    {core::Switch::NoStick, &Ui::TformPrincipal::checkDesabilitarJoystick},
    {core::Switch::Modex, &Ui::TformPrincipal::checkModex},
    {core::Switch::Debug, &Ui::TformPrincipal::checkDebug},
};
static_assert(core::listsEverySwitch(kSwitchBoxes));

struct NumberControls
{
    core::NumberField field;
    QLabel* Ui::TformPrincipal::*label;
    QLineEdit* Ui::TformPrincipal::*edit;
};

// The caption and the edit of each number.
constexpr NumberControls kNumberControls[] = {
    {core::NumberField::Mouse, &Ui::TformPrincipal::labelMouse, &Ui::TformPrincipal::editMouse},
    {core::NumberField::Frame, &Ui::TformPrincipal::labelFrame, &Ui::TformPrincipal::editFrame},
    {core::NumberField::Top, &Ui::TformPrincipal::labelTop, &Ui::TformPrincipal::editTop},
};
static_assert(kNumberControls[std::size_t(core::NumberField::Mouse)].field ==
                  core::NumberField::Mouse &&
              kNumberControls[std::size_t(core::NumberField::Frame)].field ==
                  core::NumberField::Frame &&
              kNumberControls[std::size_t(core::NumberField::Top)].field == core::NumberField::Top);

// A caption as it reads: "&&" shows one "&", a single "&" only marks the Alt-key letter.
QString captionWithoutAccelerator(const QString& caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i == caption.size())
            break;
        text += caption[i];
    }
    return text;
}

} // namespace

TformPrincipal::TformPrincipal(std::vector<std::string> recentFolders, QWidget* parent)
    : QWidget(parent, forms::kResizableWindowFlags), ui(std::make_unique<Ui::TformPrincipal>()),
      userFolder(forms::userFolder()), lastFolder(std::make_unique<LastFolderDefaults>(userFolder)),
      lastGames(std::make_unique<core::LastGames>(userFolder))
{
    ui->setupUi(this);
    // Read from the stored layout before anything moves: a larger window gives its room to the
    // ROM list.
    forms::growWithWindow(ui->listaArquivos, {ui->searchBox});
    // The search box comes first in the window, yet the list keeps the start focus: Up, Down
    // and Return play as before there was a box.
    ui->listaArquivos->setFocus(Qt::OtherFocusReason);
    // X11 has no taskbar text of its own; the icon text is the nearest to it.
    setWindowIconText(forms::applicationTitle());
    move(321, 169);
    forms::keepOnScreen(this);
    userStores = new UserStoreFailure(this, userFolder);
    // The player's own size and place, where the window was left last time.
    windowPlace = std::make_unique<KeptWindowPlace>(this, userFolder);
    windowPlace->restore();
    resizeLabels();
    keepStoredCaptions();
    shownCommand = new CommandLineShown(
        ui->botaoJogar, ui->listaArquivos, [this] { return commandNow(); },
        [this] { return emulator->programNow(); });
    emulator = new EmulatorChoice(ui->botaoJogar, ui->listaArquivos, userFolder, *userStores);
    kindOptions = new KindOptionsShown(
        this, {ui->radioControle,
               {ui->checkHabilitarPengo, ui->checkRecalibrarJoystick, ui->checkBountBob,
                ui->checkDesabilitarSom, ui->checkLimitarVelocidade, ui->checkDesabilitarJoystick,
                ui->checkModex, ui->checkDebug},
               {ui->editMouse, ui->editFrame, ui->editTop},
               {ui->labelMouse, ui->labelFrame, ui->labelTop}});
    folders = new FolderSwitch(this, ui->listaArquivos, userFolder, std::move(recentFolders),
                               {[this] { return forms::runCloseHandler([this] { FormClose(); }); },
                                [this] { startInCurrentFolder(); }});
    folders->showCurrentFolder();
    forms::runHandler([this] { FormCreate(); });
    games = new GameOptionsShown(
        ui->listaArquivos, userFolder,
        {[this] { return readOptionValues(); },
         [this](const core::OptionValues& values) { showOptionValues(values); },
         [this] { return emulator->chosenForAll(); }});
    emulator->setGameSteps({[this] { return games->shownGameEmulator(); },
                            [this](const std::optional<core::EmulatorSetup>& setup) {
                                return games->keepShownGameEmulator(setup);
                            }});
    optionsHeading =
        new OptionsHeading(ui->optionsHeading, ui->keepOptionsButton, ui->listaArquivos, games);
    bountyBobOffer = new BountyBobOffer(
        ui->bountyBobOffer, ui->checkBountBob, ui->listaArquivos,
        {[this] { return captionWithoutAccelerator(ui->checkBountBob->text()); },
         [this] {
             return !games->showsGame() && emulator->kindNow() == core::EmulatorKind::Original;
         }});
    // Last in the list's menu, after the game's own entries; read before the list first fills.
    fileNames = new FileNamesShown(ui->listaArquivos, userFolder);
    search = new ListSearch(this, ui->searchBox, ui->listaArquivos);
    connect(search, &ListSearch::playRequested, this, &TformPrincipal::botaoJogarClick);
    knownGames = new KnownGamesShown(this, ui->listaArquivos, userFolder,
                                     [this]() -> std::optional<std::string> {
                                         if (emulator->kindNow() != core::EmulatorKind::Mame)
                                             return std::nullopt;
                                         return emulator->programNow();
                                     });
    connect(emulator, &EmulatorChoice::choiceChanged, this, [this] { showKindOptions(); });
    connect(emulator, &EmulatorChoice::choiceChanged, knownGames,
            &KnownGamesShown::emulatorChanged);
    connect(games, &GameOptionsShown::shownGameChanged, this, [this] { showKindOptions(); });
    changes = new ChangesSaved(this, [this] { return changesToSave(); });
    watchChanges();
    watchPlays();
    selectLastGame();
    // Once the window is up: finding the emulator reads the per-user choice and looks through
    // PATH, which the first paint does not wait for.
    QTimer::singleShot(0, this, [this] { forms::runHandler([this] { showKindOptions(); }); });
}

TformPrincipal::~TformPrincipal() = default;

void TformPrincipal::FormCreate()
{
    // The device choices shown come from the language file, not from the stored layout.
    ui->radioControle->clearItems();
    loadSettings();
    loadStartupLanguage();
    applyLocaleLanguage();
}

void TformPrincipal::FormClose()
{
    saveSettings();
}

void TformPrincipal::watchChanges()
{
    // What the player does only: values the window puts on its controls are no change.
    for (const SwitchBox& entry : kSwitchBoxes)
        connect(ui.get()->*entry.box, &QCheckBox::clicked, changes, &ChangesSaved::changed);
    for (const NumberControls& number : kNumberControls)
        connect(ui.get()->*number.edit, &QLineEdit::textEdited, changes, &ChangesSaved::changed);
    connect(ui->radioControle, &forms::TRadioGroup::itemChosen, changes, &ChangesSaved::changed);
    connect(games, &GameOptionsShown::storeChanged, changes, &ChangesSaved::changed);
    connect(fileNames, &FileNamesShown::changed, changes, &ChangesSaved::changed);
}

void TformPrincipal::watchPlays()
{
    playStatus = new PlayStatus(ui->playStatus, ui->listaArquivos, this);
    connect(emulator, &EmulatorChoice::emulatorStarted, this,
            [this](const EmulatorChoice::StartedRun& run) {
                playStatus->started(run);
                if (run.romPath.empty())
                    return;
                lastGames->played(run.romPath);
                changes->changed();
            });
    connect(emulator, &EmulatorChoice::emulatorEnded, playStatus, &PlayStatus::ended);
}

void TformPrincipal::selectLastGame()
{
    // A small store read once: the list is filled here rather than when first shown, nothing more.
    if (const auto name = lastGames->lastIn(ui->listaArquivos->directory()))
        ui->listaArquivos->selectName(*name);
}

void TformPrincipal::settingsChanged()
{
    changes->changed();
}

std::vector<ChangesSaved::Write> TformPrincipal::changesToSave()
{
    std::vector<ChangesSaved::Write> writes;
    const core::OptionValues folder = keptForSessionEnd(false);
    const core::TConfigRecord record = core::recordForSave(Config, folder);
    Config = record;
    settingsHeld = true;
    lastFolder->remember(Config, folder);
    // The folder's record only when its bytes change: an unchanged file is left alone.
    if (!settingsWritten || std::memcmp(&*settingsWritten, &record, sizeof(record)) != 0) {
        // Held open no longer: the safe save replaces the file.
        if (settingsFile.isOpen())
            settingsFile.close();
        settingsWritten = record;
        // The folder may be left before the write is done: its files by their full paths.
        const core::SettingsPlace place = core::placeIn(settingsPlace, core::currentDirectory());
        writes.push_back({place.save, [place, record] { core::saveSettings(place, record); }});
    }
    for (auto store : {lastFolder->prepareWrite(), games->prepareKeepingRefused(storedValues),
                       fileNames->prepareWrite(), lastGames->prepareWrite()})
        if (store)
            writes.push_back({store->path, [write = std::move(*store)] { write(); }});
    return writes;
}

void TformPrincipal::loadSettings()
{
    // A folder that keeps no settings file of its own is decided now, before anything is written.
    const std::string folder = core::currentDirectory();
    const core::FolderSettings state = core::inspectFolderSettings(folder, userFolder);
    settingsPlace = core::settingsPlace(state, folder, userFolder);
    settingsHeld = false;
    settingsWritten.reset();
    core::loadSettings(settingsFile, settingsPlace, Config,
                       [this](const core::TConfigRecord& record) {
                           settingsHeld = true;
                           if (settingsPlace.load == settingsPlace.save)
                               settingsWritten = record;
                           writeOptionValues(core::applyLoadedRecord(record, readOptionValues()));
                       });
    if (const auto last = lastFolder->forFolder(state)) {
        LastFolderDefaults::putInto(*last, Config);
        writeOptionValues(last->options);
    }
}

void TformPrincipal::saveSettings(bool atSessionEnd)
{
    // No write of a change may land after this save's own.
    changes->settle();
    const core::OptionValues folder = atSessionEnd ? keptForSessionEnd() : checkedForClose();
    // Every text is converted before any file is touched: a bad number changes nothing.
    Config = recordToSave(folder);
    if (settingsFile.isOpen())
        settingsFile.close();
    // The new record replaces the old file whole, or the old file stays as it was (where the
    // directory takes no new file, the file is rewritten in place instead).
    core::saveSettings(settingsPlace, Config);
    settingsHeld = true;
    settingsWritten = Config;
    lastFolder->remember(Config, folder);
    const auto tell =
        atSessionEnd ? UserStoreFailure::Tell::StandardError : UserStoreFailure::Tell::Now;
    if (atSessionEnd)
        userStores->save([this] { tellUnsaved(games->saveKeepingRefused(storedValues)); }, tell);
    else
        userStores->save([this] { games->save(); }, tell);
    userStores->save([this] { lastFolder->save(); }, tell);
    userStores->save([this] { fileNames->save(); }, tell);
    userStores->save([this] { lastGames->save(); }, tell);
    windowPlace->remember(*userStores, tell);
}

core::OptionValues TformPrincipal::checkedForClose()
{
    // A game's numbers are refused as the folder's are, though they are kept as texts.
    if (games->showsGame())
        recordToSave(readOptionValues());
    games->takeShownGame();
    // One typed for a game shown before is corrected where it shows too: that game selected.
    if (games->showRefusedGame())
        recordToSave(readOptionValues());
    // A refused number among the folder's options is corrected where it shows.
    try {
        core::recordForSave(Config, games->folderOptions());
    } catch (const core::RefusedNumber&) {
        games->showFolderOptions();
    }
    return games->folderOptions();
}

core::OptionValues TformPrincipal::keptForSessionEnd(bool tell)
{
    // The controls are left as they are: a logout may still be cancelled. A game's refused
    // numbers are kept from its stored options when the store is saved.
    games->takeShownGame();
    std::optional<core::OptionValues> held;
    if (settingsHeld)
        held = core::applyLoadedRecord(Config, {});
    const core::KeptNumbers folder =
        core::keepRefusedNumbers(games->folderOptions(), held, storedValues);
    if (tell)
        tellUnsaved(folder.unsaved, {});
    return folder.values;
}

void TformPrincipal::tellUnsaved(const std::vector<core::UnsavedNumber>& unsaved,
                                 const QString& game)
{
    for (const core::UnsavedNumber& number : unsaved) {
        const QString field = numberCaption(number.field);
        const QString text = QString::fromStdString(number.text);
        const QString line =
            game.isEmpty() ? tr("%1 was not saved: it held '%2'").arg(field, text)
                           : tr("%1 for %2 was not saved: it held '%3'").arg(field, game, text);
        // A logout saves when asked to and again when it quits: the same line once.
        if (toldUnsaved.contains(line))
            continue;
        toldUnsaved << line;
        std::cerr << "Quorvelin5200: " << line.toLocal8Bit().constData() << std::endl;
    }
}

void TformPrincipal::tellUnsaved(const std::vector<core::UnsavedGameNumber>& unsaved)
{
    for (const core::UnsavedGameNumber& game : unsaved)
        tellUnsaved({game.number}, forms::fromSystemText(game.fileName));
}

QString TformPrincipal::numberCaption(core::NumberField field) const
{
    return captionWithoutAccelerator(
        (ui.get()->*kNumberControls[std::size_t(field)].label)->text());
}

core::TConfigRecord TformPrincipal::recordToSave(const core::OptionValues& values)
{
    try {
        return core::recordForSave(Config, values);
    } catch (const core::RefusedNumber& refused) {
        // The edit the message means is the one to correct: focused, its text selected.
        QLineEdit* edit = ui.get()->*kNumberControls[std::size_t(refused.field())].edit;
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        const QString field = numberCaption(refused.field());
        if (!refused.outOfRange())
            throw std::runtime_error(
                tr("%1: '%2' is not a valid integer value.")
                    .arg(field, QString::fromStdString(core::numberText(values, refused.field())))
                    .toStdString());
        throw std::runtime_error(tr("%1 must be a number from %2 to %3.")
                                     .arg(field)
                                     .arg(core::kSmallestNumber)
                                     .arg(core::kLargestNumber)
                                     .toStdString());
    }
}

bool TformPrincipal::saveForSessionEnd()
{
    try {
        saveSettings(true);
        return true;
    } catch (const std::exception& error) {
        // Nobody may be there to answer a box: the session is ending.
        std::cerr << "Quorvelin5200: the settings could not be saved: " << error.what()
                  << std::endl;
    }
    return false;
}

bool TformPrincipal::closeForSessionEnd()
{
    // Closed already: saved, or closed without saving by the user's own choice.
    if (!isVisible())
        return true;
    const bool saved = saveForSessionEnd();
    hide();
    return saved;
}

void TformPrincipal::closeEvent(QCloseEvent* event)
{
    if (forms::runCloseHandler([this] { FormClose(); }))
        event->accept();
    else
        event->ignore();
}

core::SwitchStates TformPrincipal::readSwitches() const
{
    core::SwitchStates states{};
    for (const SwitchBox& entry : kSwitchBoxes)
        states[std::size_t(entry.id)] = (ui.get()->*entry.box)->isChecked();
    return states;
}

core::LaunchRequest TformPrincipal::readLaunchRequest() const
{
    core::LaunchRequest request;
    request.romPath = ui->listaArquivos->selectedPath();
    request.controlIndex = ui->radioControle->itemIndex();
    request.switches = readSwitches();
    // Typed text reaches the emulator in the locale's encoding, like a file name would.
    request.mouse = forms::toSystemText(ui->editMouse->text());
    request.frame = forms::toSystemText(ui->editFrame->text());
    request.top = forms::toSystemText(ui->editTop->text());
    return request;
}

core::CartridgeFacts TformPrincipal::selectedCartridge() const
{
    core::CartridgeFacts cartridge;
    cartridge.twoChips = games && games->selectedHasTwoChips();
    if (const core::KnownCartridge* known = ui->listaArquivos->selectedKnownCartridge())
        cartridge.listed = known->layout;
    return cartridge;
}

void TformPrincipal::loadStartupLanguage()
{
    core::loadStartupLanguage(
        core::languageFilePath(Config), languageRecord,
        [this](const core::TLanguageRecord& language) { ApplyLanguage(language, Config.Control); });
}

void TformPrincipal::applyLocaleLanguage()
{
    // A saved choice wins, even one whose file is gone.
    if (!Config.LanguageFile.text().empty())
        return;
    const auto language = forms::userLocaleLanguage();
    if (!language)
        return;
    const auto path = core::shippedLanguage(forms::programDirectory(), language->languageFile);
    if (!path)
        return;
    // As if chosen in the Languages window: applied, then remembered for the next start (where
    // the path is too long to be, the next start picks the same again).
    const bool applied = core::loadStartupLanguage(
        *path, languageRecord,
        [this](const core::TLanguageRecord& record) { ApplyLanguage(record, Config.Control); });
    if (!applied)
        return;
    if (const auto stored = core::storableLanguagePath(*path))
        Config.LanguageFile.assign(*stored);
}

void TformPrincipal::ApplyLanguage(const core::TLanguageRecord& language,
                                   const core::ShortString<6>& keyword)
{
    using forms::fromAnsi;
    ui->radioControle->setTitle(fromAnsi(language.Control.text()));
    ui->radioControle->clearItems();
    for (const auto* choice : {&language.Keyboard, &language.AnalogicJoystick,
                               &language.DigitalJoystick, &language.Mouse})
        ui->radioControle->addItem(fromAnsi(choice->text()));
    // The saved keyword decides the choice; what was selected before is not carried over.
    ui->radioControle->setItemIndex(core::controlIndexOf(keyword.text()));

    ui->checkHabilitarPengo->setText(fromAnsi(language.EnablePengoControl.text()));
    ui->checkRecalibrarJoystick->setText(fromAnsi(language.RecalibrateJoystick.text()));
    ui->checkBountBob->setText(fromAnsi(language.RunBountBob.text()));
    ui->checkDesabilitarSom->setText(fromAnsi(language.DisableSound.text()));
    ui->checkLimitarVelocidade->setText(fromAnsi(language.LimitSpeed.text()));
    ui->checkDesabilitarJoystick->setText(fromAnsi(language.DisableJoystick.text()));
    ui->checkModex->setText(fromAnsi(language.Modex.text()));
    ui->checkDebug->setText(fromAnsi(language.Debug.text()));
    ui->labelMouse->setText(fromAnsi(language.Mouse.text()));
    ui->labelFrame->setText(fromAnsi(language.Frame.text()));
    ui->labelTop->setText(fromAnsi(language.Top.text()));
    ui->botaoJogar->setText(fromAnsi(language.Run.text()));
    ui->botaoSobre->setText(fromAnsi(language.About.text()));
    ui->botaoFechar->setText(fromAnsi(language.Close.text()));
    resizeLabels();
    // The offer names the switch by its caption.
    if (bountyBobOffer)
        bountyBobOffer->update();
    // The device choices are new buttons.
    if (kindOptions)
        kindOptions->showAgain();
}

void TformPrincipal::resizeLabels()
{
    // The number labels grow to fit their text from a fixed left edge, whatever the language.
    forms::fitLabelsToText(this);
}

core::OptionValues TformPrincipal::readOptionValues() const
{
    core::OptionValues values;
    values.ticked = readSwitches();
    values.mouse = ui->editMouse->text().toStdString();
    values.frame = ui->editFrame->text().toStdString();
    values.top = ui->editTop->text().toStdString();
    values.controlIndex = ui->radioControle->itemIndex();
    return values;
}

void TformPrincipal::writeOptionValues(const core::OptionValues& values)
{
    for (const SwitchBox& entry : kSwitchBoxes)
        (ui.get()->*entry.box)->setChecked(values.ticked[std::size_t(entry.id)]);
    ui->editMouse->setText(QString::fromStdString(values.mouse));
    ui->editFrame->setText(QString::fromStdString(values.frame));
    ui->editTop->setText(QString::fromStdString(values.top));
}

void TformPrincipal::showOptionValues(const core::OptionValues& values)
{
    writeOptionValues(values);
    ui->radioControle->setItemIndex(values.controlIndex);
}

void TformPrincipal::botaoJogarClick()
{
    forms::runHandler([this] {
        games->takeShownGame();
        userStores->save([this] { games->save(); }, UserStoreFailure::Tell::AfterHandler);
        try {
            emulator->play(readLaunchRequest(), selectedCartridge());
        } catch (const core::LaunchRefused& refused) {
            refuseLaunch(refused);
        }
    });
}

core::EmulatorCommand TformPrincipal::commandNow()
{
    try {
        return emulator->commandNow(readLaunchRequest(), selectedCartridge());
    } catch (const core::LaunchRefused& refused) {
        refuseLaunch(refused);
    }
}

void TformPrincipal::refuseLaunch(const core::LaunchRefused& refused) const
{
    using Reason = core::LaunchRefused::Reason;
    const QString emulatorName = forms::emulatorKindText(refused.kind);
    const QString rom =
        forms::fromSystemText(core::splitPath(ui->listaArquivos->selectedPath()).name);
    switch (refused.reason) {
    case Reason::NumberOutOfRange:
        throw std::runtime_error(tr("%1 must be a number from %2 to %3 for %4.")
                                     .arg(numberCaption(refused.field))
                                     .arg(refused.smallest)
                                     .arg(refused.largest)
                                     .arg(emulatorName)
                                     .toStdString());
    case Reason::CartridgeSize:
        throw std::runtime_error(tr("%1 is %2 bytes: %3 starts only cartridges of 4, 8, 16, 32 "
                                    "or 40 KiB, and this is none of them.")
                                     .arg(rom)
                                     .arg(refused.romSize)
                                     .arg(emulatorName)
                                     .toStdString());
    case Reason::ListedSize:
        throw std::runtime_error(tr("%1 is %2 bytes, which does not fit the cartridge type the "
                                    "list of known cartridges gives it.")
                                     .arg(rom)
                                     .arg(refused.romSize)
                                     .toStdString());
    case Reason::CartridgeUnread:
        throw std::runtime_error(
            tr("The size of %1 cannot be read, and %2 needs it to know the cartridge's type.")
                .arg(rom, emulatorName)
                .toStdString());
    case Reason::OwnCommand:
        break;
    }
    throw std::runtime_error(tr("The arguments of your command cannot be used: %1.")
                                 .arg(QString::fromUtf8(refused.what()))
                                 .toStdString());
}

void TformPrincipal::showKindOptions()
{
    kindOptions->show(emulator->kindNow());
    bountyBobOffer->update();
}

QString TformPrincipal::commandLineText() const
{
    return shownCommand->text();
}

void TformPrincipal::copyCommandLine()
{
    shownCommand->copy();
}

void TformPrincipal::botaoSobreClick()
{
    createOtherWindows();
    AboutBox->exec();
}

void TformPrincipal::botaoFecharClick()
{
    close();
}

void TformPrincipal::botaoIdiomaClick()
{
    createOtherWindows();
    formLanguage->exec();
}

void TformPrincipal::keepStoredCaptions()
{
    storedValues = readOptionValues();
    storedControlCaption = ui->radioControle->title();
    for (const SwitchBox& entry : kSwitchBoxes)
        storedCaptions.emplace_back((ui.get()->*entry.box), (ui.get()->*entry.box)->text());
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(ui->botaoJogar),
                                    static_cast<QAbstractButton*>(ui->botaoSobre),
                                    static_cast<QAbstractButton*>(ui->botaoFechar)})
        storedCaptions.emplace_back(button, button->text());
    for (QLabel* label : {ui->labelMouse, ui->labelFrame, ui->labelTop})
        storedCaptions.emplace_back(label, label->text());
}

void TformPrincipal::restoreStoredState()
{
    for (const auto& [widget, text] : storedCaptions) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(text);
    }
    ui->radioControle->setTitle(storedControlCaption);
    writeOptionValues(storedValues);
    resizeLabels();
}

void TformPrincipal::chooseRomFolder()
{
    folders->chooseRomFolder();
}

void TformPrincipal::openRomFolder(const std::string& folder)
{
    folders->openRomFolder(folder);
}

void TformPrincipal::startInCurrentFolder()
{
    if (settingsFile.isOpen())
        settingsFile.close();
    games->leaveFolder();
    Config = core::TConfigRecord{};
    restoreStoredState();
    forms::runHandler([this] { FormCreate(); });
    search->leaveFolder();
    ui->listaArquivos->setDirectory(core::currentDirectory());
    ui->listaArquivos->reread();
    selectLastGame();
}

void TformPrincipal::openPath(const std::string& path)
{
    folders->openPath(path);
}

void TformPrincipal::selectRom(const std::string& name)
{
    folders->selectRom(name);
}

void TformPrincipal::takeHandedOver(const std::string& started, const std::string& path)
{
    // A question or a chooser is open: it is what the player must answer first, and a folder
    // switched beneath it would change what the answer applies to. The request waits for it.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        forms::bringToFront(modal);
        const bool waiting = handedOverLater.has_value();
        handedOverLater.emplace(started, path);
        if (!waiting)
            forms::afterModalWindows(this, [this] {
                const std::pair<std::string, std::string> later = std::move(*handedOverLater);
                handedOverLater.reset();
                forms::runHandler([&] { takeHandedOver(later.first, later.second); });
            });
        return;
    }
    forms::bringToFront(this);
    folders->openRequested(started, path);
}

void TformPrincipal::openBesideOthers(int others)
{
    windowPlace->stepAside(others);
}

void TformPrincipal::rememberCurrentFolder()
{
    folders->rememberCurrentFolder();
}
