#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

# Builds and runs every test: `tools/run-tests.sh [default|debug|static|asan|tsan]`; tsan runs
# only the tests labelled "threads", and only default the ones that use nothing of a build tree.
# The presets treat warnings as errors, and `default` is the build that tools/run-gallery.sh uses
# too.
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

# A test that uses nothing of its build tree (a program from elsewhere, with no argument or
# setting inside the tree) gives the same result in every tree: only `default` runs it.
skip=()
if [ "$preset" != default ]; then
    # shellcheck disable=SC2016 # a Python program
    names=$(ctest --preset "$preset" --show-only=json-v1 | python3 -c '
import json, os, re, sys
tree = sys.argv[1]
for test in json.load(sys.stdin)["tests"]:
    command = test.get("command") or [""]
    settings = [str(p["value"]) for p in test.get("properties", [])
                if p["name"] != "WORKING_DIRECTORY"]
    if os.path.isabs(command[0]) and not any(tree in word for word in command + settings):
        print(re.sub(r"([][.*+?()^$|\\])", r"\\\1", test["name"]))
' "$PWD/build/$preset")
    if [ -n "$names" ]; then
        echo "run-tests: $(wc -l <<< "$names") tests that use nothing of build/$preset run in build/default only"
        skip=(--exclude-regex "^($(paste -sd '|' <<< "$names"))\$")
    fi
fi
ctest --preset "$preset" --parallel "$(nproc)" "${skip[@]}"
