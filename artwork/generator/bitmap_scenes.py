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


def _shifted(points, dx, dy):
    return [(x + dx, y + dy) for x, y in points]


# Where the cursor points, in pixels from its top left corner.
CURSOR_HOT_SPOT = (15, 16)

# path: (kind, pixel size, scene); scenes are painted in order in unit coordinates.
BITMAPS = {
    '/misc/bookmark-white.png': ('palette', 512, [
        ('polygon', '#6B7889', _RIBBON), ('polygon', '#FFFFFF', _RIBBON_INSIDE)]),
    '/misc/database.png': ('palette', 512, [
        ('rect', '#1D5FB8', 0.16, 0.18, 0.84, 0.82), ('ellipse', '#1D5FB8', 0.5, 0.82, 0.34, 0.1),
        ('ellipse', '#5B8FD6', 0.5, 0.62, 0.34, 0.1), ('rect', '#1D5FB8', 0.16, 0.44, 0.84, 0.62),
        ('ellipse', '#5B8FD6', 0.5, 0.42, 0.34, 0.1), ('rect', '#1D5FB8', 0.16, 0.24, 0.84, 0.42),
        ('ellipse', '#A9C6EE', 0.5, 0.18, 0.34, 0.1)]),
    '/misc/maximize.png': ('palette', 512, [
        ('rect', '#637E9E', 0.12, 0.12, 0.88, 0.88), ('rect', '#00000000', 0.18, 0.3, 0.82, 0.82)]),
    '/misc/bookmark_plus.png': ('rgba', 512, [
        ('polygon', '#1D5FB8', _shifted(_RIBBON, -0.08, 0)), ('polygon', '#DCE8FA', _shifted(_RIBBON_INSIDE, -0.08, 0)),
        ('ellipse', '#FFFFFF', 0.74, 0.74, 0.22, 0.22), ('ellipse', '#1E8E3E', 0.74, 0.74, 0.18, 0.18),
        ('polygon', '#FFFFFF', _PLUS)]),
    '/misc/new_document.png': ('rgba', 512, [
        ('polygon', '#00000040', _shifted(_PAGE_OUTLINE, 0.03, 0.03)), ('polygon', '#344354', _PAGE_OUTLINE),
        ('polygon', '#FFFFFF', _PAGE_INSIDE), ('ellipse', '#1E8E3E', 0.74, 0.74, 0.18, 0.18),
        ('polygon', '#FFFFFF', _PLUS)]),
    '/misc/push-pin.png': ('rgba', 512, [
        ('polygon', '#8C97A5', [(0.47, 0.6), (0.53, 0.6), (0.51, 0.96), (0.49, 0.96)]),
        ('ellipse', '#00000033', 0.53, 0.64, 0.22, 0.06), ('rect', '#E14034', 0.36, 0.2, 0.64, 0.5),
        ('ellipse', '#E14034', 0.5, 0.2, 0.2, 0.14), ('ellipse', '#F2877F', 0.45, 0.17, 0.06, 0.04),
        ('polygon', '#E14034', [(0.22, 0.5), (0.78, 0.5), (0.7, 0.62), (0.3, 0.62)])]),
    '/misc/star.png': ('rgba', 512, [
        ('polygon', '#00000040', _shifted(_STAR, 0.02, 0.03)), ('polygon', '#B85F0A', _STAR),
        ('polygon', '#F5C04A', [(0.5 + (x - 0.5) * 0.8, 0.52 + (y - 0.52) * 0.6) for x, y in _STAR])]),
    '/misc/clear-view-selections.png': ('rgba', 96, [
        ('rect', '#344354', 0.08, 0.08, 0.72, 0.72), ('rect', '#E3E8EEC0', 0.12, 0.12, 0.68, 0.68),
        ('ellipse', '#FFFFFF', 0.7, 0.7, 0.27, 0.27), ('ellipse', '#D92D20', 0.7, 0.7, 0.23, 0.23),
        ('polygon', '#FFFFFF', [(0.56, 0.6), (0.6, 0.56), (0.7, 0.66), (0.8, 0.56), (0.84, 0.6), (0.74, 0.7),
                                (0.84, 0.8), (0.8, 0.84), (0.7, 0.74), (0.6, 0.84), (0.56, 0.8), (0.66, 0.7)])]),
    '/misc/TARN.ICO': ('icon', (256, 128, 96, 64, 48, 32, 24, 16), [
        ('polygon', '#1D5FB8', [(0.2, 0.02), (0.8, 0.02), (0.98, 0.2), (0.98, 0.8), (0.8, 0.98), (0.2, 0.98),
                                (0.02, 0.8), (0.02, 0.2)]),
        ('polygon', '#FFFFFF', [(0.2, 0.2), (0.8, 0.2), (0.8, 0.36), (0.58, 0.36), (0.58, 0.82), (0.42, 0.82),
                                (0.42, 0.36), (0.2, 0.36)]),
        ('rect', '#F5C04A', 0.2, 0.86, 0.8, 0.92)]),
    '/misc/CURS_ORB.CUR': ('cursor', 32, [
        ('ellipse', '#000000', 0.484, 0.516, 0.44, 0.44), ('ellipse', '#FFFFFF', 0.484, 0.516, 0.41, 0.41),
        ('ellipse', '#000000', 0.484, 0.516, 0.33, 0.33), ('ellipse', '#00000000', 0.484, 0.516, 0.3, 0.3),
        ('rect', '#000000', 0.422, 0.0, 0.547, 1.0), ('rect', '#000000', 0.0, 0.453, 1.0, 0.578),
        ('rect', '#FFFFFF', 0.453, 0.03, 0.516, 0.97), ('rect', '#FFFFFF', 0.03, 0.484, 0.97, 0.547)]),
}
