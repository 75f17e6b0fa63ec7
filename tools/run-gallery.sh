#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

# Builds the gallery and writes a contact sheet of every icon in the collection.
# Any further arguments go to the program instead, e.g. `tools/run-gallery.sh --help`.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh gallery
# The tests and benchmarks need packages that only tools/run-tests.sh installs: a build tree
# that this script starts leaves them out, and tools/run-tests.sh turns them on in it.
options=()
[ -f build/default/CMakeCache.txt ] || options=(-DTARN_BUILD_TESTS=OFF -DTARN_BUILD_BENCHMARKS=OFF)
cmake --preset default "${options[@]}"
cmake --build --preset default --target tarn-icon-gallery
gallery=build/default/apps/icon-gallery/tarn-icon-gallery
if [ $# -gt 0 ]; then
    exec "$gallery" "$@"
fi
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$gallery" --contact-sheet build/default/contact-sheet.png
echo "Open the window with: $gallery"
