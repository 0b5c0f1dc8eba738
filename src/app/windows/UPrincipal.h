// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/mainwindow/ChangesSaved.h"
#include "core/files/RecordFile.h"
#include "core/launch/EmulatorCommand.h"
#include "core/records/ConfigRecord.h"
#include "core/records/LanguageRecord.h"
#include "core/records/SettingsRecord.h"
#include "core/user/SettingsPlace.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class BountyBobOffer;
class CommandLineShown;
class EmulatorChoice;
class FileNamesShown;
class FolderSwitch;
class GameOptionsShown;
class KindOptionsShown;
class KnownGamesShown;
class LastFolderDefaults;
class OptionsHeading;
class ListSearch;
class PlayStatus;
class UserStoreFailure;
class KeptWindowPlace;

namespace Ui {
class TformPrincipal;
}

namespace core {
class LastGames;
struct UnsavedNumber;
struct UnsavedGameNumber;
} // namespace core

// The main window: the ROM list, the emulator's options and the buttons.
class TformPrincipal : public QWidget
{
    Q_OBJECT
public:
    // recentFolders: the remembered ROM folders, as the per-user file held them at start.
    explicit TformPrincipal(std::vector<std::string> recentFolders, QWidget* parent = nullptr);
    ~TformPrincipal() override;

    // The settings record held in memory for the whole run; the Languages window sets its
    // LanguageFile.
    core::TConfigRecord& settings() { return Config; }

    // Puts a language's texts on the window: the group's caption and device choices, the saved
    // keyword's choice selected, and the captions of the switches, labels and buttons.
    void ApplyLanguage(const core::TLanguageRecord& language, const core::ShortString<6>& keyword);

    // What Play would run now, as one line for a shell: its tooltip, and what "Copy command
    // line" puts on the clipboard.
    QString commandLineText() const;

    // The player changed something kept in the settings (the Languages window's language): it
    // reaches the disk about a second later, as a change on the window does.
    void settingsChanged();

    // The end of the session (a termination signal, the session manager's logout): the settings
    // saved as closing saves them, with no box, since nobody may be there to answer one. A number
    // that closing would refuse keeps what was held before (see core::keepRefusedNumbers) and is
    // named on standard error; a save that fails is told there too. True when saved.
    bool saveForSessionEnd();
    // The same, and the window closes; nothing when it has closed already. False when the save
    // failed.
    bool closeForSessionEnd();
    // Opening another ROM folder and remembering the open one: see FolderSwitch.
    void openRomFolder(const std::string& folder);
    void openPath(const std::string& path);
    void selectRom(const std::string& name);
    void rememberCurrentFolder();
    // Before the window is shown: others title bars' height off the kept place, where the
    // windows of that many other launchers opened (see KeptWindowPlace::stepAside).
    void openBesideOthers(int others);
    // Another start of the program handed its request over: the window comes to the front and
    // opens what was asked (see FolderSwitch::openRequested). While a modal window is up, that
    // window comes to the front instead, and the latest request is opened once it has closed.
    void takeHandedOver(const std::string& started, const std::string& path);

public slots:
    void botaoJogarClick();
    void botaoSobreClick();
    void botaoFecharClick();
    void botaoIdiomaClick();
    void copyCommandLine();
    void chooseRomFolder();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void loadSettings();
    // At the session's end nobody may answer a box: a refused number keeps what was held.
    void saveSettings(bool atSessionEnd = false);
    // The folder's options to save; a refused number stops the close, its edit focused.
    core::OptionValues checkedForClose();
    // The folder's options to save, the shown game's taken, each refused number replaced (and
    // told when tell says).
    core::OptionValues keptForSessionEnd(bool tell = true);
    // What changed since the last save, to write about a second after the last change: the
    // session end's rule, without a word.
    std::vector<ChangesSaved::Write> changesToSave();
    // Every control the player changes the settings with tells changes.
    void watchChanges();
    // One line on standard error for each number not saved (of game, when not empty).
    void tellUnsaved(const std::vector<core::UnsavedNumber>& unsaved, const QString& game);
    void tellUnsaved(const std::vector<core::UnsavedGameNumber>& unsaved);
    // The number's caption as the window shows it, without the Alt-key mark.
    QString numberCaption(core::NumberField field) const;
    core::TConfigRecord recordToSave(const core::OptionValues& values);
    void loadStartupLanguage();
    // With no language saved, the shipped one of the user's locale.
    void applyLocaleLanguage();
    void resizeLabels();
    void keepStoredCaptions();
    void restoreStoredState();
    void startInCurrentFolder();
    // The ROM last played from the open folder selected and scrolled to, when it is listed.
    void selectLastGame();
    // Play and what it started: the last game kept, the status line told.
    void watchPlays();
    core::SwitchStates readSwitches() const;
    core::LaunchRequest readLaunchRequest() const;
    // What the window knows of the selected cartridge's layout: the player's choice, and the list
    // of known cartridges' where it names the game.
    core::CartridgeFacts selectedCartridge() const;
    // The command Play would run now; a Play the emulator's kind refuses, in the player's
    // language (std::runtime_error).
    core::EmulatorCommand commandNow();
    [[noreturn]] void refuseLaunch(const core::LaunchRefused& refused) const;
    // Greys what the emulator Play runs now has no equivalent for.
    void showKindOptions();
    core::OptionValues readOptionValues() const;
    void writeOptionValues(const core::OptionValues& values);
    // The values and their device choice, as a game's or a folder's options are shown.
    void showOptionValues(const core::OptionValues& values);

    std::unique_ptr<Ui::TformPrincipal> ui;
    core::TConfigRecord Config{};
    // Config's numbers are what the settings file holds: a record was loaded or saved.
    bool settingsHeld = false;
    // The record the settings file holds as far as a save knows; none before the first save
    // of a folder that did not load from its own file.
    std::optional<core::TConfigRecord> settingsWritten;
    ChangesSaved* changes = nullptr;
    core::RecordFile settingsFile;
    core::SettingsPlace settingsPlace;
    std::string userFolder;
    FolderSwitch* folders = nullptr;
    FileNamesShown* fileNames = nullptr;
    ListSearch* search = nullptr;
    CommandLineShown* shownCommand = nullptr;
    GameOptionsShown* games = nullptr;
    std::unique_ptr<LastFolderDefaults> lastFolder;
    std::unique_ptr<core::LastGames> lastGames;
    PlayStatus* playStatus = nullptr;
    UserStoreFailure* userStores = nullptr;
    std::unique_ptr<KeptWindowPlace> windowPlace;
    // A request handed over while a modal window was up: the folder it was started in, the path.
    std::optional<std::pair<std::string, std::string>> handedOverLater;
    EmulatorChoice* emulator = nullptr;
    KindOptionsShown* kindOptions = nullptr;
    OptionsHeading* optionsHeading = nullptr;
    BountyBobOffer* bountyBobOffer = nullptr;
    KnownGamesShown* knownGames = nullptr;
    // What a fresh start shows before any settings or language: restored when a folder opens.
    core::OptionValues storedValues;
    std::vector<std::pair<QWidget*, QString>> storedCaptions;
    QString storedControlCaption;
    QStringList toldUnsaved; // the lines tellUnsaved has written
};

extern TformPrincipal* formPrincipal;
