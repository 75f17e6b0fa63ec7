#!/usr/bin/env bash
# Builds with warnings as errors and runs every test: `tools/run-tests.sh [default|debug|asan]`.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}

bash tools/install-deps.sh
cmake --preset "$preset" -DTARN_WARNINGS_AS_ERRORS=ON
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
