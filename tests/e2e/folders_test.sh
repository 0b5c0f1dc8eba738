#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Started from the desktop, in an empty home folder: nothing is written there, the empty list
# says how to choose a folder, Ctrl+O and the folder dialog open the ROM folder, Play runs its
# .a52 image, and the next start from the home folder opens that folder again with the options
# chosen there. Then a first start in a ROM folder from a shell still makes its settings file
# as it always did.
# Usage: folders_test.sh PROGRAM FAKE_EMULATOR
program="$1"
fake="$2"
source "$(dirname "$0")/lib.sh"
export LC_ALL=C
unset QT_QPA_PLATFORMTHEME # Qt's own folder dialog, the same on every desktop

# The folder's own 5200 is asked about at the first Play, as a downloaded ROM pack's would be.
make_rom_folder_with_fake_emulator untrusted
printf 'x' >"$roms/Space Game.a52"

title() {
    xdotool getwindowname "$window"
}

# Waits up to 20 s for the main window's title to end with folder $1.
wait_for_folder() {
    for _ in $(seq 1 400); do
        [ "$(title)" = "Quorvelin Atari 5200 Frontend (Morvath) — $1" ] && return 0
        sleep 0.05
    done
    fail "the title shows \"$(title)\", not the folder $1"
}

start_x
start_program "$HOME"
wait_for_folder "$HOME"
[ -z "$(ls -A "$HOME")" ] || fail "the start wrote into the home folder: $(ls -A "$HOME")"

# Ctrl+O, the folder's path typed into Qt's folder dialog, Return.
xdotool key ctrl+o
dialog="$(timeout 30 xdotool search --sync --onlyvisible --name "^Choose ROM folder")" ||
    fail "Ctrl+O opened no folder dialog"
dialog="$(echo "$dialog" | head -n1)"
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a
xdotool type --delay 20 "$roms"
for _ in 1 2 3; do
    # The first Return may only take the completion the dialog offers.
    xdotool key Return
    sleep 0.5
    xdotool getwindowname "$dialog" >/dev/null 2>&1 || break
done
wait_for_folder "$roms"

# The one ROM selected by keyboard, Top set to 99, played.
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 440 254 click 1
xdotool key ctrl+a
xdotool type --delay 20 "99"
xdotool mousemove --window "$window" 60 45 click 1
xdotool key alt+j
question="$(timeout 30 xdotool search --sync --onlyvisible --name '^Quorvelin5200$' | head -n1)" ||
    fail "the ROM folder's own 5200 was not asked about"
[ -e "$FAKE5200_LOG" ] && fail "the ROM folder's own 5200 ran before the answer"
xdotool windowfocus --sync "$question" key --clearmodifiers alt+r
wait_for_file "$FAKE5200_LOG" || fail "the emulator was not started"
printf '%s\0' "$roms/Space Game.a52" "-mouse=0" "-frame=1" "-top=99" >"$work/expected-args"
cmp -s "$work/expected-args" "$FAKE5200_LOG" ||
    fail "the emulator got: $(od -c "$FAKE5200_LOG" | head -n 5)"
rm "$FAKE5200_LOG"
xdotool windowfocus --sync "$window" key alt+f
wait_for_exit

[ "$(stat -c %s "$roms/Quorvelin5200.cfg")" = 117 ] || fail "the ROM folder has no saved settings"
[ "$(ls -A "$HOME")" = .config ] || fail "the home folder holds $(ls -A "$HOME")"
[ "$(cat "$XDG_CONFIG_HOME/quorvelin5200/recent-folders")" = "$roms" ] ||
    fail "remembered: $(cat "$XDG_CONFIG_HOME/quorvelin5200/recent-folders")"

# From the home folder again: the ROM folder and its options are back, and its 5200 trusted.
start_program "$HOME"
wait_for_folder "$roms"
xdotool mousemove --window "$window" 60 45 click 1
xdotool key alt+j
wait_for_file "$FAKE5200_LOG" || fail "the emulator was not started the second time"
cmp -s "$work/expected-args" "$FAKE5200_LOG" ||
    fail "the second run's emulator got: $(od -c "$FAKE5200_LOG" | head -n 5)"
xdotool key alt+f
wait_for_exit

# A first start in a ROM folder from a shell, by a user with no per-user files: the settings
# file is made empty at start and holds the stored defaults after the close, as before.
rm -rf "$XDG_CONFIG_HOME"
fresh="$work/fresh"
mkdir "$fresh"
printf 'x' >"$fresh/game.bin"
start_program "$fresh"
[ -f "$fresh/Quorvelin5200.cfg" ] && [ ! -s "$fresh/Quorvelin5200.cfg" ] ||
    fail "the start made no empty settings file"
xdotool key alt+f
wait_for_exit
{
    printf '\000%.0s' $(seq 1 114)
    printf '\000\001\030'
} >"$work/defaults.cfg"
cmp "$work/defaults.cfg" "$fresh/Quorvelin5200.cfg" ||
    fail "saved defaults differ: $(od -A d -t x1 "$fresh/Quorvelin5200.cfg" | tail -n 3)"
echo "folders_test: chosen by Ctrl+O, played, remembered with its options; a ROM folder as before"
