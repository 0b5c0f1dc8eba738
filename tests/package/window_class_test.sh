#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The running main window's class is the desktop entry's StartupWMClass, so a dock or task bar
# ties the window to its menu entry (and its icon) instead of showing a stranger.
# Usage: window_class_test.sh PROGRAM STARTUP_WM_CLASS
program="$1"
wanted="$2"
source "$(dirname "$0")/../e2e/lib.sh"

start_x
start_program "$work" "$work"
# WM_CLASS(STRING) = "instance", "class"
classes="$(xprop -id "$window" WM_CLASS)"
class="$(echo "$classes" | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')"
[ "$class" = "$wanted" ] || fail "the window's class is \"$class\" ($classes), the desktop entry says \"$wanted\""
echo "window_class_test: the main window's class is $class, as the desktop entry says"
