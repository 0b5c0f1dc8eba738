# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end scripts: a private X server, the program under it, and clean-up.
# Everything started here is ended by its process id when the script exits, pass or fail.

set -euo pipefail

# A desktop always has a session bus; with none, Qt's D-Bus connection starts one of its own
# (dbus-x11's autolaunch) and notes it in ~/.dbus. Each script runs again under a private bus of
# its own, which dbus-run-session ends with it: the user's own bus is never touched.
if [ -z "${QUORVELIN_TEST_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null ||
        { echo "FAIL: dbus-run-session is missing; scripts/setup.sh installs it" >&2 && exit 1; }
    export QUORVELIN_TEST_BUS=1
    exec dbus-run-session -- bash "$0" "$@"
fi

# With no language saved the program takes its captions from the locale: the tests expect what
# the C locale shows (the stored ones), whatever the machine's own. A test of that rule sets its
# own locale for the program.
export LC_ALL=C.UTF-8

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

pids=()
# Ends what the test started; exits with the test's status, or with $1 when given (for a script
# that ends more of its own first).
cleanup() {
    local status=$?
    [ $# -gt 0 ] && status="$1"
    # The fake emulator's grandchildren (FAKE5200_HOLD) write their ids here.
    if [ -n "${work:-}" ] && [ -f "$work/grandchildren" ]; then
        pids+=($(cat "$work/grandchildren"))
    fi
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    # In the sanitizer build the program reports on its own output, often only at exit, where
    # nothing else would notice it.
    if [ -n "${work:-}" ] && [ -f "$work/program.out" ] &&
        grep -qE 'runtime error:|ERROR: (Address|Leak)Sanitizer' "$work/program.out"; then
        echo "FAIL: sanitizer report from the program:" >&2
        cat "$work/program.out" >&2
        status=1
    fi
    [ -n "${work:-}" ] && rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

work="$(mktemp -d)"
# A user who never ran the program: nothing reaches the real home folder or ~/.config.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir "$HOME"
# Its own runtime folder too (private, as the session's is): a launcher of a test running beside
# this one is never found and handed a request.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

# Trusts the program at $1 for this user the way answering "Run it" once does: the per-user store
# keeps its full path (as the program's current directory names it) and its contents' SHA-256.
trust_program() {
    local store="$XDG_CONFIG_HOME/quorvelin5200/trusted-programs"
    local path
    path="$(cd "$(dirname "$1")" && pwd -P)/$(basename "$1")"
    mkdir -p "$(dirname "$store")"
    [ -s "$store" ] || echo "quorvelin5200 trusted-programs 1" >"$store"
    printf '%s\t%s\n' "$(sha256sum <"$1" | cut -d' ' -f1)" "$path" >>"$store"
}

# Makes $work/roms (set as roms) with the fake emulator $fake in it as 5200, recording to
# $work/emulator.log (exported as FAKE5200_LOG). It is trusted as a player trusts it at its first
# Play, unless $1 is "untrusted" (the test answers the question itself).
make_rom_folder_with_fake_emulator() {
    roms="$work/roms"
    mkdir -p "$roms"
    cp "$fake" "$roms/5200"
    [ "${1:-}" = untrusted ] || trust_program "$roms/5200"
    export FAKE5200_LOG="$work/emulator.log"
}

# Starts Xvfb on a free display, its screen $1 (1024x768 unless given), and exports DISPLAY; sets
# x_pid. -noreset: without it the server resets when its last client disconnects, and a program
# connecting at that moment fails to connect.
start_x() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -noreset -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
    x_pid=$!
    pids+=("$x_pid")
    for _ in $(seq 1 200); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$work/display")"
}

# Starts openbox on the display (its id in wm_pid) and waits until it manages windows: for what
# only a window manager does (frames, minimising, keeping a dialog with its window, size limits).
start_window_manager() {
    openbox --sm-disable >"$work/openbox.out" 2>&1 &
    wm_pid=$!
    pids+=("$wm_pid")
    for _ in $(seq 1 400); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    fail "the window manager did not start"
}

# Starts the program in directory $1, with the arguments after it, and waits for its main
# window; sets app_pid and window.
start_program() {
    local directory="$1"
    shift
    (cd "$directory" && exec "$program" "$@") >"$work/program.out" 2>&1 &
    app_pid=$!
    pids+=("$app_pid")
    window="$(shown_window "Quorvelin Atari 5200 Frontend")" ||
        fail "the main window did not appear"
    xdotool windowfocus --sync "$window"
}

# Waits up to 20 s for the program to end by itself; fails if it does not.
wait_for_exit() {
    for _ in $(seq 1 400); do
        kill -0 "$app_pid" 2>/dev/null || return 0
        sleep 0.05
    done
    fail "the program did not end"
}

# Types text $2 into the main window's number edit at height $1, replacing what it held.
type_number() {
    xdotool mousemove --window "$window" 440 "$1" click 1
    xdotool key ctrl+a
    xdotool type --delay 20 "$2"
}

# A run of its own: a fresh display and window manager, and a user who never ran the program
# (named $1; a new folder would otherwise open with the last folder's options).
fresh_run() {
    start_x
    start_window_manager
    export XDG_CONFIG_HOME="$work/home/config-$1"
}

# Waits for the program to end; sets status to its exit status.
ended() {
    wait_for_exit
    status=0
    wait "$app_pid" || status=$?
}

# Waits up to 20 s for file $1 to appear.
wait_for_file() {
    for _ in $(seq 1 400); do
        [ -e "$1" ] && return 0
        sleep 0.05
    done
    return 1
}

# The window named $1 (a regular expression), once it is shown; fails when none appears.
# The first shown window whose name matches $1; fails when there is none. xdotool ends with an X
# error (BadWindow) when a window it is looking at goes away meanwhile, as wine's short-lived
# windows do (a tooltip's, a menu's): that look says nothing, and is taken again.
find_shown() {
    local error
    for _ in 1 2 3 4 5 6 7 8; do
        if error="$(xdotool search --onlyvisible --name "$1" 2>&1 >"$work/found")"; then
            head -n1 "$work/found"
            return 0
        fi
        case "$error" in
        *"X Error"*) ;;
        *) return 1 ;;
        esac
    done
    return 1
}
# Waits up to $2 seconds (30 unless given) for a window named $1 to be shown; prints its id.
shown_window() {
    for _ in $(seq 1 $((${2:-30} * 20))); do
        find_shown "$1" && return 0
        sleep 0.05
    done
    return 1
}
wait_gone() {
    for _ in $(seq 1 400); do
        find_shown "$1" >/dev/null || return 0
        sleep 0.05
    done
    fail "the window '$1' is still shown"
}

# The emulator's failure windows shown now, titled "ROM — emulator ended", one a line in order.
failure_windows() {
    xdotool search --onlyvisible --name ' emulator ended$' 2>/dev/null | sort || true
}
# Waits up to a minute for $1 failure windows to be shown.
wait_for_failure_windows() {
    for _ in $(seq 1 1200); do
        [ "$(failure_windows | wc -l)" = "$1" ] && return 0
        sleep 0.05
    done
    fail "$(failure_windows | wc -l) failure windows, not $1"
}

# Prints "X Y WIDTH HEIGHT" of window $1's frame, as the window manager draws it around the
# window's own area (its _NET_FRAME_EXTENTS: left, right, top, bottom). xwininfo, not xdotool,
# whose place of a framed window is off by the frame's border.
frame_of() {
    local info x y w h extents left right top bottom
    info="$(xwininfo -id "$1")"
    x="$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")"
    y="$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")"
    w="$(sed -n 's/^ *Width: *//p' <<<"$info")"
    h="$(sed -n 's/^ *Height: *//p' <<<"$info")"
    extents="$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')"
    read -r left right top bottom <<<"${extents:-0 0 0 0}"
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
# True when the rectangles "X Y WIDTH HEIGHT" $1 and $2 share a pixel.
frames_overlap() {
    local ax ay aw ah bx by bw bh
    read -r ax ay aw ah <<<"$1"
    read -r bx by bw bh <<<"$2"
    [ "$ax" -lt $((bx + bw)) ] && [ "$bx" -lt $((ax + aw)) ] &&
        [ "$ay" -lt $((by + bh)) ] && [ "$by" -lt $((ay + ah)) ]
}
# True when the rectangle "X Y WIDTH HEIGHT" $1 lies wholly on a screen of $2 by $3 pixels.
frame_on_screen() {
    local x y w h
    read -r x y w h <<<"$1"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$2" ] && [ $((y + h)) -le "$3" ]
}

# Saves a picture of the screen to $1 when ImageMagick is there (for people, not for asserts).
screenshot() {
    if command -v import >/dev/null 2>&1; then
        import -window root "$1" 2>/dev/null || true
    fi
}
