#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The X server killed under the running program (a crash, an ssh -X link dropped): Qt ends the
# program, but first the session's changes are saved as at the session's end. The folder's
# 117-byte record is byte for byte what Close writes for the same changes, also when the
# settings file the start created held nothing and when a modal window is open; a number that
# Close would refuse keeps what the file held and is named on standard error.
# Usage: display_loss_test.sh PROGRAM FAKE_EMULATOR
program="$1"
fake="$2"
source "$(dirname "$0")/lib.sh"

make_rom_folder_with_fake_emulator
printf 'rom' >"$roms/game.bin"

# Ticks Pengo, types Mouse 77 and Top $1, then opens the About box and waits for it: the keys
# before it have reached the program once it shows.
change_options() {
    xdotool mousemove --window "$window" 180 136 click 1
    type_number 158 77
    type_number 254 "$1"
    xdotool key alt+s
    shown_window '^About$' >/dev/null || fail "the About box did not open"
}

# Kills the X server as a crash ends it.
kill_x() {
    kill -KILL "$x_pid"
    wait "$x_pid" 2>/dev/null || true
    ended
}

# What Close writes for the changes, with no settings file before.
fresh_run close
start_program "$roms"
change_options 99
xdotool key Escape
wait_gone '^About$'
xdotool key alt+f
ended
[ "$status" = 0 ] || fail "Close ended with $status: $(cat "$work/program.out")"
[ "$(stat -c %s "$roms/Quorvelin5200.cfg")" = 117 ] || fail "Close wrote no whole record"
mv "$roms/Quorvelin5200.cfg" "$work/closed.cfg"

# The same changes, and the X server killed with the About box open.
fresh_run killed
start_program "$roms"
[ "$(stat -c %s "$roms/Quorvelin5200.cfg")" = 0 ] || fail "the start made no empty settings file"
change_options 99
kill_x
grep -q 'The X11 connection broke' "$work/program.out" ||
    fail "the program did not see the display go: $(cat "$work/program.out")"
cmp -s "$work/closed.cfg" "$roms/Quorvelin5200.cfg" ||
    fail "the X server killed: the settings are $(stat -c %s "$roms/Quorvelin5200.cfg") bytes: $(od -A d -t u1 "$roms/Quorvelin5200.cfg" | tail -n 3)"

# Top refused: it keeps the 99 the file holds, named on standard error; the rest is saved (the
# click clears Pengo, which the file held ticked: the only byte changed).
fresh_run refused
start_program "$roms"
change_options abc
kill_x
grep -qxF "Quorvelin5200: Top was not saved: it held 'abc'" "$work/program.out" ||
    fail "no line for Top: $(cat "$work/program.out")"
[ "$(stat -c %s "$roms/Quorvelin5200.cfg")" = 117 ] || fail "Top refused: no whole record saved"
changed="$(cmp -l "$work/closed.cfg" "$roms/Quorvelin5200.cfg" | tr -s ' ' | sed 's/^ //' || true)"
[ "$changed" = "109 1 0" ] || fail "Top refused: the bytes changed (offset from 1, old, new): $changed"
echo "display_loss_test: the X server killed under the program, the changes saved as Close saves them; a refused Top kept"
