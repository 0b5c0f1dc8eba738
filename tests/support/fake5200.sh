#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Stands in for the emulator: records each argument it receives, NUL-terminated, so a test can
# compare them byte for byte. The file appears whole or not at all.
# Then, for tests of how it ends, as these variables ask:
#   FAKE5200_FLOOD   writes that many bytes of "x", with no line end, to standard error;
#   FAKE5200_STDERR  writes this text to standard error;
#   FAKE5200_HOLD    starts a grandchild that keeps standard error open, its id added there;
#   FAKE5200_SIGNAL  sends itself this signal;
#   FAKE5200_EXIT    ends with this status.
log="${FAKE5200_LOG:?}"
for argument in "$@"; do
    printf '%s\0' "$argument"
done > "$log.part.$$"
mv "$log.part.$$" "$log"
if [ -n "${FAKE5200_FLOOD:-}" ]; then
    head -c "$FAKE5200_FLOOD" /dev/zero | tr '\0' x >&2
fi
if [ -n "${FAKE5200_STDERR:-}" ]; then
    printf '%s' "$FAKE5200_STDERR" >&2
fi
if [ -n "${FAKE5200_HOLD:-}" ]; then
    sleep 600 </dev/null >/dev/null &
    echo $! >> "$FAKE5200_HOLD"
fi
if [ -n "${FAKE5200_SIGNAL:-}" ]; then
    kill -s "$FAKE5200_SIGNAL" $$
fi
exit "${FAKE5200_EXIT:-0}"
