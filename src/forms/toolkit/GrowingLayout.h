// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>

class QWidget;

namespace forms {

// Lets the window that holds growing be made larger than its stored layout: growing takes the
// extra width and height, and every other control keeps its stored distance to the window's
// right and bottom edges. The window cannot be made smaller than its stored size. Call right
// after the layout is set up: the stored geometry is read then, and at the stored size nothing
// moves. Each of widening (a search box above the list) keeps its place and takes the extra
// width only.
void growWithWindow(QWidget* growing, std::initializer_list<QWidget*> widening = {});

} // namespace forms
