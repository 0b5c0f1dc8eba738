#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The safe save's order on the disk, seen in the system calls of a real save (the languages
# tool saving a .lng, through the same code as the settings): the new file is flushed before it
# is renamed over the old one, so a power cut never leaves the old name on an unwritten file.
# Usage: safe_save_order_test.sh TOOL SOURCES_FOLDER
set -euo pipefail
tool="$1"
sources="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

printf 'old' >"$work/English.lng"
# LeakSanitizer cannot run under ptrace: in the sanitizer build the tool runs without it here
# (every other test of it keeps it).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
strace -qq -e trace=openat,open,creat,fsync,fdatasync,close,rename,renameat,renameat2 \
    -o "$work/calls" "$tool" to-lng "$sources/English.txt" "$work/English.lng"
[ "$(stat -c %s "$work/English.lng")" = 1818 ] || fail "the save did not happen"

# The file renamed over the target, then where it was opened and what happened to its descriptor
# until the rename.
temporary="$(sed -n 's/^rename[a-z0-9]*(.*"\([^"]*\)", .*"'"${work//\//\\/}"'\/English.lng".*= 0$/\1/p' "$work/calls")"
[ -n "$temporary" ] || fail "no rename onto the file: $(cat "$work/calls")"
awk -v temporary="$temporary" '
    index($0, "\"" temporary "\"") && /^(openat|open|creat)\(/ && !fd {
        fd = $NF
        next
    }
    fd && ($0 ~ "^(fsync|fdatasync)\\(" fd "\\)" && $NF == "0") { flushed = 1 }
    fd && $0 ~ "^close\\(" fd "\\)" { fd = "" }
    /^rename/ && index($0, "\"" temporary "\"") { exit(flushed ? 0 : 1) }
    END { if (!flushed) exit 1 }
' "$work/calls" || fail "the new file was not flushed before the rename: $(cat "$work/calls")"
echo "safe_save_order_test: the new file flushed, then renamed over the old one"
