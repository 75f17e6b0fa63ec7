# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""The whole collection from the catalogue, and writing and comparing it."""

from pathlib import Path

from .bitmaps import bitmap_files
from .checks import colour_faults, ink_faults, table_faults
from .drawn_icons import allowed_colours, drawn_sources, normalise
from .meaning import MEANING_TABLE_NAME, design_of, read_synonyms, tag_look_alikes
from .naming import name_of
from .svg import canvas_of, svg_document, svg_for

ARTWORK = Path(__file__).resolve().parent.parent
COLLECTION = ARTWORK.parent / 'Source' / 'Platform' / 'Qt' / 'IconResources'
CATALOGUE = COLLECTION / 'IconCatalogue.txt'
ICONS = COLLECTION / 'icons'
SYNONYMS = ARTWORK / 'icon_synonyms.txt'
MEANINGS = ARTWORK / MEANING_TABLE_NAME
PICTOGRAM_TABLE = ARTWORK / 'IconPictograms.tsv'
DRAWN = ARTWORK / 'drawn'


def read_catalogue(path):
    """The paths of the catalogue; refuses, naming the line, a path that would be written
    outside the output folder or that has no directory to be written in."""
    paths = []
    for number, line in enumerate(path.read_text(encoding='utf-8').split('\n'), start=1):
        if not line:
            continue
        fault = catalogue_path_fault(line)
        if fault:
            raise SystemExit(f'{path.name}:{number}: {line!r}: {fault}')
        paths.append(line)
    return paths


def catalogue_path_fault(line):
    if '\\' in line:
        return 'a backslash, which some systems read as a folder separator'
    if not line.startswith('/'):
        return 'not a path from the top of the collection, /directory/file'
    parts = line[1:].split('/')
    if len(parts) < 2:
        return 'no directory'
    if '' in parts:
        return 'an empty component, after which the rest is an absolute path'
    if '..' in parts or '.' in parts:
        return 'a . or .. component, where the path must name its folders plainly'
    return ''


def drawn_svg(path, source):
    """A designer's own drawing of path, taken into the canvas of path."""
    canvas = canvas_of(path)
    return svg_document(canvas, normalise(source.read_bytes(), f'drawn{path}', canvas, allowed_colours(path)))


def designs_of(paths, meanings):
    """The design of every drawing of the catalogue, corner tags included, which take the
    whole collection to choose; and the drawn files by path, which keep their own picture."""
    names = [name_of(path) for path in paths if path.endswith('.svg')]
    designs = {name.path: design_of(name, meanings) for name in names}
    drawn = drawn_sources(DRAWN, paths)
    # A drawn file has a picture of its own, which needs no tag to tell it from generated ones.
    tag_look_alikes([name for name in names if name.path not in drawn], designs, read_synonyms(SYNONYMS))
    return names, designs, drawn


def collection(paths, meanings):
    faults = table_faults(meanings) + colour_faults() + ink_faults()
    if faults:
        raise SystemExit('the artwork tables do not hold:\n' + '\n'.join(faults))
    strays = sorted(set(meanings) - set(paths))
    if strays:
        raise SystemExit(f'{MEANING_TABLE_NAME} has rows for paths the catalogue does not list:\n' + '\n'.join(strays))
    names, designs, drawn = designs_of(paths, meanings)
    files = {name.path: drawn_svg(name.path, drawn[name.path]) if name.path in drawn
             else svg_for(name, designs[name.path]) for name in names}
    files.update(bitmap_files())
    if set(files) != set(paths):
        raise SystemExit(f'no artwork for {sorted(set(paths) - set(files))}, '
                         f'artwork without a path {sorted(set(files) - set(paths))}')
    return files, designs


def pictogram_table(designs):
    """What each drawing shows and its other names, for the gallery's search: a line a drawing
    of path, pictogram, badge and the other names of its synonym group, separated by tabs."""
    groups = {}
    for line in SYNONYMS.read_text(encoding='utf-8').split('\n'):
        if line and not line.startswith('#'):
            for base in line.split(' = '):
                groups[base.strip()] = [other.strip() for other in line.split(' = ') if other != base]
    # The table carries its own licence header. REUSE-IgnoreStart
    lines = ['# SPDX-FileCopyrightText: 2026 TarnIconResources contributors', '#',
             '# SPDX-License-Identifier: BSD-3-Clause', '#',
             '# Written by artwork/generate_icons.py: path, pictogram, badge, synonyms (separated by " = ").']
    # REUSE-IgnoreEnd
    for path, d in sorted(designs.items()):
        lines.append('\t'.join([path, d.motif, d.badge, ' = '.join(groups.get(name_of(path).base, []))]))
    return ('\n'.join(lines) + '\n').encode('utf-8')


def write(files, folder):
    for path, data in files.items():
        target = folder / path[1:]
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)


def differences(expected, actual):
    def listing(folder):
        return {p.relative_to(folder).as_posix(): p for p in folder.rglob('*') if p.is_file()}
    want, have = listing(expected), listing(actual)
    lines = [f'missing: {p}' for p in sorted(set(want) - set(have))]
    lines += [f'not generated: {p}' for p in sorted(set(have) - set(want))]
    lines += [f'differs: {p}' for p in sorted(set(want) & set(have))
              if want[p].read_bytes() != have[p].read_bytes()]
    return lines
