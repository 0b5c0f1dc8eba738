// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/ProgramIcon.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include "app/start/ProgramIcon.xpm"

// Builds the pixmap anew from the compiled-in XPM text at each call; QPixmap needs the application
// object first.
QPixmap programIconPixmap()
{
    return QPixmap(program_icon_xpm);
}

void useProgramIcon()
{
    QGuiApplication::setWindowIcon(QIcon(programIconPixmap()));
}
