#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

# Installs a build into a fresh prefix and checks what a host gets from it:
# `tools/check-package.sh [default|static]`. A host made of the README's "Using it" CMake
# lines and program, with tests/package-consumer/consumer.cpp beside it, builds and runs
# against the package; each library is a package component; the install components hold what
# they promise, and the gallery runs from a prefix of its own. A host that uses the icons
# only through resource paths finds them, and the Qt Quick example builds against the package's
# Quick component. With `default`, the hosts use the package that the README's library-only
# commands build and install.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}

bash tools/install-deps.sh all
cmake --preset "$preset"
cmake --build --preset "$preset"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "build/$preset" --prefix "$prefix"
[ ! -e "$prefix/bin/tarn-icon-gallery" ] || fail "a plain install installed the gallery"
cmake --install "build/$preset" --prefix "$work/runtime" --component Runtime
if [ -d "$work/runtime" ]; then
    unexpected=$(find "$work/runtime" \( -type f -o -type l \) ! -name 'libTarn*.so.*')
    [ -z "$unexpected" ] || fail "the Runtime component holds more than the libraries: $unexpected"
    ! find "$work/runtime" -name 'libTarnIconResourcesQuick*' | grep -q . \
        || fail "the Runtime component holds the Qt Quick library, which is the Quick component's"
fi
# The Quick component: all of TarnIconResourcesQuick, so that it can be packaged apart.
cmake --install "build/$preset" --prefix "$work/quick" --component Quick > /dev/null
for file in tarn-iconresources-quick.pc TarnIconResourcesQuickTargets.cmake IconImageProvider.h \
    IconResourcesQuickExport.h; do
    find "$work/quick" -name "$file" | grep -q . || fail "the Quick component lacks $file"
done
find "$work/quick" -name 'libTarnIconResourcesQuick.*' | grep -q . \
    || fail "the Quick component lacks the library"

# The example host from an empty prefix with the Runtime component beside it: it must load the
# libraries of that prefix, never a copy that the machine happens to have elsewhere.
gallery=$work/gallery
cmake --install "build/$preset" --prefix "$gallery" --component Gallery
[ -x "$gallery/bin/tarn-icon-gallery" ] || fail "the Gallery component lacks the gallery"
cmake --install "build/$preset" --prefix "$gallery" --component Runtime
elsewhere=$(ldd "$gallery/bin/tarn-icon-gallery" \
    | awk -v prefix="$gallery/" '/libTarn/ && index($3, prefix) != 1')
[ -z "$elsewhere" ] || fail "the installed example host loads libraries from outside: $elsewhere"
QT_QPA_PLATFORM=offscreen "$gallery/bin/tarn-icon-gallery" --export /misc/Lock_16x16.svg 32x32 \
    "$work/gallery-lock.png" > /dev/null
[ -s "$work/gallery-lock.png" ] || fail "the installed example host wrote no export"

for component in Assert Id Image IconResources Quick; do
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

# The README's library-only build and install, run as they stand, with a home of their own.
if [ "$preset" = default ]; then
    library_commands=$(awk '/^### Use it in your application$/ { section = 1 }
        section && /^```sh$/ { inside = 1; next } inside && /^```$/ { exit } inside' README.md)
    mkdir "$work/home"
    HOME=$work/home bash -euo pipefail -c "$library_commands"
    prefix=$work/home/opt/tarn
fi

# The host's CMakeLists.txt is the README's first cmake block and its main.cpp the README's
# program, exactly as they stand there; consumer.cpp checks what that program wrote.
host=$work/host
mkdir "$host"
awk '/^```cmake$/ { inside = 1; next } inside && /^```$/ { exit } inside' README.md \
    > "$host/CMakeLists.txt"
bash tools/readme-program.sh > "$host/main.cpp"
[ -s "$host/main.cpp" ] || fail "the README's program is not where the marker says"
cp tests/package-consumer/consumer.cpp tests/package-consumer/resource-paths.cpp "$host/"
cat >> "$host/CMakeLists.txt" <<'EOF'
add_executable(package-consumer consumer.cpp)
target_link_libraries(package-consumer PRIVATE Tarn::IconResources Qt6::Widgets)
add_executable(resource-paths resource-paths.cpp)
target_link_libraries(resource-paths PRIVATE Tarn::IconResources Qt6::Gui)
EOF
cmake -S "$host" -B "$host/build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix"
cmake --build "$host/build"
(cd "$host" && QT_QPA_PLATFORM=offscreen build/my-app) || fail "the README's program failed"
QT_QPA_PLATFORM=offscreen "$host/build/package-consumer" "$host/lock.png"
QT_QPA_PLATFORM=offscreen "$host/build/resource-paths" \
    || fail "a host that uses only resource paths does not find the icons"

# The Qt Quick example with CMake lines of its own. It runs until it is closed: still running
# after a few seconds, it has loaded its QML.
quick=$work/quick-host
mkdir "$quick"
cp examples/qml-host/main.cpp examples/qml-host/Main.qml "$quick/"
cat > "$quick/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.21)
project(quick-host LANGUAGES CXX)
find_package(Qt6 6.4 REQUIRED COMPONENTS Quick)
find_package(TarnIconResources 1.0 CONFIG REQUIRED COMPONENTS Quick)
add_executable(quick-host main.cpp)
qt_add_resources(quick-host qml PREFIX /tarn-qml-host FILES Main.qml)
target_link_libraries(quick-host PRIVATE Tarn::IconResourcesQuick Qt6::Quick)
EOF
cmake -S "$quick" -B "$quick/build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" > /dev/null
cmake --build "$quick/build"
status=0
QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software timeout 3 "$quick/build/quick-host" || status=$?
[ "$status" -eq 124 ] || fail "the Qt Quick host ended with $status instead of showing its window"
