#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""Prints a table of wall times of the artwork generator, start to exit, as a designer waits
for them: `generator_times.py [--runs N]` runs each command N times (default 5) and gives the
median.
"""

import argparse
import statistics
import subprocess
import sys
import time
from pathlib import Path

ARTWORK = Path(__file__).resolve().parent.parent / 'artwork'

# Title, command, target in seconds or None.
COMMANDS = [
    ('generate_icons.py --explain of one drawing',
     [ARTWORK / 'generate_icons.py', '--explain', '/mappedFromDrc/Up(Z)_20x20.svg'], 1.0),
    ('generate_icons.py --check of the whole collection', [ARTWORK / 'generate_icons.py', '--check'], None),
    ('the generator tests, test_generator.py', [ARTWORK / 'tests' / 'test_generator.py'], None),
]


def wall_time(command):
    start = time.perf_counter()
    subprocess.run([sys.executable, *map(str, command)], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--runs', type=int, default=5)
    args = parser.parse_args()
    print('| Generator | Median wall time | Target | Met |')
    print('|---|---|---|---|')
    for title, command, target in COMMANDS:
        seconds = [wall_time(command) for _ in range(args.runs)]
        median = statistics.median(seconds)
        met = '' if target is None else 'yes' if median < target else '**no**'
        print(f'| {title}, {args.runs} runs (slowest {max(seconds):.2f} s) | {median:.2f} s | '
              f'{"-" if target is None else f"< {target:g} s"} | {met} |')


if __name__ == '__main__':
    sys.exit(main())
