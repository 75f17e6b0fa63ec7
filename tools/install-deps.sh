#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

# Installs the Debian packages of a set, only those that are missing: `tools/install-deps.sh
# [gallery|screenshot|all]`. `gallery` is what building the library and the gallery needs;
# `screenshot` adds the virtual X server and the tools that tools/take-screenshot.sh uses; `all`
# (the default) adds the tests, benchmarks, sanitizers, fuzzers and source checks, and Qt Quick
# for TarnIconResourcesQuick, its test and its example.
set -euo pipefail

packages=(
    cmake ninja-build g++
    qt6-base-dev qt6-svg-dev nlohmann-json3-dev
)
case "${1:-all}" in
    gallery) ;;
    screenshot) packages+=(xvfb xauth x11-utils imagemagick) ;;
    all)
        packages+=(
            binutils python3 git
            libgtest-dev libgmock-dev libbenchmark-dev
            clang libclang-rt-14-dev
            reuse clang-format-14 pyflakes3 shellcheck
            dpkg-dev pkgconf
            qt6-declarative-dev qml6-module-qtquick qml6-module-qtquick-window
            qml6-module-qtqml-workerscript
            desktop-file-utils appstream groff-base
        )
        ;;
    *) echo "usage: $0 [gallery|screenshot|all]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
