// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

namespace testsupport {

// Opens widget's context menu as a right-click at its centre does, and returns its entries'
// texts; with triggerFirst, its first entry is then chosen, else the menu is closed unused. The
// menu runs its own event loop, so it is read and used from inside that loop.
QStringList openContextMenu(QWidget* widget, bool triggerFirst = false);

// Chooses widget's menu entry of that text, as a click on it does; false when it has none.
bool triggerMenuEntry(QWidget* widget, const QString& text);

} // namespace testsupport
