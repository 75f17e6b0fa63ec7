# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""What the generator holds its tables and its output to before it writes."""

import re

from .bitmaps import rgba
from .colours import COLOUR_CODES, LABEL_COLOURS, LIGHT_ROLES, NAMED_COLOURS, PALETTES, ROLE_COLOURS
from .keywords import BADGE_KEYWORDS, DISCIPLINE_KEYWORDS, MOTIF_KEYWORDS
from .meaning import COMMAND_MOTIFS
from .motifs import BADGES, MOTIFS
from .naming import matching_rule, name_of
from .svg import DRAWING_ROLES, ELEMENT


LIGHT_WINDOW = '#F0F0F0'
DARK_WINDOW = '#2B2B2B'
# Non-text contrast that shows a shape (WCAG 2.1, 1.4.11): every ink keeps it on both windows.
LEAST_CONTRAST = 3.0


def luminance(colour):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    red, green, blue, _ = rgba(colour)
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue)


def contrast(first, second):
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def table_faults(meanings):
    """What in the artwork tables can never show: a pictogram or badge that no rule proposes and
    no row of the meaning table chooses, and a keyword that an earlier rule of its table always
    matches first."""
    faults = []
    chosen = {entry for entry, _ in MOTIF_KEYWORDS + COMMAND_MOTIFS} | {'placeholder'}
    chosen |= {m.motif for m in meanings.values()}
    faults += [f'pictogram {m!r}: no rule or meaning chooses it' for m in MOTIFS if m not in chosen]
    chosen = {entry for entry, _ in BADGE_KEYWORDS} | {m.badge for m in meanings.values()}
    faults += [f'badge {b!r}: no rule or meaning chooses it' for b in BADGES if b not in chosen]
    for title, table in (('pictogram', MOTIF_KEYWORDS), ('badge', BADGE_KEYWORDS),
                         ('discipline', DISCIPLINE_KEYWORDS)):
        for index, (entry, keywords) in enumerate(table):
            for keyword in keywords.split('|'):
                words = keyword.lstrip('=').split(' ')
                winner, _ = matching_rule(table, words)
                if winner < index:
                    faults.append(f'{title} rule {entry!r}: {keyword!r} never wins over the earlier '
                                  f'rule {table[winner][0]!r}')
    return faults


def colour_faults():
    """Colours the drawings would ask for that palette.tsv does not hold: a colour role of a
    pictogram or a badge, a discipline, a colour name that a colour code stands for."""
    known = set(ROLE_COLOURS) | set(DRAWING_ROLES)
    faults = []
    for title, table in (('pictogram', MOTIFS), ('badge', BADGES)):
        for entry, (_, items) in table.items():
            for item in items:
                match = ELEMENT.match(item.split(' ')[0])
                roles = {match['stroke'], match['fill']} - {None, '-'} if match else set()
                faults += [f'{title} {entry!r}: no row role.{role} in palette.tsv' for role in sorted(roles - known)]
    disciplines = {entry for entry, _ in DISCIPLINE_KEYWORDS} | {d for d, _ in MOTIFS.values() if d} | {'general'}
    faults += [f'discipline {d!r}: no row discipline.{d} in palette.tsv' for d in sorted(disciplines - set(PALETTES))]
    spelt = {name for _, name in NAMED_COLOURS}
    faults += [f'colour code {code} of {name!r}: no row named.{name.replace(" ", "-")} in palette.tsv'
               for name, code in COLOUR_CODES.items() if name not in spelt]
    return faults


def ink_faults():
    """Inks that would fade into the light or the dark window."""
    inks = {f'ink of {name}': ink for name, (ink, _) in PALETTES.items()}
    inks.update({f'role {role}': colour for role, colour in ROLE_COLOURS.items() if role not in LIGHT_ROLES})
    inks.update({f'label colour of {kind}': colour for kind, colour in LABEL_COLOURS.items()})
    return [f'{what} {colour}: {contrast(colour, window):.2f}:1 on {window}, needs {LEAST_CONTRAST:g}:1'
            for what, colour in inks.items() for window in (LIGHT_WINDOW, DARK_WINDOW)
            if contrast(colour, window) < LEAST_CONTRAST]


def look_alikes(files, synonyms):
    """Names of different meaning whose drawings are the same shapes once colour is taken
    away. The collection test renders the pictures and compares pixels; this is the cheaper
    rule the generator holds itself to before writing."""
    shapes = {}
    for path, data in files.items():
        name = name_of(path)
        if path.endswith('.svg') and (name.base not in shapes or '20x20' in path):
            shapes[name.base] = re.sub(rb'(fill|stroke)="#[0-9A-Fa-f]+"', rb'\1=""', data)
    meanings = {}
    for base, shape in shapes.items():
        meanings.setdefault(shape, {}).setdefault(synonyms.get(base, base), base)
    return [f'{a} = {b}' for same in meanings.values() for a in sorted(same.values())
            for b in sorted(same.values()) if a < b]
