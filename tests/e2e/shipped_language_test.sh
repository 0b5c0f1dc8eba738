#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A person with no language file of their own opens the Languages window and double-clicks the
# first entry, a shipped English; its captions answer to Alt+P and Alt+C, and the settings keep
# the shipped file's full path.
# Usage: shipped_language_test.sh PROGRAM FAKE_EMULATOR LANGUAGES_FOLDER
program="$1"
fake="$2"
languages="$(cd "$3" && pwd -P)"
source "$(dirname "$0")/lib.sh"

make_rom_folder_with_fake_emulator
printf 'rom' >"$roms/game.bin"

start_x
start_program "$work" "$roms"

# The Language button, then the first row of the Languages window's list.
xdotool mousemove --window "$window" $((288 + 50)) $((396 + 12)) click 1
languages_window="$(timeout 20 xdotool search --sync --onlyvisible --name '^Languages$' | head -n1)" ||
    fail "the Languages window did not open"
xdotool mousemove --window "$languages_window" 40 $((6 + 2 + 6)) click --repeat 2 --delay 80 1

# No window manager gives the focus back when the window closes.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+p
wait_for_file "$FAKE5200_LOG" || fail "Alt+P did not play: the shipped English was not applied"
xdotool key alt+c
wait_for_exit

stored="$languages/English.lng"
expected="$(printf "\\$(printf %03o "${#stored}")")$stored"
got="$(head -c 108 "$roms/Quorvelin5200.cfg" | tail -c 101 | head -c $((${#stored} + 1)))"
[ "$got" = "$expected" ] || fail "the settings keep \"$got\", not $stored"
echo "shipped_language_test: English found in $languages, applied and remembered by its path"
