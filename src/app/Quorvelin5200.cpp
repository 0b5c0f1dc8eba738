#include "ApplicationWindows.h"
#include "forms/FormFont.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    forms::installFontFallbacks();
    createApplicationWindows();
    showMainWindow();
    const int result = application.exec();
    destroyApplicationWindows();
    return result;
}
