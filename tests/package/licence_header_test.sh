#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every tracked source file names its licence in its first lines:
#   // SPDX-License-Identifier: GPL-3.0-or-later   (C++), or the same after "#" (shell, CMake,
#   Python), or inside the file's own comment form (.in templates).
# Source files: *.cpp *.h *.c *.sh *.cmake *.py *.in, CMakeLists.txt, and any other tracked
# file that starts with "#!". Lists each file that lacks the line and fails.
# Usage: licence_header_test.sh SOURCE_FOLDER   (a git checkout; exit 77, skipped, otherwise)
set -euo pipefail
source_dir="$1"
line='SPDX-License-Identifier: GPL-3.0-or-later'

git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1 || {
    echo "licence_header_test: $source_dir is not a git checkout; skipped"
    exit 77
}

missing=()
checked=0
while IFS= read -r -d '' file; do
    path="$source_dir/$file"
    [ -f "$path" ] || continue
    case "$file" in
    *.cpp | *.h | *.c | *.sh | *.cmake | *.py | *.in | CMakeLists.txt | */CMakeLists.txt) ;;
    *) head -c 2 "$path" | cmp -s - <(printf '#!') || continue ;;
    esac
    checked=$((checked + 1))
    # The top: a "#!" line or an XML declaration may come first.
    grep -qF "$line" < <(head -n 5 "$path") || missing+=("$file")
done < <(git -C "$source_dir" ls-files -z)

[ "$checked" -gt 0 ] || {
    echo "FAIL: no source files found in $source_dir" >&2
    exit 1
}
if [ ${#missing[@]} -gt 0 ]; then
    echo "FAIL: ${#missing[@]} of $checked source files lack \"$line\" in their first lines:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    exit 1
fi
echo "licence_header_test: all $checked source files carry the licence line"
