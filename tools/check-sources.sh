#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

# Checks the tree as CI does before it builds: every file states its licence (reuse lint), the
# C++ sources are laid out as .clang-format says (clang-format-14, the version CI has), and
# pyflakes and shellcheck find no unused imports, undefined names or quoting faults in the
# Python and shell scripts.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
reuse lint
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run -Werror
git ls-files -z '*.py' | xargs -0 pyflakes3
git ls-files -z '*.sh' .ci/run | xargs -0 shellcheck
echo "check-sources: licences, formatting and scripts are in order"
