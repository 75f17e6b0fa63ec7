#!/usr/bin/env bash
# Builds the libFuzzer targets with sanitizers and runs each over its seed corpus for a
# bounded number of inputs: `tools/run-fuzzers.sh [runs per fuzzer]`.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20000}

bash tools/install-deps.sh
cmake --preset fuzz -DTARN_WARNINGS_AS_ERRORS=ON
cmake --build --preset fuzz

export QT_QPA_PLATFORM=offscreen
while IFS='|' read -r fuzzer corpus; do
    [ -n "$fuzzer" ] || continue
    work=$(mktemp -d)
    cp -r "$corpus"/. "$work"/
    echo "== $(basename "$fuzzer"): $runs runs"
    "$fuzzer" -runs="$runs" -max_total_time=300 -timeout=20 -rss_limit_mb=4096 "$work"
    rm -rf "$work"
done < build/fuzz/fuzzers.txt
