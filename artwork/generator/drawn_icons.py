# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""Takes in icons drawn by hand in an SVG editor, for generate_icons.py.

A file in the drawn folder at a path of the catalogue (drawn/misc/Lock_16x16.svg for
/misc/Lock_16x16.svg) replaces the generated drawing of that path. What an editor writes
around a drawing goes: its namespaces and metadata, comments, ids, layers, hidden objects.
The drawing itself is carried over exactly, scaled from the editor's page into the canvas of
its path: group and element transforms are multiplied out into the coordinates, style
attributes become presentation attributes, colours are written as #RRGGBB. A stroked shape
under a transform that does not keep a stroke round (an uneven scale or a skew) keeps that
one transform as a matrix, since no stroke width in its coordinates draws it the same.

What the collection cannot carry is refused, each on a line naming the file and the
element: embedded rasters, scripts, references outside the file, text (it depends on the
fonts installed), gradients, filters, clips, masks, markers, and colours outside the
palette of the generated drawings unless COLOUR_ALLOWANCES lets a path have them.

Drawn files come from outside the project, so nothing of one reaches the collection unread:
every value written is one this module parsed by its grammar and wrote anew (keywords from
their lists, finite numbers within NUMBER_LIMIT, colours of the palette), and a file past
one of the bounds below is refused as soon as reading reaches the bound. Every fault ends in
a Refusal, which stops the generator with its message.
"""

import math
import re
import xml.etree.ElementTree as ElementTree

from .colours import AS_DRAWN

SVG = '{http://www.w3.org/2000/svg}'
XLINK_HREF = '{http://www.w3.org/1999/xlink}href'

# The colours of palette.tsv, which the generated drawings are written in too.
PALETTE = frozenset(AS_DRAWN.values())

# Colours a drawn file may use beyond the palette, by catalogue path: a designer's choice
# made on purpose, such as a brand colour, and visible in review.
COLOUR_ALLOWANCES = {
}

# Far above what an editor writes for an icon, so that only a broken or hostile file meets them.
MAX_FILE_BYTES = 1 << 20
MAX_ELEMENTS = 10_000
MAX_DEPTH = 64
# Elements the drawing is walked through, and numbers it writes, clones included: a few nested
# <use> elements would otherwise multiply a small file into millions of shapes.
MAX_DRAWN = 10_000
MAX_NUMBERS = 100_000
MAX_PATH_CHARS = 1 << 16
# Any number read or written; a page of icons is a few hundred units at most.
NUMBER_LIMIT = 1e6
# Entries of a composed transform; below it, no product of a matrix and a number overflows.
MATRIX_LIMIT = 1e9
READ_CHUNK = 1 << 16
MAX_LISTED = 100

SHAPES = {'path', 'rect', 'circle', 'ellipse', 'line', 'polyline', 'polygon'}
# What an editor writes beside the drawing, dropped with everything inside.
NOT_DRAWN = {'metadata', 'title', 'desc', 'defs'}
REFUSED = {
    'image': 'an embedded raster; draw it with shapes',
    'script': 'a script',
    'text': 'text, which depends on the fonts installed; convert it to paths',
    'flowRoot': 'text, which depends on the fonts installed; convert it to paths',
    'foreignObject': 'foreign content',
    'style': 'a style sheet; give the shapes style or presentation attributes instead',
}

INHERITED = {'fill': 'black', 'fill-opacity': 1.0, 'fill-rule': 'nonzero', 'stroke': 'none',
             'stroke-width': 1.0, 'stroke-linecap': 'butt', 'stroke-linejoin': 'miter',
             'stroke-miterlimit': 4.0, 'stroke-dasharray': [], 'stroke-dashoffset': 0.0,
             'stroke-opacity': 1.0, 'visibility': 'visible', 'color': 'black'}
# Properties of the element alone, with the value they have when not given.
OWN = {'opacity': 1.0, 'display': 'inline'}
KEYWORDS = {
    'fill-rule': ('nonzero', 'evenodd'),
    'stroke-linecap': ('butt', 'round', 'square'),
    'stroke-linejoin': ('miter', 'round', 'bevel'),
    'visibility': ('visible', 'hidden', 'collapse'),
    'display': ('inline', 'block', 'list-item', 'run-in', 'compact', 'marker', 'table', 'inline-table',
                'table-row-group', 'table-header-group', 'table-footer-group', 'table-row',
                'table-column-group', 'table-column', 'table-cell', 'table-caption', 'inline-block',
                'flex', 'inline-flex', 'grid', 'inline-grid', 'contents', 'none', 'inherit'),
}
OPACITIES = {'opacity', 'fill-opacity', 'stroke-opacity'}
# Properties that change what is drawn in ways the collection's files cannot show, with the
# value that means they do nothing.
INERT = {'clip-path': 'none', 'mask': 'none', 'filter': 'none', 'marker': 'none', 'marker-start': 'none',
         'marker-mid': 'none', 'marker-end': 'none', 'paint-order': 'normal', 'vector-effect': 'none',
         'mix-blend-mode': 'normal'}
# The enclosing group of every collection file strokes with square caps and mitred joins.
DOCUMENT_DEFAULTS = {'stroke-linecap': 'square', 'stroke-linejoin': 'miter'}

UNITS = {'': 1.0, 'px': 1.0, 'mm': 96 / 25.4, 'cm': 96 / 2.54, 'in': 96.0, 'pt': 4 / 3, 'pc': 16.0}
ALIGNMENTS = {'none', *(f'x{x}Y{y}' for x in ('Min', 'Mid', 'Max') for y in ('Min', 'Mid', 'Max'))}
# The white space of SVG's grammars; Python's \s would take other characters too.
WSP_CHARS = ' \t\r\n'
WSP = '[ \t\r\n]'
NUMBER = r'[-+]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][-+]?[0-9]+)?'
LONE_NUMBER = re.compile(rf'{WSP}*({NUMBER}){WSP}*')
LENGTH = re.compile(rf'{WSP}*({NUMBER}){WSP}*([a-zA-Z%]*){WSP}*')
# A number of a list and the comma-wsp after it; a sign or a point may also part two numbers.
ITEM = re.compile(rf'({NUMBER}){WSP}*(,{WSP}*)?')
FLAG = re.compile(rf'([01]){WSP}*(,{WSP}*)?')
COMMAND = re.compile(rf'([MmLlHhVvCcSsQqTtAaZz]){WSP}*')
DASH_SEPARATOR = re.compile(rf'{WSP}*,{WSP}*|{WSP}+')
TRANSFORM = re.compile(rf'(matrix|translate|scale|rotate|skewX|skewY){WSP}*\(([^()]*)\)')
TRANSFORM_SEPARATOR = re.compile(rf'{WSP}*(,?){WSP}*')
TRANSFORM_ARGUMENTS = {'matrix': (6,), 'translate': (1, 2), 'scale': (1, 2), 'rotate': (1, 3),
                       'skewX': (1,), 'skewY': (1,)}
IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


class Refusal(SystemExit):
    """A drawn file the collection cannot take, with one line per fault naming the file and the
    element; a SystemExit, so that the generator stops with the message and nothing else."""


class Fault(Exception):
    """A fault of one element; the walk notes it and goes on, to list every fault at once."""


class Exceeded(Exception):
    """A bound met while walking the drawing, which stops the walk there."""

    def __init__(self, element, reason):
        super().__init__(reason)
        self.element = element


def drawn_sources(folder, paths):
    """The drawn files by catalogue path; refuses a file at a path the catalogue does not
    list, which would otherwise be ignored without a word, and a link or a file too large,
    before anything reads it."""
    if not folder.is_dir():
        return {}
    entries = sorted(folder.rglob('*'))
    odd = ['/' + e.relative_to(folder).as_posix() for e in entries
           if e.is_symlink() or not (e.is_file() or e.is_dir())]
    if odd:
        raise Refusal('drawn entries that are links or not files; put the drawing itself there:\n' + '\n'.join(odd))
    found = {'/' + f.relative_to(folder).as_posix(): f for f in entries if f.is_file()}
    strays = sorted(p for p in found if p not in paths or not p.endswith('.svg'))
    if strays:
        raise Refusal('drawn files at paths the catalogue does not list as drawings:\n' + '\n'.join(strays))
    for path, file in found.items():
        check_size(f'drawn{path}', file.stat().st_size)
    return found


def check_size(label, size):
    if size > MAX_FILE_BYTES:
        raise Refusal(f'{label}: the file has {size} bytes, more than the {MAX_FILE_BYTES} a drawing may have')


def shown(text, limit=40):
    """Text of a file in a message: cut short, and in ASCII, so that it can neither flood nor
    break the line it is on."""
    return ascii(text[:limit])[1:-1] + ('...' if len(text) > limit else '')


def quoted(text):
    return f"'{shown(text)}'"


def checked(value, what, text):
    if not math.isfinite(value) or abs(value) > NUMBER_LIMIT:
        raise Fault(f'{what} {quoted(text)} is out of range')
    return value


def number(text, what):
    match = LONE_NUMBER.fullmatch(text)
    if not match:
        raise Fault(f'{what} {quoted(text)} is not a number')
    return checked(float(match[1]), what, text)


def length_in_user_units(text, what, minimum=-NUMBER_LIMIT):
    """A length of the drawing's own coordinates; px is the user unit there."""
    match = LENGTH.fullmatch(text)
    if not match:
        raise Fault(f'{what} {quoted(text)} is not a length')
    if match[2] not in ('', 'px'):
        raise Fault(f'{what} {quoted(text)} is not in user units')
    value = checked(float(match[1]), what, text)
    if value < minimum:
        raise Fault(f'{what} {quoted(text)} is negative')
    return value


def length_in_px(text, what):
    """A page length in pixels; None for one of no absolute unit, such as a percentage."""
    match = LENGTH.fullmatch(text)
    if not match:
        raise Fault(f'{what} {quoted(text)} is not a length')
    if match[2] not in UNITS:
        return None
    value = checked(float(match[1]) * UNITS[match[2]], what, text)
    if value <= 0:
        raise Fault(f'{what} {quoted(text)} is not a page size')
    return value


def number_list(text, what):
    """Numbers parted by white space, a comma, or nothing where a sign or a point starts the next."""
    values, position, comma = [], len(text) - len(text.lstrip(WSP_CHARS)), False
    while position < len(text):
        match = ITEM.match(text, position)
        if not match:
            raise Fault(f'{what} {quoted(text)} is not a list of numbers')
        values.append(checked(float(match[1]), what, match[1]))
        position, comma = match.end(), bool(match[2])
    if comma:
        raise Fault(f'{what} {quoted(text)} ends with a comma')
    return values


def property_value(key, text):
    """The value of a presentation property by its grammar; paints stay text, for the palette
    check of the shape that uses them."""
    text = text.strip(WSP_CHARS)
    if key in KEYWORDS:
        if text not in KEYWORDS[key]:
            known = f'one of {", ".join(KEYWORDS[key])}' if len(KEYWORDS[key]) <= 3 else f'a {key} keyword'
            raise Fault(f'{key} {quoted(text)} is not {known}')
        return text
    if key in OPACITIES:
        value = number(text, key)
        if not 0 <= value <= 1:
            raise Fault(f'{key} {quoted(text)} is not between 0 and 1')
        return value
    if key == 'stroke-width':
        return length_in_user_units(text, key, minimum=0)
    if key == 'stroke-miterlimit':
        value = number(text, key)
        if value < 1:
            raise Fault(f'{key} {quoted(text)} is less than 1')
        return value
    if key == 'stroke-dashoffset':
        return length_in_user_units(text, key)
    if key == 'stroke-dasharray':
        if text == 'none':
            return []
        return [length_in_user_units(item, key, minimum=0) for item in DASH_SEPARATOR.split(text)]
    return text


def num(value):
    if not math.isfinite(value) or abs(value) > NUMBER_LIMIT:
        raise Fault(f'a number it would write, {value:g}, is out of range')
    # A thousandth of a pixel: exact to far below what anti-aliasing shows, and short.
    text = f'{value:.3f}'.rstrip('0').rstrip('.')
    return '0' if text in ('-0', '') else text


def compose(m, n):
    """m after n."""
    a, b, c, d, e, f = m
    p, q, r, s, t, u = n
    product = (a * p + c * q, b * p + d * q, a * r + c * s, b * r + d * s, a * t + c * u + e, b * t + d * u + f)
    if not all(abs(v) <= MATRIX_LIMIT for v in product):
        raise Fault('its transforms multiply out of range')
    return product


def apply(m, x, y):
    a, b, c, d, e, f = m
    return a * x + c * y + e, b * x + d * y + f


def close(first, second):
    return abs(first - second) <= 1e-9 * max(1.0, abs(first), abs(second))


def is_similarity(m):
    """Whether m turns circles into circles, so that a stroke scales by one factor."""
    a, b, c, d, _, _ = m
    return (close(a, d) and close(b, -c)) or (close(a, -d) and close(b, c))


def is_axis_aligned(m):
    return close(m[1], 0) and close(m[2], 0)


def scale_of(m):
    return math.sqrt(abs(m[0] * m[3] - m[1] * m[2]))


def parse_transform(text):
    m, position = IDENTITY, len(text) - len(text.lstrip(WSP_CHARS))
    while position < len(text):
        match = TRANSFORM.match(text, position)
        if not match:
            raise Fault(f'transform {quoted(text)} is not one this reads')
        kind, values = match[1], number_list(match[2], match[1])
        if len(values) not in TRANSFORM_ARGUMENTS[kind]:
            counts = ' or '.join(str(n) for n in TRANSFORM_ARGUMENTS[kind])
            raise Fault(f'transform {kind} takes {counts} numbers, not {len(values)}')
        if kind == 'matrix':
            step = tuple(values)
        elif kind == 'translate':
            step = (1, 0, 0, 1, values[0], values[1] if len(values) > 1 else 0)
        elif kind == 'scale':
            step = (values[0], 0, 0, values[1] if len(values) > 1 else values[0], 0, 0)
        elif kind == 'rotate':
            a = math.radians(values[0])
            cx, cy = values[1:3] if len(values) == 3 else (0, 0)
            step = compose((1, 0, 0, 1, cx, cy), compose((math.cos(a), math.sin(a), -math.sin(a), math.cos(a), 0, 0),
                                                         (1, 0, 0, 1, -cx, -cy)))
        elif kind == 'skewX':
            step = (1, 0, math.tan(math.radians(values[0])), 1, 0, 0)
        else:
            step = (1, math.tan(math.radians(values[0])), 0, 1, 0, 0)
        m = compose(m, step)
        separator = TRANSFORM_SEPARATOR.match(text, match.end())
        position = separator.end()
        if separator[1] and position == len(text):
            raise Fault(f'transform {quoted(text)} ends with a comma')
    return m


class PathData:
    """Path data in absolute commands M L C Q A Z, which any affine map keeps in kind."""

    ARITY = {'M': 2, 'L': 2, 'H': 1, 'V': 1, 'C': 6, 'S': 4, 'Q': 4, 'T': 2, 'A': 7, 'Z': 0}

    def __init__(self, segments):
        self.segments = segments

    @classmethod
    def parse(cls, text):
        if len(text) > MAX_PATH_CHARS:
            raise Fault(f'path data of {len(text)} characters is longer than the {MAX_PATH_CHARS} a path may have')
        segments, command, comma = [], None, False
        position, end = len(text) - len(text.lstrip(WSP_CHARS)), len(text.rstrip(WSP_CHARS))
        x = y = start_x = start_y = 0.0
        control = None
        while position < end:
            match = COMMAND.match(text, position)
            if match:
                if comma:
                    raise Fault(f'path data has a comma before command {match[1]}')
                command, position = match[1], match.end()
            elif not ITEM.match(text, position):
                raise Fault(f'path data is not well formed at {quoted(text[position:])}')
            elif command is None or command in 'Zz':
                raise Fault('path data has numbers without a command')
            upper, relative = command.upper(), command.islower()
            if not segments and upper != 'M':
                raise Fault('path data does not begin with a move')
            if upper == 'Z':
                segments.append(('Z', []))
                x, y, control = start_x, start_y, None
                continue
            values, position, comma = cls._arguments(text, position, upper)
            if len(values) != cls.ARITY[upper]:
                if position < end and not COMMAND.match(text, position):
                    raise Fault(f'path data is not well formed at {quoted(text[position:])}')
                raise Fault(f'path command {command} lacks numbers')
            dx, dy = (x, y) if relative else (0.0, 0.0)
            if upper == 'H':
                values, upper = [values[0] + (x if relative else 0), y], 'L'
                dx = dy = 0.0
            elif upper == 'V':
                values, upper = [x, values[0] + (y if relative else 0)], 'L'
                dx = dy = 0.0
            if upper == 'A':
                points = values[:5] + [values[5] + dx, values[6] + dy]
            else:
                points = [v + (dx if k % 2 == 0 else dy) for k, v in enumerate(values)]
            if upper in 'ST':
                # The first control point mirrors the last one of the previous curve of the kind.
                kind = 'C' if upper == 'S' else 'Q'
                previous = segments[-1][0] if segments else ''
                mirrored = (2 * x - control[0], 2 * y - control[1]) if control and previous == kind else (x, y)
                points, upper = [*mirrored, *points], kind
            segments.append((upper, points))
            control = (points[-4], points[-3]) if upper in 'CQ' else None
            x, y = points[-2], points[-1]
            if upper == 'M':
                start_x, start_y = x, y
                command = 'l' if relative else 'L'
        if comma:
            raise Fault('path data ends with a comma')
        return cls(segments)

    @classmethod
    def _arguments(cls, text, position, command):
        """The numbers of one command from position, as far as they go: an arc's two flags are
        one digit each and may be written together, with what follows, as in a5 5 0 1110 10."""
        values, comma = [], False
        for k in range(cls.ARITY[command]):
            is_flag = command == 'A' and k in (3, 4)
            match = (FLAG if is_flag else ITEM).match(text, position)
            if not match:
                other = ITEM.match(text, position) if is_flag else None
                if other:
                    raise Fault(f'arc flag {quoted(other[1])} is neither 0 nor 1')
                break
            values.append(checked(float(match[1]), 'path data number', match[1]))
            position, comma = match.end(), bool(match[2])
        return values, position, comma

    def mapped(self, m):
        out = []
        for command, points in self.segments:
            if command == 'A':
                out.append(('A', arc_mapped(m, points)))
            else:
                mapped = []
                for k in range(0, len(points), 2):
                    mapped.extend(apply(m, points[k], points[k + 1]))
                out.append((command, mapped))
        return PathData(out)

    def count(self):
        return sum(len(points) for _, points in self.segments)

    def text(self):
        parts = []
        for command, points in self.segments:
            if command == 'A':
                rx, ry, angle, large, sweep, x, y = points
                parts.append(f'A{num(rx)} {num(ry)} {num(angle)} {int(large)} {int(sweep)} {num(x)} {num(y)}')
            else:
                parts.append(command + ' '.join(num(v) for v in points))
        return ' '.join(parts)


def arc_mapped(m, points):
    """An elliptical arc under an affine map: the image of its ellipse is an ellipse whose
    radii and axis come from the singular values of the map times the ellipse's own axes."""
    rx, ry, angle, large, sweep, x, y = points
    x, y = apply(m, x, y)
    if rx == 0 or ry == 0:
        return [rx, ry, angle, large, sweep, x, y]
    a, b, c, d = m[:4]
    phi = math.radians(angle)
    cos, sin = math.cos(phi), math.sin(phi)
    # The columns of k are the ellipse's semi-axes after the map.
    k11, k21 = (a * cos + c * sin) * abs(rx), (b * cos + d * sin) * abs(rx)
    k12, k22 = (-a * sin + c * cos) * abs(ry), (-b * sin + d * cos) * abs(ry)
    p, q, r = k11 * k11 + k12 * k12, k11 * k21 + k12 * k22, k21 * k21 + k22 * k22
    mean, spread = (p + r) / 2, math.hypot((p - r) / 2, q)
    new_angle = math.degrees(0.5 * math.atan2(2 * q, p - r))
    flipped = a * d - b * c < 0
    return [math.sqrt(mean + spread), math.sqrt(max(0.0, mean - spread)), new_angle, large,
            (1 - sweep) if flipped else sweep, x, y]


def ellipse_path(cx, cy, rx, ry):
    return PathData([('M', [cx + rx, cy]), ('A', [rx, ry, 0, 0, 1, cx - rx, cy]),
                     ('A', [rx, ry, 0, 0, 1, cx + rx, cy]), ('Z', [])])


def rect_path(x, y, width, height, rx, ry):
    if not rx or not ry:
        return PathData([('M', [x, y]), ('L', [x + width, y]), ('L', [x + width, y + height]),
                         ('L', [x, y + height]), ('Z', [])])
    corner = [rx, ry, 0, 0, 1]
    return PathData([('M', [x + rx, y]), ('L', [x + width - rx, y]), ('A', corner + [x + width, y + ry]),
                     ('L', [x + width, y + height - ry]), ('A', corner + [x + width - rx, y + height]),
                     ('L', [x + rx, y + height]), ('A', corner + [x, y + height - ry]),
                     ('L', [x, y + ry]), ('A', corner + [x + rx, y]), ('Z', [])])


def colour_of(value):
    """The colour as #RRGGBB, or None for what is not a colour this reads."""
    value = value.strip(WSP_CHARS)
    if re.fullmatch(r'#[0-9a-fA-F]{6}', value):
        return value.upper()
    if re.fullmatch(r'#[0-9a-fA-F]{3}', value):
        return '#' + ''.join(c * 2 for c in value[1:]).upper()
    rgb = re.fullmatch(rf'rgb\({WSP}*([0-9]{{1,9}}){WSP}*,{WSP}*([0-9]{{1,9}}){WSP}*,{WSP}*([0-9]{{1,9}}){WSP}*\)',
                       value)
    if rgb:
        return '#' + ''.join(f'{min(255, int(v)):02X}' for v in rgb.groups())
    return {'black': '#000000', 'white': '#FFFFFF'}.get(value.lower())


def read(source, label):
    """The root of a drawn file and the name of each element for messages; reading stops at
    the first bound the file passes."""
    check_size(label, len(source))
    parser = ElementTree.XMLPullParser(('start', 'end'))
    names, counts, open_elements = {}, {}, []

    def take(events):
        for event, element in events:
            if event == 'end':
                open_elements.pop()
                continue
            tag = shown(local_name(element))
            counts[tag] = counts.get(tag, 0) + 1
            ident = element.get('id')
            names[element] = f'<{tag} id="{shown(ident)}">' if ident else f'<{tag}> number {counts[tag]}'
            open_elements.append(element)
            if len(names) > MAX_ELEMENTS:
                raise Refusal(f'{label}: {names[element]}: the file holds more than the {MAX_ELEMENTS} '
                              'elements a drawing may have')
            if len(open_elements) > MAX_DEPTH:
                raise Refusal(f'{label}: {names[element]}: nests deeper than the {MAX_DEPTH} levels '
                              'a drawing may have')
    try:
        for offset in range(0, len(source), READ_CHUNK):
            parser.feed(source[offset:offset + READ_CHUNK])
            # The parser's events up to a fault come before the fault, which names the open element.
            take(parser.read_events())
        parser.close()
        take(parser.read_events())
    except ElementTree.ParseError as error:
        where = names[open_elements[-1]] if open_elements else 'before its first element'
        raise Refusal(f'{label}: {where}: not well-formed XML: {error}')
    except (LookupError, ValueError) as error:
        # An encoding that the XML parser cannot decode, as it reports it.
        raise Refusal(f'{label}: its encoding cannot be read: {shown(str(error))}')
    return next(iter(names)), names


class Normaliser:
    """One drawn file on its way into the collection."""

    def __init__(self, root, names, label, canvas, allowed):
        self.root, self.names, self.label, self.canvas, self.allowed = root, names, label, canvas, allowed
        self.problems = {}
        self.ids, self.shared_ids = {}, set()
        for element in root.iter():
            ident = element.get('id')
            if ident in self.ids:
                self.shared_ids.add(ident)
            elif ident:
                self.ids[ident] = element
        self.geometries = {}
        self.drawn = self.numbers = 0

    def refuse(self, element, reason):
        # A dictionary keeps the lines in order, and a fault met again through a clone once.
        self.problems.setdefault(f'{self.label}: {self.names[element]}: {reason}')

    def elements(self):
        self.scan()
        try:
            page = self.page_transform()
        except Fault as fault:
            self.refuse(self.root, str(fault))
            return []
        out = []
        try:
            self.walk(self.root, page, dict(INHERITED), 1.0, out, set(), 1, None, is_root=True)
        except Exceeded as exceeded:
            self.refuse(exceeded.element, str(exceeded))
        if not out and not self.problems:
            self.refuse(self.root, 'draws nothing')
        return out

    def scan(self):
        """Refuses what no part of the file may hold, drawn or kept in defs alike."""
        for element in self.root.iter():
            if not element.tag.startswith(SVG):
                continue
            tag = local_name(element)
            if tag in REFUSED and tag != 'style' or tag == 'style' and (element.text or '').strip():
                self.refuse(element, REFUSED[tag])
                continue
            # Both spellings, since renderers differ in which one wins when both are there.
            for href in {element.get(XLINK_HREF), element.get('href')} - {None}:
                if not href.startswith('#'):
                    self.refuse(element, f'refers to {quoted(href)} outside the file')

    def page_transform(self):
        """Maps the editor's page onto the canvas, as a renderer would show the page at that size."""
        if self.root.tag != SVG + 'svg':
            raise Fault('is not an SVG document')
        if self.root.get('viewBox'):
            box = number_list(self.root.get('viewBox'), 'viewBox')
            if len(box) != 4 or box[2] <= 0 or box[3] <= 0:
                raise Fault(f'viewBox {quoted(self.root.get("viewBox"))} is not a box')
        else:
            width, height = (length_in_px(self.root.get(a), a) if self.root.get(a) else None
                             for a in ('width', 'height'))
            if width is None or height is None:
                raise Fault('gives no page size: give it a viewBox, or a width and height in absolute units')
            box = [0.0, 0.0, width, height]
        ox, oy = self.canvas.origin
        sx, sy = self.canvas.width / box[2], self.canvas.height / box[3]
        fit = self.root.get('preserveAspectRatio', 'xMidYMid meet').split()
        if fit[:1] == ['defer']:
            fit = fit[1:]
        if not 1 <= len(fit) <= 2 or fit[0] not in ALIGNMENTS or fit[1:] not in ([], ['meet'], ['slice']):
            raise Fault(f'preserveAspectRatio {quoted(self.root.get("preserveAspectRatio"))} is not one this reads')
        if fit[0] != 'none':
            if not close(sx, sy) and fit not in (['xMidYMid'], ['xMidYMid', 'meet']):
                raise Fault(f'preserveAspectRatio {" ".join(fit)!r} on a page of other proportions than '
                            f'the canvas {self.canvas.width}x{self.canvas.height}')
            sx = sy = min(sx, sy)
        left = ox + (self.canvas.width - box[2] * sx) / 2 - box[0] * sx
        top = oy + (self.canvas.height - box[3] * sy) / 2 - box[1] * sy
        return compose(IDENTITY, (sx, 0.0, 0.0, sy, left, top))

    def properties(self, element, inherited):
        """The inherited properties after element, and its own ones, each read by its grammar;
        a value that does not read is refused and leaves what was there before."""
        given = {k: v for k, v in element.attrib.items() if k in INHERITED or k in INERT or k in OWN}
        for declaration in element.get('style', '').split(';'):
            key, colon, value = declaration.partition(':')
            if colon:
                given[key.strip(WSP_CHARS)] = value
        values, own = dict(inherited), dict(OWN)
        for key, text in given.items():
            try:
                if key in INERT:
                    if text.strip(WSP_CHARS) != INERT[key]:
                        raise Fault(f'{key} {shown(text.strip(WSP_CHARS))} cannot be carried')
                elif key in INHERITED:
                    if text.strip(WSP_CHARS) != 'inherit':
                        values[key] = property_value(key, text)
                elif key in OWN:
                    own[key] = property_value(key, text)
            except Fault as fault:
                self.refuse(element, str(fault))
        return values, own

    def walk(self, element, ctm, inherited, opacity, out, using, depth, via, is_root=False):
        # Counted before anything is skipped, so that clones of what is not drawn cost their share too.
        self.drawn += 1
        if self.drawn > MAX_DRAWN:
            raise Exceeded(element if via is None else via,
                           f'the drawing has more than the {MAX_DRAWN} elements a drawing may have, clones included')
        tag = local_name(element)
        if not element.tag.startswith(SVG) or tag in NOT_DRAWN or tag in REFUSED:
            return
        if depth > MAX_DEPTH:
            raise Exceeded(element if via is None else via,
                           f'with its clones the drawing nests deeper than the {MAX_DEPTH} levels a drawing may have')
        values, own = self.properties(element, inherited)
        if own['display'] == 'none':
            return
        try:
            if not is_root and element.get('transform'):
                ctm = compose(ctm, parse_transform(element.get('transform')))
        except Fault as fault:
            self.refuse(element, str(fault))
            return
        if tag in SHAPES:
            if values['visibility'] == 'visible':
                self.shape(element, tag, ctm, values, opacity * own['opacity'], out, via)
            return
        if tag == 'use':
            self.use(element, ctm, values, opacity * own['opacity'], out, using, depth, via)
            return
        if tag not in ('svg', 'g') or tag == 'svg' and not is_root:
            self.refuse(element, 'is not a shape, group or use that the collection can carry')
            return
        before = len(out)
        for child in element:
            self.walk(child, ctm, values, opacity * own['opacity'], out, using, depth + 1, via)
        if own['opacity'] < 1 and len(out) - before > 1:
            # Group opacity composites the group as a whole; on each shape, overlaps would show.
            self.refuse(element, f'opacity {num(own["opacity"])} on a group of {len(out) - before} shapes '
                        'cannot be carried exactly; give it to each shape, or merge them')

    def use(self, element, ctm, values, opacity, out, using, depth, via):
        href = element.get(XLINK_HREF, element.get('href', ''))
        target = self.ids.get(href[1:]) if href.startswith('#') else None
        if target is None:
            if href.startswith('#') or not href:
                self.refuse(element, f'refers to {shown(href) or "nothing"}, which the file does not hold')
            return
        if href in using:
            self.refuse(element, f'refers to {shown(href)}, which contains it')
            return
        if href[1:] in self.shared_ids:
            # Editors and renderers differ in which of them a clone shows.
            self.refuse(element, f'refers to {shown(href)}, an id that several elements of the file have')
            return
        try:
            offset = (1.0, 0.0, 0.0, 1.0, length_in_user_units(element.get('x', '0'), 'x'),
                      length_in_user_units(element.get('y', '0'), 'y'))
            ctm = compose(ctm, offset)
        except Fault as fault:
            self.refuse(element, str(fault))
            return
        # Bounds met inside the clone are the fault of the outermost <use> of the drawing.
        self.walk(target, ctm, values, opacity, out, using | {href}, depth + 1, element if via is None else via)

    def paint(self, element, values, key):
        value = values[key].strip(WSP_CHARS)
        if value == 'none':
            return None
        if value == 'currentColor':
            value = values['color'].strip(WSP_CHARS)
        if value.startswith('url('):
            self.refuse(element, f'{key} {shown(value)} is a gradient or pattern; the collection paints flat colours')
            return None
        colour = colour_of(value)
        if colour not in self.allowed:
            given = '' if key in element.attrib or key in element.get('style', '') else ' (inherited or by default)'
            self.refuse(element, f'{key} {shown(value)}{given} is not a colour of the palette')
        return colour

    def shape(self, element, tag, ctm, values, opacity, out, via):
        if element not in self.geometries:
            # Read once, however many clones draw it.
            try:
                self.geometries[element] = self.geometry(element, tag)
            except Fault as fault:
                self.refuse(element, str(fault))
                self.geometries[element] = None
        geometry = self.geometries[element]
        if geometry is None:
            return
        fill = None if tag == 'line' else self.paint(element, values, 'fill')
        stroke = self.paint(element, values, 'stroke')
        width, dashes, offset = values['stroke-width'], values['stroke-dasharray'], values['stroke-dashoffset']
        if stroke is not None and width == 0:
            stroke = None
        if not fill and not stroke:
            return
        self.numbers += geometry.count() if tag == 'path' else len(geometry)
        if self.numbers > MAX_NUMBERS:
            raise Exceeded(element if via is None else via,
                           f'the drawing writes more than the {MAX_NUMBERS} numbers a drawing may have, '
                           'clones included')
        try:
            out.append(self.written_shape(tag, geometry, ctm, values, opacity, fill, stroke, width, dashes, offset))
        except Fault as fault:
            self.refuse(element, str(fault))

    def written_shape(self, tag, geometry, ctm, values, opacity, fill, stroke, width, dashes, offset):
        kept = stroke is not None and not is_similarity(ctm)
        if kept:
            name, attributes = self.written(tag, geometry, IDENTITY)
        else:
            name, attributes = self.written(tag, geometry, ctm)
            scale = scale_of(ctm)
            width, dashes, offset = width * scale, [d * scale for d in dashes], offset * scale
        attributes.append(f'fill="{fill}"' if fill else 'fill="none"')
        if stroke:
            attributes.append(f'stroke="{stroke}"')
            if num(width) != '1':
                attributes.append(f'stroke-width="{num(width)}"')
            for key in ('stroke-linecap', 'stroke-linejoin'):
                if values[key] != DOCUMENT_DEFAULTS[key]:
                    attributes.append(f'{key}="{values[key]}"')
            if values['stroke-miterlimit'] != 4 and values['stroke-linejoin'] == 'miter':
                attributes.append(f'stroke-miterlimit="{num(values["stroke-miterlimit"])}"')
            if dashes and any(dashes):
                attributes.append(f'stroke-dasharray="{" ".join(num(d) for d in dashes)}"')
                if offset:
                    attributes.append(f'stroke-dashoffset="{num(offset)}"')
            if values['stroke-opacity'] != 1:
                attributes.append(f'stroke-opacity="{num(values["stroke-opacity"])}"')
        if fill:
            if values['fill-rule'] == 'evenodd':
                attributes.append('fill-rule="evenodd"')
            if values['fill-opacity'] != 1:
                attributes.append(f'fill-opacity="{num(values["fill-opacity"])}"')
        if opacity != 1:
            attributes.append(f'opacity="{num(opacity)}"')
        if kept:
            attributes.append(f'transform="matrix({" ".join(num(v) for v in ctm)})"')
        return f'<{name} {" ".join(attributes)}/>'

    @staticmethod
    def geometry(element, tag):
        """The shape's own numbers; None for one that draws nothing."""
        def get(key, minimum=-NUMBER_LIMIT):
            return length_in_user_units(element.get(key, '0'), key, minimum)
        if tag == 'path':
            data = PathData.parse(element.get('d', ''))
            return data if data.segments else None
        if tag in ('polyline', 'polygon'):
            text = element.get('points', '')
            if len(text) > MAX_PATH_CHARS:
                raise Fault(f'points of {len(text)} characters are longer than the {MAX_PATH_CHARS} a shape may have')
            points = number_list(text, 'points')
            if len(points) % 2:
                raise Fault(f'points {quoted(text)} end with a lone number')
            return points or None
        if tag == 'line':
            return [get('x1'), get('y1'), get('x2'), get('y2')]
        if tag == 'rect':
            width, height = get('width', 0), get('height', 0)
            rx, ry = element.get('rx'), element.get('ry')
            rx, ry = (length_in_user_units(rx or ry or '0', 'rx', 0), length_in_user_units(ry or rx or '0', 'ry', 0))
            if width == 0 or height == 0:
                return None
            return [get('x'), get('y'), width, height, min(rx, width / 2), min(ry, height / 2)]
        if tag == 'circle':
            r = get('r', 0)
            return [get('cx'), get('cy'), r, r] if r > 0 else None
        rx, ry = get('rx', 0), get('ry', 0)
        return [get('cx'), get('cy'), rx, ry] if rx > 0 and ry > 0 else None

    @staticmethod
    def written(tag, geometry, m):
        """The element and its geometry attributes after m; a rectangle, circle or ellipse
        turned by m becomes a path."""
        if tag == 'path':
            return 'path', [f'd="{geometry.mapped(m).text()}"']
        if tag in ('polyline', 'polygon', 'line'):
            points = [p for k in range(0, len(geometry), 2) for p in apply(m, geometry[k], geometry[k + 1])]
            if tag == 'line':
                return 'line', [f'{key}="{num(v)}"' for key, v in zip(('x1', 'y1', 'x2', 'y2'), points)]
            return tag, ['points="' + ' '.join(f'{num(points[k])},{num(points[k + 1])}'
                                               for k in range(0, len(points), 2)) + '"']
        if not is_axis_aligned(m):
            path = rect_path(*geometry) if tag == 'rect' else ellipse_path(*geometry)
            return 'path', [f'd="{path.mapped(m).text()}"']
        sx, sy = abs(m[0]), abs(m[3])
        if tag == 'rect':
            x, y, width, height, rx, ry = geometry
            (x1, y1), (x2, y2) = apply(m, x, y), apply(m, x + width, y + height)
            attributes = [f'x="{num(min(x1, x2))}"', f'y="{num(min(y1, y2))}"',
                          f'width="{num(abs(x2 - x1))}"', f'height="{num(abs(y2 - y1))}"']
            if rx and ry:
                attributes.append(f'rx="{num(rx * sx)}"')
                if not close(rx * sx, ry * sy):
                    attributes.append(f'ry="{num(ry * sy)}"')
            return 'rect', attributes
        cx, cy, rx, ry = geometry
        cx, cy = apply(m, cx, cy)
        if tag == 'circle' and close(sx, sy):
            return 'circle', [f'cx="{num(cx)}"', f'cy="{num(cy)}"', f'r="{num(rx * sx)}"']
        return 'ellipse', [f'cx="{num(cx)}"', f'cy="{num(cy)}"', f'rx="{num(rx * sx)}"', f'ry="{num(ry * sy)}"']


def local_name(element):
    tag = element.tag if isinstance(element.tag, str) else ''
    return tag.rsplit('}', 1)[-1]


def normalise(source, label, canvas, allowed=PALETTE):
    """The elements of a drawn file in the coordinates of canvas, for the collection's
    document; raises a Refusal with one line per problem, each naming label and the element."""
    root, names = read(source, label)
    normaliser = Normaliser(root, names, label, canvas, allowed)
    elements = normaliser.elements()
    if normaliser.problems:
        lines = list(normaliser.problems)
        more = [f'{label}: and {len(lines) - MAX_LISTED} faults more'] if len(lines) > MAX_LISTED else []
        raise Refusal('\n'.join(lines[:MAX_LISTED] + more))
    return elements


def allowed_colours(path):
    return PALETTE | {c.upper() for c in COLOUR_ALLOWANCES.get(path, ())}
