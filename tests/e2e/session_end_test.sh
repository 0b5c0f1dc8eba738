#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The end of a session closes the main window the way Close does: SIGTERM, SIGHUP and SIGINT save
# what the user changed and end the run, also with a modal window open; a save that fails then is
# told on standard error, with no box, and the run ends anyway.
# Usage: session_end_test.sh PROGRAM FAKE_EMULATOR
program="$1"
fake="$2"
source "$(dirname "$0")/lib.sh"

make_rom_folder_with_fake_emulator
printf 'rom' >"$roms/game.bin"
start_x
start_window_manager

# Types text into the Top number, replacing what it held.
type_top() {
    xdotool mousemove --window "$window" 440 254 click 1
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
}

# Sends signal $1 and waits for the program to end; sets status.
end_with() {
    kill -s "$1" "$app_pid"
    wait_for_exit
    status=0
    wait "$app_pid" || status=$?
}

top_saved() {
    od -A n -t u1 -j 116 -N 1 "$roms/Quorvelin5200.cfg" | tr -d ' '
}

# Each signal, with a changed number and nothing else open.
value=60
for signal in TERM HUP INT; do
    start_program "$roms"
    type_top "$value"
    end_with "$signal"
    [ "$status" = 0 ] || fail "SIG$signal: ended with $status: $(cat "$work/program.out")"
    [ "$(top_saved)" = "$value" ] || fail "SIG$signal: Top saved as $(top_saved), not $value"
    value=$((value + 1))
done

# The About box is open (modal): it does not hold the end up.
start_program "$roms"
type_top 77
xdotool key alt+s
timeout 30 xdotool search --sync --onlyvisible --name '^About$' >/dev/null ||
    fail "the About box did not open"
end_with TERM
[ "$status" = 0 ] || fail "SIGTERM with About open: ended with $status"
[ "$(top_saved)" = 77 ] || fail "SIGTERM with About open: Top saved as $(top_saved)"

# A number that cannot be saved, and its error box open: one line on standard error, no other
# box, the file as it was, status 1.
cp "$roms/Quorvelin5200.cfg" "$work/before.cfg"
start_program "$roms"
type_top abc
xdotool key alt+f
timeout 30 xdotool search --sync --onlyvisible --name '^Quorvelin5200$' >/dev/null ||
    fail "no error box for abc"
end_with TERM
[ "$status" = 1 ] || fail "SIGTERM with a bad number: ended with $status"
grep -qxF "Quorvelin5200: the settings could not be saved: 'abc' is not a valid integer value" \
    "$work/program.out" || fail "no line for the failed save: $(cat "$work/program.out")"
cmp -s "$work/before.cfg" "$roms/Quorvelin5200.cfg" || fail "a refused save changed the file"

# The settings file cannot be written at all (a folder took its place).
start_program "$roms"
type_top 99
rm "$roms/Quorvelin5200.cfg"
mkdir "$roms/Quorvelin5200.cfg"
end_with TERM
[ "$status" = 1 ] || fail "SIGTERM with no file to save to: ended with $status"
[ "$(grep -c '^Quorvelin5200: the settings could not be saved: ' "$work/program.out")" = 1 ] ||
    fail "no line for the failed save: $(cat "$work/program.out")"
echo "session_end_test: SIGTERM, SIGHUP and SIGINT saved; About open saved; 2 failed saves told on standard error, ended with 1"
