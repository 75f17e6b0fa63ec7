# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""The command line of the generator.

Writes every file of the icon collection from IconCatalogue.txt.

SVG drawings are composed from the pictogram, corner badge and discipline that the
reviewed meaning table (meaning.tsv) gives each path, in the colours of palette.tsv, and a
corner tag of the stroke alphabet where two names would otherwise share a picture; for a
path the table does not hold yet, the words of the file name propose them. A file under
drawn/ replaces the drawing of its path. The PNG bitmaps, the Windows icon and the cursor
are encoded here as well. Output depends on nothing but this package, the tables and
drawings of the artwork folder and the catalogue, so two runs give the same bytes.

    generate_icons.py                 write into the source tree
    generate_icons.py --check         regenerate into a temporary folder, compare, list differences,
                                      names of different meaning drawn with the same shapes and
                                      drawings without a reviewed row in the meaning table
    generate_icons.py --list          print the pictogram, badge and tag chosen for every drawing
    generate_icons.py --explain PATH  say which row of the meaning table or which rules chose the
                                      design of PATH
"""

import argparse
import sys
import tempfile
from pathlib import Path

from .build import (CATALOGUE, ICONS, MEANINGS, PICTOGRAM_TABLE, SYNONYMS, collection, designs_of, differences,
                    pictogram_table, read_catalogue, write)
from .checks import look_alikes
from .meaning import meaning_row, read_meanings, read_synonyms


def explain(path, paths, meanings):
    """Says why one drawing looks as it does; it needs the designs alone, not the files."""
    _, designs, drawn = designs_of(paths, meanings)
    if path not in designs:
        print(f'{path}: not a drawing of the catalogue', file=sys.stderr)
        return 2
    if path in drawn:
        print(f'{path}: drawn by hand, taken in from drawn{path}')
        return 0
    d = designs[path]
    print(f'{path}: motif {d.motif}, badge {d.badge or "none"}, tag {d.tag or "none"}, discipline {d.discipline}')
    for reason in d.reasons + (d.tag_reason or 'no tag: no other name is drawn alike',):
        print(f'  {reason}')
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[2])
    parser.add_argument('--check', action='store_true',
                        help='regenerate into a temporary folder and compare with the committed files')
    parser.add_argument('--list', action='store_true',
                        help='print the pictogram, badge and tag chosen for every drawing')
    parser.add_argument('--explain', metavar='PATH',
                        help='print which row of the meaning table or which rules chose the design of one drawing')
    parser.add_argument('--catalogue', type=Path, default=CATALOGUE)
    parser.add_argument('--meanings', type=Path, default=MEANINGS,
                        help='the reviewed table of what each drawing shows')
    parser.add_argument('--output', type=Path, default=ICONS)
    parser.add_argument('--pictogram-table', type=Path, default=PICTOGRAM_TABLE,
                        help="where the gallery's table of what each drawing shows goes")
    args = parser.parse_args()
    paths = read_catalogue(args.catalogue)
    meanings = read_meanings(args.meanings)
    if args.explain:
        return explain(args.explain, paths, meanings)
    files, designs = collection(paths, meanings)
    if args.list:
        for path, d in sorted(designs.items()):
            print(f'{path}\t{d.discipline}\t{d.motif}\t{d.badge}\t{d.tag}')
        return 0
    table = pictogram_table(designs)
    if not args.check:
        write(files, args.output)
        args.pictogram_table.write_bytes(table)
        return 0
    with tempfile.TemporaryDirectory() as scratch:
        write(files, Path(scratch))
        problems = differences(Path(scratch), args.output)
    if not args.pictogram_table.is_file() or args.pictogram_table.read_bytes() != table:
        problems.append(f'differs: {args.pictogram_table.name}')
    problems += [f'look alike: {pair}' for pair in look_alikes(files, read_synonyms(SYNONYMS))]
    # A new catalogue line gets the rules' proposal, written out to review and add to the table.
    problems += [f'not reviewed: {meaning_row(path, d)}' for path, d in sorted(designs.items())
                 if path not in meanings or not meanings[path].reviewed]
    for line in problems:
        print(line)
    return 1 if problems else 0
