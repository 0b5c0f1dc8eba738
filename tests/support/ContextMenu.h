// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <functional>

class QMenu;
class QWidget;

namespace testsupport {

// Opens widget's context menu as a right-click at its centre does and calls use with the menu
// while it is open (the menu runs its own event loop, so it is read from inside that loop); the
// menu is closed afterwards unless use chose an entry. False when no menu opened.
bool withContextMenu(QWidget* widget, const std::function<void(QMenu*)>& use);

// The same, returning its entries' texts; with triggerFirst, its first entry is then chosen,
// else the menu is closed unused.
QStringList openContextMenu(QWidget* widget, bool triggerFirst = false);

// Chooses widget's menu entry of that text, as a click on it does; false when it has none.
bool triggerMenuEntry(QWidget* widget, const QString& text);

} // namespace testsupport
