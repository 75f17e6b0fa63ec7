# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""The stroke alphabet of labels and corner tags, on a 5 x 7 grid."""


GLYPH_WIDTH, GLYPH_HEIGHT = 5, 7


GLYPHS = {
    'A': ('0,6 0,2 2,0 4,2 4,6', '0,4 4,4'),
    'B': ('0,3 3,3 4,4 4,5 3,6 0,6 0,0 3,0 4,1 4,2 3,3',),
    'C': ('4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5',),
    'D': ('0,0 2,0 4,2 4,4 2,6 0,6 0,0',),
    'E': ('4,0 0,0 0,6 4,6', '0,3 3,3'),
    'F': ('4,0 0,0 0,6', '0,3 3,3'),
    'G': ('4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3 2,3',),
    'H': ('0,0 0,6', '4,0 4,6', '0,3 4,3'),
    'I': ('1,0 3,0', '2,0 2,6', '1,6 3,6'),
    'J': ('4,0 4,5 3,6 1,6 0,5',),
    'K': ('0,0 0,6', '4,0 1,3 4,6', '0,3 1,3'),
    'L': ('0,0 0,6 4,6',),
    'M': ('0,6 0,0 2,2 4,0 4,6',),
    'N': ('0,6 0,0', '4,0 4,6', '0,1 4,5'),
    'O': ('1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0',),
    'P': ('0,6 0,0 3,0 4,1 4,2 3,3 0,3',),
    'Q': ('1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0', '2,4 4,6'),
    'R': ('0,6 0,0 3,0 4,1 4,2 3,3 0,3', '2,3 4,5 4,6'),
    'S': ('4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5',),
    'T': ('0,0 4,0', '2,0 2,6'),
    'U': ('0,0 0,5 1,6 3,6 4,5 4,0',),
    'V': ('0,0 0,4 2,6 4,4 4,0',),
    'W': ('0,0 0,6 2,4 4,6 4,0',),
    'X': ('0,0 0,1 4,5 4,6', '4,0 4,1 0,5 0,6'),
    'Y': ('0,0 0,1 2,3 4,1 4,0', '2,3 2,6'),
    'Z': ('0,0 4,0 4,1 0,5 0,6 4,6',),
    '0': ('1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0', '3,2 1,4'),
    '1': ('1,1 2,0 2,6', '1,6 3,6'),
    '2': ('0,1 1,0 3,0 4,1 4,2 0,6 4,6',),
    '3': ('0,1 1,0 3,0 4,1 4,2 3,3 4,4 4,5 3,6 1,6 0,5', '1,3 3,3'),
    '4': ('3,6 3,0 0,3 0,4 4,4',),
    '5': ('4,0 0,0 0,2 3,2 4,3 4,5 3,6 1,6 0,5',),
    '6': ('3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,4 3,3 0,3',),
    '7': ('0,0 4,0 4,2 2,4 2,6',),
    '8': ('1,3 0,2 0,1 1,0 3,0 4,1 4,2 3,3 1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3',),
    '9': ('4,3 1,3 0,2 0,1 1,0 3,0 4,1 4,5 3,6 1,6',),
    '?': ('0,1 1,0 3,0 4,1 4,2 2,4', '2,6'),
    '!': ('2,0 2,4', '2,6'),
    '+': ('2,1 2,5', '0,3 4,3'),
    '-': ('0,3 4,3',),
}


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


# A bold mark is one pixel higher than a glyph, and as wide as its art or one wider than a glyph.
BOLD_HEIGHT = GLYPH_HEIGHT + 1

# Bold glyphs drawn by hand where doubling the strokes would close an opening: a doubled S
# or 3 reads as 8. One string a row, # for ink.
BOLD_ART = {
    'S': ('.#####', '##....', '##....', '.####.', '....##', '....##', '....##', '#####.'),
    '3': ('#####.', '....##', '....##', '.####.', '....##', '....##', '....##', '#####.'),
    '<>': ('..##..##..', '..##..##..', '.##....##.', '##......##', '##......##', '.##....##.', '..##..##..',
           '..##..##..'),
}


def bold_mark(mark):
    """The pixels and the width of a bold mark: its art, or its glyph with each pixel doubled
    to the right and below."""
    if mark in BOLD_ART:
        art = BOLD_ART[mark]
        return {(x, y) for y, row in enumerate(art) for x, ink in enumerate(row) if ink == '#'}, len(art[0])
    pixels = glyph_pixels(mark)
    return pixels | {(x + dx, y + dy) for x, y in pixels for dx, dy in ((1, 0), (0, 1), (1, 1))}, GLYPH_WIDTH + 1
