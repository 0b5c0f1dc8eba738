# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run Debian's real MAME: a private home whose mame.ini makes MAME run
# headless, briefly and on our own BIOS, with signature.lua reporting whether the test cartridge
# ran; and a way to run MAME there whose process is always ended by its id.
#
#   source tests/mame/mame_env.sh
#   trap mame_stop EXIT                      # or call mame_stop from the test's own EXIT trap
#   mame_home "$work/home" "$build/tests/mame/bios.bin"
#   mame_run "$work/home" "$work/sig" -cart "$build/tests/mame/testcart.bin"
#   [ "$mame_status" = 0 ] && [ "$(mame_signature "$work/sig")" = "$MAME_SIGNATURE_TEXT" ]
#
# Nothing here sets shell options or traps: the sourcing script keeps its own.

# The names set here are for the scripts that source this one.
# shellcheck shell=bash disable=SC2034

mame_env_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# The MAME to run: $MAME when the caller sets it, else Debian's (not on root's PATH by default).
: "${MAME:=$(command -v mame || echo /usr/games/mame)}"
MAME_SYSTEM=a5200
MAME_BIOS_NAME=co19156.u8
MAME_SIGNATURE_LUA="$mame_env_dir/signature.lua"
MAME_SIGNATURE_TEXT=Q52OK
# Emulated seconds before MAME stops by itself, in case signature.lua never ends it. It ends MAME
# after the first frame, or gives up after QUORVELIN_MAME_FRAMES (60, a second): 2 leaves it room
# (and QUORVELIN_MAME_LINGER frames must fit too). Unthrottled, a5200 runs 30 emulated seconds
# in 0.3 s of wall-clock time, after 0.4 s of start-up; throttled, each second is one.
: "${MAME_SECONDS_TO_RUN:=2}"
# Wall-clock seconds after which mame_run gives up on MAME and ends it.
: "${MAME_RUN_TIMEOUT:=60}"

# MAME 0.251's exit statuses, and signature.lua's own.
MAME_STATUS_OK=0
MAME_STATUS_MISSING_FILES=2     # "Required files are missing, the machine cannot be run."
MAME_STATUS_FATAL=3             # e.g. a folder given as the cartridge
MAME_STATUS_DEVICE=4            # a cartridge file missing or unreadable ("No such file" for both)
MAME_STATUS_INVALID_CONFIG=6    # an unknown option, or -cart with nothing after it
MAME_STATUS_NOT_SEEN=10         # signature.lua: the signature never appeared
MAME_STATUS_NO_FILE=11          # signature.lua: no file written (unwritable, or a bad setting)
MAME_STATUS_CRASHED=139         # SIGSEGV: at exit unless signature.lua ends MAME; an empty cart
MAME_STATUS_TIMED_OUT=124       # mame_run ended it after MAME_RUN_TIMEOUT seconds

mame_pids=()

# mame_home DIR BIOS_FILE [SCRIPT]
# Makes DIR/.mame/mame.ini for a home folder DIR (HOME=DIR makes MAME read it), and puts
# BIOS_FILE in its ROM folder under the name MAME asks for; an empty BIOS_FILE leaves the BIOS out.
# SCRIPT is the autoboot script, signature.lua when not given; an empty SCRIPT sets none.
mame_home() {
    local dir="$1" bios="$2" script="${3-$MAME_SIGNATURE_LUA}"
    mkdir -p "$dir/.mame/roms/$MAME_SYSTEM"
    dir="$(cd "$dir" && pwd)"
    # MAME's ini has no escape for a double quote, splits search paths at ';' and expands $NAME
    # in them: such a folder would silently become another one.
    case "$dir$script" in
    *[\"\;\$]* | *$'\n'*)
        echo "mame_home: MAME's ini cannot name a path with \", ;, \$ or a line break:" \
            "$dir $script" >&2
        return 1
        ;;
    esac
    if [ -n "$bios" ]; then
        cp "$bios" "$dir/.mame/roms/$MAME_SYSTEM/$MAME_BIOS_NAME"
    else
        rm -f "$dir/.mame/roms/$MAME_SYSTEM/$MAME_BIOS_NAME"
    fi
    # Debian's MAME reads /etc/mame/mame.ini first whatever HOME is (its inipath, which that
    # ini sets to $HOME/.mame;/etc/mame), then this one over it: what that one sets and matters
    # here (mouse 1, video opengl) is set back to MAME's own default.
    {
        echo "# Written by mame_env.sh for a test: headless, silent, brief, and all inside $dir."
        # Later inis (a5200.ini, ui.ini, plugin.ini) from this folder alone, never /etc/mame.
        echo "inipath \"$dir/.mame\""
        echo "rompath \"$dir/.mame/roms\""
        echo "homepath \"$dir/.mame\""
        echo "video none"
        echo "sound none"
        # Not "nothrottle 1": the no- forms exist on the command line only, and an ini line
        # MAME does not know is passed over without a word.
        echo "throttle 0"
        echo "mouse 0"
        echo "joystick 1"
        echo "seconds_to_run $MAME_SECONDS_TO_RUN"
        echo "skip_gameinfo 1"
        # No plugin of the machine's installation runs beside the test's script.
        echo "plugins 0"
        echo "writeconfig 0"
        if [ -n "$script" ]; then
            echo "autoboot_script \"$script\""
        fi
    } >"$dir/.mame/mame.ini"
}

# mame_signature_file DIR: where signature.lua writes when QUORVELIN_MAME_SIGNATURE is unset, for
# a MAME started (by the launcher, say) with HOME=DIR after mame_home DIR.
mame_signature_file() {
    echo "$(cd "$1" && pwd)/.mame/signature"
}

# mame_run DIR SIGNATURE_FILE [ARGUMENT...]
# Runs "$MAME a5200 ARGUMENT..." with HOME=DIR, signature.lua writing SIGNATURE_FILE, and no
# display (MAME needs none with video none). Sets mame_status to its exit status, and
# mame_stdout and mame_stderr to the files holding what it printed (DIR/mame.out, DIR/mame.err).
# SIGNATURE_FILE is removed first, so a file found afterwards is this run's.
mame_run() {
    local dir="$1" signature="$2"
    shift 2
    dir="$(cd "$dir" && pwd)"
    mame_stdout="$dir/mame.out"
    mame_stderr="$dir/mame.err"
    rm -f "$signature"
    # In the background, so that a signal to the test runs its trap (and mame_stop) at once
    # rather than after MAME ends. timeout passes the signal on to MAME, and kills it 5 s later
    # if it is still there (a waiting debugger ignores SIGTERM).
    env -u DISPLAY -u WAYLAND_DISPLAY HOME="$dir" QUORVELIN_MAME_SIGNATURE="$signature" \
        timeout -k 5 "$MAME_RUN_TIMEOUT" "$MAME" "$MAME_SYSTEM" "$@" \
        </dev/null >"$mame_stdout" 2>"$mame_stderr" &
    local pid=$!
    mame_pids+=("$pid")
    mame_status=0
    wait "$pid" || mame_status=$?
    mame_forget "$pid"
}

# mame_forget PID: takes an ended run off the list mame_stop ends.
mame_forget() {
    local kept=() pid
    for pid in "${mame_pids[@]}"; do
        [ "$pid" = "$1" ] || kept+=("$pid")
    done
    mame_pids=("${kept[@]}")
}

# mame_pids_in_home DIR: the ids of the running MAMEs whose HOME is DIR, such as the one a
# launcher under test started, so that a test can end exactly those.
mame_pids_in_home() {
    local dir proc program
    dir="$(cd "$1" && pwd)"
    program="$(readlink -f "$MAME")"
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/exe" 2>/dev/null)" = "$program" ] || continue
        # The folder as given or as resolved, whichever the starting program passed on.
        if tr '\0' '\n' <"$proc/environ" 2>/dev/null | grep -qxF -e "HOME=$dir" -e "HOME=$1"; then
            echo "${proc#/proc/}"
        fi
    done
}

# mame_stop: ends the MAMEs that mame_run started and that still run, by their ids, and waits for
# them. For a test's EXIT trap.
mame_stop() {
    local pid
    for pid in "${mame_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${mame_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    mame_pids=()
}

# mame_signature FILE: the first line signature.lua wrote ("Q52OK", or "not seen: " and the bytes
# in hex); fails when there is no such file.
mame_signature() {
    [ -f "$1" ] || return 1
    head -n 1 "$1"
}

# mame_cart_seen FILE: the cartridge file MAME opened, as signature.lua found it.
mame_cart_seen() {
    [ -f "$1" ] || return 1
    sed -n 's/^cart: //p' "$1"
}

# mame_wait_signature FILE SECONDS: waits until FILE exists (signature.lua writes it whole) or
# SECONDS pass; fails in the second case. For a MAME that another program starts.
mame_wait_signature() {
    local file="$1" tenths=$(($2 * 10))
    while [ ! -f "$file" ]; do
        [ "$tenths" -gt 0 ] || return 1
        sleep 0.1
        tenths=$((tenths - 1))
    done
}

# mame_option_seen FILE NAME: the value the running machine had for option NAME (joystick, mouse,
# sound, throttle, frameskip, debug or video; a switch as 1 or 0), as signature.lua found it.
mame_option_seen() {
    [ -f "$1" ] || return 1
    sed -n "s/^option $2 //p" "$1"
}
