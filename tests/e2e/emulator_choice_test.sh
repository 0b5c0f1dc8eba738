#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Which emulator Play runs, as a player meets it: a ROM folder's own 5200 is asked about before
# it runs, and runs unasked only once trusted, until it changes; an emulator chosen from the
# error box plays at once and in the next run.
# Usage: emulator_choice_test.sh PROGRAM FAKE_EMULATOR
program="$1"
fake="$2"
source "$(dirname "$0")/lib.sh"

roms="$work/roms"
bin="$work/bin"
chosen_dir="$work/my emulators"
mkdir -p "$roms" "$bin" "$chosen_dir"
printf 'rom' >"$roms/game.bin"

# An emulator at $1 that records its arguments in $2.
make_emulator() {
    printf '#!/bin/sh\nFAKE5200_LOG=%q exec /bin/sh %q "$@"\n' "$2" "$fake" >"$1"
    chmod +x "$1"
}
make_emulator "$roms/5200" "$work/folder.log"
make_emulator "$bin/5200" "$work/path.log"
make_emulator "$chosen_dir/5200" "$work/chosen.log"
export PATH="$bin:$PATH"
printf '%s\0' "$roms/game.bin" "-mouse=0" "-frame=1" "-top=24" >"$work/expected"

# The program's own boxes are titled with its name alone.
box_title='^Quorvelin5200$'

# Plays, answers the question with key $1 and waits until the question is gone.
play_and_answer() {
    xdotool windowfocus --sync "$window" key --clearmodifiers alt+j
    local box
    box="$(shown_window "$box_title")" || fail "Play did not ask about the folder's own 5200"
    # Nothing has run while the question is open.
    for log in folder path chosen; do
        [ -e "$work/$log.log" ] && fail "the $log emulator ran before the answer"
    done
    xdotool windowfocus --sync "$box" key --clearmodifiers "$1"
    wait_gone "$box_title"
}

# Waits for the emulator that records in $1 and checks that it got exactly the expected vector.
expect_started() {
    wait_for_file "$work/$1.log" || fail "the $1 emulator was not started"
    cmp -s "$work/expected" "$work/$1.log" || fail "the $1 emulator got: $(od -c "$work/$1.log")"
    rm "$work/$1.log"
}

# Plays, and checks that the emulator recording in $1 started with no question.
expect_plays_unasked() {
    xdotool windowfocus --sync "$window" key --clearmodifiers alt+j
    expect_started "$1"
    xdotool search --onlyvisible --name '^Quorvelin5200$' >/dev/null 2>&1 &&
        fail "Play asked a question"
    return 0
}

start_x
start_window_manager
start_program "$roms"
xdotool key Home # the list has the focus: its one ROM

# Escape and Return both cancel: nothing runs (seen by the next answer's run being the only one).
play_and_answer Escape
play_and_answer Return
# "Use …" runs the 5200 on PATH, and is kept: the next Play runs it unasked.
play_and_answer alt+u
expect_started path
[ -e "$work/folder.log" ] && fail "a cancelled question ran the folder's 5200"
expect_plays_unasked path
# Changed since: another file, asked about again. "Run it" runs it, and from then on it runs
# unasked, in this run and the next.
printf '# another\n' >>"$roms/5200"
play_and_answer alt+r
expect_started folder
expect_plays_unasked folder
xdotool key --clearmodifiers alt+f
wait_for_exit
start_program "$roms"
xdotool key Home # the list has the focus: its one ROM
expect_plays_unasked folder

# Changed since: asked about again.
printf '# changed\n' >>"$roms/5200"
play_and_answer Escape
[ -e "$work/folder.log" ] && fail "a changed 5200 ran unasked"

# No emulator anywhere: the error box offers the chooser, and the choice plays at once.
rm "$roms/5200" "$bin/5200"
xdotool windowfocus --sync "$window" key --clearmodifiers alt+j
box="$(shown_window "$box_title")" || fail "no error box for a missing emulator"
xdotool windowfocus --sync "$box" key --clearmodifiers alt+c
dialog="$(shown_window '^Emulator program$')" || fail "the error box opened no file dialog"
xdotool windowfocus --sync "$dialog" type --delay 20 "$chosen_dir/5200"
# A completion list may take the first Return.
for _ in 1 2 3; do
    xdotool search --onlyvisible --name '^Emulator program$' >/dev/null 2>&1 || break
    xdotool key Return
    sleep 0.5
done
# Then the kind of command line it takes, told by its name: Return keeps it.
setup="$(shown_window '^Emulator$')" || fail "no setup dialog after the file dialog"
xdotool windowfocus --sync "$setup" key --clearmodifiers Return
expect_started chosen
[ "$(sed -n 2p "$XDG_CONFIG_HOME/quorvelin5200/emulator")" = "$chosen_dir/5200	5200	" ] ||
    fail "the choice was not kept: $(cat "$XDG_CONFIG_HOME/quorvelin5200/emulator")"

# The next run plays it unasked, from the ROM folder's own settings as before.
xdotool key --clearmodifiers alt+f
wait_for_exit
[ "$(stat -c %s "$roms/Quorvelin5200.cfg")" = 117 ] || fail "the settings file is not one record"
start_program "$roms"
xdotool key Home # the list has the focus: its one ROM
expect_plays_unasked chosen
xdotool key --clearmodifiers alt+f
wait_for_exit
echo "emulator_choice_test: asked first, trusted until changed, chosen from the error box"
