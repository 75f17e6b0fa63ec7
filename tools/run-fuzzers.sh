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
# script's exit, also when a fuzzer fails and set -e ends the script early.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
while IFS='|' read -r fuzzer corpus; do
    [ -n "$fuzzer" ] || continue
    copy="$work/$(basename "$fuzzer")"
    mkdir "$copy"
    cp -r "$corpus"/. "$copy"/
    echo "== $(basename "$fuzzer"): $runs runs"
    "$fuzzer" -runs="$runs" -max_total_time=300 -timeout=20 -rss_limit_mb=4096 "$copy"
done < build/fuzz/fuzzers.txt
