#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

# Builds and runs every test: `tools/run-tests.sh [default|debug|static|asan|tsan]`; tsan runs
# only the tests labelled "threads". The presets treat warnings as errors, and `default` is the
# build that tools/run-gallery.sh uses too.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}

bash tools/install-deps.sh all
# tools/run-gallery.sh may have left the tests and benchmarks out of build/default; the other
# presets decide about the benchmarks themselves.
options=(-DTARN_BUILD_TESTS=ON)
[ "$preset" != default ] || options+=(-DTARN_BUILD_BENCHMARKS=ON)
cmake --preset "$preset" "${options[@]}"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
