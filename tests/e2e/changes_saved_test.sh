#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the player changes reaches the disk about a second later, with the program still running:
# the folder's 117-byte record is then byte for byte what Close writes for the same changes, a
# kill -9 afterwards loses none of it, and the next start shows it.
# Usage: changes_saved_test.sh PROGRAM FAKE_EMULATOR
program="$1"
fake="$2"
source "$(dirname "$0")/lib.sh"

make_rom_folder_with_fake_emulator
printf 'rom' >"$roms/game.bin"
settings="$roms/Quorvelin5200.cfg"

# Ticks Pengo and types Mouse 77 and Top 99.
change_options() {
    xdotool mousemove --window "$window" 180 136 click 1
    type_number 158 77
    type_number 254 99
}

# What Close writes for the changes, with no settings file before.
fresh_run close
start_program "$roms"
change_options
xdotool key alt+f
ended
[ "$status" = 0 ] || fail "Close ended with $status: $(cat "$work/program.out")"
[ "$(stat -c %s "$settings")" = 117 ] || fail "Close wrote no whole record"
mv "$settings" "$work/closed.cfg"

# The same changes, and nothing more: the record reaches the disk on its own.
fresh_run running
start_program "$roms"
[ "$(stat -c %s "$settings")" = 0 ] || fail "the start made no empty settings file"
change_options
for _ in $(seq 1 600); do
    cmp -s "$work/closed.cfg" "$settings" && break
    sleep 0.05
done
cmp -s "$work/closed.cfg" "$settings" ||
    fail "the changes are not on disk 30 s after them: $(stat -c %s "$settings") bytes"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(cat "$work/program.out")"
xwininfo -id "$window" | grep -q 'Map State: IsViewable' || fail "the main window is no longer shown"

# Killed as nothing can catch: what was saved stays whole.
kill -KILL "$app_pid"
ended
cmp -s "$work/closed.cfg" "$settings" || fail "after kill -9 the record is not what Close wrote"

# The next start shows them: closed with no change, it writes the same record again.
start_program "$roms"
xdotool key alt+f
ended
[ "$status" = 0 ] || fail "the next run ended with $status: $(cat "$work/program.out")"
cmp -s "$work/closed.cfg" "$settings" || fail "the next start did not show the saved changes"
echo "changes_saved_test: the changes on disk with the program running, kept through kill -9"
