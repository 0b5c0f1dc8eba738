#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs Debian's real MAME, with no launcher, on our own test cartridge and stand-in BIOS, and
# checks that the cartridge's code really ran (its signature is read back out of the emulated
# RAM), and what MAME reports when the BIOS or the cartridge is missing, or an option is unknown.
# The launcher's own MAME tests stand on these facts.
#
# harness_test.sh MAME CART BIOS [SMALLER_CART...]
#   CART is the 32 KiB cartridge; each SMALLER_CART (4, 8, 16 KiB) must run as well.

set -euo pipefail

export MAME="$1"
cart="$2"
bios="$3"
shift 3
smaller_carts=("$@")

source "$(dirname "${BASH_SOURCE[0]}")/mame_env.sh"

# A hung MAME is ended well within the test's own time limit.
MAME_RUN_TIMEOUT=20

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${mame_stderr:-}" ] && [ -f "$mame_stderr" ]; then
        echo "--- MAME's standard error:" >&2
        cat "$mame_stderr" >&2
    fi
    exit 1
}

cleanup() {
    local status=$?
    mame_stop
    rm -rf "$work"
    exit "$status"
}
work="$(mktemp -d)"
trap cleanup EXIT

home="$work/home"
signature="$work/signature"
mame_home "$home" "$bios"

# The signature, and the proof that MAME ran as our ini says rather than as /etc/mame/mame.ini
# does (video opengl, mouse 1): that ini is read too, before ours.
expect_signature() {
    local what="$1" path="$2"
    [ "$mame_status" = "$MAME_STATUS_OK" ] || fail "$what: MAME's status is $mame_status, not 0"
    [ -f "$signature" ] || fail "$what: signature.lua wrote no file"
    [ "$(mame_signature "$signature")" = "$MAME_SIGNATURE_TEXT" ] ||
        fail "$what: the signature read is '$(mame_signature "$signature")'"
    [ "$(mame_cart_seen "$signature")" = "$path" ] ||
        fail "$what: MAME opened '$(mame_cart_seen "$signature")', not $path"
    [ "$(mame_option_seen "$signature" video)" = none ] ||
        fail "$what: MAME did not run with video none"
    [ "$(mame_option_seen "$signature" throttle)" = 0 ] || fail "$what: MAME ran throttled"
    [ "$(mame_option_seen "$signature" mouse)" = 0 ] || fail "$what: MAME ran with the mouse on"
    # What MAME says of an option it refuses or changes.
    if grep -E 'unknown option|reverting|Illegal' "$mame_stderr" >&2; then
        fail "$what: MAME complained about an option"
    fi
}

# The 32 KiB cartridge, on our BIOS, with no display at all (mame_run removes DISPLAY).
mame_run "$home" "$signature" -cart "$cart"
expect_signature "32 KiB cartridge" "$cart"

for small in "${smaller_carts[@]}"; do
    mame_run "$home" "$signature" -cart "$small"
    expect_signature "$(basename "$small")" "$small"
done

# MAME takes the argument after -cart as the file whatever it holds: quotes, '$', ';' and spaces,
# letters beyond ASCII, and a leading '-' (relative to the current folder).
odd="$work/Ünïcödé 'single' \"double\" \$HOME;semi.bin"
cp "$cart" "$odd"
mame_run "$home" "$signature" -cart "$odd"
expect_signature "a cartridge named $odd" "$odd"
cp "$cart" "$work/-leading dash.bin"
cd "$work"
mame_run "$home" "$signature" -cart "-leading dash.bin"
expect_signature "a cartridge named -leading dash.bin" "$work/-leading dash.bin"

# The same cartridge with other bytes to write: signature.lua reports what the RAM holds, and
# ends MAME with its own status, rather than finding what it looks for whatever ran.
other="$work/other signature.bin"
cp "$cart" "$other"
offset="$(LC_ALL=C grep -obUa "$MAME_SIGNATURE_TEXT" "$other" | cut -d: -f1)"
[ -n "$offset" ] || fail "no $MAME_SIGNATURE_TEXT in $cart"
printf 'Q52NO' | dd of="$other" bs=1 seek="$offset" conv=notrunc status=none
mame_run "$home" "$signature" -cart "$other"
[ "$mame_status" = "$MAME_STATUS_NOT_SEEN" ] ||
    fail "other signature: MAME's status is $mame_status, not $MAME_STATUS_NOT_SEEN"
[ "$(mame_signature "$signature")" = "not seen: 51 35 32 4e 4f" ] ||
    fail "other signature: signature.lua wrote '$(mame_signature "$signature")'"

# No BIOS: MAME refuses to start the machine, and says which file it looked for.
nobios="$work/no bios"
mame_home "$nobios" ""
mame_run "$nobios" "$signature" -cart "$cart"
[ "$mame_status" = "$MAME_STATUS_MISSING_FILES" ] ||
    fail "no BIOS: MAME's status is $mame_status, not $MAME_STATUS_MISSING_FILES"
grep -qF "Required files are missing, the machine cannot be run." "$mame_stderr" ||
    fail "no BIOS: MAME did not say that required files are missing"
grep -qF "$MAME_BIOS_NAME NOT FOUND" "$mame_stderr" ||
    fail "no BIOS: MAME did not name $MAME_BIOS_NAME"
[ ! -e "$signature" ] || fail "no BIOS: a signature file was written"

# A cartridge file that is not there.
mame_run "$home" "$signature" -cart "$work/no such cart.bin"
[ "$mame_status" = "$MAME_STATUS_DEVICE" ] ||
    fail "missing cartridge: MAME's status is $mame_status, not $MAME_STATUS_DEVICE"
missing_text="load (-cartridge $work/no such cart.bin) failed: No such file or directory"
grep -qF "$missing_text" "$mame_stderr" ||
    fail "missing cartridge: MAME did not say it could not load the file"
[ ! -e "$signature" ] || fail "missing cartridge: a signature file was written"

# An option MAME does not know.
mame_run "$home" "$signature" -no_such_option -cart "$cart"
[ "$mame_status" = "$MAME_STATUS_INVALID_CONFIG" ] ||
    fail "unknown option: MAME's status is $mame_status, not $MAME_STATUS_INVALID_CONFIG"
grep -qF "Error: unknown option: -no_such_option" "$mame_stderr" ||
    fail "unknown option: MAME did not name the option"

echo "mame_harness: all checks passed"
