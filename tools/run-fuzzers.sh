#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

# Builds the libFuzzer targets with sanitizers and runs each over its seed corpus for a
# bounded number of inputs: `tools/run-fuzzers.sh [runs per fuzzer]`.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20000}

bash tools/install-deps.sh
cmake --preset fuzz -DTARN_WARNINGS_AS_ERRORS=ON
cmake --build --preset fuzz

export QT_QPA_PLATFORM=offscreen
# Each fuzzer grows a copy of its seed corpus, never the seeds in the tree. The copies go with the
# script's exit, also when a fuzzer fails. A fuzzer runs on one core, so they run side by side,
# as many at once as there are cores; each one's output is shown whole when it ends.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fuzz_one() {
    local fuzzer=${1%%|*} corpus=${1#*|}
    local copy
    copy="$work/$(basename "$fuzzer")"
    mkdir "$copy"
    cp -r "$corpus"/. "$copy"/
    local status=0
    "$fuzzer" -runs="$runs" -max_total_time=300 -timeout=20 -rss_limit_mb=4096 "$copy" \
        > "$copy.log" 2>&1 || status=$?
    echo "== $(basename "$fuzzer"): $runs runs, exit status $status"
    cat "$copy.log"
    # The time limit ends a fuzzer as a success, also when it ran fewer inputs than asked for.
    local ran
    ran=$(sed -n 's/^Done \([0-9]*\) runs in .*/\1/p' "$copy.log")
    if [ "$status" -eq 0 ] && [ "${ran:-0}" -lt "$runs" ]; then
        echo "== $(basename "$fuzzer"): the time limit ended it after ${ran:-0} of $runs runs"
    fi
    return "$status"
}
export -f fuzz_one
export work runs
# xargs runs every fuzzer and exits non-zero when any of them failed.
# shellcheck disable=SC2016 # expanded by the shell that xargs starts
grep -v '^$' build/fuzz/fuzzers.txt \
    | xargs -d '\n' -n 1 -P "$(nproc)" bash -euo pipefail -c 'fuzz_one "$1"' fuzz_one
