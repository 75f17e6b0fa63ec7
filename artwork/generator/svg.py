# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""Writes a design as an SVG drawing on the canvas of its path."""

import math
import re
from dataclasses import dataclass

from .canvases import (CANVAS_EXCEPTIONS, PX_UNIT, UNSIZED_CANVASES, VIEWBOX_ONLY, VIEWBOX_ORIGINS, WIDE_LABELS,
                       XML_DECLARATION_DIRECTORIES)
from .colours import LABEL_COLOURS, LIGHT_ROLES, PALETTES, ROLE_COLOURS
from .glyphs import BOLD_HEIGHT, GLYPH_HEIGHT, GLYPH_WIDTH, bold_mark, glyph_pixels
from .motifs import BADGES, FILE_TYPE_MARKS, MOTIFS
from .naming import SIZE_IN_NAME


DESIGN_GRID = 20
# Badges are drawn on nine pixel centres, one a unit of their grid at toolbar sizes.
BADGE_GRID = 9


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


# Curves and slants cover their pixels only in part, so a mid-tone ink drawn one pixel wide
# fades into either window; half as wide again, they keep a core of whole pixels. Heavier
# strokes have that core already, and so do shapes filled with their own ink; light strokes
# need none, and in a badge of nine pixels a wider slant would fill the little that tells
# one badge from another.
SLANT_WIDTH = 1.5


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
        elif op in 'CE':
            cx, cy = box.point(*pair(args[0]))
            rx, ry = pair(args[1]) if op == 'E' else (float(args[1]),) * 2
            rx, ry = box.radius(cx, rx), box.radius(cy, ry)
            if box.grid == BADGE_GRID and box.size <= BADGE_GRID:
                # At nine pixels a twelve-sided polygon is as round as a curve, and far cheaper
                # for a renderer to flatten.
                corners = (2 * math.pi * k / 12 for k in range(12))
                self.add('polygon', 'points="' + ' '.join(f'{fmt(cx + rx * math.cos(a))},{fmt(cy + ry * math.sin(a))}'
                                                          for a in corners) + '"', paint)
            elif op == 'C':
                self.add('circle', f'cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(rx)}"', paint)
            else:
                self.add('ellipse', f'cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}"', paint)
        elif op == 'D':
            self.add('path', f'd="{self.path_data(box, args)}"', paint)
        elif op in 'SG':
            self.star(box, args, op == 'G', paint)
        else:
            text = args[2] if len(args) > 2 and args[2] != '*' else label
            self.label(box, args, text, stroke if stroke != '-' else 'i', bold=weight > 1)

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

    def label(self, box, args, text, role, bold):
        """T2 writes the bold mark of the file type that text names, T the text itself."""
        (x1, y1), (x2, y2) = box.point(*pair(args[0])), box.point(*pair(args[1]))
        left, top = math.floor(min(x1, x2)), math.floor(min(y1, y2))
        width, height = math.ceil(abs(x2 - x1)) + 1, math.ceil(abs(y2 - y1)) + 1
        if bold:
            self.mark(FILE_TYPE_MARKS.get(text, text[:1]), left, top, width, height, role)
        else:
            self.text(text, left, top, width, height, role)

    def mark(self, mark, left, top, width, height, role):
        """Centres a bold mark in a pixel rectangle, scaled by whole pixels as large as fits,
        a pixel clear of its edges: a white mark touching a white page would run into it."""
        left, top, width, height = left + 1, top + 1, width - 2, height - 2
        pixels, mark_width = bold_mark(mark)
        scale = max(1, min(width // mark_width, height // BOLD_HEIGHT))
        x0 = left + (width - mark_width * scale) // 2
        y0 = top + (height - BOLD_HEIGHT * scale) // 2
        self.pixel_runs(pixels, x0, y0, scale, role)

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
        self.pixel_runs(pixels, x0, y0, scale, role)

    def pixel_runs(self, pixels, x0, y0, scale, role):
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


# The roles that colours_for chooses for each drawing: ink and tint of its discipline, the
# colour its name spells and the band of the file type it names.
DRAWING_ROLES = 'itnm'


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
    return BADGE_GRID if side <= 24 else round(side * 0.45)


def draw_tag(drawing, box, tag, at_left):
    """The tag takes the lower right corner, or the lower left one where a badge is."""
    width, height = len(tag) * (GLYPH_WIDTH + 1) + 1, GLYPH_HEIGHT + 2
    left, top = box.left + (1 if at_left else box.size - width), box.top + box.size - height
    drawing.elements.extend(Cutout(f'<rect x="{left - 1}" y="{top - 1}" width="{width + 2}" height="{height + 2}"/>'))
    drawing.add('rect', f'x="{left}" y="{top}" width="{width}" height="{height}"', drawing.paint('-', 'i', 1))
    drawing.text(tag, left, top, width, height, 'w')


def draw_badge(drawing, box, badge):
    overlay, items = BADGES[badge]
    if overlay:
        for item in items:
            drawing.element(box, item)
        return
    size = corner_size(box.size)
    inner = Box(box.left + box.size - size, box.top + box.size - size, size, BADGE_GRID)
    # The badge's square and a pixel around it are cleared: compositing costs a renderer by
    # the pixel, so a gap along the badge's outline, or any larger shape, slowed the loading
    # of the whole collection by more than a tenth.
    drawing.elements.extend(Cutout(f'<rect x="{inner.left - 1}" y="{inner.top - 1}" width="{size + 1}" '
                                   f'height="{size + 1}"/>'))
    for item in items:
        drawing.element(inner, item)


def Cutout(*shapes):
    """The shapes as holes in what is drawn before them, so that a badge or a tag stands apart
    from the drawing by a transparent gap on any window, where a plate would vanish on a light
    one and glare on a dark one. A renderer without compositing shows the gap white, as the
    plate was."""
    return [f'<g fill="{ROLE_COLOURS["w"]}" comp-op="dst-out">', *shapes, '</g>']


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
