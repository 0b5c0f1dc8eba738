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

# The Windows form of a path of this machine, as wine names it.
windows_path() {
    winepath -w "$1" 2>/dev/null
}

# Presses keys in window $1: the emulator just started (a console program) may have taken the
# focus.
press_in() {
    local window="$1"
    shift
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers "$@"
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
