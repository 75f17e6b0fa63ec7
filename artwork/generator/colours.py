# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""The inks and fills of the drawings, by colour role, discipline, file type and colour name,
as palette.tsv gives them: its role and as-drawn columns are the only source of the colours
that the files are written in.

Inks, each discipline's and the roles' other than the light fills (LIGHT_ROLES), are mid
tones of relative luminance about 0.21, which stand out 3.5:1 from a light window and from a
dark one alike: one file then serves both without a light edge, which would fill narrow gaps.
The generator refuses an ink below 3:1 on either.
"""

import re
from pathlib import Path

PALETTE_TABLE = Path(__file__).resolve().parent.parent / 'palette.tsv'
COLOUR = re.compile(r'#[0-9A-F]{6}$')


def read_palette(path):
    """Role to as-drawn colour, in the order of the table; refuses, naming the line, a row
    that cannot be read, a colour that is not #RRGGBB and a role given twice."""
    colours, header = {}, None
    for number, line in enumerate(path.read_text(encoding='utf-8').split('\n'), start=1):
        if not line or line.startswith('#'):
            continue
        cells = line.split('\t')
        if header is None:
            header = cells
            if not {'role', 'as-drawn'} <= set(header):
                raise SystemExit(f'{path.name}:{number}: the header names no role and as-drawn columns')
            continue
        if len(cells) != len(header):
            raise SystemExit(f'{path.name}:{number}: {len(cells)} cells where the header names {len(header)}')
        row = dict(zip(header, cells))
        role, colour = row['role'], row['as-drawn']
        if not COLOUR.match(colour):
            raise SystemExit(f'{path.name}:{number}: {role}: {colour!r} is not a colour #RRGGBB')
        if role in colours:
            raise SystemExit(f'{path.name}:{number}: {role} has a row already')
        colours[role] = colour
    return colours


def of_kind(colours, prefix):
    """The colours of the roles that start with prefix, by the rest of the role name."""
    return {role[len(prefix):]: colour for role, colour in colours.items() if role.startswith(prefix)}


def discipline_colours(colours):
    """Ink and tint of each discipline: discipline.NAME and discipline.NAME.fill."""
    disciplines = {}
    for name, ink in of_kind(colours, 'discipline.').items():
        if '.' in name:
            continue
        disciplines[name] = (ink, required(colours, f'discipline.{name}.fill'))
    return disciplines


def required(colours, role):
    if role not in colours:
        raise SystemExit(f'{PALETTE_TABLE.name} has no row {role}, which the drawings use')
    return colours[role]


AS_DRAWN = read_palette(PALETTE_TABLE)

# Roles of one letter, as the drawing language names them.
ROLE_COLOURS = of_kind(AS_DRAWN, 'role.')
PALETTES = discipline_colours(AS_DRAWN)
# The band of a file-type page, by the file type it names.
LABEL_COLOURS = of_kind(AS_DRAWN, 'label.')
# Drawn as they are called, the first the name spells: the chromatic ones in the band of the
# inks, light grey and black not.
NAMED_COLOURS = [(colour, name.replace('-', ' ')) for name, colour in of_kind(AS_DRAWN, 'named.').items()]

# Fills that read on a dark window by being light, and on a light one by the ink around them.
LIGHT_ROLES = 'wlyYbt'

# The letters of a colour, as IEC 60757 codes colours (CY, which it lacks, for cyan): hues that grey
# alone cannot tell, light grey, whose pale lines have the shapes of the plain hatch, and black,
# which grey shows too near a drawing's own ink.
COLOUR_CODES = {'light grey': 'GY', 'dark cyan': 'CY', 'dark yellow': 'YE', 'blue': 'BU', 'green': 'GN', 'red': 'RD',
                'black': 'BK'}
