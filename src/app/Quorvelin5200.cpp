#include "ApplicationWindows.h"
#include "UPrincipal.h"
#include "core/CommandLine.h"
#include "core/RecentFolders.h"
#include "core/StartFolder.h"
#include "core/files/PathNames.h"
#include "forms/FormFont.h"
#include "forms/UserFolder.h"

#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

namespace {

// Started elsewhere than in a ROM folder (from a desktop menu, in the home folder), the program
// opens the last ROM folder used. True when the folder it works in becomes the last one used.
bool enterStartFolder(bool folderGiven)
{
    const std::string userFolder = forms::userFolder();
    if (userFolder.empty())
        return false;
    const std::string current = core::currentDirectory();
    const core::StartFolder start =
        core::chooseStartFolder(current, folderGiven, core::readRecentFolders(userFolder));
    if (start.folder != current && core::enterStartDirectory(start.folder))
        return false; // gone since it was looked at: the current folder it is
    return start.remember;
}

} // namespace

int main(int argc, char** argv)
{
    // Before any GUI object: --help and --version need no display, and a folder given becomes
    // the current directory before anything is read.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto status = core::applyCommandLine(arguments, std::cout, std::cerr))
        return *status;
    const bool folderGiven = core::parseCommandLine(arguments).directory.has_value();

    // Qt sees no argument: every one was read above, and a folder's name is no Qt option.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVELIN_APP_ID));
    forms::installFontFallbacks();
    const bool remember = enterStartFolder(folderGiven);
    createApplicationWindows();
    if (remember)
        formPrincipal->rememberCurrentFolder();
    showMainWindow();
    const int result = application.exec();
    destroyApplicationWindows();
    return result;
}
