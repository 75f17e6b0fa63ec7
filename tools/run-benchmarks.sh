#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

# Builds the benchmarks of the default preset, runs them and prints the table of median ratios,
# service over floor, with their targets: `tools/run-benchmarks.sh [--quick] [--build-dir DIR]`.
# --quick runs every benchmark once for a moment, to show that it builds and runs (its figures
# mean nothing). --build-dir builds in DIR (RelWithDebInfo) instead of build/default.
set -euo pipefail
cd "$(dirname "$0")/.."

quick=0
build=""
while [ $# -gt 0 ]; do
    case "$1" in
        --quick) quick=1 ;;
        --build-dir) build=$2; shift ;;
        *) echo "usage: $0 [--quick] [--build-dir DIR]" >&2; exit 2 ;;
    esac
    shift
done

bash tools/install-deps.sh
targets=(tarn-bench tarn-bench-memory tarn-bench-peak tarn-bench-dlopen)
if [ -z "$build" ]; then
    build=build/default
    cmake --preset default -DTARN_BUILD_BENCHMARKS=ON
    cmake --build --preset default --target "${targets[@]}"
else
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$build" --target "${targets[@]}"
fi

if [ "$quick" -eq 1 ]; then
    bench_args=(--benchmark_min_time=0)
    loads=1
else
    # Repetitions interleaved at random, so that a neighbour's load on this shared machine falls
    # on service and floor alike.
    bench_args=(--benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
                --benchmark_min_time=0.2 --benchmark_display_aggregates_only=true)
    loads=21
fi

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
"$build/bench/tarn-bench" "${bench_args[@]}" \
    --benchmark_out="$results/bench.json" --benchmark_out_format=json
"$build/bench/tarn-bench-memory" service > "$results/memory-service.json"
"$build/bench/tarn-bench-memory" plain > "$results/memory-plain.json"
"$build/bench/tarn-bench-peak" > "$results/peak.json"
"$build/bench/tarn-bench-dlopen" "$loads" > "$results/dlopen.json"
echo
python3 bench/report.py "$results"
