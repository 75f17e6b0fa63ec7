#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""Writes a large host name map, for timing --check-map and the window's map reading.

Key N, "Key number N", takes in turn: an icon of the catalogue, the same path in lower
case, the path with one character inserted, and a path far from any icon. So a quarter
resolves, a half are near misses that get a suggestion, and a quarter are far misses.
"""

import argparse
import json
import pathlib

CATALOGUE = (pathlib.Path(__file__).resolve().parent.parent
             / 'Source/Platform/Qt/IconResources/IconCatalogue.txt')


def resource_name(number, icons):
    icon = icons[(number // 4) % len(icons)]
    kind = number % 4
    if kind == 0:
        return icon
    if kind == 1:
        return icon.lower()
    if kind == 2:
        middle = len(icon) // 2
        return icon[:middle] + 'x' + icon[middle:]
    return f'/nowhere/{number}.svg'


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('output', type=pathlib.Path, help='the JSON file to write')
    parser.add_argument('--keys', type=int, default=400_000, help='number of keys (400000)')
    arguments = parser.parse_args()
    icons = [line for line in CATALOGUE.read_text(encoding='utf-8').splitlines() if line]
    with arguments.output.open('w', encoding='utf-8') as out:
        out.write('{\n')
        for number in range(arguments.keys):
            separator = ',' if number + 1 < arguments.keys else ''
            key = json.dumps(f'Key number {number}')
            value = json.dumps(resource_name(number, icons))
            out.write(f'  {key}: {value}{separator}\n')
        out.write('}\n')


if __name__ == '__main__':
    main()
