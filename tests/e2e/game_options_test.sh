#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Options kept per game, as a player sets them: two games given different options from the
# list's menu, each Play's arguments exact, the folder's settings file holding the folder's
# options only, and the same after a restart. Then a new folder opens with the options of the
# folder used last.
# Usage: game_options_test.sh PROGRAM FAKE_EMULATOR
program="$1"
fake="$2"
source "$(dirname "$0")/lib.sh"

# The emulator on PATH: a program inside a ROM folder may have to be trusted first.
mkdir "$work/bin"
cp "$fake" "$work/bin/5200"
export PATH="$work/bin:$PATH" FAKE5200_LOG="$work/emulator.log"
roms="$work/roms"
mkdir "$roms"
printf 'x' >"$roms/Ball.a52"
printf 'x' >"$roms/Pengo.a52"

# Clicks the control at x, y of the main window.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# Types $3 into the edit at x, y in place of its text.
type_into() {
    click "$1" "$2"
    xdotool key ctrl+a
    xdotool type --delay 20 "$3"
}

# Selects row 1 or 2 of the ROM list by keyboard.
select_row() {
    click 60 45
    xdotool key Home
    [ "$1" = 1 ] || xdotool key Down
}

# Chooses an entry of the ROM list's menu by its Alt-key letter $1; a right-click below the
# rows leaves the selection as it is.
list_menu() {
    xdotool mousemove --window "$window" 60 300 click 3
    sleep 0.5
    xdotool key "$1"
}

# Plays and compares the emulator's arguments with the ones given.
play_expecting() {
    rm -f "$FAKE5200_LOG"
    xdotool key alt+j
    wait_for_file "$FAKE5200_LOG" || fail "the emulator was not started for $1"
    printf '%s\0' "$@" >"$work/expected-args"
    cmp -s "$work/expected-args" "$FAKE5200_LOG" ||
        fail "the emulator got: $(tr '\0' ' ' <"$FAKE5200_LOG"), not: $*"
}

# The byte at offset $2 of file $1, in decimal.
byte_at() {
    od -A n -t u1 -j "$2" -N 1 "$1" | tr -d ' '
}

start_x
start_window_manager
start_program "$roms"

# The folder's own change, made with no game selected: Frame 3.
type_into 440 206 3
# Pengo: its switch, kept for it.
select_row 2
click 180 136
list_menu k
play_expecting "$roms/Pengo.a52" -pengo -mouse=0 -frame=3 -top=24
# Ball: the folder's options shown, Top 50 kept for it.
select_row 1
type_into 440 254 50
list_menu k
play_expecting "$roms/Ball.a52" -mouse=0 -frame=3 -top=50
select_row 2
play_expecting "$roms/Pengo.a52" -pengo -mouse=0 -frame=3 -top=24
xdotool key alt+f
wait_for_exit

cfg="$roms/Quorvelin5200.cfg"
[ "$(stat -c %s "$cfg")" = 117 ] || fail "the settings file holds $(stat -c %s "$cfg") bytes"
[ "$(byte_at "$cfg" 108)/$(byte_at "$cfg" 115)/$(byte_at "$cfg" 116)" = 0/3/24 ] ||
    fail "the settings file holds a game's options: $(od -A d -t u1 "$cfg" | tail -n 3)"

# The next start: each game's own options again.
start_program "$roms"
select_row 1
play_expecting "$roms/Ball.a52" -mouse=0 -frame=3 -top=50
select_row 2
play_expecting "$roms/Pengo.a52" -pengo -mouse=0 -frame=3 -top=24
select_row 1
play_expecting "$roms/Ball.a52" -mouse=0 -frame=3 -top=50
xdotool key alt+f
wait_for_exit

# A new folder opens with the last folder's options, not with any game's.
other="$work/other"
mkdir "$other"
printf 'x' >"$other/Other.a52"
start_program "$other"
select_row 1
play_expecting "$other/Other.a52" -mouse=0 -frame=3 -top=24
xdotool key alt+f
wait_for_exit
[ "$(byte_at "$other/Quorvelin5200.cfg" 115)" = 3 ] || fail "the new folder did not keep Frame 3"
echo "game_options_test: two games' own options played, kept over a restart; a new folder as the last"
