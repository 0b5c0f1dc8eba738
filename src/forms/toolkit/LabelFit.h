// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace forms {

// Sizes every text label inside window to its whole text from its fixed top-left corner, in
// whatever font stands in for the requested one: a single-line label takes the width its text
// needs, a word-wrapped one keeps its width and takes the height of its lines.
void fitLabelsToText(QWidget* window);

} // namespace forms
