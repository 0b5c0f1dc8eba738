#!/bin/sh
# Stands in for the emulator: records each argument it receives, NUL-terminated, so a test can
# compare them byte for byte. The file appears whole or not at all.
log="${FAKE5200_LOG:?}"
for argument in "$@"; do
    printf '%s\0' "$argument"
done > "$log.part.$$"
mv "$log.part.$$" "$log"
