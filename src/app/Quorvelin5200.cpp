#include "ApplicationWindows.h"
#include "UPrincipal.h"
#include "forms/FormFont.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    forms::installFontFallbacks();
    createApplicationWindows();
    formPrincipal->show();
    const int result = application.exec();
    destroyApplicationWindows();
    return result;
}
