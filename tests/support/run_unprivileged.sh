#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program so that file permission bits bind it: directly as any user but root, and
# as root (who bypasses the bits) as the user nobody. The build tree need not be reachable by
# nobody: a copy of the program runs from a fresh directory, with its own temporary directory.
# Usage: run_unprivileged.sh PROGRAM [ARGUMENTS...]
set -eu
program="$1"
shift
if [ "$(id -u)" != 0 ]; then
    exec "$program" "$@"
fi

user=nobody
group="$(id -gn "$user" 2>/dev/null)" || {
    echo "FAIL: no user $user to run as" >&2
    exit 1
}
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$program" "$work/"
mkdir "$work/tmp"
chown "$user:$group" "$work/tmp"
copy="$work/$(basename "$program")"
# Nor need the working directory be: the tests go back to it after each case.
cd "$work/tmp"

run() {
    TMPDIR="$work/tmp" HOME="$work/tmp" XDG_CONFIG_HOME="$work/tmp/.config" \
        setpriv --reuid="$user" --regid="$group" --clear-groups -- "$@"
}
run test -x "$copy" || {
    echo "FAIL: $user cannot reach $copy (is $(dirname "$work") closed to others?)" >&2
    exit 1
}
status=0
run "$copy" "$@" || status=$?
exit "$status"
