#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The link check itself, on small trees: it passes good links and names each broken one.
set -euo pipefail
checker="$(cd "$(dirname "$0")" && pwd)/links_test.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

mkdir -p "$work/good/docs/images" "$work/bad/docs"
cat >"$work/good/README.md" <<'PAGE'
# Front page
![The window](docs/images/shot.png) and the [guide](docs/guide.md#options-per-game-f5).
[Here](#front-page), [the web](https://example.org/x.md).
```sh
[not a link](nowhere.md)
```
PAGE
cat >"$work/good/docs/guide.md" <<'PAGE'
# Guide
## Options per game (F5)
Back to the [front page](../README.md).
PAGE
printf 'png' >"$work/good/docs/images/shot.png"
bash "$checker" "$work/good" >"$work/good.out" 2>&1 || fail "good links refused: $(cat "$work/good.out")"
grep -q '4 relative links' "$work/good.out" || fail "not every link counted: $(cat "$work/good.out")"

cat >"$work/bad/README.md" <<'PAGE'
# Front page
The [guide](docs/guide.md), the [missing page](docs/gone.md), [no heading](docs/guide.md#nothing).
PAGE
printf '# Guide\n[up](README.md)\n' >"$work/bad/docs/guide.md"
if bash "$checker" "$work/bad" >"$work/bad.out" 2>&1; then
    fail "broken links passed"
fi
for expected in "README.md: docs/gone.md: no file" "README.md: docs/guide.md#nothing: docs/guide.md has no heading #nothing" \
    "docs/guide.md: README.md: no file docs/README.md" "3 of 4 relative links are broken"; do
    grep -qF "$expected" "$work/bad.out" || fail "no '$expected' in: $(cat "$work/bad.out")"
done
echo "links_checker_test: good links pass; a missing file, a missing heading and a wrong folder are named"
