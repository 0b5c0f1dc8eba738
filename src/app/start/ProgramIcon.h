// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPixmap;

// The program's 32 x 32 icon, drawn for this program and kept as XPM text in the repository.
QPixmap programIconPixmap();
