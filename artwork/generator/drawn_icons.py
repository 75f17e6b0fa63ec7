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

INHERITED = {'fill': 'black', 'fill-opacity': '1', 'fill-rule': 'nonzero', 'stroke': 'none',
             'stroke-width': '1', 'stroke-linecap': 'butt', 'stroke-linejoin': 'miter',
             'stroke-miterlimit': '4', 'stroke-dasharray': 'none', 'stroke-dashoffset': '0',
             'stroke-opacity': '1', 'visibility': 'visible', 'color': 'black'}
# Properties that change what is drawn in ways the collection's files cannot show, with the
# value that means they do nothing.
INERT = {'clip-path': 'none', 'mask': 'none', 'filter': 'none', 'marker': 'none', 'marker-start': 'none',
         'marker-mid': 'none', 'marker-end': 'none', 'paint-order': 'normal', 'vector-effect': 'none',
         'mix-blend-mode': 'normal'}
# The enclosing group of every collection file strokes with square caps and mitred joins.
DOCUMENT_DEFAULTS = {'stroke-linecap': 'square', 'stroke-linejoin': 'miter'}

UNITS = {'': 1.0, 'px': 1.0, 'mm': 96 / 25.4, 'cm': 96 / 2.54, 'in': 96.0, 'pt': 4 / 3, 'pc': 16.0}
NUMBER = r'[-+]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][-+]?[0-9]+)?'
LENGTH = re.compile(rf'\s*({NUMBER})\s*([a-z]*)\s*$')
NUMBERS = re.compile(NUMBER)
TRANSFORM = re.compile(r'\s*,?\s*(matrix|translate|scale|rotate|skewX|skewY)\s*\(([^)]*)\)')
IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


def drawn_sources(folder, paths):
    """The drawn files by catalogue path; refuses a file at a path the catalogue does not
    list, which would otherwise be ignored without a word."""
    if not folder.is_dir():
        return {}
    found = {'/' + f.relative_to(folder).as_posix(): f for f in folder.rglob('*') if f.is_file()}
    strays = sorted(p for p in found if p not in paths or not p.endswith('.svg'))
    if strays:
        raise SystemExit('drawn files at paths the catalogue does not list as drawings:\n' + '\n'.join(strays))
    return found


def num(value):
    # A thousandth of a pixel: exact to far below what anti-aliasing shows, and short.
    text = f'{value:.3f}'.rstrip('0').rstrip('.')
    return '0' if text in ('-0', '') else text


def compose(m, n):
    """m after n."""
    a, b, c, d, e, f = m
    p, q, r, s, t, u = n
    return (a * p + c * q, b * p + d * q, a * r + c * s, b * r + d * s, a * t + c * u + e, b * t + d * u + f)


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
    m, position = IDENTITY, 0
    for match in TRANSFORM.finditer(text):
        if match.start() != position:
            break
        position = match.end()
        kind, values = match[1], [float(v) for v in NUMBERS.findall(match[2])]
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
    if text[position:].strip():
        raise ValueError(f'transform {text!r} is not one this reads')
    return m


class PathData:
    """Path data in absolute commands M L C Q A Z, which any affine map keeps in kind."""

    ARITY = {'M': 2, 'L': 2, 'H': 1, 'V': 1, 'C': 6, 'S': 4, 'Q': 4, 'T': 2, 'A': 7, 'Z': 0}

    def __init__(self, segments):
        self.segments = segments

    @classmethod
    def parse(cls, text):
        tokens = re.findall(rf'[MmLlHhVvCcSsQqTtAaZz]|{NUMBER}', text)
        if re.sub(rf'[MmLlHhVvCcSsQqTtAaZz]|{NUMBER}|[\s,]', '', text):
            raise ValueError(f'path data {text[:40]!r} is not well formed')
        segments, i, command = [], 0, None
        x = y = start_x = start_y = 0.0
        control = None
        while i < len(tokens):
            if tokens[i].isalpha():
                command = tokens[i]
                i += 1
            elif command is None or command in 'Zz':
                raise ValueError('path data has numbers without a command')
            upper, relative = command.upper(), command.islower()
            arity = cls.ARITY[upper]
            if upper == 'A':
                values, used = cls._arc_values(tokens, i)
            else:
                values = [float(v) for v in tokens[i:i + arity] if not v.isalpha()]
                used = len(values)
            i += used
            if len(values) != arity:
                raise ValueError(f'path command {command} lacks numbers')
            dx, dy = (x, y) if relative else (0.0, 0.0)
            if upper == 'Z':
                segments.append(('Z', []))
                x, y, control = start_x, start_y, None
                continue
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
        return cls(segments)

    @staticmethod
    def _arc_values(tokens, i):
        """The seven numbers of an arc and how many tokens they took: its two flags are one
        digit each and may be written together, with what follows, as in a5 5 0 1110 10."""
        numbers, used = [], 0
        while len(numbers) < 7 and i + used < len(tokens) and not tokens[i + used].isalpha():
            token = tokens[i + used]
            used += 1
            while len(numbers) in (3, 4) and len(token) > 1 and token[0] in '01':
                numbers.append(float(token[0]))
                token = token[1:]
            numbers.append(float(token))
        return numbers, used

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
    value = value.strip()
    if re.fullmatch(r'#[0-9a-fA-F]{6}', value):
        return value.upper()
    if re.fullmatch(r'#[0-9a-fA-F]{3}', value):
        return '#' + ''.join(c * 2 for c in value[1:]).upper()
    rgb = re.fullmatch(r'rgb\(\s*([0-9]+)\s*,\s*([0-9]+)\s*,\s*([0-9]+)\s*\)', value)
    if rgb:
        return '#' + ''.join(f'{min(255, int(v)):02X}' for v in rgb.groups())
    return {'black': '#000000', 'white': '#FFFFFF'}.get(value.lower(), value)


class Refusal(Exception):
    pass


class Normaliser:
    """One drawn file on its way into the collection."""

    def __init__(self, root, label, canvas, allowed):
        self.root, self.label, self.canvas, self.allowed = root, label, canvas, allowed
        self.problems = []
        self.ids = {e.get('id'): e for e in root.iter() if e.get('id')}
        counts = {}
        self.names = {}
        for element in root.iter():
            tag = local_name(element)
            counts[tag] = counts.get(tag, 0) + 1
            ident = element.get('id')
            self.names[element] = f'<{tag} id="{ident}">' if ident else f'<{tag}> number {counts[tag]}'

    def refuse(self, element, reason):
        self.problems.append(f'{self.label}: {self.names[element]}: {reason}')

    def elements(self):
        self.scan()
        try:
            page = self.page_transform()
        except Refusal as refusal:
            self.refuse(self.root, str(refusal))
            return []
        out = []
        self.walk(self.root, page, dict(INHERITED), 1.0, out, set(), is_root=True)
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
            href = element.get(XLINK_HREF, element.get('href'))
            if href is not None and not href.startswith('#'):
                self.refuse(element, f'refers to {href[:60]!r} outside the file')

    def page_transform(self):
        """Maps the editor's page onto the canvas, as a renderer would show the page at that size."""
        if self.root.tag != SVG + 'svg':
            raise Refusal('is not an SVG document')
        if self.root.get('viewBox'):
            box = [float(v) for v in NUMBERS.findall(self.root.get('viewBox'))]
            if len(box) != 4 or box[2] <= 0 or box[3] <= 0:
                raise Refusal(f'viewBox {self.root.get("viewBox")!r} is not a box')
        else:
            width, height = (length_in_px(self.root.get(a, '')) for a in ('width', 'height'))
            if width is None or height is None:
                raise Refusal('gives no page size: give it a viewBox, or a width and height in absolute units')
            box = [0.0, 0.0, width, height]
        ox, oy = self.canvas.origin
        sx, sy = self.canvas.width / box[2], self.canvas.height / box[3]
        fit = self.root.get('preserveAspectRatio', 'xMidYMid meet').split()
        if fit[0] != 'none':
            if not close(sx, sy) and fit not in (['xMidYMid'], ['xMidYMid', 'meet']):
                raise Refusal(f'preserveAspectRatio {" ".join(fit)!r} on a page of other proportions than '
                              f'the canvas {self.canvas.width}x{self.canvas.height}')
            sx = sy = min(sx, sy)
        left = ox + (self.canvas.width - box[2] * sx) / 2 - box[0] * sx
        top = oy + (self.canvas.height - box[3] * sy) / 2 - box[1] * sy
        return (sx, 0.0, 0.0, sy, left, top)

    def properties(self, element, inherited):
        own = {k: v for k, v in element.attrib.items() if k in INHERITED or k in INERT or k in ('opacity', 'display')}
        for declaration in element.get('style', '').split(';'):
            key, colon, value = declaration.partition(':')
            if colon:
                own[key.strip()] = value.strip()
        for key, value in own.items():
            if key in INERT and value != INERT[key]:
                self.refuse(element, f'{key} {value} cannot be carried')
        values = dict(inherited)
        values.update({k: v for k, v in own.items() if k in INHERITED and v != 'inherit'})
        return values, own

    def walk(self, element, ctm, inherited, opacity, out, using, is_root=False):
        tag = local_name(element)
        if not element.tag.startswith(SVG) or tag in NOT_DRAWN or tag in REFUSED:
            return
        values, own = self.properties(element, inherited)
        if own.get('display') == 'none':
            return
        try:
            if not is_root and element.get('transform'):
                ctm = compose(ctm, parse_transform(element.get('transform')))
            own_opacity = float(own.get('opacity', 1))
        except ValueError as error:
            self.refuse(element, str(error))
            return
        if tag in SHAPES:
            if values['visibility'] != 'hidden':
                self.shape(element, tag, ctm, values, opacity * own_opacity, out)
            return
        if tag == 'use':
            self.use(element, ctm, values, opacity * own_opacity, out, using)
            return
        if tag not in ('svg', 'g') or tag == 'svg' and not is_root:
            self.refuse(element, 'is not a shape, group or use that the collection can carry')
            return
        before = len(out)
        for child in element:
            self.walk(child, ctm, values, opacity * own_opacity, out, using)
        if own_opacity < 1 and len(out) - before > 1:
            # Group opacity composites the group as a whole; on each shape, overlaps would show.
            self.refuse(element, f'opacity {own.get("opacity")} on a group of {len(out) - before} shapes '
                        'cannot be carried exactly; give it to each shape, or merge them')

    def use(self, element, ctm, values, opacity, out, using):
        href = element.get(XLINK_HREF, element.get('href', ''))
        target = self.ids.get(href[1:]) if href.startswith('#') else None
        if target is None:
            if href.startswith('#') or not href:
                self.refuse(element, f'refers to {href or "nothing"}, which the file does not hold')
            return
        if href in using:
            self.refuse(element, f'refers to {href}, which contains it')
            return
        offset = (1.0, 0.0, 0.0, 1.0, number(element.get('x', '0')), number(element.get('y', '0')))
        self.walk(target, compose(ctm, offset), values, opacity, out, using | {href})

    def paint(self, element, values, key):
        value = values[key].strip()
        if value == 'none':
            return None
        if value == 'currentColor':
            value = values['color']
        if value.startswith('url('):
            self.refuse(element, f'{key} {value} is a gradient or pattern; the collection paints flat colours')
            return None
        colour = colour_of(value)
        if colour not in self.allowed:
            given = '' if key in element.attrib or key in element.get('style', '') else ' (inherited or by default)'
            self.refuse(element, f'{key} {value}{given} is not a colour of the palette')
        return colour

    def shape(self, element, tag, ctm, values, opacity, out):
        try:
            geometry = self.geometry(element, tag)
        except ValueError as error:
            self.refuse(element, str(error))
            return
        if geometry is None:
            return
        fill = None if tag == 'line' else self.paint(element, values, 'fill')
        stroke = self.paint(element, values, 'stroke')
        try:
            width = length_in_user_units(values['stroke-width'])
            dashes = [length_in_user_units(v) for v in re.split(r'[\s,]+', values['stroke-dasharray'].strip())
                      if v] if values['stroke-dasharray'] != 'none' else []
            offset = length_in_user_units(values['stroke-dashoffset'])
        except ValueError as error:
            self.refuse(element, str(error))
            return
        if stroke is not None and width == 0:
            stroke = None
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
            if float(values['stroke-miterlimit']) != 4 and values['stroke-linejoin'] == 'miter':
                attributes.append(f'stroke-miterlimit="{num(float(values["stroke-miterlimit"]))}"')
            if dashes and any(dashes):
                attributes.append(f'stroke-dasharray="{" ".join(num(d) for d in dashes)}"')
                if offset:
                    attributes.append(f'stroke-dashoffset="{num(offset)}"')
            if float(values['stroke-opacity']) != 1:
                attributes.append(f'stroke-opacity="{num(float(values["stroke-opacity"]))}"')
        if fill:
            if values['fill-rule'] == 'evenodd':
                attributes.append('fill-rule="evenodd"')
            if float(values['fill-opacity']) != 1:
                attributes.append(f'fill-opacity="{num(float(values["fill-opacity"]))}"')
        if not fill and not stroke:
            return
        if opacity != 1:
            attributes.append(f'opacity="{num(opacity)}"')
        if kept:
            attributes.append(f'transform="matrix({" ".join(num(v) for v in ctm)})"')
        out.append(f'<{name} {" ".join(attributes)}/>')

    @staticmethod
    def geometry(element, tag):
        """The shape's own numbers; None for one that draws nothing."""
        def get(key, default='0'):
            return length_in_user_units(element.get(key, default))
        if tag == 'path':
            data = PathData.parse(element.get('d', ''))
            return data if data.segments else None
        if tag in ('polyline', 'polygon'):
            points = [float(v) for v in NUMBERS.findall(element.get('points', ''))]
            return points[:len(points) // 2 * 2] or None
        if tag == 'line':
            return [get('x1'), get('y1'), get('x2'), get('y2')]
        if tag == 'rect':
            width, height = get('width'), get('height')
            rx, ry = element.get('rx'), element.get('ry')
            rx, ry = (length_in_user_units(rx or ry or '0'), length_in_user_units(ry or rx or '0'))
            if width <= 0 or height <= 0:
                return None
            return [get('x'), get('y'), width, height, min(rx, width / 2), min(ry, height / 2)]
        if tag == 'circle':
            r = get('r')
            return [get('cx'), get('cy'), r, r] if r > 0 else None
        rx, ry = get('rx'), get('ry')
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


def number(text):
    return float(text.strip() or 0)


def length_in_user_units(text):
    """A length of the drawing's own coordinates; px is the user unit there."""
    match = LENGTH.match(text)
    if not match or match[2] not in ('', 'px'):
        raise ValueError(f'length {text!r} is not in user units')
    return float(match[1])


def length_in_px(text):
    match = LENGTH.match(text)
    return float(match[1]) * UNITS[match[2]] if match and match[2] in UNITS else None


def normalise(source, label, canvas, allowed=PALETTE):
    """The elements of a drawn file in the coordinates of canvas, for the collection's
    document; refuses with one line per problem, each naming label and the element."""
    try:
        root = ElementTree.fromstring(source)
    except ElementTree.ParseError as error:
        raise SystemExit(f'{label}: not well-formed XML: {error}')
    normaliser = Normaliser(root, label, canvas, allowed)
    elements = normaliser.elements()
    if normaliser.problems:
        raise SystemExit('\n'.join(normaliser.problems))
    return elements


def allowed_colours(path):
    return PALETTE | {c.upper() for c in COLOUR_ALLOWANCES.get(path, ())}
