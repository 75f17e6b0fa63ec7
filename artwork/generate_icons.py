#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""Writes the icon collection; see generator/cli.py for the options."""

import sys

from generator.cli import main

if __name__ == '__main__':
    sys.exit(main())
