#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every relative link in README.md and docs/ names a file of the repository, and a link with a
# #fragment names a heading of that page, as the hosting site makes its anchors (lower case,
# punctuation dropped, blanks as dashes). Links to web sites are not followed.
# Usage: links_test.sh [SOURCE_FOLDER]
set -euo pipefail
root="$(cd "${1:-$(dirname "$0")/../..}" && pwd)"
cd "$root"

anchors() {
    # The headings outside code blocks, each as its anchor.
    awk '/^```/ { code = !code; next } !code && /^#+ / { sub(/^#+ /, ""); print }' "$1" |
        tr '[:upper:]' '[:lower:]' | sed -e 's/[^a-z0-9 _-]//g' -e 's/ /-/g'
}

pages=(README.md docs/*.md)
checked=0
broken=0
for page in "${pages[@]}"; do
    folder="$(dirname "$page")"
    # Inline links and images, outside code blocks: ](target) with no blank in the target.
    while IFS= read -r target; do
        case "$target" in
        http://* | https://* | mailto:*) continue ;;
        esac
        checked=$((checked + 1))
        file="${target%%#*}"
        fragment=""
        [[ "$target" == *"#"* ]] && fragment="${target#*#}"
        if [ -z "$file" ]; then
            file="$page"
        elif [ "$folder" != . ]; then
            file="$folder/$file"
        fi
        if [ ! -e "$file" ]; then
            echo "$page: $target: no file $file" >&2
            broken=$((broken + 1))
        elif [ -n "$fragment" ] && ! anchors "$file" | grep -qxF -- "$fragment"; then
            echo "$page: $target: $file has no heading #$fragment" >&2
            broken=$((broken + 1))
        fi
    done < <(awk '/^```/ { code = !code; next } !code' "$page" | grep -oE '\]\([^) ]+\)' |
        sed -e 's/^](//' -e 's/)$//')
done
[ "$checked" -gt 0 ] || {
    echo "FAIL: no relative link found in ${pages[*]}" >&2
    exit 1
}
if [ "$broken" -gt 0 ]; then
    echo "FAIL: $broken of $checked relative links are broken" >&2
    exit 1
fi
echo "links_test: $checked relative links in ${#pages[@]} pages, each to a file and heading that exist"
