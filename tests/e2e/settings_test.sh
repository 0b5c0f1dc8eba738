#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A settings file written byte by byte is loaded, a person changes a number, plays and closes
# with Alt+F; the emulator gets the loaded options and the new file holds exactly one record.
# Usage: settings_test.sh PROGRAM FAKE_EMULATOR
program="$1"
fake="$2"
source "$(dirname "$0")/lib.sh"

make_rom_folder_with_fake_emulator

# Control "key" with stray bytes after it; an empty language path whose unused bytes are 'L';
# Pengo 1, BountBob 0, NoSound 2 (not 1: leaves its box alone), Limit 1, NoStick 0, Modex 0;
# Mouse 7, Frame 200, Top 255.
record() {
    printf '\003keyZZZ'
    printf '\000'
    printf 'L%.0s' $(seq 1 100)
    printf '\001\000\002\001\000\000'
    printf "\\$(printf %03o "$1")\\$(printf %03o "$2")\\$(printf %03o "$3")"
}
record 7 200 255 >"$roms/Quorvelin5200.cfg"
[ "$(stat -c %s "$roms/Quorvelin5200.cfg")" = 117 ] || fail "the fixture is not 117 bytes"

start_x
start_program "$roms"

# Replace the Top number: click into it, select all, type.
xdotool mousemove --window "$window" 440 254 click 1
xdotool key ctrl+a
xdotool type --delay 20 "300"
xdotool key alt+j
wait_for_file "$FAKE5200_LOG" || fail "the emulator was not started"
printf '%s\0' "" "-pengo" "-limit" "-mouse=7" "-frame=200" "-top=300" >"$work/expected-args"
cmp -s "$work/expected-args" "$FAKE5200_LOG" ||
    fail "the emulator got: $(od -c "$FAKE5200_LOG" | head -n 5)"

# 300 does not fit the settings' byte: the close is refused, and the Top number is focused with
# its text selected, so typing replaces it.
xdotool key alt+f
box="$(timeout 30 xdotool search --sync --onlyvisible --name '^Quorvelin5200$' | head -n1)" ||
    fail "no error box for Top at 300"
kill -0 "$app_pid" 2>/dev/null || fail "the program closed with Top at 300"
xdotool windowfocus --sync "$box"
xdotool key Return
for _ in $(seq 1 400); do
    xdotool search --onlyvisible --name '^Quorvelin5200$' >/dev/null 2>&1 || break
    sleep 0.05
done
xdotool windowfocus --sync "$window"
xdotool type --delay 20 "44"
xdotool key alt+f
wait_for_exit

# 44 as typed; NoSound's 2 is saved as 0; the rest byte for byte.
{
    printf '\003keyZZZ'
    printf '\000'
    printf 'L%.0s' $(seq 1 100)
    printf '\001\000\000\001\000\000'
    printf '\007\310\054'
} >"$work/expected.cfg"
cmp "$work/expected.cfg" "$roms/Quorvelin5200.cfg" ||
    fail "saved settings differ: $(od -A d -t x1 "$roms/Quorvelin5200.cfg" | tail -n 3)"
echo "settings_test: loaded, played with the loaded options, 300 refused and corrected, saved byte for byte"
