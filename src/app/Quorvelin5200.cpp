#include "ApplicationWindows.h"
#include "core/CommandLine.h"
#include "forms/FormFont.h"
#include "forms/Translations.h"

#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // Before any GUI object: --help and --version need no display, and a folder given becomes
    // the current directory before anything is read.
    if (const auto status = core::applyCommandLine(std::vector<std::string>(argv + 1, argv + argc),
                                                   std::cout, std::cerr))
        return *status;

    // Qt sees no argument: every one was read above, and a folder's name is no Qt option.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVELIN_APP_ID));
    // Before any window: the texts are translated as the windows are built.
    forms::installTranslations(forms::userLocaleLanguage(), &application);
    forms::installFontFallbacks();
    createApplicationWindows();
    showMainWindow();
    const int result = application.exec();
    destroyApplicationWindows();
    return result;
}
