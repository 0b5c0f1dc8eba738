#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The end of a session closes the main window the way Close does: SIGTERM, SIGHUP and SIGINT save
# what the user changed and end the run, also with a modal window open; a number that Close would
# refuse keeps what the file held (the stored default when it held nothing), is named on standard
# error, and the rest is saved; a save that fails is told on standard error, with no box, and the
# run ends anyway.
# Usage: session_end_test.sh PROGRAM FAKE_EMULATOR
program="$1"
fake="$2"
source "$(dirname "$0")/lib.sh"

make_rom_folder_with_fake_emulator
printf 'rom' >"$roms/game.bin"
start_x
start_window_manager

type_top() {
    type_number 254 "$1"
}

# Ticks Pengo, types Mouse 77, and types $1 into Top.
change_options() {
    xdotool mousemove --window "$window" 180 136 click 1
    type_number 158 77
    type_top "$1"
}

# Sends signal $1 and waits for the program to end; sets status.
end_with() {
    kill -s "$1" "$app_pid"
    ended
}

# The byte at offset $1 of the settings file.
byte_saved() {
    od -A n -t u1 -j "$1" -N 1 "$roms/Quorvelin5200.cfg" | tr -d ' '
}

top_saved() {
    byte_saved 116
}

# Checks after change_options "$2" and the end by signal $1 (a label for messages) that the run
# ended with 0, that one line named Top and what it held, and that the file holds Pengo, Mouse 77
# and Top $3.
refused_top_kept() {
    [ "$status" = 0 ] || fail "$1: ended with $status: $(cat "$work/program.out")"
    grep -qxF "Quorvelin5200: Top was not saved: it held '$2'" "$work/program.out" ||
        fail "$1: no line for Top: $(cat "$work/program.out")"
    [ "$(grep -c '^Quorvelin5200: ' "$work/program.out")" = 1 ] ||
        fail "$1: other lines: $(cat "$work/program.out")"
    [ "$(stat -c %s "$roms/Quorvelin5200.cfg")" = 117 ] ||
        fail "$1: the file has $(stat -c %s "$roms/Quorvelin5200.cfg") bytes"
    [ "$(byte_saved 108)/$(byte_saved 114)/$(top_saved)" = "1/77/$3" ] ||
        fail "$1: Pengo/Mouse/Top saved as $(byte_saved 108)/$(byte_saved 114)/$(top_saved)"
}

# No settings file before (the start makes an empty one): Top takes its stored default, 24.
[ ! -e "$roms/Quorvelin5200.cfg" ] || fail "a settings file before the first start"
start_program "$roms"
change_options abc
end_with TERM
refused_top_kept "SIGTERM with no file before" abc 24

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

# A number that cannot be saved, and Close's error box open for it: no other box, one line on
# standard error, Top as the file held it (nothing else changed), status 0.
cp "$roms/Quorvelin5200.cfg" "$work/before.cfg"
start_program "$roms"
type_top abc
xdotool key alt+f
timeout 30 xdotool search --sync --onlyvisible --name '^Quorvelin5200$' >/dev/null ||
    fail "no error box for abc"
end_with TERM
[ "$status" = 0 ] || fail "SIGTERM with a bad number: ended with $status"
grep -qxF "Quorvelin5200: Top was not saved: it held 'abc'" "$work/program.out" ||
    fail "no line for the number not saved: $(cat "$work/program.out")"
cmp -s "$work/before.cfg" "$roms/Quorvelin5200.cfg" || fail "the kept Top changed the file"

# Each signal, with the file holding Top 99 before: Top not a number or above 255.
for refused in "TERM abc" "HUP 300" "INT abc"; do
    read -r signal top <<<"$refused"
    head -c 114 /dev/zero >"$roms/Quorvelin5200.cfg"
    printf '\005\001\143' >>"$roms/Quorvelin5200.cfg" # Mouse 5, Frame 1, Top 99
    start_program "$roms"
    change_options "$top"
    end_with "$signal"
    refused_top_kept "SIG$signal with Top $top" "$top" 99
done

# The settings file cannot be written at all (a folder took its place).
start_program "$roms"
type_top 99
rm "$roms/Quorvelin5200.cfg"
mkdir "$roms/Quorvelin5200.cfg"
end_with TERM
[ "$status" = 1 ] || fail "SIGTERM with no file to save to: ended with $status"
[ "$(grep -c '^Quorvelin5200: the settings could not be saved: ' "$work/program.out")" = 1 ] ||
    fail "no line for the failed save: $(cat "$work/program.out")"
echo "session_end_test: SIGTERM, SIGHUP and SIGINT saved; About open saved; a refused Top kept 5 times, the rest saved; a failed save told on standard error, ended with 1"
