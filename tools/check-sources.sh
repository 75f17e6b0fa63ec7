#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

# Checks the tree as CI does before it builds: every file states its licence (reuse lint) and
# the C++ sources are laid out as .clang-format says (clang-format-14, the version CI has).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
reuse lint
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run -Werror
echo "check-sources: licences and formatting are in order"
