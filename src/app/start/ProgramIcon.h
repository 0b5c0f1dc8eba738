// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPixmap;

// The program's 32 x 32 icon, drawn for this program and kept as XPM text in the repository.
QPixmap programIconPixmap();

// Makes it the icon of every window the application shows from now on, a box shown before any
// window too (a taskbar and a window's frame show it).
void useProgramIcon();
