#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

# Builds the benchmarks of the default preset, runs them and prints the table of median ratios,
# service over floor, with their targets, and the gallery's check of a 400,000-key name map:
# `tools/run-benchmarks.sh [--quick] [--build-dir DIR]`.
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
targets=(tarn-bench tarn-bench-memory tarn-bench-peak tarn-bench-dlopen tarn-icon-gallery)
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
    map_runs=1
else
    # Repetitions interleaved at random, so that a neighbour's load on this shared machine falls
    # on service and floor alike.
    bench_args=(--benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
                --benchmark_min_time=0.2 --benchmark_display_aggregates_only=true)
    loads=21
    map_runs=5
fi

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
# One map for the library's read of it (a row of tarn-bench) and the gallery's check below.
map="$results/names.json"
map_keys=400000
python3 tools/generate_name_map.py --keys "$map_keys" "$map"
TARN_BENCH_NAME_MAP="$map" "$build/bench/tarn-bench" "${bench_args[@]}" \
    --benchmark_out="$results/bench.json" --benchmark_out_format=json
"$build/bench/tarn-bench-memory" service > "$results/memory-service.json"
"$build/bench/tarn-bench-memory" plain > "$results/memory-plain.json"
"$build/bench/tarn-bench-peak" > "$results/peak.json"
"$build/bench/tarn-bench-dlopen" "$loads" > "$results/dlopen.json"

# Wall time of the whole program, start to exit, as a host developer waits for it; exit status 1
# only says that some entries do not resolve, as three quarters of these do.
seconds=()
for ((run = 0; run < map_runs; run++)); do
    start=$(date +%s%N)
    status=0
    "$build/apps/icon-gallery/tarn-icon-gallery" --check-map "$map" > /dev/null || status=$?
    [ "$status" -le 1 ] || { echo "tarn-icon-gallery --check-map failed ($status)" >&2; exit 1; }
    seconds+=("$(( ($(date +%s%N) - start) / 1000000 ))e-3")
done
printf '{"keys": %d, "bytes": %d, "seconds": [%s]}\n' "$map_keys" "$(stat -c %s "$map")" \
    "$(IFS=,; echo "${seconds[*]}")" > "$results/check-map.json"

echo
python3 bench/report.py "$results"
