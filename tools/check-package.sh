#!/usr/bin/env bash
# Installs the default build into a fresh prefix and builds and runs a consumer against it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake --preset default
cmake --build --preset default
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install build/default --prefix "$prefix"
cmake -S tests/package-consumer -B build/package-consumer -G Ninja -DCMAKE_PREFIX_PATH="$prefix"
cmake --build build/package-consumer
QT_QPA_PLATFORM=offscreen build/package-consumer/package-consumer
