// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up (windows created, settings loaded, language applied, list filled),
// ending at the main window's first paint.
#include "ApplicationWindows.h"
#include "FirstPaint.h"
#include "UPrincipal.h"
#include "forms/FormFont.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    forms::installFontFallbacks();
    createApplicationWindows();
    QuitOnFirstPaint quit;
    formPrincipal->installEventFilter(&quit);
    formPrincipal->show();
    const int result = application.exec();
    destroyApplicationWindows();
    return result;
}
