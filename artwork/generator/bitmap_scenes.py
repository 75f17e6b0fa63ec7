# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""The bitmaps of the collection, painted from shapes in unit coordinates."""


_RIBBON = [(0.25, 0.06), (0.75, 0.06), (0.75, 0.94), (0.5, 0.74), (0.25, 0.94)]
_RIBBON_INSIDE = [(0.3, 0.11), (0.7, 0.11), (0.7, 0.84), (0.5, 0.67), (0.3, 0.84)]
_PLUS = [(0.62, 0.70), (0.70, 0.70), (0.70, 0.62), (0.78, 0.62), (0.78, 0.70), (0.86, 0.70), (0.86, 0.78),
         (0.78, 0.78), (0.78, 0.86), (0.70, 0.86), (0.70, 0.78), (0.62, 0.78)]
_PAGE_OUTLINE = [(0.18, 0.06), (0.62, 0.06), (0.84, 0.28), (0.84, 0.94), (0.18, 0.94)]
_PAGE_INSIDE = [(0.22, 0.10), (0.58, 0.10), (0.58, 0.32), (0.80, 0.32), (0.80, 0.90), (0.22, 0.90)]
_STAR = [(0.5, 0.05), (0.61, 0.36), (0.94, 0.36), (0.67, 0.56), (0.78, 0.88), (0.5, 0.68), (0.22, 0.88),
         (0.33, 0.56), (0.06, 0.36), (0.39, 0.36)]


_OUTLINE, _SECONDARY, _WHITE, _TINT, _PALE_BLUE = '#65819F', '#6B7889', '#FFFFFF', '#E3E8EE', '#CFE4F7'
_GREEN, _RED, _ORANGE, _YELLOW, _BLUE = '#1F9240', '#E2473C', '#C4650B', '#F5C04A', '#417CE1'


def _shifted(points, dx, dy):
    return [(x + dx, y + dy) for x, y in points]


# Where the cursor points, in pixels from its top left corner.
CURSOR_HOT_SPOT = (15, 16)

# path: (kind, pixel size, scene); scenes are painted in order in unit coordinates.
BITMAPS = {
    # In the style of the drawings: flat palette inks, an outline of the outline ink around a
    # light fill, a badge parted from the picture by a transparent ring; no gradients or shadows.
    '/misc/bookmark-white.png': ('palette', 512, [
        ('polygon', _OUTLINE, _RIBBON), ('polygon', _WHITE, _RIBBON_INSIDE)]),
    '/misc/database.png': ('palette', 512, [
        ('rect', _OUTLINE, 0.14, 0.18, 0.86, 0.82), ('ellipse', _OUTLINE, 0.5, 0.82, 0.36, 0.12),
        ('rect', _TINT, 0.19, 0.18, 0.81, 0.82), ('ellipse', _TINT, 0.5, 0.82, 0.31, 0.07),
        ('ellipse', _OUTLINE, 0.5, 0.62, 0.36, 0.12), ('ellipse', _TINT, 0.5, 0.57, 0.31, 0.09),
        ('ellipse', _OUTLINE, 0.5, 0.42, 0.36, 0.12), ('ellipse', _TINT, 0.5, 0.37, 0.31, 0.09),
        ('rect', _TINT, 0.19, 0.18, 0.81, 0.34),
        ('ellipse', _OUTLINE, 0.5, 0.18, 0.36, 0.12), ('ellipse', _WHITE, 0.5, 0.18, 0.31, 0.07)]),
    '/misc/maximize.png': ('palette', 512, [
        ('rect', _OUTLINE, 0.12, 0.12, 0.88, 0.88), ('rect', '#00000000', 0.18, 0.3, 0.82, 0.82)]),
    '/misc/bookmark_plus.png': ('rgba', 512, [
        ('polygon', _OUTLINE, _shifted(_RIBBON, -0.08, 0)), ('polygon', _PALE_BLUE, _shifted(_RIBBON_INSIDE, -0.08, 0)),
        ('ellipse', '#00000000', 0.74, 0.74, 0.24, 0.24), ('ellipse', _GREEN, 0.74, 0.74, 0.19, 0.19),
        ('polygon', _WHITE, _PLUS)]),
    '/misc/new_document.png': ('rgba', 512, [
        ('polygon', _OUTLINE, _PAGE_OUTLINE), ('polygon', _WHITE, _PAGE_INSIDE),
        ('ellipse', '#00000000', 0.74, 0.74, 0.24, 0.24), ('ellipse', _GREEN, 0.74, 0.74, 0.19, 0.19),
        ('polygon', _WHITE, _PLUS)]),
    '/misc/push-pin.png': ('rgba', 512, [
        ('polygon', _SECONDARY, [(0.46, 0.6), (0.54, 0.6), (0.52, 0.96), (0.48, 0.96)]),
        ('rect', _RED, 0.36, 0.2, 0.64, 0.5), ('ellipse', _RED, 0.5, 0.2, 0.2, 0.14),
        ('polygon', _RED, [(0.22, 0.5), (0.78, 0.5), (0.7, 0.62), (0.3, 0.62)])]),
    '/misc/star.png': ('rgba', 512, [
        ('polygon', _ORANGE, _STAR),
        ('polygon', _YELLOW, [(0.5 + (x - 0.5) * 0.55, 0.52 + (y - 0.52) * 0.55) for x, y in _STAR])]),
    '/misc/clear-view-selections.png': ('rgba', 96, [
        ('rect', _OUTLINE, 0.08, 0.08, 0.72, 0.72), ('rect', _TINT, 0.14, 0.14, 0.66, 0.66),
        ('ellipse', '#00000000', 0.7, 0.7, 0.28, 0.28), ('ellipse', _RED, 0.7, 0.7, 0.23, 0.23),
        ('polygon', _WHITE, [(0.56, 0.6), (0.6, 0.56), (0.7, 0.66), (0.8, 0.56), (0.84, 0.6), (0.74, 0.7),
                             (0.84, 0.8), (0.8, 0.84), (0.7, 0.74), (0.6, 0.84), (0.56, 0.8), (0.66, 0.7)])]),
    '/misc/TARN.ICO': ('icon', (256, 128, 96, 64, 48, 32, 24, 16), [
        # a tile, as Logo_20x20 is drawn: an octagon read as a stop sign
        ('rect', _BLUE, 0.04, 0.04, 0.96, 0.96),
        ('polygon', '#FFFFFF', [(0.2, 0.2), (0.8, 0.2), (0.8, 0.36), (0.58, 0.36), (0.58, 0.82), (0.42, 0.82),
                                (0.42, 0.36), (0.2, 0.36)]),
        ('rect', '#F5C04A', 0.2, 0.86, 0.8, 0.92)]),
    '/misc/CURS_ORB.CUR': ('cursor', 32, [
        ('ellipse', '#000000', 0.484, 0.516, 0.44, 0.44), ('ellipse', '#FFFFFF', 0.484, 0.516, 0.41, 0.41),
        ('ellipse', '#000000', 0.484, 0.516, 0.33, 0.33), ('ellipse', '#00000000', 0.484, 0.516, 0.3, 0.3),
        ('rect', '#000000', 0.422, 0.0, 0.547, 1.0), ('rect', '#000000', 0.0, 0.453, 1.0, 0.578),
        ('rect', '#FFFFFF', 0.453, 0.03, 0.516, 0.97), ('rect', '#FFFFFF', 0.03, 0.484, 0.97, 0.547)]),
}
