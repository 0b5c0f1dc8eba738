# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the Windows end-to-end scripts, sourced after ../e2e/lib.sh: the wine configuration
# of scripts/test-windows.sh on a private X server with a window manager, and Windows paths.
: "${WINEPREFIX:?the wine configuration of scripts/test-windows.sh}"

# Wine's first program of a session decides the display of every later one: the wine server
# (and whatever still runs in it) is ended before this display is used, and when the test ends.
start_wine_display() {
    start_x
    start_window_manager
    wineserver -k 2>/dev/null || true
    trap end_wine EXIT
}
# A script that leaves more behind in the wine configuration (which outlives the test) defines
# remove_leftovers.
end_wine() {
    local status=$?
    wineserver -k 2>/dev/null || true
    if declare -F remove_leftovers >/dev/null; then
        remove_leftovers
    fi
    cleanup "$status"
}

# Unpacks the portable .zip $1 into the test's folder; sets folder (the program's folder in it)
# and exe (the program there).
unpack_zip() {
    unzip -q "$1" -d "$work/unzipped"
    folder="$work/unzipped/$(basename "$1" .zip)"
    exe="$folder/Quorvelin5200.exe"
}

# The Windows form of a path of this machine, as wine names it.
windows_path() {
    winepath -w "$1" 2>/dev/null
}

# Activates window $1 as a click on its frame would, and waits until wine has given it the
# keyboard: the window manager names it the active window, and the X focus is on it (wine moves
# the X focus to a window only once it has made that window the foreground one). Before that, a
# key reaches the window that had the focus, and a click can be taken by the activation.
focus_window() {
    local window="$1"
    xdotool windowactivate "$window" 2>/dev/null || true
    for _ in $(seq 1 400); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] &&
            [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && return 0
        sleep 0.05
    done
    fail "the window \"$(xdotool getwindowname "$window" 2>/dev/null)\" did not get the focus"
}

# Presses keys in window $1, once it has the focus.
press_in() {
    local window="$1"
    shift
    focus_window "$window"
    xdotool key --clearmodifiers "$@"
}

# Clicks in window $1 at $2,$3 (from its top left corner), once it has the focus; the arguments
# after them go to xdotool's click (--repeat 2 --delay 80: a double click).
click_in() {
    local window="$1" x="$2" y="$3"
    shift 3
    focus_window "$window"
    xdotool mousemove --window "$window" "$x" "$y" click "$@" 1
}

# The fake emulator (argv_echo.exe) is a console program: started by the GUI program it gets a
# console window of its own, which appears a moment after it has started (after its log is
# written), lies over the program's window with the focus, and goes when the emulator ends. After
# hold_emulator, the emulator started ends only at end_emulator, as when a player is done: that
# waits for its console window to appear, lets it end and waits for the window to go.
hold_emulator() {
    export QUORVELIN_ARGV_ECHO_HOLD="$(windows_path "$work/emulator-may-end")"
}
end_emulator() {
    local console='\\5200\.exe$'
    shown_window "$console" >/dev/null || fail "the emulator's console window did not appear"
    touch "$work/emulator-may-end"
    wait_gone "$console"
    rm "$work/emulator-may-end"
}

# Fails unless the fake emulator (argv_echo.exe) logged in $1, after its own name as
# CommandLineToArgvW splits it, exactly the arguments that follow.
expect_emulator_arguments() {
    local log="$1"
    shift
    tail -c +$(($(head -z -n 1 "$log" | wc -c) + 1)) "$log" >"$work/arguments"
    printf '%s\0' "$@" >"$work/expected-arguments"
    cmp -s "$work/expected-arguments" "$work/arguments" ||
        fail "the emulator got: $(tr '\0' '|' <"$work/arguments")"
}
