// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QString;

namespace forms {

// The message as the error box shows it: a "." is appended when the text is not empty and its
// last character comes after "." in code order (a letter, a digit, ':' or '?').
QString errorBoxText(const QString& message);

// The standard error box: application title, error icon, one OK; every window of the program
// is blocked until it is dismissed.
void showErrorBox(const QString& message);

// The standard error box with a button that offers a way out (named "offered") besides OK, which
// stays the default and what Escape does. True when that button was pressed.
bool showErrorBoxOffering(const QString& message, const QString& offer);
// The same with several ways out, in this order: the index of the one pressed, or -1 for OK.
int showErrorBoxOffering(const QString& message, const QStringList& offers);

// The error box of a close whose save failed: besides OK, which keeps the window open (the
// default, and what Escape does), it offers "Close without saving". True when that was chosen.
bool askCloseWithoutSaving(const QString& message);

// A plain message box: application title, no icon, the text unchanged, one OK that Enter and
// Escape both press, centred on the screen.
void showMessage(const QString& message);

} // namespace forms
