// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/ProgramIcon.h"

#include <QPixmap>

#include "app/start/ProgramIcon.xpm"

QPixmap programIconPixmap()
{
    return QPixmap(program_icon_xpm);
}
