// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramIcon.h"

#include <QPixmap>

#include "ProgramIcon.xpm"

QPixmap programIconPixmap()
{
    return QPixmap(program_icon_xpm);
}
