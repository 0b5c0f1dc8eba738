// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

namespace forms {

// Title of the program's error and message boxes, taken from the running program's file name.
QString applicationTitle();

} // namespace forms
