// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/mainwindow/UserStoreFailure.h"
#include "core/launch/EmulatorCommand.h"
#include "core/launch/EmulatorKind.h"
#include "core/user/ChosenEmulator.h"
#include "core/user/TrustedPrograms.h"
#include "forms/run/EmulatorFailure.h"
#include "forms/run/EmulatorFailureWindow.h"
#include "forms/run/ProgramDigest.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>

class QAction;
class QWidget;

namespace core {
struct EmulatorLookup;
} // namespace core

// Which emulator Play runs, and the command line of its kind: the selected game's own emulator,
// else the ROM folder's own program once the player trusts it, else the one chosen in the
// window, else "5200" on PATH. Play's menu chooses the program and its kind ("Emulator…") and
// shows which one Play would run now, and the ROM list's menu which one the selected game plays
// on; an emulator that cannot be found or started is reported with a way to choose another, or
// a known emulator found installed, used at once. The choice and the trusted programs are kept
// per user, read at the first use and written when they change; a save that fails is told
// through the window's one message for its per-user stores.
class EmulatorChoice : public QObject
{
    Q_OBJECT
public:
    // An emulator that Play has started: which one of this run, the ROM it was given (empty for
    // none), the kind of its command line and its program.
    struct StartedRun
    {
        int id = 0;
        std::string romPath;
        core::EmulatorKind kind = core::EmulatorKind::Original;
        std::string program;
    };

    // The selected game's own emulator: what it is, and keeping another for it (false when no
    // game with options of its own is selected, so that the choice is the player's for every
    // game).
    struct GameSteps
    {
        std::function<std::optional<core::EmulatorSetup>()> own;
        std::function<bool(const std::optional<core::EmulatorSetup>&)> keep;
    };

    EmulatorChoice(QWidget* playButton, QWidget* romList, std::string userFolder,
                   UserStoreFailure& stores);
    ~EmulatorChoice() override;

    // The selected game's own emulator, and the ROM list's entry that says which one it plays
    // on, after the game's options.
    void setGameSteps(GameSteps steps);

    // Play: looks the emulator up, asks first about a folder's own program, builds the command
    // of its kind and starts it. Throws core::LaunchRefused when the options cannot be passed
    // to that kind as they stand. cartridge: what the window knows of the selected cartridge's
    // layout; its size is read here, for a kind that is told the type.
    void play(const core::LaunchRequest& request, const core::CartridgeFacts& cartridge);
    // The command Play would run now (throws core::LaunchRefused as play does), and the program
    // it would start (the folder's own even where Play asks first), or nothing when there is
    // none.
    core::EmulatorCommand commandNow(const core::LaunchRequest& request,
                                     const core::CartridgeFacts& cartridge);
    std::optional<std::string> programNow();
    // The kind of command line Play would give now.
    core::EmulatorKind kindNow();
    // The emulator chosen for every game, if any.
    std::optional<core::EmulatorSetup> chosenForAll();
    // "Emulator…": the program and its kind from now on, chosen in a file dialog and the setup
    // dialog; for the selected game where it has options of its own.
    void chooseProgram();
    // "Use 5200 from PATH": back to the program found by its name, as with nothing chosen. The
    // choice for every game is forgotten; a game with options of its own keeps that program.
    void usePathProgram();

signals:
    // The emulator Play runs may have another kind now.
    void choiceChanged();
    // Play started an emulator, and one it started has ended: how, and the window that shows
    // its failure (null for a clean end; it is deleted when the player closes it).
    void emulatorStarted(const EmulatorChoice::StartedRun& run);
    void emulatorEnded(int id, const forms::EmulatorFailure& ending,
                       forms::EmulatorFailureWindow* failureWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The lookup, and the setup of what it found.
    struct Found;
    Found lookUp();
    // The player's answer about a folder's own program, as what to start; false for nothing.
    bool askAboutFolderProgram(core::EmulatorLookup& lookup);
    // The dialogs; what was chosen (and kept), if anything.
    std::optional<core::EmulatorSetup> askForProgram();
    // An emulator that cannot be found or started (none at all: notFound), the error box with
    // the ways out; the one chosen there, if any.
    std::optional<core::EmulatorSetup> offerAnother(const QString& error, bool notFound);
    void keep(const core::EmulatorSetup& setup);
    void loadChoice();
    void loadStores();
    void saveStores();
    void showProgramNow();
    // The 5200 on the search path, outside the ROM folder, while another emulator is chosen.
    std::optional<std::string> pathProgramInstead(const Found& found) const;
    void showGameProgram();
    QString runsText(const Found& found) const;
    // What the run of this id tells when it ends: emulatorEnded, while this object lives.
    forms::RunEndHandler endOfRun(int id);

    QWidget* playButton_;
    QWidget* romList_;
    UserStoreFailure& stores_;
    core::ChosenEmulator chosen_;
    core::TrustedPrograms trusted_;
    forms::ProgramDigests digests_;
    GameSteps game_;
    QAction* programShown_;
    QAction* usePath_;
    QAction* gameProgramShown_;
    bool choiceLoaded_ = false;
    bool loaded_ = false; // the trusted programs too
    int runs_ = 0;        // the emulators started so far
};
