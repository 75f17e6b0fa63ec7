#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

# Installs a build into a fresh prefix and builds a host through pkg-config alone, without CMake:
# `tools/check-pkg-config.sh [default|static]`. The host is the README's program and
# tests/package-consumer/consumer.cpp, the two that tools/check-package.sh builds with CMake,
# compiled and linked with what `pkg-config` gives for tarn-iconresources and for Qt6Widgets
# (which the host uses itself), then run. Every module carries the project's version, and a
# shared build asks nothing of Qt's Widgets or Svg development files. A host that uses the icons
# only through resource paths, built with the distribution's flags, finds them.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}

bash tools/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-pkg-config: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "build/$preset" --prefix "$prefix" > /dev/null
# Below lib or a multiarch lib/<triplet>, as the prefix has it.
PKG_CONFIG_PATH=$(find "$prefix" -type d -name pkgconfig)
export PKG_CONFIG_PATH

version=$(sed -n 's/^ *VERSION \([0-9.]*\)$/\1/p' CMakeLists.txt | head -n 1)
for module in tarn-assert tarn-id tarn-image tarn-iconresources tarn-iconresources-quick; do
    pkg-config --exists --print-errors "$module" || fail "no module $module"
    found=$(pkg-config --modversion "$module")
    [ "$found" = "$version" ] || fail "$module has version $found, the project $version"
done

static=()
if [ "$preset" = static ]; then
    static=(--static)
else
    requires=$(pkg-config --print-requires --print-requires-private tarn-iconresources)
    if grep -qE '^Qt6(Widgets|Svg)\b' <<< "$requires"; then
        fail "a shared tarn-iconresources requires more of Qt than its headers use: $requires"
    fi
fi

# The installed libraries find each other from where they lie; the host is told where they are.
libdir=$(pkg-config --variable=libdir tarn-iconresources)
bash tools/readme-program.sh > "$work/main.cpp"
[ -s "$work/main.cpp" ] || fail "the README's program is not where the marker says"
for program in main consumer; do
    source=$work/main.cpp
    [ "$program" = consumer ] && source=tests/package-consumer/consumer.cpp
    # shellcheck disable=SC2046 # pkg-config's output is a list of words
    "${CXX:-c++}" -std=c++20 -o "$work/$program" "$source" \
        $(pkg-config "${static[@]}" --cflags --libs tarn-iconresources Qt6Widgets) \
        "-Wl,-rpath,$libdir"
done
(cd "$work" && QT_QPA_PLATFORM=offscreen ./main) || fail "the README's program failed"
QT_QPA_PLATFORM=offscreen "$work/consumer" "$work/lock.png"

read -ra cxxflags <<< "$(dpkg-buildflags --get CXXFLAGS)"
read -ra ldflags <<< "$(dpkg-buildflags --get LDFLAGS)"
# shellcheck disable=SC2046 # pkg-config's output is a list of words
"${CXX:-c++}" -std=c++20 "${cxxflags[@]}" -o "$work/resource-paths" \
    tests/package-consumer/resource-paths.cpp "${ldflags[@]}" -Wl,--as-needed \
    $(pkg-config "${static[@]}" --cflags --libs tarn-iconresources) "-Wl,-rpath,$libdir"
QT_QPA_PLATFORM=offscreen "$work/resource-paths" \
    || fail "a host that uses only resource paths does not find the icons"

# The Qt Quick example links through its module alone.
# shellcheck disable=SC2046 # pkg-config's output is a list of words
"${CXX:-c++}" -std=c++20 -o "$work/quick-host" examples/qml-host/main.cpp \
    $(pkg-config "${static[@]}" --cflags --libs tarn-iconresources-quick) "-Wl,-rpath,$libdir"
echo "check-pkg-config: a host built through pkg-config alone runs ($preset)"
