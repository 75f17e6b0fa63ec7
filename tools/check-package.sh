#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

# Installs a build into a fresh prefix and checks what a host gets from it:
# `tools/check-package.sh [default|static]`. A host made of the README's "Using it" CMake
# lines and tests/package-consumer/main.cpp builds and runs against the package; each
# library is a package component; the install components hold what they promise.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}

bash tools/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "build/$preset" --prefix "$prefix"
[ ! -e "$prefix/bin/tarn-icon-gallery" ] || fail "a plain install installed the example host"
cmake --install "build/$preset" --prefix "$work/runtime" --component Runtime
if [ -d "$work/runtime" ]; then
    unexpected=$(find "$work/runtime" \( -type f -o -type l \) ! -name 'libTarn*.so.*')
    [ -z "$unexpected" ] || fail "the Runtime component holds more than the libraries: $unexpected"
fi
cmake --install "build/$preset" --prefix "$work/gallery" --component Gallery
[ -x "$work/gallery/bin/tarn-icon-gallery" ] || fail "the Gallery component lacks the example host"

for component in Assert Id Image IconResources; do
    cmake -S tests/package-consumer/components -B "$work/components-$component" \
        -DCMAKE_PREFIX_PATH="$prefix" -DTARN_COMPONENT="$component" > /dev/null
done
if cmake -S tests/package-consumer/components -B "$work/components-unknown" \
        -DCMAKE_PREFIX_PATH="$prefix" -DTARN_COMPONENT=Imgae > "$work/unknown.log" 2>&1 \
    || ! grep -q 'has no component "Imgae"' "$work/unknown.log"; then
    cat "$work/unknown.log" >&2
    fail "an unknown component was not named"
fi
# A shared build links Qt's Widgets and Svg itself: its hosts need only Core and Gui.
if [ "$preset" != static ] && ! cmake -S tests/package-consumer/components \
        -B "$work/components-core-gui" -DCMAKE_PREFIX_PATH="$prefix" -DTARN_COMPONENT=IconResources \
        -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Widgets=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Svg=ON > /dev/null; then
    fail "a host of the shared package needs more of Qt than Core and Gui"
fi

# The host's CMakeLists.txt is the README's first cmake block, exactly as it stands there.
host=$work/host
mkdir "$host"
awk '/^```cmake$/ { inside = 1; next } inside && /^```$/ { exit } inside' README.md \
    > "$host/CMakeLists.txt"
cp tests/package-consumer/main.cpp "$host/"
cmake -S "$host" -B "$host/build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix"
cmake --build "$host/build"
QT_QPA_PLATFORM=offscreen "$host/build/my-app"
