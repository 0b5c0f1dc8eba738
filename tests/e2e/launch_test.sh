#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A person plays awkwardly named ROMs with the keyboard and the mouse; the emulator must get
# each ROM's path as one argument, byte for byte, and nothing may run through a shell.
# Usage: launch_test.sh PROGRAM FAKE_EMULATOR [SCREENSHOT]
program="$1"
fake="$2"
shot="${3:-}"
source "$(dirname "$0")/lib.sh"

roms="$work/roms"
bin="$work/bin"
mkdir -p "$roms" "$bin"
cp "$fake" "$bin/5200"
export PATH="$bin:$PATH"
export FAKE5200_LOG="$work/emulator.log"

names=(
    "a b.bin"
    "b\" & touch pwned & \".bin"
    "c\$(touch pwned).bin"
    "d;e&f|g.bin"
    "e\`touch pwned\`.bin"
    "f'quote'.BIN"
    $'g\nnew line.bin'
    $'h\xe9\xff.bin'
)
for name in "${names[@]}"; do
    printf 'rom' >"$roms/$name"
done
mkdir "$roms/x folder.bin"
mkfifo "$roms/y pipe.bin"
ln -s "$roms/missing" "$roms/z dangling.bin"
printf 'text' >"$roms/readme.txt"

start_x
start_program "$roms"

# Checks that the last start received exactly: the ROM path, then the default options.
expect_started_with() {
    wait_for_file "$FAKE5200_LOG" || fail "the emulator was not started for $(printf %q "$1")"
    printf '%s\0' "$1" "-mouse=0" "-frame=1" "-top=24" >"$work/expected"
    cmp -s "$work/expected" "$FAKE5200_LOG" ||
        fail "for $(printf %q "$1") the emulator got: $(od -c "$FAKE5200_LOG" | head -n 5)"
    rm -f "$FAKE5200_LOG"
}

# Keyboard: the list has the focus first; Home, then Down to the row, then Alt+J.
for index in "${!names[@]}"; do
    xdotool key --clearmodifiers Home
    for _ in $(seq 1 "$index"); do
        xdotool key Down
    done
    xdotool key alt+j
    expect_started_with "$roms/${names[$index]}"
done

# Mouse: a double-click on the third row plays it.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" 40 $((33 + 2 + 13 * 2 + 6)) click --repeat 2 --delay 80 1
expect_started_with "$roms/${names[2]}"

# A 5200 in the current directory wins over the one on PATH, once the player lets it run.
printf '#!/bin/sh\nFAKE5200_LOG="$FAKE5200_LOG.here" exec /bin/sh %q "$@"\n' "$fake" >"$roms/5200"
chmod +x "$roms/5200"
xdotool key alt+j
question="$(timeout 30 xdotool search --sync --onlyvisible --name '^Quorvelin5200$' | head -n1)" ||
    fail "the current directory's 5200 was not asked about"
xdotool windowfocus --sync "$question" key --clearmodifiers alt+r
wait_for_file "$FAKE5200_LOG.here" || fail "the current directory's 5200 was not started"
[ -e "$FAKE5200_LOG" ] && fail "the 5200 on PATH was started instead of the current directory's"
rm "$roms/5200"
xdotool windowfocus --sync "$window"

# The taskbar text (the icon name on X11) is the application title.
xprop -id "$window" _NET_WM_ICON_NAME | grep -qF '= "Quorvelin5200"' ||
    fail "icon name: $(xprop -id "$window" _NET_WM_ICON_NAME)"

[ -e "$roms/pwned" ] && fail "a ROM name ran a command"
[ -e "pwned" ] && fail "a ROM name ran a command"
[ -n "$shot" ] && screenshot "$shot"

xdotool key alt+f
wait_for_exit
echo "launch_test: ${#names[@]} ROMs by keyboard and one by mouse, each received byte for byte"
