# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""The bitmaps of the collection, painted from shapes in unit coordinates.

The PNG files are drawn as the SVG drawings are: on the 20 x 20 grid of pixel centres, an
outline in an ink of palette.tsv around a flat fill, and a badge cut out of the
drawing by a clear gap. Their colours are palette roles (or CLEAR), so that no shade creeps
in that the table lacks; the Windows icon is the logo's tile, and the cursor keeps the
black and white of its format.
"""

import math

CLEAR = 'clear'
GRID = 20

_INK, _TINT = 'discipline.general', 'discipline.general.fill'
_WHITE, _GREEN, _RED = 'role.w', 'role.g', 'role.r'


def _offset(points, distance):
    """The polygon grown outwards by distance (inwards where negative), with mitred corners."""
    area = sum(x1 * y2 - x2 * y1 for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]))
    side = 1 if area > 0 else -1

    def normal(a, b):
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy)
        return side * dy / length, -side * dx / length

    grown = []
    for before, point, after in zip(points[-1:] + points[:-1], points, points[1:] + points[:1]):
        (ax, ay), (bx, by) = normal(before, point), normal(point, after)
        scale = distance / (1 + ax * bx + ay * by)
        grown.append((point[0] + (ax + bx) * scale, point[1] + (ay + by) * scale))
    return grown


def _unit(points):
    """Grid coordinates of pixel centres to unit coordinates of the bitmap."""
    return [((x + 0.5) / GRID, (y + 0.5) / GRID) for x, y in points]


def _polygon(colour, points, grow=0.0):
    return ('polygon', colour, _unit(_offset(points, grow) if grow else points))


def _ellipse(colour, cx, cy, rx, ry):
    return ('ellipse', colour, (cx + 0.5) / GRID, (cy + 0.5) / GRID, rx / GRID, ry / GRID)


def _rect(colour, x1, y1, x2, y2):
    """A rectangle between pixel edges: whole grid coordinates are the edges of the grid pixels."""
    return ('rect', colour, x1 / GRID, y1 / GRID, x2 / GRID, y2 / GRID)


# Scaled down to a toolbar, a bitmap's one-pixel line covers its pixels only in part and fades,
# as a slanted line of the SVG drawings does; like that line, it is drawn half as wide again.
OUTLINE = 1.5
_HALF = OUTLINE / 2


def _outlined(points, ink, fill):
    """A polygon on pixel centres with the outline centred on its edges, as the SVG drawings stroke it."""
    return [_polygon(ink, points, _HALF), _polygon(fill, points, -_HALF)]


def _badge(points, ink):
    """A solid emblem cut out of what lies under it by a clear gap of one pixel."""
    return [_polygon(CLEAR, points, 1.5), _polygon(ink, points, 0.5)]


def _dashes(x1, y1, x2, y2, ink):
    """A dashed one-pixel rectangle on pixel centres, two on and two off, corners drawn."""
    dashes = []
    for x in range(x1, x2 + 1, 4):
        dashes += [_rect(ink, x, y1, min(x + 2, x2 + 1), y1 + 1), _rect(ink, x, y2, min(x + 2, x2 + 1), y2 + 1)]
    for y in range(y1, y2 + 1, 4):
        dashes += [_rect(ink, x1, y, x1 + 1, min(y + 2, y2 + 1)), _rect(ink, x2, y, x2 + 1, min(y + 2, y2 + 1))]
    return dashes


def _shifted(points, dx, dy):
    return [(x + dx, y + dy) for x, y in points]


def _star(cx, cy, outer, inner, count):
    return [(cx + r * math.cos(a), cy + r * math.sin(a))
            for k in range(2 * count)
            for a, r in [(math.radians(-90) + math.pi * k / count, outer if k % 2 == 0 else inner)]]


def _rounded_square(low, high, radius, steps=8):
    """A square from low to high in unit coordinates with corners rounded by radius."""
    corners = [(high - radius, low + radius, -90), (high - radius, high - radius, 0),
               (low + radius, high - radius, 90), (low + radius, low + radius, 180)]
    return [(cx + radius * math.cos(math.radians(start + 90 * k / steps)),
             cy + radius * math.sin(math.radians(start + 90 * k / steps)))
            for cx, cy, start in corners for k in range(steps + 1)]


_RIBBON = [(5, 1), (14, 1), (14, 18), (9.5, 13.5), (5, 18)]
_PAGE = [(4, 1), (12, 1), (16, 5), (16, 18), (4, 18)]
# The plus and the cross of the badges, in the lower right corner.
_PLUS = [(13, 10), (15, 10), (15, 13), (18, 13), (18, 15), (15, 15), (15, 18), (13, 18), (13, 15), (10, 15),
         (10, 13), (13, 13)]
_CROSS = [(10.5, 11.5), (11.5, 10.5), (14.25, 13.25), (17, 10.5), (18, 11.5), (15.25, 14.25), (18, 17),
          (17, 18), (14.25, 15.25), (11.5, 18), (10.5, 17), (13.25, 14.25)]
_PIN = [(6, 1), (13, 1), (13, 3), (12, 3), (12, 8), (15, 11), (4, 11), (7, 8), (7, 3), (6, 3)]

# Where the cursor points, in pixels from its top left corner.
CURSOR_HOT_SPOT = (15, 16)

# path: (kind, pixel size, scene); scenes are painted in order in unit coordinates.
BITMAPS = {
    '/misc/bookmark-white.png': ('palette', 512, _outlined(_RIBBON, _INK, _WHITE)),
    '/misc/database.png': ('palette', 512, [
        # The outline of the drum, its tint, the ring round its middle and its white top.
        _ellipse(_INK, 9.5, 15, 6.5 + _HALF, 2.5 + _HALF), _rect(_INK, 3.5 - _HALF, 4.5, 16.5 + _HALF, 15.5),
        _ellipse(_TINT, 9.5, 15, 6.5 - _HALF, 2.5 - _HALF), _rect(_TINT, 3.5 + _HALF, 4.5, 16.5 - _HALF, 15.5),
        _ellipse(_INK, 9.5, 9.5, 6.5 + _HALF, 2.5 + _HALF), _ellipse(_TINT, 9.5, 9.5, 6.5 - _HALF, 2.5 - _HALF),
        _rect(_TINT, 3.5 + _HALF, 7.5 - _HALF, 16.5 - _HALF, 10),
        _ellipse(_INK, 9.5, 4, 6.5 + _HALF, 2.5 + _HALF), _ellipse(_WHITE, 9.5, 4, 6.5 - _HALF, 2.5 - _HALF)]),
    '/misc/maximize.png': ('palette', 512, _outlined([(1, 2), (18, 2), (18, 17), (1, 17)], _INK, _WHITE)
                           + [_rect(_INK, 1.5 - _HALF, 2.5 - _HALF, 18.5 + _HALF, 6)]),
    '/misc/bookmark_plus.png': ('rgba', 512, _outlined(_shifted(_RIBBON, -2, 0), _INK, 'role.b')
                                + _badge(_PLUS, _GREEN)),
    '/misc/new_document.png': ('rgba', 512, _outlined(_PAGE, _INK, _WHITE)
                               + [_rect(_INK, 12.5 - _HALF, 1.5, 12.5 + _HALF, 5.5 + _HALF), _rect(_INK, 12.5 - _HALF, 5.5 - _HALF, 16.5, 5.5 + _HALF)]
                               + _badge(_PLUS, _GREEN)),
    '/misc/push-pin.png': ('rgba', 512, [_rect('role.s', 9.25, 12, 10.75, 19.5)] + _outlined(_PIN, _INK, 'role.B')),
    '/misc/star.png': ('rgba', 512, _outlined(_star(9.5, 10, 8.8, 3.6, 5), 'role.o', 'role.y')),
    '/misc/clear-view-selections.png': ('rgba', 96, _dashes(1, 1, 16, 16, _INK) + [_rect('role.b', 4, 4, 14, 14)]
                                        + _badge(_CROSS, _RED)),
    # The application's tile, as the logo drawing shows it.
    '/misc/TARN.ICO': ('icon', (256, 128, 96, 64, 48, 32, 24, 16), [
        ('polygon', 'role.B', _rounded_square(0.04, 0.96, 0.16)),
        ('polygon', _WHITE, [(0.2, 0.2), (0.8, 0.2), (0.8, 0.34), (0.58, 0.34), (0.58, 0.66), (0.42, 0.66),
                             (0.42, 0.34), (0.2, 0.34)]),
        ('rect', 'role.y', 0.2, 0.74, 0.8, 0.8)]),
    '/misc/CURS_ORB.CUR': ('cursor', 32, [
        ('ellipse', '#000000', 0.484, 0.516, 0.44, 0.44), ('ellipse', '#FFFFFF', 0.484, 0.516, 0.41, 0.41),
        ('ellipse', '#000000', 0.484, 0.516, 0.33, 0.33), ('ellipse', '#00000000', 0.484, 0.516, 0.3, 0.3),
        ('rect', '#000000', 0.422, 0.0, 0.547, 1.0), ('rect', '#000000', 0.0, 0.453, 1.0, 0.578),
        ('rect', '#FFFFFF', 0.453, 0.03, 0.516, 0.97), ('rect', '#FFFFFF', 0.03, 0.484, 0.97, 0.547)]),
}
