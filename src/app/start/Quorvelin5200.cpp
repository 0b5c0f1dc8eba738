// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/ApplicationWindows.h"
#include "app/start/OpenWindowSlot.h"
#include "app/start/SessionEnd.h"
#include "app/start/StartRefusal.h"
#include "app/windows/UPrincipal.h"
#include "core/files/PathNames.h"
#include "core/start/CommandLine.h"
#include "core/start/ProgramArguments.h"
#include "core/start/StartFolder.h"
#include "core/start/WindowSystem.h"
#include "core/user/RecentFolders.h"
#include "forms/platform/StartConsole.h"
#include "forms/platform/Translations.h"
#include "forms/platform/UserFolder.h"
#include "forms/platform/WindowSystemStart.h"
#include "forms/toolkit/AfterFirstPaint.h"
#include "forms/toolkit/FormFont.h"

#include <QApplication>

#ifdef QUORVELIN_HAND_OVER
#include "app/start/HandOverClaim.h"
#include "app/start/HandOverServer.h"
#include "core/start/HandOverMessage.h"
#endif

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Started elsewhere than in a ROM folder (from a desktop menu, in the home folder), the program
// opens the last ROM folder used. True when the folder it works in becomes the last one used.
bool enterStartFolder(bool folderGiven, const std::string& userFolder,
                      const std::vector<std::string>& recentFolders)
{
    if (userFolder.empty())
        return false;
    const std::string current = core::currentDirectory();
    const core::StartFolder start = core::chooseStartFolder(current, folderGiven, recentFolders);
    if (start.folder != current && core::enterStartDirectory(start.folder))
        return false; // gone since it was looked at: the current folder it is
    return start.remember;
}

} // namespace

int main(int argc, char** argv)
{
    // Before the folder given is entered: a second start tells the running launcher where it
    // was started.
    const std::string startedIn = core::currentDirectory();
    // Before any GUI object: --help and --version need no display, and a folder given becomes
    // the current directory before anything is read.
    const std::vector<std::string> arguments = core::programArguments(argc, argv);
    forms::StartConsole console;
    const core::AppliedCommandLine commandLine =
        core::applyCommandLine(arguments, console.out(), console.err());
    if (commandLine.exitStatus == core::kUsageExitStatus)
        return refuseStart(argv[0], commandLine, console.errorSeen());
    if (commandLine.exitStatus && !console.unseenOutput().empty())
        return showStartAnswer(argv[0], console.unseenOutput());
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    const bool folderGiven = !commandLine.path.empty();

#if !defined(_WIN32) && !defined(__APPLE__)
    // Said plainly, rather than in Qt's words followed by an abort.
    if (core::lacksDisplay(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                           std::getenv("WAYLAND_DISPLAY"))) {
        std::cerr << "Quorvelin5200: cannot open a window: no display" << std::endl;
        return 1;
    }
#endif

#ifdef QUORVELIN_HAND_OVER
    // Before the application object: a start handed over never connects to the display.
    std::optional<HandOverClaim> claim;
    bool serve = false;
    if (!commandLine.newInstance) {
        claim.emplace(HandOverClaim::socketNameHere());
        switch (claim->handOver({startedIn, commandLine.path})) {
        case HandOverClaim::Outcome::HandedOver:
            return 0;
        case HandOverClaim::Outcome::Serve:
            serve = true;
            break;
        case HandOverClaim::Outcome::RunAlone:
            break;
        }
    }
#endif

    // Qt sees no argument: every one was read above, and a folder's name is no Qt option.
    int qtArgc = 1;
    std::optional<forms::WindowSystemStart> windowSystemStart(std::in_place, "Quorvelin5200");
    QApplication application(qtArgc, argv);
    windowSystemStart.reset();
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVELIN_APP_ID));
    // Before any window: the texts are translated as the windows are built.
    forms::installTranslations(forms::userLocaleLanguage(), &application);
    forms::installFontFallbacks();
    // Read once: the start folder is chosen from it, and the window's menu offers it.
    const std::string userFolder = forms::userFolder();
    std::vector<std::string> recentFolders = core::readRecentFolders(userFolder);
    const bool remember = enterStartFolder(folderGiven, userFolder, recentFolders);
    // Before the settings are read: a signal from then on waits for the event loop, which closes
    // the main window the way Close does.
    closeMainWindowAtSessionEnd();
    createMainWindow(std::move(recentFolders));
    // Written to the per-user file once the window is up.
    if (remember)
        formPrincipal->rememberCurrentFolder();
    if (!commandLine.romName.empty())
        formPrincipal->selectRom(commandLine.romName);
    // Not exactly over the windows of the launchers it runs beside (--new-instance), however
    // they were started: each holds its number while it runs. A plain start opens at its kept
    // place and takes its number once its window is painted.
    std::optional<OpenWindowSlot> windowSlot;
    if (commandLine.newInstance) {
        windowSlot.emplace(OpenWindowSlot::baseHere());
        if (windowSlot->number() > 0)
            formPrincipal->openBesideOthers(windowSlot->number());
    }
    showMainWindow();
#ifdef QUORVELIN_HAND_OVER
    std::unique_ptr<HandOverServer> server;
#endif
    // Until then a start at the same moment waits for its turn: it finds this one listening.
    forms::afterFirstPaint(formPrincipal, [&] {
        if (!windowSlot)
            windowSlot.emplace(OpenWindowSlot::baseHere());
#ifdef QUORVELIN_HAND_OVER
        if (std::unique_ptr<HandOverListener> listening = serve ? claim->listen() : nullptr)
            server = std::make_unique<HandOverServer>(
                std::move(listening), [](const core::HandOverMessage& request) {
                    formPrincipal->takeHandedOver(request.workingDirectory, request.path);
                });
#endif
    });
    const int result = application.exec();
#ifdef QUORVELIN_HAND_OVER
    // No request is taken once the window is gone.
    server.reset();
#endif
    destroyApplicationWindows();
    return result;
}
