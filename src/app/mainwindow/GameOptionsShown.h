// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/launch/EmulatorKind.h"
#include "core/records/SettingsRecord.h"
#include "core/user/GameOptions.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>

class QAction;

namespace forms {
class TFileListBox;
}

// Options kept for single games, on the main window's controls. Selecting a game that has
// options of its own shows them, and the folder's options wait in memory meanwhile; selecting
// one without shows the folder's options. What the controls show while such a game is selected
// is that game's: taken into the store when another row is selected, at Play, at a close and at
// a folder switch. Play reads only the controls, and the folder's settings record is saved from
// folderOptions(), so that it never holds a game's options. The ROM list's menu keeps and
// forgets a game's options, and the list marks the games that have them. A game with options of
// its own keeps the emulator chosen for every game when they are kept, and may have one of its
// own chosen while it is selected; its menu also says whether a 16 KiB cartridge is of two
// chips, unless the list of known cartridges says it. Games are known by the list's folder and
// their file name.
class GameOptionsShown : public QObject
{
    Q_OBJECT
public:
    struct WindowSteps
    {
        std::function<core::OptionValues()> read;            // the controls now
        std::function<void(const core::OptionValues&)> show; // onto the controls
        // The emulator chosen for every game, which a game keeps with its options.
        std::function<std::optional<core::EmulatorSetup>()> emulator;
    };

    // The store is read here, once: rows are marked from memory, never from the disk.
    GameOptionsShown(forms::TFileListBox* list, const std::string& userFolder, WindowSteps steps);

    // True while the controls show a game's own options.
    bool showsGame() const { return !shown_.empty(); }
    // The folder's options: what the controls show, unless they show a game's.
    core::OptionValues folderOptions() const;
    // Moves off the game shown (nothing is selected then), so that the controls show the
    // folder's options again.
    void showFolderOptions();
    // What the controls show becomes the shown game's options, in memory.
    void takeShownGame();
    // The game whose options the controls show (empty: none).
    const std::string& shownGame() const { return shown_; }
    // The shown game's own emulator; and another for it, which only a game shown takes (false
    // otherwise).
    std::optional<core::EmulatorSetup> shownGameEmulator() const;
    bool keepShownGameEmulator(const std::optional<core::EmulatorSetup>& setup);
    // Whether the selected game's 16 KiB cartridge is of two chips, as the player says (the list
    // of known cartridges, where it names the game, decides instead).
    bool selectedHasTwoChips() const;
    // The list menu's entries that keep the selected game's options and forget the shown game's.
    QAction* keepAction() const { return keep_; }
    QAction* forgetAction() const { return forget_; }
    // Selects the first game of the list's folder whose options hold a number typed since they
    // were saved that a save refuses, so that its controls show it; false when there is none.
    bool showRefusedGame();
    // Writes the store when it changed; throws IoError when the per-user folder takes no file.
    void save();
    // The same where nobody can correct a number: see GameOptions::saveKeepingRefused.
    std::vector<core::UnsavedGameNumber> saveKeepingRefused(const core::OptionValues& defaults);
    // What that would write, for a writer of its own; nothing when the store did not change.
    std::optional<core::PreparedWrite> prepareKeepingRefused(const core::OptionValues& defaults);
    // The folder is left: the controls belong to no game until the next folder is listed.
    void leaveFolder();

signals:
    // Another game is shown, or the shown game's emulator changed.
    void shownGameChanged();
    // A game's options were kept or forgotten, or its emulator or layout changed, from its menu
    // or the Emulator dialog.
    void storeChanged();

private:
    void selectionMoved();
    void listAboutToChange();
    void listChanged();
    void keepForSelectedGame();
    void forgetShownGame();
    void setTwoChips(bool twoChips);
    void showFolderValues();
    std::string selectedGame() const;
    void updateMarks();
    void updateActions();

    forms::TFileListBox* list_;
    core::GameOptions store_;
    bool hasStore_;
    WindowSteps steps_;
    QAction* keep_;
    QAction* forget_;
    QAction* twoChips_;
    std::string folder_; // the listed folder's full path
    std::string shown_;  // the game whose options the controls show; empty: the folder's
    core::OptionValues folderValues_; // the folder's options while a game's are shown
    // The folder's options as they were when the selected game (one without options of its own)
    // was selected: what the folder goes back to when its changes since are kept for that game.
    core::OptionValues atSelection_;
};
