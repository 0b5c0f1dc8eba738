// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationWindows.h"
#include "SessionEnd.h"
#include "UPrincipal.h"
#include "core/CommandLine.h"
#include "core/ProgramArguments.h"
#include "core/StartFolder.h"
#include "core/WindowSystem.h"
#include "core/files/PathNames.h"
#include "core/user/RecentFolders.h"
#include "forms/platform/Translations.h"
#include "forms/platform/UserFolder.h"
#include "forms/platform/WindowSystemStart.h"
#include "forms/toolkit/FormFont.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>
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
    // Before any GUI object: --help and --version need no display, and a folder given becomes
    // the current directory before anything is read.
    const std::vector<std::string> arguments = core::programArguments(argc, argv);
    if (const auto status = core::applyCommandLine(arguments, std::cout, std::cerr))
        return *status;
    const bool folderGiven = core::parseCommandLine(arguments).directory.has_value();

#if !defined(_WIN32) && !defined(__APPLE__)
    // Said plainly, rather than in Qt's words followed by an abort.
    if (core::lacksDisplay(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                           std::getenv("WAYLAND_DISPLAY"))) {
        std::cerr << "Quorvelin5200: cannot open a window: no display" << std::endl;
        return 1;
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
    showMainWindow();
    const int result = application.exec();
    destroyApplicationWindows();
    return result;
}
