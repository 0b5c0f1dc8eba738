#include "ApplicationWindows.h"
#include "SessionEnd.h"
#include "core/CommandLine.h"
#include "core/WindowSystem.h"
#include "forms/FormFont.h"
#include "forms/Translations.h"
#include "forms/WindowSystemStart.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // Before any GUI object: --help and --version need no display, and a folder given becomes
    // the current directory before anything is read.
    if (const auto status = core::applyCommandLine(std::vector<std::string>(argv + 1, argv + argc),
                                                   std::cout, std::cerr))
        return *status;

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
    createApplicationWindows();
    showMainWindow();
    closeMainWindowAtSessionEnd();
    const int result = application.exec();
    destroyApplicationWindows();
    return result;
}
