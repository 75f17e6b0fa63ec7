#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

# Prints the host program that the README shows, the cpp block after its marker, so that the
# package checks build exactly what a host developer reads.
set -euo pipefail
cd "$(dirname "$0")/.."

awk '/^<!-- tools\/check-package.sh: main.cpp -->$/ { marked = 1; next }
    marked && /^```cpp$/ { inside = 1; next } inside && /^```$/ { exit } inside' README.md
