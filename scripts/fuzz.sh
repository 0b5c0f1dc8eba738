#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets into build-fuzz/ (clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs them.
#
#   scripts/fuzz.sh                 replays the seed corpus, then fuzzes each target for 15 s
#   scripts/fuzz.sh long [SECONDS]  fuzzes each target for SECONDS (default 600), two at a time
#
# New inputs and crash files go to a scratch directory, never into the repository:
# $FUZZ_SCRATCH, or by default a fresh temporary one (short) or $TMPDIR/quorvelin-fuzz (long, kept
# so that later runs start from what earlier ones found). Fails when any target finds a fault.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"

mode="${1:-short}"
targets=(settings language integer command)
# Room for several whole records, and for a partial one after them.
declare -A max_len=([settings]=1024 [language]=8192 [integer]=256 [command]=4096)

case "$mode" in
short)
    seconds=15
    scratch="${FUZZ_SCRATCH:-$(mktemp -d)}"
    ;;
long)
    seconds="${2:-600}"
    scratch="${FUZZ_SCRATCH:-${TMPDIR:-/tmp}/quorvelin-fuzz}"
    ;;
*)
    echo "usage: $0 [short | long [SECONDS]]" >&2
    exit 2
    ;;
esac
[[ "$seconds" =~ ^[0-9]+$ ]] || {
    echo "SECONDS must be a whole number" >&2
    exit 2
}

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORVELIN_FUZZ=ON -DQUORVELIN_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)"

# Runs target $1 for $seconds on its seeds plus what the scratch directory holds; the log goes to
# the scratch directory. -timeout makes a hang a finding rather than a stuck run.
fuzz() {
    local target="$1"
    mkdir -p "$scratch/$target"
    nice -n 10 "build-fuzz/fuzz/fuzz_$target" \
        -max_total_time="$seconds" -timeout=10 -max_len="${max_len[$target]}" \
        -print_final_stats=1 -artifact_prefix="$scratch/$target-" \
        "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1
}

# One line per target: executions, coverage and corpus at the end of the run.
summary() {
    local target="$1" result="$2" log="$scratch/$1.log"
    local execs done_line
    execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)"
    done_line="$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n1 || true)"
    printf '%-9s %-5s execs=%s %s\n' "$target" "$result" "${execs:-?}" \
        "$(sed -E 's/^#[0-9]+[[:space:]]+DONE[[:space:]]+//' <<<"$done_line")"
}

failed=()
report() {
    local target="$1" status="$2"
    if [ "$status" -eq 0 ]; then
        summary "$target" ok
    else
        summary "$target" FAIL
        failed+=("$target")
        tail -n 40 "$scratch/$target.log" >&2
    fi
}

if [ "$mode" = short ]; then
    for target in "${targets[@]}"; do
        # Each seed on its own first, so that a seed that now fails is named.
        "build-fuzz/fuzz/fuzz_$target" fuzz/corpus/"$target"/* >"$scratch/$target-replay.log" 2>&1 || {
            cat "$scratch/$target-replay.log" >&2
            echo "FAIL: a seed of $target no longer passes" >&2
            exit 1
        }
        status=0
        fuzz "$target" || status=$?
        report "$target" "$status"
    done
else
    # Two at a time: the machine has two cores and other work on it.
    for ((i = 0; i < ${#targets[@]}; i += 2)); do
        pair=("${targets[@]:i:2}")
        pids=()
        for target in "${pair[@]}"; do
            fuzz "$target" &
            pids+=($!)
        done
        for j in "${!pair[@]}"; do
            status=0
            wait "${pids[$j]}" || status=$?
            report "${pair[$j]}" "$status"
        done
    done
fi

if [ ${#failed[@]} -ne 0 ]; then
    echo "FAIL: ${failed[*]} found a fault; inputs and logs are in $scratch" >&2
    exit 1
fi
if [ "$mode" = short ] && [ -z "${FUZZ_SCRATCH:-}" ]; then
    rm -rf "$scratch"
else
    echo "new inputs and logs: $scratch"
fi
