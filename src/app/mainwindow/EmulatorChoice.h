// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/mainwindow/UserStoreFailure.h"
#include "core/user/ChosenEmulator.h"
#include "core/user/TrustedPrograms.h"
#include "forms/run/ProgramDigest.h"

#include <QObject>

#include <optional>
#include <string>

class QAction;
class QWidget;

namespace core {
struct EmulatorCommand;
struct EmulatorLookup;
} // namespace core

// Which emulator Play runs: the ROM folder's own program once the player trusts it, else the one
// chosen in the window, else "5200" on PATH. Play's menu chooses the program ("Emulator…") and
// shows which one Play would run now; an emulator that cannot be found or started is reported
// with a way to choose another, used at once. The choice and the trusted programs are kept per
// user, read at the first use and written when they change; a save that fails is told through
// the window's one message for its per-user stores.
class EmulatorChoice : public QObject
{
    Q_OBJECT
public:
    EmulatorChoice(QWidget* playButton, std::string userFolder, UserStoreFailure& stores);
    ~EmulatorChoice() override;

    // Play: looks the emulator up, asks first about a folder's own program, and starts it.
    void play(const core::EmulatorCommand& command);
    // The program Play would start now (the folder's own even where Play asks first), or nothing
    // when there is none.
    std::optional<std::string> programNow();
    // "Emulator…": the program from now on, chosen in a file dialog.
    void chooseProgram();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    core::EmulatorLookup lookUp();
    // The player's answer about a folder's own program, as what to start; false for nothing.
    bool askAboutFolderProgram(core::EmulatorLookup& lookup);
    // The file dialog; true when a program was chosen (and kept).
    bool askForProgram();
    void loadStores();
    void saveStores();
    void showProgramNow();

    QWidget* playButton_;
    UserStoreFailure& stores_;
    core::ChosenEmulator chosen_;
    core::TrustedPrograms trusted_;
    forms::ProgramDigests digests_;
    QAction* programShown_;
    bool loaded_ = false;
};
