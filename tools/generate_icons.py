#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""Writes every file of the icon collection from IconCatalogue.txt.

SVG drawings are composed from a pictogram chosen by the words of the file name
(or by hand, in the overrides of the artwork data), an optional corner badge, a
colour scheme per discipline, and a corner tag of the stroke alphabet where two
names would otherwise share a picture. The PNG bitmaps, the Windows icon and the cursor
are encoded here as well. Output depends on nothing but this file and the
catalogue, so two runs give the same bytes.

    generate_icons.py                 write into the source tree
    generate_icons.py --check         regenerate into a temporary folder, compare, list differences
                                      and names of different meaning drawn with the same shapes
    generate_icons.py --explain PATH  say which override or rules chose the design of PATH
"""

import argparse
import functools
import math
import re
import struct
import sys
import tempfile
import zlib
from dataclasses import dataclass
from pathlib import Path

from icon_artwork import (BADGE_KEYWORDS, BADGES, BITMAPS, CANVAS_EXCEPTIONS, COMPOUND_PARTS, CURSOR_HOT_SPOT,
                          COLOUR_CODES, DISCIPLINE_KEYWORDS, FILLER_WORDS, GLYPHS, LABEL_COLOURS, MOTIF_KEYWORDS, MOTIFS,
                          LIGHT_ROLES, NAMED_COLOURS, OVERRIDES, PALETTES, PX_UNIT, ROLE_COLOURS, UNSIZED_CANVASES,
                          VIEWBOX_ONLY, VIEWBOX_ORIGINS, WIDE_LABELS, XML_DECLARATION_DIRECTORIES)
from drawn_icons import allowed_colours, drawn_sources, normalise

COLLECTION = Path(__file__).resolve().parent.parent / 'Source' / 'Platform' / 'Qt' / 'IconResources'
CATALOGUE = COLLECTION / 'IconCatalogue.txt'
SYNONYMS = Path(__file__).resolve().parent / 'icon_synonyms.txt'
ICONS = COLLECTION / 'icons'
PICTOGRAM_TABLE = Path(__file__).resolve().parent.parent / 'examples' / 'icon-gallery' / 'IconPictograms.tsv'
DRAWN = COLLECTION / 'drawn'

SIZE_IN_NAME = re.compile(r'([0-9]+)[xX]([0-9]+)')

DESIGN_GRID = 20
BADGE_GRID = 7
GLYPH_WIDTH, GLYPH_HEIGHT = 5, 7


@dataclass(frozen=True)
class Canvas:
    width: int
    height: int
    origin: tuple
    size_unit: str
    with_size: bool
    xml_declaration: bool


def canvas_of(path):
    directory, file_name = path[1:].split('/', 1)
    if path in CANVAS_EXCEPTIONS:
        size = CANVAS_EXCEPTIONS[path]
    elif path in UNSIZED_CANVASES:
        size = UNSIZED_CANVASES[path]
    else:
        sizes = SIZE_IN_NAME.findall(file_name)
        if not sizes:
            raise ValueError(f'no canvas known for {path}')
        size = (int(sizes[-1][0]), int(sizes[-1][1]))
    return Canvas(size[0], size[1], VIEWBOX_ORIGINS.get(path, (0, 0)),
                  'px' if path in PX_UNIT else '', path not in VIEWBOX_ONLY,
                  directory in XML_DECLARATION_DIRECTORIES)


def fmt(value):
    text = f'{value:.2f}'.rstrip('0').rstrip('.')
    return '0' if text == '-0' else text


def round_half_up(value):
    return math.floor(value + 0.5)


class Box:
    """Maps a design grid of pixel centres onto a square of the canvas.

    Whole design coordinates land on pixel centres and half ones on pixel edges,
    so that odd stroke widths stay crisp at every size.
    """

    def __init__(self, left, top, size, grid):
        self.left, self.top, self.size, self.grid = left, top, size, grid
        self.stroke = 2 * (size // 40) + 1 if grid == DESIGN_GRID else 2 * (size // 18) + 1

    def _axis(self, u):
        scaled = u * (self.size - 1) / (self.grid - 1)
        step = 1 if float(u).is_integer() else 0.5
        return round_half_up(scaled / step) * step + 0.5

    def point(self, x, y):
        return self.left + self._axis(x), self.top + self._axis(y)

    def radius(self, centre, r):
        raw = r * (self.size - 1) / (self.grid - 1)
        return max(0.5, round_half_up(centre + raw - 0.5) + 0.5 - centre)

    def length(self, r):
        return r * (self.size - 1) / (self.grid - 1)


@dataclass(frozen=True)
class Paint:
    stroke: str  # colour role, - for none
    fill: str
    width: float
    dashed: bool


LIGHT_WINDOW = '#F0F0F0'
DARK_WINDOW = '#2B2B2B'
# Non-text contrast that shows a shape (WCAG 2.1, 1.4.11): every ink keeps it on both windows.
LEAST_CONTRAST = 3.0
# Curves and slants cover their pixels only in part, so a mid-tone ink drawn one pixel wide
# fades into either window; half as wide again, they keep a core of whole pixels. Heavier
# strokes have that core already, and so do shapes filled with their own ink; light strokes
# need none, and in a badge of seven pixels a wider slant would fill the little that tells
# one badge from another.
SLANT_WIDTH = 1.5
PLATE_INK = '#3A4D5F'


def luminance(colour):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    red, green, blue, _ = rgba(colour)
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue)


def contrast(first, second):
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


ELEMENT = re.compile(r'(?P<op>[LPRCEDSGT])(?P<weight>[0-9])?(?P<dash>~)?'
                     r'(?:\.(?P<stroke>[A-Za-z-]))?(?:/(?P<fill>[A-Za-z-]))?$')


def pair(text):
    x, y = text.split(',')
    return float(x), float(y)


class Drawing:
    """Collects the SVG elements of one icon."""

    def __init__(self, colours):
        self.colours = colours
        self.elements = []

    def paint(self, stroke, fill, width, dashed=False):
        return Paint(stroke, fill, width, dashed)

    def add(self, tag, geometry, paint):
        self.elements.append(f'<{tag} {geometry} {self.attributes(paint)}/>')

    def attributes(self, paint):
        attributes = [f'fill="{self.colours[paint.fill]}"' if paint.fill != '-' else 'fill="none"']
        if paint.stroke != '-':
            attributes.append(f'stroke="{self.colours[paint.stroke]}"')
            if paint.width != 1:
                attributes.append(f'stroke-width="{fmt(paint.width)}"')
            if paint.dashed:
                attributes.append(f'stroke-dasharray="{fmt(2 * paint.width)} {fmt(2 * paint.width)}"'
                                  ' stroke-linecap="butt"')
        return ' '.join(attributes)

    def svg(self):
        return self.elements

    def element(self, box, item, label=''):
        """Draws one element of the small drawing language used by the artwork tables:
        L polyline, P polygon, R rectangle, C circle, E ellipse, D path, S star,
        G gear, T text; a digit multiplies the stroke width, ~ dashes it, .x names the
        stroke colour role and /x the fill role."""
        head, *args = item.split(' ')
        match = ELEMENT.match(head)
        if not match:
            raise ValueError(f'bad element {item!r}')
        op = match['op']
        stroke = match['stroke'] or ('-' if op == 'T' else 'i')
        fill = match['fill'] or '-'
        weight = int(match['weight'] or 1)
        widen = (box.grid == DESIGN_GRID and weight == 1 and stroke not in LIGHT_ROLES and fill != stroke
                 and self.slanted(op, args))
        width = box.stroke * weight * (SLANT_WIDTH if widen else 1)
        paint = self.paint(stroke, fill, width, bool(match['dash']))
        if op in 'LP':
            points = [box.point(*pair(a)) for a in args]
            if op == 'L' and len(points) == 2:
                (x1, y1), (x2, y2) = points
                self.add('line', f'x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}"', paint)
            else:
                text = ' '.join(f'{fmt(x)},{fmt(y)}' for x, y in points)
                self.add('polyline' if op == 'L' else 'polygon', f'points="{text}"', paint)
        elif op == 'R':
            (x1, y1), (x2, y2) = box.point(*pair(args[0])), box.point(*pair(args[1]))
            x, y = min(x1, x2), min(y1, y2)
            self.add('rect', f'x="{fmt(x)}" y="{fmt(y)}" width="{fmt(abs(x2 - x1))}" '
                     f'height="{fmt(abs(y2 - y1))}"', paint)
        elif op == 'C':
            cx, cy = box.point(*pair(args[0]))
            r = box.radius(cx, float(args[1]))
            self.add('circle', f'cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"', paint)
        elif op == 'E':
            cx, cy = box.point(*pair(args[0]))
            rx, ry = pair(args[1])
            self.add('ellipse', f'cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(box.radius(cx, rx))}" '
                     f'ry="{fmt(box.radius(cy, ry))}"', paint)
        elif op == 'D':
            self.add('path', f'd="{self.path_data(box, args)}"', paint)
        elif op in 'SG':
            self.star(box, args, op == 'G', paint)
        else:
            text = args[2] if len(args) > 2 and args[2] != '*' else label
            self.label(box, args, text, stroke if stroke != '-' else 'i')

    @staticmethod
    def slanted(op, args):
        """Whether the stroke of an element runs anywhere but along the pixel grid."""
        if op in 'CESG' or (op == 'D' and 'A' in args):
            return True
        if op not in 'LPD':
            return False
        points = [pair(a) for a in args if ',' in a]
        ends = points[1:] + points[:1] if op == 'P' else points[1:]
        return any(x1 != x2 and y1 != y2 for (x1, y1), (x2, y2) in zip(points, ends))

    @staticmethod
    def path_data(box, tokens):
        out, i = [], 0
        while i < len(tokens):
            command = tokens[i]
            if command in 'ML':
                x, y = box.point(*pair(tokens[i + 1]))
                out.append(f'{command}{fmt(x)} {fmt(y)}')
                i += 2
            elif command == 'A':
                rx, ry = pair(tokens[i + 1])
                large, sweep = tokens[i + 2], tokens[i + 3]
                x, y = box.point(*pair(tokens[i + 4]))
                out.append(f'A{fmt(box.length(rx))} {fmt(box.length(ry))} 0 {large} {sweep} '
                           f'{fmt(x)} {fmt(y)}')
                i += 5
            elif command == 'Z':
                out.append('Z')
                i += 1
            else:
                raise ValueError(f'bad path command {command!r}')
        return ' '.join(out)

    def star(self, box, args, gear, paint):
        cx, cy = box.point(*pair(args[0]))
        outer, inner = (box.length(r) for r in pair(args[1]))
        count = int(args[2])
        turn = math.radians(float(args[3]) if len(args) > 3 else -90)
        corners = []
        for k in range(count):
            if gear:
                base = turn + 2 * math.pi * k / count
                step = math.pi / count
                spokes = ((base - step * 0.5, inner), (base - step * 0.3, outer),
                          (base + step * 0.3, outer), (base + step * 0.5, inner))
            else:
                spokes = ((turn + 2 * math.pi * k / count, outer),
                          (turn + math.pi * (2 * k + 1) / count, inner))
            corners.extend(spokes)
        text = ' '.join(f'{fmt(cx + r * math.cos(a))},{fmt(cy + r * math.sin(a))}' for a, r in corners)
        self.add('polygon', f'points="{text}"', paint)

    def label(self, box, args, text, role):
        (x1, y1), (x2, y2) = box.point(*pair(args[0])), box.point(*pair(args[1]))
        left, top = math.floor(min(x1, x2)), math.floor(min(y1, y2))
        width, height = math.ceil(abs(x2 - x1)) + 1, math.ceil(abs(y2 - y1)) + 1
        self.text(text, left, top, width, height, role)

    def text(self, text, left, top, width, height, role):
        """Centres text of the stroke alphabet in a pixel rectangle, as large as fits."""
        if len(text) * (GLYPH_WIDTH + 1) - 1 > width:
            text = text[0]
        advance = len(text) * (GLYPH_WIDTH + 1) - 1
        scale = max(1, min(width // advance, height // GLYPH_HEIGHT))
        x0 = left + (width - advance * scale) // 2
        y0 = top + (height - GLYPH_HEIGHT * scale) // 2
        pixels = {(index * (GLYPH_WIDTH + 1) + x, y) for index, character in enumerate(text)
                  for x, y in glyph_pixels(character)}
        # One filled path of pixel runs: crisp at any scale and far cheaper to rasterise than strokes.
        runs = []
        for y in sorted({y for _, y in pixels}):
            row = sorted(x for x, yy in pixels if yy == y)
            start = row[0]
            for x, following in zip(row, row[1:] + [None]):
                if following != x + 1:
                    left, right, top = x0 + start * scale, x0 + (x + 1) * scale, y0 + y * scale
                    runs.append(f'M{fmt(left)} {fmt(top)} H{fmt(right)} V{fmt(top + scale)} H{fmt(left)} Z')
                    start = following
        if runs:
            self.add('path', f'd="{" ".join(runs)}"', self.paint('-', role, 1))

WORD = re.compile(r'[0-9]+[A-Z](?![a-z])|[A-Z]+(?=[A-Z][a-z])|[A-Z]?[a-z]+|[A-Z]+|[0-9]+')
IFC_NAME = re.compile(r'Ifc([A-Z][A-Za-z]*?)(?:TypeEnum)?(?:\.(.*))?$')


@dataclass
class Name:
    path: str
    directory: str
    base: str
    variant: str
    words: list
    lowered: list
    type_start: int


def name_of(path):
    directory, file_name = path[1:].split('/', 1)
    stem = file_name.rsplit('.', 1)[0]
    sizes = list(SIZE_IN_NAME.finditer(stem))
    if sizes:
        base, variant = stem[:sizes[-1].start()].rstrip(' _-'), stem[sizes[-1].end():].lstrip(' _-')
    elif re.search(r'-[0-9]+$', stem):
        base, _, variant = stem.rpartition('-')
    else:
        base, variant = stem, ''
    ifc = IFC_NAME.match(base)
    if ifc:
        entity, type_part = WORD.findall(ifc[1]), WORD.findall(ifc[2] or '')
    else:
        entity, type_part = WORD.findall(base), []
    words = entity + type_part
    return Name(path, directory, base, variant.upper(), words, [w.lower() for w in words], len(entity))


def keyword_hits(keywords, words, taken=()):
    """The positions of the words that one keyword entry matches, or None.

    A keyword matches a word exactly; long words written without inner capitals
    (WATERCOOLINGCOIL, heatingcooling) also match the keywords they are made of, unless
    the keyword starts with = (a line inside VERTICALINLINE is no line)."""
    for keyword in keywords.split('|'):
        exact = keyword.startswith('=')
        parts = keyword.lstrip('=').split(' ')
        for start in range(len(words) - len(parts) + 1):
            span = range(start, start + len(parts))
            if any(i in taken for i in span):
                continue
            if all(words[i] == part or not exact and _within(words[i], part) for i, part in zip(span, parts)):
                return set(span)
    return None


def is_compound(word):
    return len(word) >= 8


def _within(word, keyword):
    """Whether the keyword is one of the words a compound is made of: the letters before and
    after it must spell known words too, so that no move is read into movement nor a light
    into highlight."""
    if not (is_compound(word) and len(keyword) >= 4):
        return False
    start = word.find(keyword)
    while start >= 0:
        if _spelt(word[:start]) and _spelt(word[start + len(keyword):]):
            return True
        start = word.find(keyword, start + 1)
    return False


VOCABULARY = FILLER_WORDS | COMPOUND_PARTS | {
    part for table in (MOTIF_KEYWORDS, BADGE_KEYWORDS, DISCIPLINE_KEYWORDS) for _, keywords in table
    for keyword in keywords.split('|') for part in keyword.lstrip('=').split(' ')}


@functools.lru_cache(maxsize=None)
def _spelt(letters):
    """Whether the letters are a run of known words."""
    return not letters or any(letters[:end] in VOCABULARY and _spelt(letters[end:])
                              for end in range(1, len(letters) + 1))


def first_match(table, words, taken=()):
    return first_rule(table, words, taken)[:2]


def first_rule(table, words, taken=()):
    """The entry of the first rule that matches, the positions of its words, and the rule."""
    for entry, keywords in table:
        hits = keyword_hits(keywords, words, taken)
        if hits is not None:
            return entry, hits, f'{entry!r}: {keywords!r}'
    return None, set(), ''


@dataclass
class Design:
    motif: str = ''
    badge: str = ''
    tag: str = ''
    discipline: str = 'general'
    named_colour: str = ''
    label: str = ''
    used: frozenset = frozenset()
    reasons: tuple = ()  # which override or rules chose the design, for --explain
    tag_reason: str = ''


COMMAND_MOTIFS = [entry for entry in BADGE_KEYWORDS if entry[0] in MOTIFS]


def motif_of(name):
    """The pictogram of a name; in IFC names the type part, being more specific, wins over the entity."""
    type_positions = set(range(name.type_start))
    motif, used, rule = first_rule(MOTIF_KEYWORDS, name.lowered, type_positions)
    if motif is None:
        motif, used, rule = first_rule(MOTIF_KEYWORDS, name.lowered)
    if motif is None:
        # A command word alone, such as Delete or Print: its badge drawn large.
        motif, used, rule = first_rule(COMMAND_MOTIFS, name.lowered)
        rule = rule and f'badge rule drawn large {rule}'
    if motif is None and not name.words:
        motif, rule = 'placeholder', 'a name without words'
    return motif, used, rule


def design_of(name):
    """The design of one drawing: its entry in OVERRIDES where it has one, the keyword rules
    for what the entry leaves out."""
    words = name.lowered
    override = OVERRIDES.get(name.path, {})
    motif, used, motif_rule = motif_of(name)
    if 'motif' in override:
        motif, used, motif_rule = override['motif'], set(), 'override'
    # A compound word such as WATERCOOLINGCOIL can give both the pictogram and the badge.
    badges = [entry for entry in BADGE_KEYWORDS if entry[0] != motif]
    badge, badge_used, badge_rule = first_rule(badges, words, {i for i in used if not is_compound(words[i])})
    if 'badge' in override:
        badge, badge_used, badge_rule = override['badge'], set(), 'override'
    discipline, _ = first_match(DISCIPLINE_KEYWORDS, words)
    if discipline is None and motif:
        discipline = MOTIFS[motif][0]
    colour, _ = first_match(NAMED_COLOURS, words)
    label = ''.join(name.words[i] for i in sorted(used)).upper()
    return Design(motif=motif or '', badge=badge or '', tag=name.variant,
                  discipline=discipline or 'general', named_colour=colour or '', label=label,
                  used=frozenset(used | badge_used),
                  reasons=(f'motif {motif or "none"} by {motif_rule or "no rule"}',
                           f'badge {badge or "none"} by {badge_rule or "no rule"}'),
                  tag_reason=name.variant and f'tag {name.variant}: the variant {name.variant} of the file name')


def read_synonyms(path):
    """Base name to the index of its synonym group; names alone in no group map to nothing."""
    groups = {}
    for index, line in enumerate(path.read_text(encoding='utf-8').split('\n')):
        if line and not line.startswith('#'):
            for base in line.split(' = '):
                if base.strip() in groups:
                    raise SystemExit(f'{path.name}: {base.strip()} is in two synonym groups')
                groups[base.strip()] = index
    return groups


def tag_look_alikes(names, designs, synonyms):
    """Tells apart with a corner letter the names that would share a picture, where the name
    carries a letter to tell it by (see name_letters); refuses the others, which need a
    picture or a badge of their own. Pictures are compared across directories and without
    hue, as a colour-blind user sees them; synonyms keep one picture, and the plainest name
    stays untagged."""
    groups, named = {}, {}
    for name in names:
        d = designs[name.path]
        look = (d.motif, d.badge, d.label if shows_label(d.motif) else '')
        if d.tag:
            # A tag that the file name gives, such as the 1 of GeneralSymbol-1, is taken.
            named.setdefault(look, []).append(d.tag)
        elif d.motif:
            meaning = synonyms.get(name.base, name.base)
            groups.setdefault(look, {}).setdefault(meaning, []).append(name)
    unlettered = []
    for look, meanings in groups.items():
        if len(meanings) < 2:
            continue
        # The plainest name of a synonym group speaks for it: Cable, not CableSegment; but a name
        # that carries a letter takes it, so that one without can stay untagged.
        ordered = sorted(meanings.values(), key=lambda same: (bool(name_letters(same[0], designs[same[0].path])),
                                                               min((len(n.words), n.base) for n in same)))
        plainest = ordered[0][0].base
        taken = named.get(look, [])
        for same in ordered[1:]:
            first = same[0]
            letters = name_letters(first, designs[first.path])
            tag, reason = next(((t, r) for t, r in letters if all(tags_apart(t, o) for o in taken)), ('', ''))
            if not tag:
                unlettered.append(f'{first.path}: drawn as {plainest} is, and its name carries no letter '
                                  f'that tells it apart')
                continue
            taken.append(tag)
            for name in same:
                designs[name.path].tag = tag
                designs[name.path].tag_reason = f'tag {tag}: {reason}, which tells it from {plainest}'
    if unlettered:
        raise SystemExit('give these a picture or a badge of their own (OVERRIDES), or list them as synonyms '
                         'where they mean the same:\n' + '\n'.join(unlettered))


# Pixels of the stroke alphabet in which two tags must differ to tell apart at toolbar size:
# the 12 pixels the collection test asks of two pictures, which defines the rule.
GLYPH_APART = 12


def glyph_pixels(character):
    """The pixels of a glyph of the stroke alphabet at scale 1."""
    pixels = set()
    for stroke in GLYPHS.get(character, ()):
        points = [tuple(int(v) for v in p.split(',')) for p in stroke.split(' ')]
        pixels.add(points[0])
        for (x1, y1), (x2, y2) in zip(points, points[1:]):
            steps = max(abs(x2 - x1), abs(y2 - y1))
            pixels.update((x1 + (x2 - x1) * k // steps, y1 + (y2 - y1) * k // steps) for k in range(steps + 1))
    return pixels


def tags_apart(first, second):
    """Tags of different lengths differ in the width of their plate."""
    return len(first) != len(second) or sum(len(glyph_pixels(a) ^ glyph_pixels(b))
                                            for a, b in zip(first, second)) >= GLYPH_APART


def shows_label(motif):
    """Whether the pictogram writes the words it was chosen by, as a file-type page does."""
    return any(item.startswith('T') and item.split(' ')[3:] in ([], ['*']) for item in MOTIFS[motif][1])


AXIS_WORDS = {'x', 'y', 'z', 'xyz'}


def name_letters(name, design):
    """The letters that a corner tag may show, each with the reason the name gives for it,
    the most telling first: an axis the name names, a grid size, a colour that grey cannot
    show, an abbreviation or a number the name spells. A letter the name does not carry
    would tell a user nothing, so there are no others. Beside a badge a tag has room for
    one letter."""
    unused = [w for i, w in enumerate(name.words) if i not in design.used]
    # Words standing alone; between figures or blanks, as in 10x10 or Grid_x_x_, an x means times.
    alone = [m[0] for m in WORD.finditer(name.base) if m[0] in unused
             and not re.fullmatch(r'[0-9_]+', name.base[m.start() - 1:m.start()] + name.base[m.end():m.end() + 1])]
    letters = [(axis, f'the {axis} axis that the name names') for w in alone if w.lower() in AXIS_WORDS
               for axis in w.upper()]
    if design.motif == 'grid':
        letters += [(size, f'the grid size {size}') for size in reversed(re.findall(r'[0-9]+', name.base))]
    colour = next((spelt for hex_colour, spelt in NAMED_COLOURS if hex_colour == design.named_colour), '')
    code = COLOUR_CODES.get(colour)
    if code:
        letters += [(code, f'the colour {colour}, which grey cannot show'),
                    (code[0], f'the colour {colour}, which grey cannot show')]
    letters += [(w, f'the abbreviation {w} in the name') for w in alone if re.fullmatch('[A-Z]{2}', w)]
    letters += [(w.upper(), f'the number {w} in the name') for w in unused if re.search('[0-9]', w)]
    fitting = {}
    for tag, reason in letters:
        if len(tag) <= (1 if design.badge else 2):
            fitting.setdefault(tag, reason)
    return list(fitting.items())


def colours_for(design):
    ink, tint = PALETTES[design.discipline]
    label = LABEL_COLOURS.get(design.label.lower(), ink)
    return dict(ROLE_COLOURS, i=ink, t=tint, n=design.named_colour or ink, m=label)


def svg_for(name, design):
    canvas = canvas_of(name.path)
    drawing = Drawing(colours_for(design))
    ox, oy = canvas.origin
    wide = canvas.width >= 3 * canvas.height
    side = min(canvas.width, canvas.height)
    left = ox if wide else ox + (canvas.width - side) // 2
    box = Box(left, oy + (canvas.height - side) // 2, side, DESIGN_GRID)
    corner = corner_size(side) if design.badge or design.tag else 0
    if not design.motif:
        raise SystemExit(f'{name.path}: no pictogram; give its words a keyword rule or the path an override')
    for item in MOTIFS[design.motif][1]:
        drawing.element(box, item, design.label)
    if design.badge and corner:
        draw_badge(drawing, box, design.badge)
    if design.tag and corner:
        draw_tag(drawing, box, design.tag, at_left=bool(design.badge))
    if wide:
        text = WIDE_LABELS.get(name.base, ' '.join(name.words).upper())
        text_left = ox + side + side // 4
        drawing.text(text, text_left, oy, ox + canvas.width - text_left, canvas.height, 'i')
    return svg_document(canvas, drawing.svg())


def corner_size(side):
    """The edge of the corner that a badge takes; icons smaller than 14 pixels have none."""
    if side < 14:
        return 0
    return BADGE_GRID if side <= 24 else round(side * 0.4)


def draw_tag(drawing, box, tag, at_left):
    """The tag takes the lower right corner, or the lower left one where a badge is."""
    width, height = len(tag) * (GLYPH_WIDTH + 1) + 1, GLYPH_HEIGHT + 2
    left, top = box.left + (1 if at_left else box.size - width), box.top + box.size - height
    drawing.add('rect', f'x="{left - 1}" y="{top - 1}" width="{width + 1}" height="{height + 1}"',
                drawing.paint('-', 'w', 1))
    drawing.add('rect', f'x="{left}" y="{top}" width="{width}" height="{height}"', drawing.paint('-', 'i', 1))
    drawing.text(tag, left, top, width, height, 'w')


def draw_badge(drawing, box, badge):
    overlay, items = BADGES[badge]
    if overlay:
        for item in items:
            drawing.element(box, item)
        return
    size = corner_size(box.size)
    left, top = box.left + box.size - size, box.top + box.size - size
    drawing.add('rect', f'x="{left - 1}" y="{top - 1}" width="{size + 1}" height="{size + 1}"',
                drawing.paint('-', 'w', 1))
    inner = Box(left, top, size, BADGE_GRID)
    # On its white plate a badge stands out from the plate, not from the window: its outlines
    # keep a dark ink, which tells the small shapes of two badges apart better in grey.
    plate = Drawing(dict(drawing.colours, k=PLATE_INK))
    for item in items:
        plate.element(inner, item)
    drawing.elements.extend(plate.svg())


def svg_document(canvas, elements):
    ox, oy = canvas.origin
    size = ''
    if canvas.with_size:
        size = f' width="{canvas.width}{canvas.size_unit}" height="{canvas.height}{canvas.size_unit}"'
    lines = ['<?xml version="1.0" encoding="UTF-8"?>'] if canvas.xml_declaration else []
    lines.append(f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny"{size} '
                 f'viewBox="{ox} {oy} {canvas.width} {canvas.height}">')
    lines.append('<g stroke-linecap="square" stroke-linejoin="miter">')
    lines.extend(elements)
    lines.extend(['</g>', '</svg>'])
    return ('\n'.join(lines) + '\n').encode('ascii')


class Raster:
    """A pixel grid filled by scanline: shapes are sampled at pixel centres, in unit coordinates."""

    def __init__(self, width, height, background):
        self.width, self.height = width, height
        self.rows = [bytearray(background * width) for _ in range(height)]

    def _span(self, y, left, right, pixel):
        first = max(0, math.ceil(left * self.width - 0.5))
        last = min(self.width, math.ceil(right * self.width - 0.5))
        if last > first:
            self.rows[y][first * len(pixel):last * len(pixel)] = pixel * (last - first)

    def polygon(self, points, pixel):
        for y in range(self.height):
            v = (y + 0.5) / self.height
            crossings = sorted(x1 + (v - y1) * (x2 - x1) / (y2 - y1)
                               for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1])
                               if (y1 <= v < y2) or (y2 <= v < y1))
            for left, right in zip(crossings[::2], crossings[1::2]):
                self._span(y, left, right, pixel)

    def ellipse(self, cx, cy, rx, ry, pixel):
        for y in range(self.height):
            dy = ((y + 0.5) / self.height - cy) / ry
            if abs(dy) < 1:
                half = rx * math.sqrt(1 - dy * dy)
                self._span(y, cx - half, cx + half, pixel)

    def paint(self, scene, pixel_of):
        for shape, colour, *geometry in scene:
            pixel = pixel_of(colour)
            if shape == 'polygon':
                self.polygon(geometry[0], pixel)
            elif shape == 'rect':
                x1, y1, x2, y2 = geometry
                self.polygon([(x1, y1), (x2, y1), (x2, y2), (x1, y2)], pixel)
            else:
                self.ellipse(*geometry, pixel)
        return self


def png_chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))


def png(width, height, colour_type, rows, palette=None):
    header = struct.pack('>IIBBBBB', width, height, 8, colour_type, 0, 0, 0)
    chunks = [png_chunk(b'IHDR', header)]
    if palette:
        chunks.append(png_chunk(b'PLTE', b''.join(bytes(c[:3]) for c in palette)))
        chunks.append(png_chunk(b'tRNS', bytes(c[3] for c in palette)))
    scanlines = b''.join(b'\0' + bytes(row) for row in rows)
    chunks.append(png_chunk(b'IDAT', zlib.compress(scanlines, 9)))
    chunks.append(png_chunk(b'IEND', b''))
    return b'\x89PNG\r\n\x1a\n' + b''.join(chunks)


def rgba(colour):
    text = colour.lstrip('#')
    alpha = int(text[6:8], 16) if len(text) == 8 else 255
    return int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha


def palette_png(size, scene):
    clear = (0, 0, 0, 0)
    palette = [clear] + sorted({rgba(colour) for _, colour, *_ in scene} - {clear})
    index = {colour: bytes([i]) for i, colour in enumerate(palette)}
    raster = Raster(size, size, b'\0').paint(scene, lambda c: index[rgba(c)])
    return png(size, size, 3, raster.rows, palette)


def rgba_png(size, scene):
    raster = Raster(size, size, b'\0\0\0\0').paint(scene, lambda c: bytes(rgba(c)))
    return png(size, size, 6, raster.rows)


def mask_rows(rows, width, transparent):
    """The AND mask of a Windows bitmap: one bit a pixel, set where transparent, rows padded to 32 bits."""
    stride = (width + 31) // 32 * 4
    out = []
    for row in rows:
        bits = bytearray(stride)
        for x in range(width):
            if transparent(row, x):
                bits[x // 8] |= 0x80 >> (x % 8)
        out.append(bytes(bits))
    return out


def bitmap_info(width, height, bit_count, image_size):
    return struct.pack('<IiiHHIIiiII', 40, width, 2 * height, 1, bit_count, 0, image_size, 0, 0, 0, 0)


def windows_icon(sizes, scene):
    images = []
    for size in sizes:
        raster = Raster(size, size, b'\0\0\0\0').paint(scene, lambda c: bytes(rgba(c)))
        bgra = [b''.join(bytes((row[x + 2], row[x + 1], row[x], row[x + 3]))
                         for x in range(0, len(row), 4)) for row in raster.rows]
        mask = mask_rows(raster.rows, size, lambda row, x: row[4 * x + 3] == 0)
        pixels = b''.join(reversed(bgra)) + b''.join(reversed(mask))
        images.append((size, bitmap_info(size, size, 32, len(pixels)) + pixels))
    return windows_directory(1, [(size, 0, 1, 32, data) for size, data in images])


CURSOR_PIXELS = {'#00000000': b'\0', '#000000': b'\1', '#FFFFFF': b'\2'}


def windows_cursor(size, hot_spot, scene):
    raster = Raster(size, size, b'\0').paint(scene, lambda c: CURSOR_PIXELS[c])
    white = mask_rows(raster.rows, size, lambda row, x: row[x] == 2)
    transparent = mask_rows(raster.rows, size, lambda row, x: row[x] == 0)
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    pixels = b''.join(reversed(white)) + b''.join(reversed(transparent))
    data = bitmap_info(size, size, 1, len(pixels)) + palette + pixels
    return windows_directory(2, [(size, 2, *hot_spot, data)])


def windows_directory(kind, images):
    """ICO and CUR share one layout; a cursor keeps its hot spot where an icon keeps planes and bit count."""
    header = struct.pack('<HHH', 0, kind, len(images))
    offset = len(header) + 16 * len(images)
    entries, bodies = [], []
    for size, colours, field1, field2, data in images:
        entries.append(struct.pack('<BBBBHHII', size % 256, size % 256, colours, 0, field1, field2,
                                   len(data), offset))
        bodies.append(data)
        offset += len(data)
    return header + b''.join(entries) + b''.join(bodies)


def bitmap_files():
    files = {}
    for path, (kind, size, scene) in BITMAPS.items():
        if kind == 'palette':
            files[path] = palette_png(size, scene)
        elif kind == 'rgba':
            files[path] = rgba_png(size, scene)
        elif kind == 'icon':
            files[path] = windows_icon(size, scene)
        elif kind == 'cursor':
            files[path] = windows_cursor(size, CURSOR_HOT_SPOT, scene)
        else:
            raise SystemExit(f'{path}: unknown bitmap kind {kind!r}; known: palette, rgba, icon, cursor')
    return files


def read_catalogue(path):
    return [line for line in path.read_text(encoding='utf-8').split('\n') if line]


def table_faults():
    """What in the artwork tables can never show: a pictogram or badge no rule or override
    chooses, and a keyword that an earlier rule of its table always matches first."""
    faults = []
    chosen = {entry for entry, _ in MOTIF_KEYWORDS + COMMAND_MOTIFS} | {'placeholder'}
    chosen |= {o['motif'] for o in OVERRIDES.values() if 'motif' in o}
    faults += [f'pictogram {m!r}: no rule or override chooses it' for m in MOTIFS if m not in chosen]
    chosen = {entry for entry, _ in BADGE_KEYWORDS} | {o['badge'] for o in OVERRIDES.values() if 'badge' in o}
    faults += [f'badge {b!r}: no rule or override chooses it' for b in BADGES if b not in chosen]
    faults += [f'override {path}: no pictogram {o["motif"]!r}' for path, o in OVERRIDES.items()
               if o.get('motif', 'placeholder') not in MOTIFS]
    faults += [f'override {path}: no badge {o["badge"]!r}' for path, o in OVERRIDES.items()
               if o.get('badge', '') not in BADGES and o.get('badge', '') != '']
    # A corner letter comes from the name alone (name_letters), never by hand.
    faults += [f'override {path}: {key!r} is not a motif or a badge' for path, o in OVERRIDES.items()
               for key in sorted(set(o) - {'motif', 'badge'})]
    for title, table in (('pictogram', MOTIF_KEYWORDS), ('badge', BADGE_KEYWORDS),
                         ('discipline', DISCIPLINE_KEYWORDS)):
        for index, (entry, keywords) in enumerate(table):
            for keyword in keywords.split('|'):
                words = keyword.lstrip('=').split(' ')
                winner = next(i for i, (_, k) in enumerate(table) if keyword_hits(k, words) is not None)
                if winner < index:
                    faults.append(f'{title} rule {entry!r}: {keyword!r} never wins over the earlier '
                                  f'rule {table[winner][0]!r}')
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


def drawn_svg(path, source):
    """A designer's own drawing of path, taken into the canvas of path."""
    canvas = canvas_of(path)
    return svg_document(canvas, normalise(source.read_bytes(), f'drawn{path}', canvas, allowed_colours(path)))


def collection(paths):
    faults = table_faults() + ink_faults()
    if faults:
        raise SystemExit('the artwork tables do not hold:\n' + '\n'.join(faults))
    strays = sorted(set(OVERRIDES) - set(paths))
    if strays:
        raise SystemExit('overrides for paths the catalogue does not list:\n' + '\n'.join(strays))
    names = [name_of(path) for path in paths if path.endswith('.svg')]
    designs = {name.path: design_of(name) for name in names}
    drawn = drawn_sources(DRAWN, paths)
    # A drawn file has a picture of its own, which needs no tag to tell it from generated ones.
    tag_look_alikes([name for name in names if name.path not in drawn], designs, read_synonyms(SYNONYMS))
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
    lines = ['# SPDX-FileCopyrightText: 2026 TarnIconResources contributors', '#',
             '# SPDX-License-Identifier: BSD-3-Clause', '#',
             '# Written by tools/generate_icons.py: path, pictogram, badge, synonyms (separated by " = ").']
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


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--check', action='store_true',
                        help='regenerate into a temporary folder and compare with the committed files')
    parser.add_argument('--list', action='store_true',
                        help='print the pictogram, badge and tag chosen for every drawing')
    parser.add_argument('--explain', metavar='PATH',
                        help='print which override or rules chose the design of one drawing')
    parser.add_argument('--catalogue', type=Path, default=CATALOGUE)
    parser.add_argument('--output', type=Path, default=ICONS)
    parser.add_argument('--pictogram-table', type=Path, default=PICTOGRAM_TABLE,
                        help="where the gallery's table of what each drawing shows goes")
    args = parser.parse_args()
    files, designs = collection(read_catalogue(args.catalogue))
    if args.explain:
        if args.explain not in designs:
            print(f'{args.explain}: not a drawing of the catalogue', file=sys.stderr)
            return 2
        if args.explain in drawn_sources(DRAWN, designs):
            print(f'{args.explain}: drawn by hand, taken in from drawn{args.explain}')
            return 0
        d = designs[args.explain]
        print(f'{args.explain}: motif {d.motif}, badge {d.badge or "none"}, tag {d.tag or "none"}, '
              f'discipline {d.discipline}')
        for reason in d.reasons + (d.tag_reason or 'no tag: no other name is drawn alike',):
            print(f'  {reason}')
        return 0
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
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
