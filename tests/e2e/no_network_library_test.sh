#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A start loads no network library: the hand-over to a running launcher goes through the
# system's own local socket, so neither the program's needed libraries nor the ones mapped into
# the running launcher, once it serves the next start, include Qt Network or what it pulls in
# (Kerberos, GSSAPI, libproxy).
# Usage: no_network_library_test.sh PROGRAM FAKE_EMULATOR
program="$1"
fake="$2"
source "$(dirname "$0")/lib.sh"

network='libQt6Network|libgssapi|libkrb5|libproxy'

command -v readelf >/dev/null || fail "readelf is missing; scripts/setup.sh installs binutils"
needed="$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')"
[ -n "$needed" ] || fail "no needed libraries read from $program"
if grep -E "$network" <<<"$needed"; then
    fail "the program needs a network library"
fi

make_rom_folder_with_fake_emulator
start_x
start_program "$roms"
# Listening is the last step of the start: every library the hand-over needs is loaded by then.
for _ in $(seq 1 400); do
    compgen -G "$XDG_RUNTIME_DIR/quorvelin5200-*" >/dev/null &&
        [ -S "$(compgen -G "$XDG_RUNTIME_DIR/quorvelin5200-*" | grep -v '\.lock$' | head -n1)" ] &&
        break
    sleep 0.05
done
socket="$(compgen -G "$XDG_RUNTIME_DIR/quorvelin5200-*" | grep -v '\.lock$' | head -n1)"
[ -S "$socket" ] || fail "the launcher does not serve the next start"
[ $((0$(stat -c %a "$socket") & 077)) = 0 ] || fail "the socket $socket is open to other users"
maps="$(awk '{print $6}' "/proc/$app_pid/maps" | sort -u)"
grep -q 'libQt6Widgets' <<<"$maps" || fail "no libraries read from the launcher's maps"
if grep -E "$network" <<<"$maps"; then
    fail "the running launcher has loaded a network library"
fi
echo "no_network_library_test: none needed, none loaded while serving"
