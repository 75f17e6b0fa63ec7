#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

# Refreshes doc/gallery-window.png, the README's picture of the gallery: the window under a
# virtual X server with an icon selected. `tools/take-screenshot.sh [ICON]`; GALLERY=path uses
# a program already built instead of building the default preset. Needs xvfb-run (xvfb),
# xwininfo (x11-utils) and import and convert (imagemagick).
set -euo pipefail
cd "$(dirname "$0")/.."
icon=${1:-/mappedFromDrc/InsertImage_20x20.svg}

gallery=${GALLERY:-}
bash tools/install-deps.sh screenshot
if [ -z "$gallery" ]; then
    cmake --preset default
    cmake --build --preset default --target tarn-icon-gallery
    gallery=build/default/apps/icon-gallery/tarn-icon-gallery
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Without a window manager the window has no frame, so the shot holds the window alone.
# The script is quoted whole on purpose: it takes its values as arguments, not by expansion here.
# shellcheck disable=SC2016
xvfb-run --auto-servernum --server-args="-screen 0 1400x900x24" bash -c '
    set -euo pipefail
    "$1" --select "$2" &
    program=$!
    for _ in $(seq 50); do
        window=$(xwininfo -name "Tarn icon gallery" 2>/dev/null \
            | awk "/Window id:/ { print \$4 }" || true)
        [ -n "$window" ] && break
        sleep 0.2
    done
    [ -n "$window" ] || { echo "take-screenshot: the window did not open" >&2; exit 1; }
    # Time for the grid to load and paint its icons.
    sleep 2
    import -window "$window" "$3"
    kill "$program"' _ "$gallery" "$icon" "$work/window.png"

# Without the time and date chunks, the same window gives the same bytes.
convert "$work/window.png" -strip -define png:exclude-chunks=date,time doc/gallery-window.png
echo "take-screenshot: wrote doc/gallery-window.png"
