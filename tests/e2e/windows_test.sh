#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real window manager (openbox): every secondary window is a dialog of the window that
# opens it (kept above it, minimised with it, closed by Escape), and the main window made larger
# gives the room to the ROM list, the other controls keeping their places from its right and
# bottom edges, the search box staying above the list as wide as it; smaller than its stored
# size it cannot be made; the next start opens it at the
# size it was left at.
# Usage: windows_test.sh PROGRAM FAKE_EMULATOR
program="$1"
fake="$2"
source "$(dirname "$0")/lib.sh"

make_rom_folder_with_fake_emulator
printf 'rom' >"$roms/Adventure.bin"
printf 'rom' >"$roms/Berzerk.bin"
printf 'x' >"$roms/taken.lng"

start_x
start_window_manager
start_program "$roms"
main="$window"

# The window that window $1 is transient for, as a number; 0 for none.
transient_for() {
    local id
    id="$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # \(0x[0-9a-fA-F]*\).*/\1/p')"
    echo $((${id:-0}))
}
# Iconic or Normal, as the window manager sets it.
wm_state() {
    xprop -id "$1" WM_STATE | sed -n 's/.*window state: //p'
}
# Waits until window $1 is in state $2.
wait_state() {
    for _ in $(seq 1 400); do
        [ "$(wm_state "$1")" = "$2" ] && return 0
        sleep 0.05
    done
    fail "window $1 is $(wm_state "$1"), not $2"
}
# Clicks at x, y of window $1's own area.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}
size_of() {
    xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p'
}
# Where window $1 is on the screen, as "x,y".
place_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        END { print x "," y }'
}

# The About box (Alt+S): a dialog of the main window; Escape closes it.
xdotool key --clearmodifiers alt+s
about="$(shown_window '^About$')" || fail "the About box did not open"
[ "$(transient_for "$about")" = "$main" ] || fail "the About box is not a dialog of the main window"
xdotool key Escape
wait_gone '^About$'

# The Languages window (the Language button), minimised: the main window goes with it, and
# both come back together.
click_at "$main" 342 408
languages="$(shown_window '^Languages$')" || fail "the Languages window did not open"
[ "$(transient_for "$languages")" = "$main" ] ||
    fail "the Languages window is not a dialog of the main window"
# A dialog tied to its window is what taskbars leave out.
xprop -id "$languages" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DIALOG' ||
    fail "the Languages window is no dialog: $(xprop -id "$languages" _NET_WM_WINDOW_TYPE)"
place="$(place_of "$languages")"
xdotool windowminimize "$languages"
wait_state "$languages" Iconic
wait_state "$main" Iconic
xdotool windowactivate "$main" 2>/dev/null || true
wait_state "$main" Normal
wait_state "$languages" Normal
# Back in front with the focus before a person clicks in it: a click while it is still being
# mapped again goes nowhere.
for _ in $(seq 1 400); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$languages" ] && break
    sleep 0.05
done
[ "$(xdotool getactivewindow 2>/dev/null)" = "$languages" ] ||
    fail "the Languages window did not get the focus back"
# And back where it was: the window manager maps it again elsewhere first, on a busy machine
# long enough for a click to miss it.
for _ in $(seq 1 400); do
    [ "$(place_of "$languages")" = "$place" ] && break
    sleep 0.05
done
[ "$(place_of "$languages")" = "$place" ] ||
    fail "the Languages window came back at $(place_of "$languages"), not at $place"

# The creator (Create), a dialog of the Languages window, and its message a dialog of it.
click_at "$languages" 201 92
creator="$(shown_window '^Add new language$')" || fail "the language creator did not open"
[ "$(transient_for "$creator")" = "$languages" ] ||
    fail "the creator is not a dialog of the Languages window"
click_at "$creator" 150 298
xdotool type taken
click_at "$creator" 302 300
box="$(shown_window '^Quorvelin5200$')" || fail "'File already exists!' was not shown"
[ "$(transient_for "$box")" = "$creator" ] || fail "the message box is not a dialog of the creator"
xdotool key Return
wait_gone '^Quorvelin5200$'
xdotool key Escape
wait_gone '^Add new language$'
xdotool key Escape
wait_gone '^Languages$'
[[ "$(xprop -id "$main" _NET_WM_STATE)" != *HIDDEN* ]] || fail "the main window stayed hidden"

# Larger: the list takes the room, Play keeps its place from the bottom edge.
xprop -id "$main" WM_NORMAL_HINTS | grep -q 'minimum size: 536 by 430' ||
    fail "the window manager is not told the smallest size: $(xprop -id "$main" WM_NORMAL_HINTS)"
xdotool windowsize "$main" 700 560
for _ in $(seq 1 400); do
    [ "$(size_of "$main")" = 700x560 ] && break
    sleep 0.05
done
[ "$(size_of "$main")" = 700x560 ] || fail "the window was not made larger: $(size_of "$main")"
# Smaller than stored: the window manager holds it at the stored size.
xdotool windowsize "$main" 300 200
for _ in $(seq 1 400); do
    [ "$(size_of "$main")" != 700x560 ] && break
    sleep 0.05
done
[ "$(size_of "$main")" = 536x430 ] || fail "made smaller than stored: $(size_of "$main")"
xdotool windowsize "$main" 700 560
for _ in $(seq 1 400); do
    [ "$(size_of "$main")" = 700x560 ] && break
    sleep 0.05
done
# The first row, clicked where only the wider list reaches; then Play where it moved to.
click_at "$main" 300 39
click_at "$main" $((81 + 164)) $((408 + 130))
wait_for_file "$FAKE5200_LOG" || fail "Play at its new place did not start the emulator"
[ "$(head -zn1 "$FAKE5200_LOG" | tr -d '\0')" = "$roms/Adventure.bin" ] ||
    fail "the emulator got: $(od -c "$FAKE5200_LOG" | head)"

# The search box stays above the list and widens with it: typed into where only the wider box
# reaches, it keeps Berzerk alone, which Return plays.
rm -f "$FAKE5200_LOG"
click_at "$main" 300 18
xdotool type --delay 20 "berz"
xdotool key Return
wait_for_file "$FAKE5200_LOG" || fail "Return in the widened search box did not play"
[ "$(head -zn1 "$FAKE5200_LOG" | tr -d '\0')" = "$roms/Berzerk.bin" ] ||
    fail "from the search box the emulator got: $(od -c "$FAKE5200_LOG" | head)"

xdotool key --clearmodifiers alt+f
wait_for_exit

# Started again, the window comes back at the size it was left at.
start_program "$roms"
[ "$(size_of "$window")" = 700x560 ] ||
    fail "the window did not come back at its size: $(size_of "$window")"
xdotool key --clearmodifiers alt+f
wait_for_exit
echo "windows_test: About, Languages, creator and message box dialogs of their openers, minimised together; the larger window's room to the ROM list, never smaller than stored, and its size kept for the next start"
