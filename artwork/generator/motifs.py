# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""The pictograms and the corner badges.

Drawings are lists of elements in a small language (see svg.Drawing.element): an
operator letter, optional stroke-width factor, ~ for dashes, .x for the stroke
colour role and /x for the fill role, then coordinates. Pictograms are drawn on
a 20 x 20 grid of pixel centres (0..19), badges on 9 x 9, glyphs on 5 x 7.
Colour roles: i ink and t tint of the discipline, n a colour named in the file
name and m the colour of a file type (ink otherwise), and the fixed roles of
ROLE_COLOURS.
"""

import math


_PAGE = ['P/w 4,1 12,1 16,5 16,18 4,18', 'L 12,1 12,5 16,5']
_MAGNIFIER = ['C/w 11,8 5', 'L3 7,12 3,16']
_CUBE = ['P/t 2,5 10,9 10,18 2,14', 'P/i 10,9 18,5 18,14 10,18', 'P/w 2,5 10,1 18,5 10,9']
_SHADED_CUBE = ['P/i 2,5 10,9 10,18 2,14', 'P.i/k 10,9 18,5 18,14 10,18', 'P/w 2,5 10,1 18,5 10,9']
_CUBE_OUTLINE = 'P3.k 2,5 10,1 18,5 18,14 10,18 2,14'
_SHADOW = ['P.s/s 18,14 10,18 13,19 19,16']
_SMALL_CUBE = ['P/t 5,7.5 10,10 10,15.5 5,13', 'P/i 10,10 15,7.5 15,13 10,15.5', 'P/w 5,7.5 10,5 15,7.5 10,10']
_FOLDER = ['P.k/y 1,4 6,4 8,6 18,6 18,16 1,16', 'L.k 1,8 18,8']
_ARROW_UP = ['P/i 9,2 10,2 17,9 12,9 12,17 7,17 7,9 2,9']
_DUCT_BOX = ['R/w 1,5 18,14']
# A damper that closes on fire or smoke: its blade turned aside to leave room for what it stops.
_SAFETY_DAMPER = ['R/w 1,4 18,15', 'L3 3,13 8,6', 'C.i/i 5.5,9.5 1']
_DAMPER_FLAME = ['P.r/o 13.5,5 16.5,9 17,11.5 16,14 11,14 10,11.5 10.5,9 12,11 13,8']
_DAMPER_SMOKE = ['D.s M 11.5,14 A 1.2,2 0 0 11.5,10 A 1.2,2 0 1 11.5,6',
                 'D.s M 15,14 A 1.2,2 0 0 15,10 A 1.2,2 0 1 15,6']
# The register of a coil as schematics draw it: a box and its diagonal, + heats and - cools.
_REGISTER = ['R/w 1,3 18,16', 'L 1,16 18,3']
_REGISTER_PLUS = ['R.i/i 5,5 6,10', 'R.i/i 3,7 8,8']
_REGISTER_MINUS = ['R.i/i 11,12 16,13']
_WATER_REGISTER = ['R/w 4,3 18,16', 'L 4,16 18,3', 'L2 0.5,6.5 4,6.5', 'L2 0.5,12.5 4,12.5']
# A weight, as a load reads, with what loads drawn on it.
_LOAD = ['P/w 3,5 16,5 18,18 1,18', 'D M 7,5 A 2.5,2.5 0 1 12,5']
_PADLOCK_BODY = ['R.k/y 3,9 16,17', 'C.k/k 9.5,11.5 1', 'R.k/k 9,12 10,14']


def _handles(left, top, right, bottom):
    """Solid grips at the corners of a box, in the blue of a selection, as a CAD user sees an
    object selected."""
    return [f'R.B/B {x - 1},{y - 1} {x + 1},{y + 1}' for y in (top, bottom) for x in (left, right)]


# A cursor drawn large as part of a picture, its tip at 11,8: a pointer that is the subject.
_CURSOR = ['P.k/w 11,8 11,18 13,16 15,19 17,18 15,15 18,15']
# The rows of a list beside its subject, which takes the right half.
_LIST_LEFT = ['R.i/i 1,3 3,5', 'L 5,4 8,4', 'R.i/i 1,8 3,10', 'L 5,9 8,9', 'R.i/i 1,13 3,15', 'L 5,14 8,14']

# The mark of a file-type page, by the type its band names; each its own, since two types
# may share a hue (DWG and DWF).
FILE_TYPE_MARKS = {'PDF': 'P', 'IFC': 'I', 'BCF': 'B', 'CFI': 'C', 'DWG': 'D', 'DXF': 'X', 'DWF': 'W', '3DS': '3',
                   'EXE': 'E', 'XML': '<>', 'SYS': 'S'}

# Shapes the electrical and communications pictures share: a wall outlet's plate, a calculator
# beside what a calculation is for (its subject in the upper left), the height of a part above
# the floor.
_OUTLET_PLATE = ['R/t 1,1 18,18', 'R/w 3,3 16,16']
_CALCULATOR = ['R/t 10,6 18,18', 'R/w 12,8 16,10', 'R.i/i 12,12 13,13', 'R.i/i 15,12 16,13', 'R.i/i 12,15 13,16',
               'R.i/i 15,15 16,16']
_MOUNTING_HEIGHT = ['L 1,18 18,18', 'L 4,4 4,14', 'P/i 4,1 6,4 2,4', 'P/i 4,17 6,14 2,14']


def _system(root):
    """A trade's system: its sign at the root of a network branching to the points it serves."""
    return root + ['L2 9.5,9.5 9.5,12', 'L 4,14 4,12 15,12 15,14', 'R/t 2,14 6,18', 'R/t 13,14 17,18']


def _centre_mark(x, y, r):
    """The mark of an origin or a centre: a disc with two opposite quarters in ink."""
    return [f'C/w {x},{y} {r}', f'D.-/i M {x},{y} L {x + r},{y} A {r},{r} 0 0 {x},{y - r} Z',
            f'D.-/i M {x},{y} L {x - r},{y} A {r},{r} 0 0 {x},{y + r} Z']


def _clock_face(x, y, r):
    """A clock composed into a picture, its hands on the pixel grid so that they stay crisp."""
    return [f'C/w {x},{y} {r}', f'L {x},{y - r + 2} {x},{y} {x + r - 2},{y}']


def _printer(*sheet):
    """A printer whose printed sheet, in front, shows what it prints."""
    return ['R/w 5,1 14,4', 'R/t 1,4 18,11', 'R.g/g 15,6 16,6', 'R/w 3,8 16,18'] + list(sheet)


def _symbol_sheets(*symbol):
    """A library of symbols: a sheet before another, the trade's symbol on the front one."""
    return ['R/w 6,1 18,13', 'R/w 1,5 13,18'] + list(symbol)


def _magnet(left, top):
    """A horseshoe magnet, poles down, its gap centred on left + 5: the mark of snapping."""
    return [f'P.r/r {left},{top + 10} {left},{top} {left + 10},{top} {left + 10},{top + 10} {left + 7},{top + 10} '
            f'{left + 7},{top + 3} {left + 3},{top + 3} {left + 3},{top + 10}',
            f'R.k/w {left},{top + 8} {left + 3},{top + 10}', f'R.k/w {left + 7},{top + 8} {left + 10},{top + 10}']


def _split(*parts):
    """An object in two parts with a gap between them and the red cut line through the gap."""
    return list(parts) + ['L2.r 9.5,0.5 9.5,18.5']


def _polar_grid(*marks):
    """Polar coordinates from an origin in the lower left: two rings of radius and the axes."""
    return ['D.s M 10,17 A 8,8 0 0 2,9', 'D.s M 18,17 A 16,16 0 0 2,1', 'L 2,1 2,17 18,17'] + list(marks)


# The bodies of the fittings as the plain commands draw them, and the duct fittings too.
_BEND = ['P/t 1,6 11,6 14,9 14,18 9,18 9,11 1,11']
_TEE = ['P/t 1,5 18,5 18,10 12,10 12,18 7,18 7,10 1,10']
_TRANSITION = ['P/t 1,4 7,4 12,7 18,7 18,12 12,12 7,15 1,15']
_CONNECTOR = ['R/t 1,7 6,12', 'R/t 13,7 18,12', 'R/i 6,5 13,14']

# A fitting of a trade drawn along its centreline, so that the trade reads from the line in
# grey as well: a pipe one heavy line with a socket at each free end, a cable a thin sheathed
# line, a cable tray a ladder of two rails and rungs. The strokes of every run go down in
# turn (all outer strokes first), so that a branch opens into its main run.
_TRADE_STROKES = {'pipe': ((3, 'i'),), 'cable': ((3, 'i'), (1, 'w')), 'tray': ((7, 'i'), (5, 't'))}
_RUNG_STEP = 3


def _trade_line(trade, *runs, wider=()):
    """The runs of a fitting in the trade's style. A run is a centreline of whole points, its
    segments along the grid; a point marked | is a free end, where the drawing stops, and an
    unmarked end joins another run, where the strokes run on into it. wider gives, run by run,
    how many units wider (or narrower) than the trade's own a run is drawn, as the two ends of a
    transition are."""
    parsed = []
    for index, run in enumerate(runs):
        tokens = run.split(' ')
        points = [_pair(t.strip('|')) for t in tokens]
        free = (tokens[0].startswith('|'), tokens[-1].endswith('|'))
        extra = wider[index] if index < len(wider) else 0
        drawn = _shortened(points, free, (_TRADE_STROKES[trade][0][0] + extra - 1) // 2)
        steps = [_direction(a, b) for a, b in zip(points, points[1:])]
        if any(0 not in step or step == (0, 0) for step in steps) or \
                steps != [_direction(a, b) for a, b in zip(drawn, drawn[1:])]:
            raise ValueError(f'run {run!r} of a {trade}: segments must run along the grid and outlast its ends')
        parsed.append((points, drawn, free, extra))
    items = []
    for weight, role in _TRADE_STROKES[trade]:
        for _, drawn, _, extra in parsed:
            head = f'L{weight + extra if weight + extra > 1 else ""}{"" if role == "i" else "." + role}'
            items.append(' '.join([head] + [f'{x:g},{y:g}' for x, y in drawn]))
    for points, _, free, extra in parsed:
        half = (_TRADE_STROKES[trade][0][0] + extra - 1) // 2
        if trade == 'pipe':
            items += [_socket(points, end, half) for end in (0, -1) if free[end]]
        if trade == 'tray':
            items += _rungs(points, free, half - 1)
    return items


def _pair(text):
    x, y = text.split(',')
    return float(x), float(y)


def _direction(a, b):
    """The unit step from a towards b along the grid."""
    return (b[0] > a[0]) - (b[0] < a[0]), (b[1] > a[1]) - (b[1] < a[1])


def _shortened(points, free, distance):
    """The points with each free end moved inwards by distance, so that a stroke's square cap
    ends on the end's pixel."""
    points = list(points)
    for end, inner in ((0, 1), (-1, -2)):
        if free[end]:
            dx, dy = _direction(points[end], points[inner])
            points[end] = (points[end][0] + dx * distance, points[end][1] + dy * distance)
    return points


def _socket(points, end, half):
    """A socket at the free end of a pipe: two pixels along it, standing out two on either side."""
    (x, y), inner = points[end], points[1 if end == 0 else -2]
    dx, dy = _direction((x, y), inner)
    across = half + 2
    if dx:
        return f'R.i/i {x:g},{y - across:g} {x + dx:g},{y + across:g}'
    return f'R.i/i {x - across:g},{y:g} {x + across:g},{y + dy:g}'


def _rungs(points, free, reach):
    """The rungs of a ladder across each segment, on every third unit of the grid, clear of the
    free ends and of the turns and joints, where the rails of another segment run."""
    margins = {'free': 2, 'joined': 4, 'turn': reach + 3}
    rungs = []
    last = len(points) - 2
    for index, (a, b) in enumerate(zip(points, points[1:])):
        dx, _ = _direction(a, b)
        # (position along the segment, position across it) of each end
        ends = [a, b] if dx else [(a[1], a[0]), (b[1], b[0])]
        kinds = [('free' if free[0] else 'joined') if index == 0 else 'turn',
                 ('free' if free[1] else 'joined') if index == last else 'turn']
        (low, low_kind), (high, high_kind) = sorted(zip((e[0] for e in ends), kinds))
        across = ends[0][1]
        for p in range(math.ceil(low + margins[low_kind]), math.floor(high - margins[high_kind]) + 1):
            if p % _RUNG_STEP == 0:
                if dx:
                    rungs.append(f'L.i {p},{across - reach:g} {p},{across + reach:g}')
                else:
                    rungs.append(f'L.i {across - reach:g},{p} {across + reach:g},{p}')
    return rungs


# name: (discipline the pictogram implies or None, elements)
MOTIFS = {
    # commands
    'plus': (None, ['P.g/g 8,2 11,2 11,8 17,8 17,11 11,11 11,17 8,17 8,11 2,11 2,8 8,8']),
    'minus': (None, ['P.r/r 2,8 17,8 17,11 2,11']),
    'cross': (None, ['P.r/r 2,4 4,2 9.5,7.5 15,2 17,4 11.5,9.5 17,15 15,17 9.5,11.5 4,17 2,15 7.5,9.5']),
    'check': (None, ['P.g/g 1,10 3,8 7,12 16,3 18,5 7,16']),
    'save': (None, ['P/t 2,2 15,2 17,4 17,17 2,17', 'R/w 5,2 13,7', 'R.i/i 10,3 11,6', 'R/w 5,11 14,17',
                    'L 7,13 12,13', 'L 7,15 12,15']),
    'open': (None, ['P.k/y 1,3 6,3 8,5 15,5 15,8', 'P.k/y 1,16 1,3', 'P.k/Y 1,16 4,8 19,8 16,16']),
    'folder': (None, _FOLDER),
    'document': (None, _PAGE + ['L 7,9 13,9', 'L 7,12 13,12', 'L 7,15 11,15']),
    # A band in the file type's colour with its mark in bold (T2): the three letters of a
    # file type do not read at 16 pixels, one bold glyph and a colour do.
    'labelpage': (None, _PAGE + ['R.m/m 1,5 15,16', 'T2.w 1,5 15,16 *']),
    # The same page for a badge in its corner: the band ends before the corner is cut out, so
    # the mark stays whole.
    'labelpagebadged': (None, _PAGE + ['R.m/m 1,5 10,16', 'T2.w 1,5 10,16 *']),
    'print': (None, ['R/w 5,2 14,7', 'R/t 2,7 17,14', 'R.g/g 14,9 15,9', 'R/w 5,11 14,17', 'L 7,14 12,14']),
    'undo': (None, ['L3 16,16 16,9 6,9', 'P/i 1,9 6,4 6,14']),
    'redo': (None, ['L3 3,16 3,9 13,9', 'P/i 18,9 13,4 13,14']),
    # commands that once carried a badge of their idea: the idea drawn into the picture
    'drawingorigin': (None, ['L 5,3 5,14 16,14', 'P/i 5,0 2,4 8,4', 'P/i 19,14 15,11 15,17'] + _centre_mark(5, 14, 3.5)),
    'gridorigin': (None, ['R 1,1 18,18', 'L.s 7,2 7,17', 'L.s 12,2 12,17', 'L.s 2,7 17,7', 'L.s 2,12 17,12']
                   + _centre_mark(7, 12, 3.5)),
    'targetcamera': (None, ['P/t 3,6 4,4 7,4 8,6', 'R/t 1,6 10,14', 'C/w 5.5,10 2', 'L~ 10,10 12,10']
                     + _centre_mark(15, 10, 3.5)),
    'rotatecentred': (None, ['D M 4,9 A 5.5,5.5 0 1 15,9', 'P/i 15,12 12,8 18,8', 'R.i/i 1,14 3,16',
                             'R.i/i 16,14 18,16', 'L~ 3,15 16,15'] + _centre_mark(9.5, 15, 3)),
    'flowsplitter': (None, ['L 1,10 7,10', 'L 7,10 11,5 14,5', 'L 7,10 11,15 14,15', 'P/i 18,5 14,2 14,8',
                            'P/i 18,15 14,12 14,18']),
    'pipesplit': ('sanitary', _split('R/t 3,7 7,12', 'R/i 1,5 3,14', 'R/t 12,7 16,12', 'R/i 16,5 18,14')),
    'wallsplit': ('architecture', _split('R/t 1,3 7,15', 'L 1,7 7,7', 'L 1,11 7,11', 'L 4,7 4,11',
                                         'R/t 12,3 18,15', 'L 12,7 18,7', 'L 12,11 18,11', 'L 15,7 15,11')),
    'roomsplit': ('architecture', ['P/t 1,1 12,1 12,7 1,7', 'P/t 1,12 18,12 18,18 1,18', 'L 7,18 7,15',
                                   'L2.r 0.5,9.5 18.5,9.5']),
    'doorsymbols': ('architecture', _symbol_sheets('R/i 3,7 4,16', 'D.s M 4,7 A 9,9 0 1 13,16',
                                                   'L 4,16 11,16')),
    'ductsymbols': ('ventilation', _symbol_sheets('R/t 3,8 11,15', 'L 3,8 11,15', 'L 3,15 11,8')),
    'labelsymbols': (None, _symbol_sheets('P/t 2,11.5 6,7 12,7 12,16 6,16', 'C/w 6,11.5 1.5')),
    'modelrevisions': (None, ['P/t 1,4 7,7 7,14 1,11', 'P/i 7,7 13,4 13,11 7,14', 'P/w 1,4 7,1 13,4 7,7']
                       + _clock_face(13, 13, 5.5)),
    'timedpackage': (None, ['R/t 1,6 12,15', 'P/w 1,6 3,3 10,3 12,6', 'R/i 5,6 8,9'] + _clock_face(13, 13, 5.5)),
    'normalarc': (None, ['D M 2,17 A 7.5,7.5 0 1 17,17', 'R.i/w 1,16 3,18', 'R.i/w 16,16 18,18',
                         'L2 9.5,3 9.5,9.5', 'P/i 9.5,0 13,4 6,4', 'L 11,6 13,6 13,9']),
    'penoverride': (None, ['R.r/r 1,11 4,18', 'R.g/g 5,11 8,18', 'R.B/B 9,11 12,18', 'P.k/w 17,1 18,2 10,10 8,10 8,8 16,0']),
    'polarcoordinates': (None, _polar_grid('L2 2.5,16.5 11.5,7.5', 'R.i/w 11,4 15,8', 'D M 7,17 A 5,5 0 0 5.5,13.5')),
    'polarmove': (None, _polar_grid('L2 2.5,16.5 11.5,7.5', 'P/i 16,3 9,5 14,10')),
    'printarea': (None, _printer('R~.i 5,10 14,16')),
    'printlayout': (None, _printer('R.s 5,10 14,16', 'R/t 10,13 14,16')),
    'inkprintcube': (None, ['P.k/w 2,5 10,1 18,5 18,14 10,18 2,14', 'L.k 2,5 10,9 18,5', 'L.k 10,9 10,18',
                            'L.k 12,8 12,17', 'L.k 14,7 14,16', 'L.k 16,6 16,15', 'L.k 6,7 6,16']),
    'saveall': (None, ['R/w 10,1 18,10', 'P/w 6,4 12,4 15,7 15,13 6,13', 'L 12,4 12,7 15,7',
                       'P/t 1,8 10,8 12,10 12,18 1,18', 'R/w 3,8 9,11', 'R.i/i 7,9 8,10', 'R/w 3,14 10,18']),
    'startpage': (None, _PAGE + ['R/t 7,11 13,16', 'P/i 5,11 10,6 15,11', 'R.i/i 9,13 10,16']),
    'homefolder': (None, _FOLDER + ['P/w 6,16 6,12 9.5,9 13,12 13,16', 'R.i/i 9,13 10,16']),
    'componentinside': (None, ['R/w 1,1 18,18', 'R/t 4,4 8,8', 'R/i 11,4 15,8', 'R/i 4,11 8,15', 'R/t 11,11 15,15']),
    'copyreferencepoint': (None, ['R/w 5,2 12,9', 'R/t 9,7 17,15', 'L 3,11 3,19', 'L 0,15 7,15',
                                  'R.i/i 2,14 4,16']),
    'zoomassumedextent': (None, ['L 1,5 1,1 5,1', 'L 14,1 18,1 18,5', 'L 1,14 1,18 5,18', 'L 18,14 18,18 14,18',
                                 'C/w 10.5,8.5 4', 'L3 7.5,11.5 4.5,14.5']),
    'doordiagram': ('architecture', ['R/t 4,1 15,18', 'R.i/i 12,11 13,12', 'R/w 6,3 13,9', 'R.k/k 7,4 8,5',
                                     'R.k/k 11,7 12,8', 'L.k 8,5 11,5 11,7', 'L 0,18 19,18']),
    'savedfilters': (None, ['P/w 3,1 16,1 11,6 11,10 8,10 8,6', 'R/t 1,10 18,18', 'R.i/i 7,13 12,14']),
    'materialselector': (None, ['R/w 1,1 13,13', 'L 1,5 5,1', 'L 1,9 9,1', 'L 1,13 13,1', 'L 5,13 13,5',
                                'L 9,13 13,9', 'P.k/w 10,7 10,19 13,16 15,19 17,18 15,15 19,15']),
    'snapgrid': (None, ['R 1,4 18,18', 'L.s 1,13 18,13', 'L.s 4,4 4,18', 'L.s 10,4 10,18', 'L.s 16,4 16,18']
                 + _magnet(5, 0) + ['R.i/i 9,12 11,14']),
    'snappoint': (None, _magnet(5, 0) + ['L 10,12 10,19', 'L 4,15 16,15', 'R.i/i 9,14 11,16']),
    'movepolynode': (None, ['L 2,16 7,5 12,13 17,3', 'R.i/i 1,15 3,17', 'R.i/i 6,4 8,6', 'R.i/i 16,2 18,4',
                            'R.i/w 10,11 14,15', 'P/i 12,7 10,9 14,9', 'P/i 12,19 10,17 14,17', 'P/i 6,13 8,11 8,15',
                            'P/i 18,13 16,11 16,15']),
    'search': (None, _MAGNIFIER),
    'zoomin': (None, _MAGNIFIER + ['L2 8.5,8.5 13.5,8.5', 'L2 11,6 11,11']),
    'zoomout': (None, _MAGNIFIER + ['L2 8.5,8.5 13.5,8.5']),
    'zoomwindow': (None, ['R~ 0,0 11,11', 'C/w 12,11 5', 'L3 8,15 4,19']),
    'filter': (None, ['P/t 1,2 18,2 11,10 11,17 8,15 8,10']),
    'rotate': (None, ['D M 16,10 A 6,6 1 1 10,4', 'P/i 10,0 14,4 10,8']),
    'rotateccw': (None, ['D M 3,10 A 6,6 1 0 9,4', 'P/i 9,0 5,4 9,8']),
    'refresh': (None, ['D M 4,9 A 6,6 0 1 16,9', 'D M 16,11 A 6,6 0 1 4,11', 'P/i 13,8 19,8 16,12',
                       'P/i 1,12 7,12 4,8']),
    'move': (None, ['L 10,3 10,16', 'L 3,10 16,10', 'P/i 10,0 13,3 7,3', 'P/i 10,19 13,16 7,16',
                    'P/i 0,10 3,7 3,13', 'P/i 19,10 16,7 16,13']),
    'copy': (None, ['R/w 2,2 11,12', 'R/t 7,7 17,17']),
    # selected (grips), several (stacked), in the model (isometric), lists, and UI actions
    'selectedwall': ('architecture', ['R/t 2,3 17,15', 'L 2,7 17,7', 'L 2,11 17,11', 'L 10,3 10,7', 'L 6,7 6,11',
                                      'L 14,7 14,11', 'L 10,11 10,15'] + _handles(2, 3, 17, 15)),
    'selectedroom': ('architecture', ['P/t 2,2 12,2 12,8 17,8 17,17 2,17', 'L 7,17 7,13'] + _handles(2, 2, 17, 17)),
    'selectedceiling': ('architecture', ['R/t 1,2 18,5', 'L 5,5 5,10', 'L 14,5 14,10', 'R/w 2,11 17,14']
                        + _handles(2, 11, 17, 14)),
    'selectedslab': ('architecture', ['R/t 2,8 17,14', 'L 3,14 8,9', 'L 8,14 13,9', 'L 13,14 17,10']
                     + _handles(2, 8, 17, 14)),
    'selectsametype': (None, ['P/w 9,4 13,2 17,4 13,6', 'P/t 9,4 13,6 13,11 9,9', 'P/i 13,6 17,4 17,9 13,11',
                              'P/w 2,10 6,8 10,10 6,12', 'P/t 2,10 6,12 6,17 2,15', 'P/i 6,12 10,10 10,15 6,17']
                       + _handles(2, 2, 17, 17)),
    'selectonplan': (None, ['R/w 1,3 18,16', 'R.s 3,5 16,14', 'R/t 6,7 13,12'] + _handles(6, 7, 13, 12)),
    'selectrelatednode': (None, ['L 1,6 9,3 18,6', 'L 1,17 9,14 18,17', 'L~.B 9,5 9,12', 'R.B/B 7,1 11,5',
                                 'R.B/B 7,12 11,16']),
    'selecttransparent': (None, ['R/i 2,2 12,12', 'R~/w 7,7 17,17'] + _handles(7, 7, 17, 17)),
    'selectproduct': (None, ['R/t 2,7 17,17', 'P/w 2,7 5,3 14,3 17,7', 'R/i 8,7 11,11'] + _handles(2, 3, 17, 17)),
    'zoommode': (None, ['C/w 8,7 5', 'L3 4,11 1,14'] + _CURSOR),
    'paralleldynamic': (None, ['L 1,3 18,3', 'P/i 1,0 1,6 4,3', 'L2~.B 1.5,8.5 17.5,8.5'] + _CURSOR),
    'unitaryequipment': ('ventilation', ['R/t 1,5 18,15', 'C/w 6,10 3.5', 'L 12,8 16,8', 'L 12,10 16,10',
                                         'L 12,12 16,12', 'L 3,15 3,17', 'L 16,15 16,17']),
    'chips': ('electrical', ['R/t 8,3 16,11', 'L 10,1 10,2', 'L 14,1 14,2', 'L 17,5 18,5', 'L 17,9 18,9',
                             'R/t 3,8 11,16', 'L 5,6 5,7', 'L 9,6 9,7', 'L 1,10 2,10', 'L 1,14 2,14', 'L 5,17 5,18',
                             'L 9,17 9,18', 'L 12,14 13,14', 'R.i/i 6,11 8,13']),
    'cabinets': ('electrical', ['R/t 7,1 17,15', 'R/w 9,3 15,7', 'R/t 2,4 12,18', 'R/w 4,6 10,10', 'L 6,7 6,9',
                                'L 8,7 8,9', 'R/w 4,12 10,16']),
    'diversesymbols': (None, ['C/t 13,6 5', 'R/i 6,4 13,11', 'P/w 6,8 11,17 1,17']),
    'multidimension': (None, ['L 1,1 1,18', 'L 12,1 12,7', 'L 18,9 18,18', 'L 2,5 11,5', 'P/i 2,5 5,3 5,7',
                              'P/i 11,5 8,3 8,7', 'L 2,14 17,14', 'P/i 2,14 5,12 5,16', 'P/i 17,14 14,12 14,16']),
    'parallels': (None, ['L 1,4 18,4', 'P/i 1,1 1,7 4,4', 'L2~.B 1.5,10.5 17.5,10.5', 'L2~.B 1.5,16.5 17.5,16.5']),
    'polypolyline': (None, ['L 2,8 6,3 11,7 16,2', 'R.i/i 1,7 3,9', 'R.i/i 15,1 17,3',
                            'L 2,17 6,12 11,16 16,11', 'R.i/i 1,16 3,18', 'R.i/i 15,10 17,12']),
    'roomtextall': ('architecture', ['R/t 6,1 18,13', 'R/t 1,6 13,18',
                                     'P/i 3,8 11,8 11,10 8,10 8,16 6,16 6,10 3,10']),
    'unlockall': (None, ['R.k/y 7,7 18,14', 'D2.k M 15.5,7 L 15.5,4.5 A 3,3 0 0 9.5,4.5',
                         'R.k/y 1,11 12,18', 'D2.k M 9.5,11 L 9.5,8.5 A 3,3 0 0 3.5,8.5', 'R.k/k 6,13 7,16']),
    'buildingmodel': ('architecture', ['P/t 4,4 10,7 10,18 4,15', 'P/i 10,7 16,4 16,15 10,18', 'P/w 4,4 10,1 16,4 10,7',
                                       'L 6,8 6,9', 'L 8,9 8,10', 'L 6,12 6,13', 'L 8,13 8,14',
                                       'L.w 12,9 12,10', 'L.w 14,8 14,9', 'L.w 12,13 12,14', 'L.w 14,12 14,13']),
    'ghostmodel': ('architecture', ['P~.s 2,5 10,1 18,5 10,9', 'P/w 2,11 10,7 18,11 10,15', 'P/t 2,11 10,15 10,17 2,13',
                                    'P/i 10,15 18,11 18,13 10,17']),
    'lightgeometry': ('electrical', ['P/w 1,14 9.5,10 18,14 9.5,18', 'P.o/Y 5,7 14,7 17,14 2,14', 'L2 9.5,0.5 9.5,3.5',
                                     'P.k/y 6,3 13,3 16,7 3,7']),
    'partmodels': (None, ['P/w 5,3 9,1 13,3 9,5', 'P/t 5,3 9,5 9,10 5,8', 'P/i 9,5 13,3 13,8 9,10',
                          'P/w 1,11 5,9 9,11 5,13', 'P/t 1,11 5,13 5,18 1,16', 'P/i 5,13 9,11 9,16 5,18',
                          'P/w 10,11 14,9 18,11 14,13', 'P/t 10,11 14,13 14,18 10,16', 'P/i 14,13 18,11 18,16 14,18']),
    'roofmodel': ('architecture', ['P/t 2,11 8,14 8,18 2,15', 'P/w 8,14 18,9 18,13 8,18', 'P/t 2,11 5,6 8,14',
                                   'P/i 5,6 15,1 18,9 8,14', 'P/w 10,9 14,7 14,10 10,12', 'P/t 10,9 12,6 14,7']),
    'modeltree': (None, ['P/w 1,3 5,1 9,3 5,5', 'P/t 1,3 5,5 5,9 1,7', 'P/i 5,5 9,3 9,7 5,9',
                         'L 5,9 5,16 11,16', 'L 5,10 11,10', 'R/t 11,8 17,12', 'R/t 11,14 17,18']),
    'backupslist': (None, _LIST_LEFT + ['R/t 10,6 18,9', 'R/t 11,9 17,16', 'R/w 13,11 15,12']),
    'circuitlist': (None, ['L 8,3 2,3 2,17 17,17 17,3 12,3', 'L2 8.5,0.5 8.5,5.5', 'L2 11.5,1.5 11.5,4.5',
                           'R.i/i 5,7 7,9', 'L 9,8 14,8', 'R.i/i 5,12 7,14', 'L 9,13 14,13']),
    'commandlist': (None, ['R.k/k 1,1 18,18', 'L.g 3,3 5,4 3,5', 'L.w 7,4 15,4', 'L.g 3,8 5,9 3,10', 'L.w 7,9 15,9',
                           'L.g 3,13 5,14 3,15', 'L.w 7,14 15,14']),
    'helpdefinitions': (None, _LIST_LEFT + ['C.w/B 13.5,9.5 5.5', 'L.w 12,8 12,7 13,6 15,6 16,7 16,8 14,10 14,11',
                                            'R.w/w 14,13 14,13']),
    'layouttoolbox': (None, ['R/w 1,3 18,16', 'R.s 8,5 16,14', 'R/t 12,11 16,14', 'R/t 1,3 6,16', 'R.i/i 3,5 4,6',
                             'R.i/i 3,9 4,10', 'R.i/i 3,13 4,14']),
    'meterrecorder': ('electrical', ['D/w M 2,9 A 7.5,7.5 0 1 17,9 Z', 'L 9.5,9 13,3', 'R/w 1,11 18,18',
                                     'L 2,16 5,13 8,15 11,12 14,14 17,12']),
    'partslistdialog': (None, ['R/w 1,2 18,18', 'R.i/i 1,2 18,4', 'R.i/i 3,6 5,8', 'L 7,7 16,7', 'R.i/i 3,10 5,12',
                               'L 7,11 16,11', 'R.i/i 3,14 5,16', 'L 7,15 16,15']),
    'legends': (None, ['R/w 5,1 18,14', 'R/w 1,5 14,18', 'R.r/r 3,7 5,9', 'L 7,8 12,8', 'R.g/g 3,11 5,13',
                       'L 7,12 12,12', 'R.B/B 3,15 5,17', 'L 7,16 12,16']),
    'tools': (None, ['L3 3,16 10,9', 'P/t 8,8 9,4 12,1 15,1 13,4 15,6 18,4 18,7 15,10 11,11']),
    'grab': (None, ['R/w 5,4 7,10', 'R/w 8,2 10,10', 'R/w 11,3 13,10', 'R/w 14,5 16,11',
                    'P/w 5,10 16,10 16,14 13,18 7,18 5,16 1,11 1,9 3,9 5,12']),
    'rotatepivot': (None, ['D M 16,10 A 6,6 1 1 10,4', 'P/i 10,0 14,4 10,8', 'C/w 10,10 2', 'R.i/i 10,10 10,10']),
    'propertiesselector': (None, ['R/w 2,1 17,18', 'R 4,4 6,6', 'L 9,5 15,5', 'R.B/B 3,9 16,11', 'L.w 9,10 15,10',
                                  'R 4,14 6,16', 'L 9,15 15,15']),
    'sparklehover': (None, ['S.B/B 7.5,8.5 7,2.2 4', 'S.B/B 15.5,3.5 3,1 4'] + _CURSOR),
    # The padlock family: a shackle of twice the outline on pixel edges, crisp at 16 and 20,
    # lifted and open on the left for unlocked; the body and keyhole alike in both.
    'lock': (None, ['D2.k M 5.5,9 L 5.5,6 A 4,4 0 1 13.5,6 L 13.5,9'] + _PADLOCK_BODY),
    'unlock': (None, ['D2.k M 13.5,9 L 13.5,5 A 4,4 0 0 5.5,5'] + _PADLOCK_BODY),
    'up': (None, _ARROW_UP),
    'down': (None, ['P/i 9,17 10,17 17,10 12,10 12,2 7,2 7,10 2,10']),
    'left': (None, ['P/i 2,9 2,10 9,17 9,12 17,12 17,7 9,7 9,2']),
    'right': (None, ['P/i 17,9 17,10 10,17 10,12 2,12 2,7 10,7 10,2']),
    'horizontalarrow': (None, ['L 3,10 16,10', 'P/i 0,10 5,5 5,15', 'P/i 19,10 14,5 14,15']),
    'verticalarrow': (None, ['L 10,3 10,16', 'P/i 10,0 5,5 15,5', 'P/i 10,19 5,14 15,14']),
    'diagonalarrow': (None, ['L 4,15 15,4', 'P/i 1,18 2,10 9,17', 'P/i 18,1 10,2 17,9']),
    'updown': (None, ['P/i 9,1 10,1 15,6 12,6 12,13 15,13 10,18 9,18 4,13 7,13 7,6 4,6']),
    'help': (None, ['C.w/B 9.5,9.5 8.5', 'L2.w 6.5,7.5 6.5,5.5 8.5,3.5 10.5,3.5 12.5,5.5 12.5,7.5 9.5,10.5 9.5,11.5',
                    'R.w/w 9,14 10,15']),
    'info': (None, ['C.w/B 9.5,9.5 8.5', 'L2.w 9.5,8.5 9.5,14.5', 'R.w/w 9,5 10,6']),
    'settings': (None, ['G/t 9.5,9.5 8.8,6.3 8', 'C/w 9.5,9.5 2.5']),
    'edit': (None, ['P.k/y 2,17 3,13 13,3 16,6 6,16', 'L.k 11,5 14,8', 'P.k/k 2,17 3,15 4,16']),
    'user': (None, ['C/t 9.5,5.5 3.5', 'P/t 3,17 3,14 6,11 13,11 16,14 16,17']),
    'list': (None, ['R.i/i 2,3 4,5', 'L 7,4 17,4', 'R.i/i 2,8 4,10', 'L 7,9 17,9', 'R.i/i 2,13 4,15',
                    'L 7,14 17,14']),
    'form': (None, ['R/w 2,1 17,18', 'R 4,4 6,6', 'L 9,5 15,5', 'R 4,9 6,11', 'L 9,10 15,10', 'R 4,14 6,16',
                    'L 9,15 15,15']),
    'table': (None, ['R/w 1,2 18,17', 'R.i/i 1,2 18,5', 'L 1,9 18,9', 'L 1,13 18,13', 'L 7,5 7,17']),
    'tree': (None, ['L 4,6 4,15 10,15', 'L 4,10 10,10', 'R.i/t 1,1 6,6', 'R/t 10,7 15,12', 'R/t 10,13 15,18']),
    'warning': (None, ['P.o/y 9,1 10,1 18,17 1,17', 'L2.k 9.5,6.5 9.5,11.5', 'R.k/k 9,14 10,15']),
    'mail': (None, ['R/w 1,4 18,15', 'L 1,4 9,11 10,11 18,4']),
    'image': (None, ['R/w 1,3 18,16', 'P.g/g 2,15 7,8 11,13 13,11 17,15', 'C.o/y 13,7 1.5']),
    'camera': (None, ['P/t 6,5 8,3 11,3 13,5', 'R/t 1,5 18,16', 'C/w 9.5,10.5 3.5']),
    'film': (None, ['R.k/k 3,1 16,18', 'R.w/w 4,3 4,4', 'R.w/w 4,8 4,9', 'R.w/w 4,13 4,14', 'R.w/w 15,3 15,4',
                    'R.w/w 15,8 15,9', 'R.w/w 15,13 15,14', 'R.w/b 7,3 12,8', 'R.w/b 7,11 12,16']),
    'clock': (None, ['C/w 9.5,9.5 8.5', 'L 10,4 10,10 14,12']),
    'calculator': (None, ['R/t 3,1 16,18', 'R/w 5,3 14,6', 'R.i/i 5,9 6,10', 'R.i/i 9,9 10,10',
                          'R.i/i 13,9 14,10', 'R.i/i 5,13 6,14', 'R.i/i 9,13 10,14', 'R.i/i 13,13 14,16']),
    'command': (None, ['R.k/k 1,3 18,16', 'L.g 4,7 7,10 4,13', 'L.w 9,13 14,13']),
    'issue': (None, ['P/w 1,2 18,2 18,13 8,13 4,17 4,13 1,13', 'L2.r 9.5,4.5 9.5,8.5', 'R.r/r 9,10 10,11']),
    'pointer': (None, ['P.k/w 5,1 5,16 8,13 11,18 13,17 10,12 14,12']),
    'selectall': (None, ['R~ 1,1 18,18', 'P.k/w 7,5 7,17 10,14 12,18 14,17 12,13 16,13']),
    'globe': (None, ['C/b 9.5,9.5 8.5', 'E 9.5,9.5 3.5,8.5', 'L 1,9.5 18,9.5', 'L 3,5 16,5', 'L 3,14 16,14']),
    'import': (None, ['L 1,12 1,17 18,17 18,12', 'P.g/g 8,1 11,1 11,7 14,7 9.5,13 5,7 8,7']),
    'export': (None, ['L 1,12 1,17 18,17 18,12', 'P.g/g 9.5,1 14,7 11,7 11,13 8,13 8,7 5,7']),
    'archive': (None, ['R/t 2,7 17,17', 'R/t 1,3 18,7', 'R/w 7,10 12,12']),
    'database': (None, ['D/t M 3,4 L 3,15 A 6.5,2.5 0 0 16,15 L 16,4 Z', 'E/w 9.5,4 6.5,2.5',
                        'D M 3,9.5 A 6.5,2.5 0 0 16,9.5']),
    'components': (None, ['R/t 2,2 8,8', 'R/i 11,2 17,8', 'R/i 2,11 8,17', 'R/t 11,11 17,17']),
    'package': (None, ['R/t 2,7 17,17', 'P/w 2,7 5,3 14,3 17,7', 'R/i 8,7 11,11']),
    'cube': (None, _CUBE),
    # render styles: how the faces and edges of one cube are painted
    'shadedcube': (None, _SHADOW + _SHADED_CUBE),
    'cartooncube': (None, ['P/w 2,5 10,9 10,18 2,14', 'P/w 10,9 18,5 18,14 10,18', 'P/w 2,5 10,1 18,5 10,9', _CUBE_OUTLINE]),
    'shadedcartooncube': (None, _SHADOW + _SHADED_CUBE + [_CUBE_OUTLINE]),
    'mosaiccube': (None, _CUBE + ['L.i 6,7 6,16', 'L.i 2,9 10,13', 'L.w 14,7 14,16', 'L.w 10,13 18,9',
                                  'L.s 6,3 14,7', 'L.s 14,3 6,7']),
    'sketchcube': (None, ['P.-/w 2,5 10,1 18,5 18,14 10,18 2,14', 'L 0,6 12,0', 'L 8,0 19,5', 'L 0,4 12,10', 'L 8,10 19,4', 'L 2,3 2,16', 'L 18,3 18,16',
                          'L 10,7 10,19', 'L 0,13 12,19', 'L 8,19 19,13']),
    'hiddenlinecube': (None, ['P/w 2,5 10,1 18,5 18,14 10,18 2,14', 'L 2,5 10,9 18,5', 'L 10,9 10,18']),
    'hiddenshadowcube': (None, _SHADOW + ['P/w 2,5 10,1 18,5 18,14 10,18 2,14',
                                'L 2,5 10,9 18,5', 'L 10,9 10,18']),
    'wireframe': (None, ['P 2,5 10,1 18,5 18,14 10,18 2,14', 'L 2,5 10,9 18,5', 'L 10,9 10,18',
                         'L~.s 2,14 10,10 18,14', 'L~.s 10,1 10,10']),
    'dashedcube': (None, ['P~/t 2,5 10,1 18,5 18,14 10,18 2,14', 'L~ 2,5 10,9 18,5', 'L 10,9 10,18']),
    'eye': (None, ['D/w M 1,10 A 10,10 0 1 18,10 A 10,10 0 1 1,10 Z', 'C/t 9.5,10 3.5', 'C.k/k 9.5,10 1.5']),
    'layer': (None, ['P/w 10,10 18,14 10,18 2,14', 'P/t 10,6 18,10 10,14 2,10', 'P/i 10,2 18,6 10,10 2,6']),
    'wizard': (None, ['L3.k 2,17 11,8', 'S.o/y 14.5,5.5 4.5,1.8 4']),
    'sparkle': (None, ['S.B/B 8.5,10.5 8,2.5 4', 'S.B/B 15.5,4.5 3.5,1.2 4']),
    'star': (None, ['S.o/y 9.5,10 8.8,3.6 5']),
    'colour': (None, ['R.r/r 1,2 3,17', 'R.g/g 6,2 8,17', 'R.B/B 11,2 13,17', 'R.o/y 16,2 18,17']),
    'transparency': (None, ['R/i 2,2 12,12', 'R~/w 7,7 17,17']),
    'dialog': (None, ['R/w 1,2 18,17', 'R.i/i 1,2 18,5', 'R/t 11,13 16,15']),
    'cascade': (None, ['R/w 1,1 11,9', 'R.i/i 1,1 11,2', 'R/w 4,5 14,13', 'R.i/i 4,5 14,6', 'R/w 8,9 18,17',
                       'R.i/i 8,9 18,10']),
    'tilehorizontal': (None, ['R/w 1,2 9,17', 'R.i/i 1,2 9,4', 'R/w 10,2 18,17', 'R.i/i 10,2 18,4']),
    'tilevertical': (None, ['R/w 1,1 18,9', 'R.i/i 1,1 18,3', 'R/w 1,10 18,18', 'R.i/i 1,10 18,12']),
    'windows': (None, ['R/w 1,3 18,16', 'R.i/i 1,3 18,6']),
    'briefcase': (None, ['L 7,6 7,3 12,3 12,6', 'R/t 1,6 18,17', 'L 1,11 18,11', 'R.i/i 9,10 10,12']),
    'book': (None, ['P/t 4,1 16,1 16,18 4,18 3,17 3,2', 'L 6,1 6,18', 'L 9,5 14,5']),
    'map': (None, ['P/t 1,4 6,2 13,5 18,3 18,16 13,18 6,15 1,17', 'L 6,2 6,15', 'L 13,5 13,18']),
    'sheet': (None, ['R/w 1,3 18,16', 'R.s 3,5 16,14', 'R/t 11,11 16,14']),
    'titlebox': (None, ['R/w 1,2 18,17', 'R/t 9,11 18,17', 'L 9,14 18,14', 'L 13,11 13,14']),
    'pagebreak': (None, ['P/w 4,1 15,1 15,7 4,7', 'L~ 1,9.5 18,9.5', 'P/w 4,12 15,12 15,18 4,18']),
    'text': (None, ['P/t 3,2 16,2 16,6 12,6 12,17 7,17 7,6 3,6']),
    'bold': (None, ['P/i 4,2 12,2 15,4 15,7 13,9 16,11 16,15 13,17 4,17', 'R.-/w 7.5,4.5 11.5,7.5', 'R.-/w 7.5,11.5 12.5,14.5']),
    'italic': (None, ['P/i 8,2 17,2 16,5 13.5,5 10.5,14 13,14 12,17 3,17 4,14 6.5,14 9.5,5 7,5']),
    'underline': (None, ['P/t 3,1 8,1 8,10 11,10 11,1 16,1 16,11 13,14 6,14 3,11', 'R.i/i 2,17 17,18']),
    'label': (None, ['P/t 1,9.5 6,4 18,4 18,15 6,15', 'C/w 6,9.5 1.5']),
    'legend': (None, ['R/w 1,1 18,18', 'R.r/r 4,4 6,6', 'L 9,5 15,5', 'R.g/g 4,9 6,11', 'L 9,10 15,10',
                      'R.B/B 4,14 6,16', 'L 9,15 15,15']),
    'chart': (None, ['L 2,1 2,17 18,17', 'R/t 5,10 7,16', 'R/i 9,5 11,16', 'R/t 13,12 15,16']),
    'macro': (None, ['R.k/k 1,3 18,16', 'L.y 4,7 7,10 4,13', 'P.y/y 13,6 16,9.5 13,13']),
    'home': (None, ['R/w 4,9 15,17', 'P/t 1,10 9,2 10,2 18,10', 'R/t 8,12 11,17']),
    'headset': (None, ['D M 3,11 A 7,7 0 1 16,11', 'R/t 2,10 5,15', 'R/t 14,10 17,15', 'L 16,15 16,17 11,17']),
    'wand': (None, ['L3.k 2,17 11,8', 'S.o/y 14.5,5.5 4.5,1.8 4']),
    'alignleft': (None, ['L 2,1 2,18', 'R/t 4,3 16,8', 'R/i 4,11 11,16']),
    'alignright': (None, ['L 17,1 17,18', 'R/t 3,3 15,8', 'R/i 8,11 15,16']),
    'aligntop': (None, ['L 1,2 18,2', 'R/t 3,4 8,16', 'R/i 11,4 16,11']),
    'alignbottom': (None, ['L 1,17 18,17', 'R/t 3,3 8,15', 'R/i 11,8 16,15']),
    'cut': (None, ['L 1,10 18,10', 'L3.r 9.5,2 9.5,17']),
    'merge': (None, ['L 1,3 9,10 1,17', 'L 9,10 15,10', 'P/i 19,10 14,6 14,14']),
    'chain': (None, ['R/t 1,5 8,10', 'R/t 11,5 18,10', 'R/w 6,6.5 13,8.5']),
    'path': (None, ['D~ M 2,17 A 8,8 0 1 10,9 A 8,8 0 0 18,2', 'R.i/i 1,16 3,18', 'P/i 19,1 13,2 18,7']),
    'plane': (None, ['P/w 1,9 18,2 11,18 9,11', 'L 9,11 18,2']),
    'walk': (None, ['P/t 3,3 7,2 8,8 5,10 3,8', 'P/t 11,9 15,8 16,14 13,16 11,14', 'R/i 5,11 8,13',
                    'R/i 13,17 16,18']),
    'compass': (None, ['C/w 9.5,9.5 8.5', 'P.r/r 9.5,2 12,9.5 7,9.5', 'P.k/w 9.5,17 12,9.5 7,9.5']),
    'north': (None, ['P.r/r 9.5,1 14,11 9.5,8.5 5,11', 'T.i 6,12 13,18 N']),
    'axes': (None, ['L 3,3 3,16 16,16', 'P/i 3,0 0,4 6,4', 'P/i 19,16 15,13 15,19', 'L.r 3,16 11,8']),
    'crosshair': (None, ['C 10,10 6', 'L 10,1 10,7', 'L 10,13 10,19', 'L 1,10 7,10', 'L 13,10 19,10']),
    'point': (None, ['L2 9.5,1.5 9.5,5.5', 'L2 9.5,13.5 9.5,17.5', 'L2 1.5,9.5 5.5,9.5', 'L2 13.5,9.5 17.5,9.5',
                      'R.i/i 8,8 11,11']),
    'node': (None, ['L 1,16 10,9 18,13', 'R.i/w 8,7 12,11']),
    'height': (None, ['L 10,3 10,16', 'P/i 10,0 13,4 7,4', 'P/i 10,19 13,15 7,15', 'L 3,19 17,19',
                      'L 3,0 6,0']),
    'dimension': (None, ['L 1,4 1,16', 'L 18,4 18,16', 'L 2,10 17,10', 'P/i 2,10 6,7 6,13', 'P/i 17,10 13,7 13,13']),
    'ruler': (None, ['R/y 1,6 18,13', 'L 4,6 4,9', 'L 7,6 7,8', 'L 10,6 10,9', 'L 13,6 13,8', 'L 16,6 16,9']),
    'angle': (None, ['D/t M 2,12 L 11,12 A 9,9 0 0 8.36,5.64 Z', 'L 18,12 2,12 13,1']),
    'radius': (None, ['C 10,10 8', 'L 10,10 16,4', 'R.i/i 9,9 11,11']),
    'slope': (None, ['L 1,15 18,2', 'L 9,9 16,9 16,4']),
    'grid': (None, ['R 1,1 18,18', 'L.s 7,2 7,17', 'L.s 12,2 12,17', 'L.s 2,7 17,7', 'L.s 2,12 17,12']),
    'snap': (None, ['P.r/r 2,2 7,2 7,11 12,11 12,2 17,2 17,17 2,17', 'R.k/w 2,2 7,5', 'R.k/w 12,2 17,5']),
    'mirror': (None, ['L~ 9.5,1 9.5,18', 'P/t 1,4 7,10 1,16', 'P/w 18,4 12,10 18,16']),
    'scale': (None, ['R~ 1,1 18,18', 'R/t 1,10 9,18', 'L 9,10 15,4', 'P/i 17,2 11,3 16,8']),
    'symbols': (None, ['C/t 5.5,5.5 4.5', 'R/i 11,1 18,8', 'P/t 5.5,11 10,18 1,18', 'R/w 11,11 18,18']),
    'diagram': (None, ['R/t 1,1 8,6', 'R/t 11,13 18,18', 'R/i 11,1 18,6', 'L 4,6 4,15 11,15', 'L 8,3.5 11,3.5']),
    'network': (None, ['L 10,5 10,10 4,10 4,14', 'L 10,10 15,10 15,14', 'R/t 8,1 11,5', 'R/t 2,14 5,17',
                       'R/t 13,14 16,17']),
    'circuit': (None, ['L 8,3 2,3 2,17 17,17 17,3 12,3', 'L2 8.5,0.5 8.5,5.5', 'L2 11.5,1.5 11.5,4.5']),
    'group': (None, ['R~ 1,1 18,18', 'R/t 4,4 10,10', 'R/i 9,9 15,15']),
    'placeholder': (None, ['R.s 4,4 15,15']),
    'security': (None, ['D/t M 10,1 L 17,4 L 17,9 A 9,11 0 0 10,18 A 9,11 0 0 3,9 L 3,4 Z']),
    'escape': (None, ['R.g/g 1,3 18,16', 'P.w/w 6,8 10,8 10,5 15,9.5 10,14 10,11 6,11']),
    'pan': (None, ['R 1,1 18,18', 'R.i/i 8,8 11,11', 'P/i 9.5,3 11,5 8,5', 'P/i 9.5,16 11,14 8,14',
                   'P/i 3,9.5 5,8 5,11', 'P/i 16,9.5 14,8 14,11']),
    'sheets': (None, ['R/w 4,1 18,14', 'R/w 1,4 15,17', 'R.s 3,6 13,15']),
    'controlcircuit': (None, ['L 8,3 2,3 2,17 17,17 17,3 12,3', 'L2 8.5,0.5 8.5,5.5', 'L2 11.5,1.5 11.5,4.5',
                              'C.i/i 5,12 1.5', 'C.i/i 14,12 1.5', 'L 5,12 13,7']),
    'lowvoltagecircuit': (None, ['L 8,3 2,3 2,17 17,17 17,3 12,3', 'L2 8.5,0.5 8.5,5.5', 'L2 11.5,1.5 11.5,4.5',
                                 'P.k/y 10,6 6,11 9,11 8,15 12,10 9,10']),
    'viewfromx': (None, _SMALL_CUBE + ['P/i 19,6 19,14 15,10']),
    'viewfrommx': (None, _SMALL_CUBE + ['P/i 0,6 0,14 4,10']),
    'viewfromy': (None, _SMALL_CUBE + ['P/i 19,19 13,19 19,13']),
    'viewfrommy': (None, _SMALL_CUBE + ['P/i 0,0 6,0 0,6']),
    'viewfrombottom': (None, _SMALL_CUBE + ['P/i 6,19 14,19 10,15']),
    # where the eye stands: a point in the corner and its line of sight
    'isometricne': (None, _SMALL_CUBE + ['C.i/i 17,2 2', 'L 15,4 13,6']),
    'isometricnw': (None, _SMALL_CUBE + ['C.i/i 2,2 2', 'L 4,4 6,6']),
    'isometricse': (None, _SMALL_CUBE + ['C.i/i 17,17 2', 'L 15,15 14,14']),
    'isometricsw': (None, _SMALL_CUBE + ['C.i/i 2,17 2', 'L 4,15 5,14']),
    'stipple': (None, _CUBE + ['R.k/k 4,9 5,10', 'R.k/k 6,13 7,14', 'R.w/w 12,9 13,10', 'R.w/w 15,12 16,13',
                               'R.w/w 12,14 13,15', 'R.k/k 9,3 10,4']),
    'convector': (None, ['R/t 1,10 18,17', 'L 4,10 4,17', 'L 7,10 7,17', 'L 10,10 10,17', 'L 13,10 13,17',
                         'L 16,10 16,17', 'L 5,7 5,2', 'L 9.5,7 9.5,1', 'L 14,7 14,2']),
    'supplyline': (None, ['L2 1.5,9.5 13.5,9.5', 'P/i 19,9.5 13,4 13,15']),
    'returnline': (None, ['L2~ 5.5,9.5 18.5,9.5', 'P/i 0,9.5 6,4 6,15']),
    'outside': (None, ['R/t 1,1 18,18', 'R~/w 5,5 14,14']),
    'covering': (None, ['R/t 1,10 18,15', 'R/i 1,6 18,8', 'L 3,15 8,10', 'L 8,15 13,10', 'L 13,15 18,10']),
    'symbols3d': (None, ['C/t 5.5,5.5 4.5', 'P/t 11,3 14.5,1 18,3 18,7 14.5,9 11,7', 'L 11,3 14.5,5 18,3',
                         'L 14.5,5 14.5,9', 'P/t 5.5,11 10,18 1,18', 'R/w 11,11 18,18']),
    'nextsheet': (None, ['R/w 1,3 18,16', 'P/i 16,9.5 10,4 10,7 3,7 3,12 10,12 10,15']),
    'previoussheet': (None, ['R/w 1,3 18,16', 'P/i 3,9.5 9,4 9,7 16,7 16,12 9,12 9,15']),
    'storeyup': (None, ['R/t 1,1 18,3', 'R/t 1,16 18,18', 'P/i 9.5,4 15,10 11,10 11,15 8,15 8,10 4,10']),
    'storeydown': (None, ['R/t 1,1 18,3', 'R/t 1,16 18,18', 'P/i 9.5,15 15,9 11,9 11,4 8,4 8,9 4,9']),
    'zbend': (None, ['P/t 1,2 12,2 12,12 18,12 18,17 7,17 7,7 1,7']),
    'dropdown': (None, ['P/i 2,6 17,6 9.5,14']),
    'undoredo': (None, ['L2 6.5,15.5 6.5,8.5 4.5,8.5', 'P/i 0,8.5 4,4.5 4,12.5', 'L2 12.5,15.5 12.5,8.5 14.5,8.5',
                        'P/i 19,8.5 15,4.5 15,12.5']),
    'plenum': (None, ['R/t 1,3 12,16', 'R/w 12,6 18,13']),
    'solidfill': (None, ['R/i 1,3 18,8', 'R/i 1,12 18,16']),
    'lid': (None, ['R/t 3,9 16,17', 'P/i 2,3 17,5 17,7 2,5', 'L 9.5,9 9.5,6']),
    'hook': (None, ['L 10,1 10,11', 'D M 10,11 A 4,4 0 1 4,11', 'L 4,11 4,9', 'R/t 7,1 13,3']),
    'frame': (None, ['R/w 2,2 17,17', 'R/t 4,4 15,15']),
    'inside': (None, ['R/w 1,1 18,18', 'R/i 6,6 13,13']),
    # The application's tile: a rounded square, as app tiles are, since an octagon reads as a stop sign.
    'logo': (None, ['D.B/B M 4,1 L 15,1 A 3,3 0 1 18,4 L 18,15 A 3,3 0 1 15,18 L 4,18 A 3,3 0 1 1,15 L 1,4 '
                    'A 3,3 0 1 4,1 Z', 'P.w/w 4,4 15,4 15,6 11,6 11,12 8,12 8,6 4,6', 'R.y/y 4,14 15,15']),
    'section': (None, ['R/t 3,3 16,16', 'L2~ 0.5,9.5 18.5,9.5', 'P/i 1,11 4,11 2.5,14', 'P/i 15,11 18,11 16.5,14']),
    'distributehorizontal': (None, ['R/i 1,5 4,14', 'R/i 8,5 11,14', 'R/i 15,5 18,14', 'L 1,17 18,17']),
    'distributevertical': (None, ['R/i 5,1 14,4', 'R/i 5,8 14,11', 'R/i 5,15 14,18', 'L 17,1 17,18']),
    # geometry
    'line': (None, ['L 5,14 14,5', 'R/w 2,14 5,17', 'R/w 14,2 17,5']),
    'helpline': (None, ['L2~.B 0.5,5.5 18.5,5.5', 'L2~.B 5.5,0.5 5.5,18.5', 'R.i/i 4,4 7,7']),
    'horizontalline': (None, ['L3~.B 0,9 19,9', 'R.i/i 7,7 11,11']),
    'verticalline': (None, ['L3~.B 9,0 9,19', 'R.i/i 7,7 11,11']),
    'parallel': (None, ['L 1,6 18,6', 'L2~.B 1.5,13.5 17.5,13.5', 'P/i 1,3 1,9 4,6']),
    'perpendicular': (None, ['L 1,13 18,13', 'L2~.B 9.5,1.5 9.5,12.5', 'L 11,7 16,7 16,13']),
    'tangent': (None, ['C 7,12 6', 'L2~.B 0.5,5.5 18.5,5.5']),
    'helpcircle': (None, ['C~.B 9.5,9.5 7.5', 'R.i/i 8,8 11,11']),
    'polyline': (None, ['L 2,16 7,5 12,13 17,3', 'R.i/i 1,15 3,17', 'R.i/i 6,4 8,6', 'R.i/i 11,12 13,14',
                        'R.i/i 16,2 18,4']),
    'spline': (None, ['D M 2,16 A 7,7 0 0 9,9 A 7,7 0 0 16,3', 'R.i/w 1,15 3,17', 'R.i/w 15,2 17,4']),
    'arc': (None, ['D M 3,10 A 6.5,6.5 0 1 16,10', 'R.i/w 2,9 4,11', 'R.i/w 15,9 17,11']),
    'ellipticalarc': (None, ['D M 1,10 A 8.5,6 0 1 18,10', 'R.i/w 0,9 2,11', 'R.i/w 17,9 19,11']),
    'circle': (None, ['C/t 9.5,9.5 7.5', 'R.i/i 9,9 10,10']),
    'ellipse': (None, ['E/t 9.5,9.5 8.5,5.5']),
    'rectangle': (None, ['R/t 2,4 17,15']),
    'polygon': (None, ['P/t 9,1 10,1 18,7 15,17 4,17 1,7']),
    'hexagon': (None, ['P/t 5,1 14,1 18,9 18,10 14,18 5,18 1,10 1,9']),
    'triangle': (None, ['P/t 9,2 10,2 18,17 1,17']),
    'cone': (None, ['P/t 9.5,1 17,15 2,15', 'D M 2,15 A 7.5,2.5 0 0 17,15']),
    'cylinder': (None, ['R.-/t 3,4 16,15', 'L 3,4 3,15', 'L 16,4 16,15', 'D M 3,15 A 6.5,2.5 0 0 16,15',
                        'E/w 9.5,4 6.5,2.5']),
    'sphere': (None, ['C/t 9.5,9.5 8.5', 'E 9.5,9.5 8.5,3', 'E 9.5,9.5 3,8.5']),
    'pyramid': (None, ['P/t 9,1 18,14 11,18 1,13', 'L 9,1 11,18']),
    'prism': (None, ['P/t 2,17 7,7 12,17', 'P/w 7,7 12,2 17,12 12,17', 'L~ 2,17 7,12 17,12']),
    'polyhedron': (None, ['P/t 9,1 10,1 18,9 18,10 10,18 9,18 1,10 1,9', 'L 1,9.5 18,9.5', 'L 9.5,1 9.5,18']),
    'extruded': (None, ['P/t 2,7 12,7 12,17 2,17', 'P/w 2,7 7,2 17,2 12,7', 'P/i 12,7 17,2 17,12 12,17']),
    'rounded': (None, ['L 2,17 2,8', 'D M 2,8 A 6,6 0 1 8,2', 'L 8,2 17,2', 'L~.s 2,2 8,2']),
    'hatch': (None, ['R 1,1 18,18', 'L.n 1,6 6,1', 'L.n 1,11 11,1', 'L.n 1,16 16,1', 'L.n 6,18 18,6',
                     'L.n 11,18 18,11']),
    'area': (None, ['R~/n 2,4 17,15', 'R.k/w 1,3 3,5', 'R.k/w 16,3 18,5', 'R.k/w 1,14 3,16', 'R.k/w 16,14 18,16']),
    'contour': (None, ['P/t 2,6 8,1 17,5 15,17 4,17', 'R.i/i 1,5 3,7', 'R.i/i 7,0 9,2', 'R.i/i 16,4 18,6',
                       'R.i/i 14,16 16,18', 'R.i/i 3,16 5,18']),
    'cloud': (None, ['D/w M 4,15 A 3,3 0 1 4,9 A 4,4 0 1 11,5 A 4,4 0 1 16,10 A 3,3 0 1 15,15 Z']),
    'hidden': (None, ['R/w 2,2 17,17', 'L~ 2,9.5 17,9.5', 'L~ 9.5,2 9.5,17']),
    # building services
    'pipe': ('sanitary', ['R/t 3,7 16,12', 'R/i 1,5 3,14', 'R/i 16,5 18,14']),
    'bend': (None, _BEND),
    'tee': (None, _TEE),
    'transition': (None, _TRANSITION),
    'connector': (None, _CONNECTOR),
    'manifold': ('heating', ['R/t 1,3 18,7', 'R/t 3,7 5,16', 'R/t 8,7 11,16', 'R/t 14,7 16,16']),
    'flexible': (None, ['R.i/i 0,4 1,15', 'R.i/i 18,4 19,15', 'L 1,7 3,5 5,7 7,5 9,7 11,5 13,7 15,5 17,7 18,6',
                        'L 1,14 3,12 5,14 7,12 9,14 11,12 13,14 15,12 17,14 18,13']),
    # the fittings of the four trades, each drawn as its trade draws it
    'ductbend': ('ventilation', _BEND + ['R.i/i 1,5 2,12', 'R.i/i 8,17 15,18']),
    'ducttee': ('ventilation', _TEE + ['R.i/i 1,4 2,11', 'R.i/i 17,4 18,11', 'R.i/i 6,17 13,18']),
    'ducttransition': ('ventilation', _TRANSITION + ['R.i/i 1,3 2,16', 'R.i/i 17,6 18,13']),
    'ductconnector': ('ventilation', _CONNECTOR + ['R.i/i 1,6 2,13', 'R.i/i 17,6 18,13']),
    'hiddenduct': ('ventilation', ['R~ 1,5 18,14', 'R.i/i 1,4 2,15', 'R.i/i 17,4 18,15']),
    'pipebend': ('sanitary', _trade_line('pipe', '|1,6 13,6 13,18|')),
    'pipetee': ('sanitary', _trade_line('pipe', '|1,6 17,6|', '9,6 9,18|')),
    'pipetransition': ('sanitary', _trade_line('pipe', '|1,9 6,9', '12,9 18,9|', wider=(2, 0))
                       + ['P.i/i 8,7 11,8 11,10 8,11']),
    'pipeconnector': ('sanitary', _trade_line('pipe', '|1,9 18,9|') + ['R.i/i 7,5 12,13']),
    'pipemanifold': ('sanitary', _trade_line('pipe', '|1,5 17,5|', '4,5 4,15', '9,5 9,15', '14,5 14,15')),
    'pipeflexible': ('sanitary', ['R.i/i 1,6 2,12', 'R.i/i 17,6 18,12',
                                  'L2 2.5,9.5 4.5,6.5 7.5,12.5 10.5,6.5 13.5,12.5 15.5,9.5 16.5,9.5']),
    'cablebend': ('electrical', _trade_line('cable', '|1,6 13,6 13,18|')),
    'cabletee': ('electrical', _trade_line('cable', '|1,6 17,6|', '9,6 9,18|')),
    'cabletransition': ('electrical', _trade_line('cable', '|1,9 8,9', '8,9 18,9|', wider=(2, 0))),
    'cableconnector': ('electrical', _trade_line('cable', '|1,9 18,9|') + ['R.i/i 7,5 12,13']),
    'cablezbend': ('electrical', _trade_line('cable', '|1,4 9,4 9,15 18,15|')),
    # a cable cut into dashes, as hidden lines are drawn
    'hiddencable': ('electrical', _trade_line('cable', '|1,6 6,6|', '|9,6 13,6 13,9|', '|13,12 13,18|')),
    'traybend': ('electrical', _trade_line('tray', '|1,6 12,6 12,18|')),
    'traytee': ('electrical', _trade_line('tray', '|1,6 17,6|', '9,6 9,18|')),
    'traytransition': ('electrical', _trade_line('tray', '|1,9 8,9', '8,9 18,9|', wider=(2, -2))),
    'trayconnector': ('electrical', _trade_line('tray', '|1,9 18,9|') + ['R.i/i 7,4 12,6', 'R.i/i 7,12 12,14']),
    'endcap': (None, ['R/t 1,7 13,12', 'R.i/i 14,4 16,15']),
    'continue': (None, ['L 1,17 9,9', 'L~ 9,9 14,4', 'P/i 18,1 11,4 15,8']),
    'valve': ('sanitary', ['L2 9.5,9.5 9.5,3.5', 'L 6,3 13,3', 'P/t 1,5 9.5,9.5 1,14', 'P/t 18,5 9.5,9.5 18,14']),
    # valve kinds: a third way in or out, an adjusting arrow, a spring, a step down
    'mixingvalve': ('sanitary', ['P/i 1,3 9.5,7.5 1,12', 'P/t 18,3 9.5,7.5 18,12', 'P/i 5,18 9.5,7.5 14,18', 'L 9.5,7.5 9.5,1', 'L 6,1 13,1']),
    'divertingvalve': ('sanitary', ['P/i 1,3 9.5,7.5 1,12', 'P/t 18,3 9.5,7.5 18,12', 'P/t 5,18 9.5,7.5 14,18', 'L 9.5,7.5 9.5,1', 'L 6,1 13,1', 'P/i 19,16 15,12 15,19']),
    'regulatingvalve': ('sanitary', ['P/t 1,5 9.5,9.5 1,14', 'P/t 18,5 9.5,9.5 18,14', 'L 3,18 15,3',
                                     'P/i 17,1 11,3 15,7']),
    'safetyvalve': ('sanitary', ['P/t 1,8 9.5,12.5 1,17', 'P/t 18,8 9.5,12.5 18,17',
                                 'L 9.5,12.5 9.5,10 7,9 12,7 7,5 12,3 9.5,2']),
    'reducingvalve': ('sanitary', ['P/t 1,5 9.5,9.5 1,14', 'P/t 18,5 9.5,9.5 18,14', 'R/i 6,1 13,4',
                                   'L 9.5,4 9.5,9.5']),
    'pump': (None, ['R.i/i 0,9 2,12', 'R.i/i 9,0 18,2', 'C/w 9.5,10.5 7.5', 'P/t 6,6 15,10.5 6,15']),
    'fan': ('ventilation', ['C/w 9.5,9.5 8.5', 'P.i/i 9.5,9.5 9.5,3 13,5', 'P.i/i 9.5,9.5 16,9.5 14,13',
                            'P.i/i 9.5,9.5 9.5,16 6,14', 'P.i/i 9.5,9.5 3,9.5 5,6']),
    'damper': ('ventilation', _DUCT_BOX + ['L3 5,13 14,6', 'C.i/i 9.5,9.5 1']),
    # fire, heat and cold: what burns, heats or cools drawn into the object itself
    'firedamper': ('ventilation', _SAFETY_DAMPER + _DAMPER_FLAME),
    'smokedamper': ('ventilation', _SAFETY_DAMPER + _DAMPER_SMOKE),
    'firesmokedamper': ('ventilation', ['R/w 1,6 18,17', 'L3 3,15 8,8', 'C.i/i 5.5,11.5 1',
                                        'P.r/o 13.5,7 16.5,11 17,13.5 16,16 11,16 10,13.5 10.5,11 12,13 13,10',
                                        'D.s M 12,5 A 0.8,1 0 0 12,3 A 0.8,1 0 1 12,1',
                                        'D.s M 15.5,5 A 0.8,1 0 0 15.5,3 A 0.8,1 0 1 15.5,1']),
    'heatingcoil': ('heating', _REGISTER + _REGISTER_PLUS),
    'coolingcoil': ('cooling', _REGISTER + _REGISTER_MINUS),
    'waterheatingcoil': ('heating', _WATER_REGISTER + ['R.i/i 7,4 8,9', 'R.i/i 5,6 10,7']),
    'watercoolingcoil': ('cooling', _WATER_REGISTER + ['R.i/i 12,12 16,13']),
    'electricheatingcoil': ('electrical', _REGISTER + _REGISTER_PLUS + ['P.i/i 16,6 11,12 14,12 12,15 17,9 14,9']),
    'dxcoolingcoil': ('cooling', ['R/w 7,3 18,16', 'L 7,16 18,3', 'R.i/i 13,12 16,13', 'L 0,12 7,12',
                                  'P/w 1,9 5,15 5,9 1,15']),
    'heatingexchanger': ('heating', ['R/w 1,2 18,17', 'L2 1.5,9.5 17.5,9.5', 'L2.r 3,5.5 12,5.5',
                                     'P.r/r 16,5.5 12,3 12,8', 'L2.B 7,13.5 16,13.5', 'P.B/B 3,13.5 7,11 7,16']),
    'gaswaterheater': ('heating', ['D/t M 4,3.5 A 5.5,2.5 0 1 15,3.5 L 15,7.5 A 5.5,2.5 0 1 4,7.5 Z',
                                   'P.r/o 9.5,11 12.5,14 13,16 12,17 7,17 6,16 6.5,14 8.5,15.5 9,13',
                                   'L 3,18 16,18']),
    'electricwaterheater': ('electrical', ['D/t M 4,4 A 5.5,2.5 0 1 15,4 L 15,15 A 5.5,2.5 0 1 4,15 Z',
                                           'P.i/i 11,5 6,11 9,11 8,16 13,9 10,9 12,5']),
    'electricradiator': ('electrical', ['R/t 1,3 18,15', 'L 4,3 4,15', 'L 15,3 15,15', 'L 3,15 3,18',
                                        'L 16,15 16,18', 'P.i/i 11,4 6,10 9,10 8,14 13,8 10,8 12,4']),
    'electricconvector': ('electrical', ['R/t 1,10 18,17', 'L 4,10 4,17', 'L 7,10 7,17', 'L 10,10 10,17',
                                         'L 13,10 13,17', 'L 16,10 16,17', 'L 3,7 3,2', 'L 16,7 16,2',
                                         'P.i/i 11,1 6,6 9,6 8,9 13,4 10,4 12,1']),
    'sprinklerhead': ('sanitary', ['R/t 8,0 11,2', 'L 7,3 7,8', 'L 12,3 12,8', 'E.r/r 9.5,5.5 1,2',
                                   'L2 3,9.5 16,9.5', 'L~.B 6,12 2,18', 'L~.B 9.5,12 9.5,18', 'L~.B 13,12 17,18']),
    'firebarrier': ('architecture', ['R/t 1,2 18,12', 'L 1,7 18,7', 'L 10,2 10,7', 'L 5,7 5,12', 'L 14,7 14,12',
                                     'R.r/y 1,14 18,17']),
    'fireprotection': ('architecture', ['R/t 1,1 18,18', 'R/w 3,3 16,16', 'R.r/r 7,9 12,15',
                                        'L 8,7 8,5 12,5 14,7', 'R.k/k 7,7 11,8']),
    'detectionarea': ('electrical', ['R~ 1,1 18,18', 'D/t M 5,2 A 4.5,4 0 0 14,2 Z',
                                     'D.s M 6.5,17 A 1.2,2 0 0 6.5,13 A 1.2,2 0 1 6.5,9',
                                     'D.s M 12.5,17 A 1.2,2 0 0 12.5,13 A 1.2,2 0 1 12.5,9']),
    'callpoint': ('electrical', ['R.r/r 2,2 17,17', 'R.w/w 5,5 14,14', 'C.k/k 9.5,9.5 2']),
    'boilersafety': ('heating', ['R/t 2,12 17,18', 'P.r/o 9.5,13 11.5,15.5 11,17 8,17 7.5,15.5', 'L 9.5,12 9.5,7',
                                 'P/w 2,4 9.5,7 2,10', 'P/w 17,4 9.5,7 17,10', 'L 9.5,7 9.5,6 7,5 12,3.5 7,2 9.5,1']),
    'heatingcooling': ('heating', ['P.r/o 5,2 8.5,7 9,12 7,17 3,17 1,12 1.5,8 3.5,11 4.5,6', 'L.B 14,3 14,17',
                                   'L.B 10,6 18,14', 'L.B 10,14 18,6']),
    'heatingcoolingdevice': ('heating', ['R/t 1,8 18,16', 'L 5,8 5,16', 'L 9.5,8 9.5,16', 'L 14,8 14,16',
                                         'L 3,16 3,18', 'L 16,16 16,18', 'P.r/o 4.5,1 6.5,4 6,6 3,6 2.5,4',
                                         'L.B 14.5,1 14.5,6', 'L.B 12,2 17,5', 'L.B 12,5 17,2']),
    'heatingcoolingload': ('heating', _LOAD + ['P.r/o 6.5,8 9,12 8.5,16 4.5,16 4,12', 'L.B 13,9 13,16',
                                               'L.B 10.5,10.5 15.5,14.5', 'L.B 10.5,14.5 15.5,10.5']),
    'ventilationload': ('ventilation', _LOAD + ['C/t 9.5,12 4', 'P.i/i 9.5,12 9.5,8.5 12,9.5',
                                                'P.i/i 9.5,12 13,12 12,14.5', 'P.i/i 9.5,12 9.5,15.5 7,14.5',
                                                'P.i/i 9.5,12 6,12 7,9.5']),
    'wastewaterload': ('sanitary', _LOAD + ['D/i M 9.5,7 L 13,12 A 3.5,3.5 0 1 6,12 Z', 'L.w 7,12 12,12',
                                            'L.w 7,14 12,14']),
    'domesticwaterload': ('sanitary', _LOAD + ['D/b M 9.5,7 L 13,12 A 3.5,3.5 0 1 6,12 Z', 'L.w 7.5,12 7.5,13 8.5,14']),
    'electricload': ('electrical', _LOAD + ['P.i/i 11,8 7,13 9.5,13 8,17 13,11 10.5,11 12,8']),
    'bathshower': ('sanitary', ['R/t 1,10 18,17', 'R/w 3,12 16,15', 'L 16,10 16,2 11,2 11,3',
                                'P/t 8,4 14,4 13,6 9,6', 'L~.B 10,7 9,10', 'L~.B 12,7 13,10']),
    'coolingloadcalculation': ('cooling', _CALCULATOR + ['L.B 4.5,0.5 4.5,8.5', 'L.B 1,2.5 8,6.5', 'L.B 1,6.5 8,2.5']),
    'heatloadcalculation': ('heating', _CALCULATOR + ['P.r/o 4.5,0 8,4 8.5,7 7,9 2,9 0.5,7 1,4.5 3,6']),
    'solarcalculation': ('electrical', _CALCULATOR + ['P/b 0,9 2,1 9,1 7,9', 'L 1,5 8,5', 'L 4.5,1 3.5,9']),
    'hotwaterbranch': ('heating', ['L2 2.5,1 2.5,18', 'L2 2.5,6.5 10,6.5', 'D/t M 12,6 L 16,12 A 4,4 0 1 8,12 Z',
                                   'L.w 10,12 10,14 12,15']),
    'duct': ('ventilation', ['R/t 1,5 18,14', 'L 1,5 18,14', 'L 1,14 18,5']),
    'diffuser': ('ventilation', ['R/t 1,1 18,18', 'R/w 5,5 14,14', 'R/t 8,8 11,11', 'L 1,1 5,5',
                                 'L 18,1 14,5', 'L 1,18 5,14', 'L 18,18 14,14']),
    'grille': ('ventilation', ['R/t 1,3 18,16', 'L 4,6 15,6', 'L 4,9 15,9', 'L 4,12 15,12']),
    'louvre': ('ventilation', ['R/t 1,2 18,17', 'L 4,8 15,4', 'L 4,12 15,8', 'L 4,16 15,12']),
    'silencer': ('ventilation', _DUCT_BOX + ['L.s 4,8 15,8', 'L.s 4,11 15,11']),
    'ahu': ('ventilation', ['R/t 1,4 18,15', 'L 4,4 4,15', 'L 7,4 7,15', 'C/w 13,9.5 3.5']),
    'coil': ('heating', ['R/w 1,3 18,16', 'L 2,13 5,6 8,13 11,6 14,13 17,6']),
    'heatexchanger': ('heating', ['C/w 10,10 8', 'L 2,10 5,6 8,14 11,6 14,14 18,9']),
    'chiller': ('cooling', ['R/w 1,1 18,18', 'L.B 10,3 10,17', 'L.B 4,6 16,14', 'L.B 4,14 16,6']),
    'snowflake': (None, ['L.B 10,1 10,19', 'L.B 2,5 18,15', 'L.B 2,15 18,5', 'L.B 7,2 10,5 13,2',
                         'L.B 7,18 10,15 13,18']),
    'coolingtower': ('cooling', ['P/t 3,17 6,10 4,3 15,3 13,10 16,17', 'L~.s 7,0 12,0']),
    'humidifier': ('ventilation', ['R/w 1,6 18,17', 'P.B/b 9.5,1 13,8 11,10 8,10 6,8', 'L 4,13 7,11 10,13 13,11 16,13']),
    'radiator': ('heating', ['R/t 1,3 18,15', 'L 5,3 5,15', 'L 8,3 8,15', 'L 11,3 11,15', 'L 14,3 14,15',
                             'L 3,15 3,18', 'L 16,15 16,18']),
    'heatingcable': ('heating', ['L 1,4 16,4 16,9 3,9 3,14 18,14', 'R.i/i 0,3 2,5']),
    'boiler': ('heating', ['R/t 4,1 15,18', 'R/w 6,6 13,16', 'P.r/o 9.5,7 13,12 12,15 7,15 6,12']),
    'tank': (None, ['D/t M 4,5 A 5.5,3 0 1 15,5 L 15,15 A 5.5,3 0 1 4,15 Z', 'L 4,8 15,8']),
    'thermostat': ('heating', ['R/w 3,1 16,18', 'R/t 8,3 11,12', 'C.r/r 9.5,14 2.5', 'R.r/r 9,7 10,12']),
    'burner': ('heating', ['P.r/o 10,1 15,7 16,12 13,17 7,17 4,12 5,8 8,11 9,6', 'L 2,18 17,18']),
    'fire': ('heating', ['P.r/o 10,1 15,7 16,12 13,17 7,17 4,12 5,8 8,11 9,6', 'P.y/y 10,9 12,13 11,16 9,16 8,13']),
    'extinguisher': ('heating', ['R.r/r 6,6 13,18', 'L 8,6 8,3 13,3 16,6', 'R.k/k 7,4 12,5']),
    'flame': ('heating', ['P.r/o 10,1 15,7 16,12 13,17 7,17 4,12 5,8 8,11 9,6']),
    'drop': ('sanitary', ['D/b M 9.5,1 L 15,10 A 6,6 0 1 4,10 Z']),
    'sprinkler': ('sanitary', ['L2 9.5,0.5 9.5,5.5', 'P/t 7,6 12,6 11,9 8,9', 'L 9,11 5,17', 'L 9.5,11 9.5,18', 'L 10,11 14,17']),
    'hosereel': ('sanitary', ['C/t 9.5,9.5 7.5', 'C/w 9.5,9.5 3.5', 'L 17,9.5 19,9.5']),
    'toilet': ('sanitary', ['R/t 5,1 14,5', 'E/w 9.5,11.5 4.5,6.5']),
    'urinal': ('sanitary', ['D/t M 4,2 L 15,2 L 15,10 A 5.5,7 0 1 4,10 Z', 'R.i/i 9,13 10,14']),
    'bath': ('sanitary', ['R/t 1,4 18,15', 'R/w 3,6 16,13', 'C.i/i 14,9.5 1']),
    'shower': ('sanitary', ['L 3,18 3,2 12,2 12,5', 'P/t 9,5 15,5 14,8 10,8', 'L~.B 11,10 10,18',
                            'L~.B 13,10 14,18']),
    'basin': ('sanitary', ['D/t M 2,4 L 17,4 L 17,8 A 7.5,7.5 0 1 2,8 Z', 'R.i/i 9,2 10,6', 'C.i/i 9.5,10 1']),
    'bidet': ('sanitary', ['E/w 9.5,10 5.5,7.5', 'R.i/i 9,4 10,5', 'C/t 9.5,11 2']),
    'cistern': ('sanitary', ['R/t 3,3 16,12', 'L 2,3 17,3', 'R.i/i 9,6 10,7', 'L 9.5,12 9.5,18']),
    'tap': ('sanitary', ['P/t 2,5 12,5 15,8 15,12 12,12 12,10 2,10', 'L 7,6 7,3', 'L 4,3 10,3',
                         'C.B/B 13.5,16 1.5']),
    'drain': ('sanitary', ['R/t 1,1 18,18', 'C/w 9.5,9.5 6.5', 'L 5,7 14,7', 'L 4,10 15,10', 'L 5,13 14,13']),
    'manhole': ('sanitary', ['R/t 1,1 18,18', 'C/w 9.5,9.5 6.5', 'L 7,9.5 12,9.5']),
    'gutter': ('sanitary', ['D/t M 1,5 L 18,5 L 18,8 A 8.5,7 0 1 1,8 Z']),
    'downspout': ('sanitary', ['P/t 6,1 11,1 11,12 16,17 13,18 6,13']),
    'washingmachine': ('sanitary', ['R/t 3,1 16,18', 'L 3,5 16,5', 'C/w 9.5,11.5 4.5']),
    'water': ('sanitary', ['D/b M 9.5,1 L 15,10 A 6,6 0 1 4,10 Z', 'L.w 7,10 7,12 9,14']),
    'wastewater': ('sanitary', ['D/i M 9.5,1 L 15,10 A 6,6 0 1 4,10 Z', 'L.w 6,10 13,10', 'L.w 5,13 14,13']),
    'lamp': ('electrical', ['C.k/y 9.5,7.5 5.5', 'P.k/y 7,12 12,12 12,14 7,14', 'R.k/s 7,15 12,17']),
    'fluorescent': ('electrical', ['R.k/y 1,8 18,11', 'R.k/s 0,7 1,12', 'R.k/s 18,7 19,12', 'L.o 4,5 4,3',
                                   'L.o 9,5 9,3', 'L.o 14,5 14,3']),
    'spotlight': ('electrical', ['P.o/Y 5,8 14,8 18,18 1,18', 'R.k/s 6,2 13,8']),
    'sun': (None, ['C.o/y 10,10 4', 'L.o 10,1 10,3', 'L.o 10,17 10,19', 'L.o 1,10 3,10', 'L.o 17,10 19,10',
                   'L.o 4,4 5,5', 'L.o 15,15 16,16', 'L.o 4,16 5,15', 'L.o 15,5 16,4']),
    'directional': ('electrical', ['L 1,4 12,4', 'L 1,9.5 13,9.5', 'L 1,15 12,15', 'P.o/o 19,9.5 13,4 13,15']),
    'ledstrip': ('electrical', ['R/t 1,7 18,12', 'R.o/y 3,9 4,10', 'R.o/y 7,9 8,10', 'R.o/y 11,9 12,10',
                                'R.o/y 15,9 16,10']),
    'track': ('electrical', ['L3 1,3 18,3', 'P.k/y 3,5 6,5 8,11 1,11', 'P.k/y 13,5 16,5 18,11 11,11']),
    'switch': ('electrical', ['L 1,9 5,9', 'L 6,9 14,1', 'L 14,9 18,9', 'R.i/i 4,8 6,10', 'R.i/i 13,8 15,10']),
    'socket': ('electrical', ['L 1,13 18,13', 'D/t M 3,13 A 6.5,6.5 0 1 16,13 Z', 'L2 9.5,6.5 9.5,0.5']),
    'cable': ('electrical', ['L3 1,14 6,9 13,9 18,4', 'L.w 1,14 6,9 13,9 18,4']),
    'cores': ('electrical', ['C/w 9.5,9.5 8.5', 'C.i/y 5,9.5 2', 'C.i/B 9.5,9.5 2', 'C.i/s 14,9.5 2']),
    'ladder': ('electrical', ['L 4,1 4,18', 'L 15,1 15,18', 'L 4,4 15,4', 'L 4,8 15,8', 'L 4,12 15,12',
                              'L 4,16 15,16']),
    'tray': ('electrical', ['P/t 1,6 1,14 18,14 18,6 16,6 16,11 3,11 3,6', 'R.i/i 6,12 7,13', 'R.i/i 12,12 13,13']),
    'cooledbeam': ('cooling', ['R/t 1,2 18,7', 'L 5,7 5,9', 'L 14,7 14,9', 'L.B 4,11 2,17', 'L.B 9.5,11 9.5,17',
                               'L.B 15,11 17,17']),
    'trunking': ('electrical', ['R/t 1,6 18,14', 'R/i 1,5 18,7', 'L~ 1,11 18,11']),
    'conduit': ('electrical', ['R/t 1,8 18,11', 'R/w 7,6 12,13']),
    'dinrail': ('electrical', ['P/t 1,7 5,7 5,5 14,5 14,7 18,7 18,12 14,12 14,14 5,14 5,12 1,12']),
    'busbar': ('electrical', ['R.i/i 1,4 18,5', 'R.i/i 1,9 18,10', 'R.i/i 1,14 18,15', 'L 5,5 5,9',
                              'L 14,10 14,14']),
    'board': ('electrical', ['R/t 3,1 16,18', 'R/w 5,3 14,9', 'L 7,4 7,8', 'L 10,4 10,8', 'L 13,4 13,8',
                             'R/w 5,11 14,16']),
    'junctionbox': ('electrical', ['R/t 3,3 16,16', 'L 10,0 10,3', 'L 10,16 10,19', 'L 0,10 3,10',
                                   'L 16,10 19,10', 'R.i/i 8,8 11,11']),
    'transformer': ('electrical', ['C/w 7,10 5', 'C 12,10 5']),
    'motor': ('electrical', ['C/w 10,10 8', 'T.i 5,5 15,15 M']),
    'generator': ('electrical', ['C/w 10,10 8', 'T.i 5,5 15,15 G']),
    'meter': (None, ['D/w M 1,13 A 8.5,8.5 0 1 18,13 Z', 'L 9.5,13 14,5', 'L 3,13 16,13']),
    'sensor': ('electrical', ['D/t M 3,17 A 7,7 0 1 17,17 Z', 'D M 3,8 A 8,8 0 1 17,8',
                              'D M 6,4 A 5,5 0 1 14,4']),
    'bell': ('electrical', ['P.k/y 5,14 6,6 8,3 11,3 13,6 14,14 16,16 3,16', 'R.k/k 9,17 10,18']),
    'antenna': ('electrical', ['L 10,7 10,18', 'L 4,2 10,7 16,2', 'L 7,18 13,18']),
    'telephone': ('electrical', ['D/t M 4,2 L 7,2 L 8,7 L 6,9 A 8,8 0 0 11,14 L 13,12 L 18,13 L 18,16 '
                                 'A 15,15 0 1 4,2 Z']),
    'computer': ('electrical', ['R/b 1,2 18,13', 'L 10,13 10,16', 'L 5,17 14,17']),
    # electrical and communications: each object as its trade draws it, no kind badge
    'cctv': ('electrical', ['R/t 1,4 12,10', 'P/i 12,5 17,3 17,11 12,9', 'L2 6.5,10 6.5,15', 'R.i/i 3,15 10,16']),
    'receiver': ('electrical', ['L 5,1 9,5 13,1', 'L 9,5 9,9', 'R/t 1,9 18,17', 'R/w 3,11 10,15',
                                'R.i/i 13,12 15,14']),
    'deskphone': ('electrical', ['P/i 1,4 3,1 16,1 18,4 18,6 14,6 13,4 6,4 5,6 1,6', 'P/t 3,7 16,7 18,17 1,17',
                                 'R/b 5,9 14,12', 'R.i/i 5,14 6,15', 'R.i/i 9,14 10,15', 'R.i/i 13,14 14,15']),
    'luminairesupport': ('electrical', ['L 2,1 2,18', 'P/t 2,2 16,2 16,4 6,4 2,8', 'L 13,4 13,8',
                                        'D/t M 8,13 A 5,5 0 1 18,13 Z', 'C.k/y 13,14.5 2']),
    'switchports': ('electrical', ['L 4,1 4,10', 'L 9,3 9,10', 'R/t 1,7 18,14', 'R.i/i 3,10 5,12',
                                   'R.i/i 8,10 10,12', 'R.i/i 13,10 15,12']),
    'mast': ('electrical', ['L 6,18 9.5,6 13,18', 'L 8,11 11,11', 'L 7,15 12,15', 'C.i/i 9.5,4.5 1.5',
                            'D M 6,1 A 4,4 0 0 6,8', 'D M 13,1 A 4,4 0 1 13,8']),
    'lightningholder': ('electrical', ['R/t 1,1 3,18', 'L2 13.5,1 13.5,18', 'R.i/i 4,3 10,4', 'R/w 11,2 16,5',
                                       'R.i/i 4,13 10,14', 'R/w 11,12 16,15',
                                       'P.o/y 9,6 5,10 7,10 6,12 10,8 8,8 9,6']),
    'appliance': ('electrical', ['R/t 1,1 12,13', 'R/w 3,3 10,6', 'L 12,9 15,9 15,13', 'R/i 13,13 17,16',
                                 'L 14,16 14,18', 'L 16,16 16,18']),
    'cooker': ('electrical', ['R/t 2,1 17,18', 'R.i/i 4,3 5,4', 'R.i/i 7,3 8,4', 'R.i/i 11,3 12,4',
                              'R.i/i 14,3 15,4', 'L 5,7 14,7', 'R/w 5,9 14,16']),
    'emergencyluminaire': ('electrical', ['R/t 1,2 18,13', 'R.g/g 3,4 16,11', 'P.w/w 5,7 9,7 9,5 13,7.5 9,10 9,8 5,8',
                                          'L.o 5,15 3,18', 'L.o 14,15 16,18', 'L2.o 9.5,15 9.5,18']),
    'dataoutlet': ('electrical', _OUTLET_PLATE + ['P.i/i 5,5 14,5 14,12 12,12 12,14 7,14 7,12 5,12', 'L.w 7,7 12,7']),
    'phoneoutlet': ('electrical', _OUTLET_PLATE + ['P.i/i 4,9 6,5 13,5 15,9 15,12 11,12 11,9 8,9 8,12 4,12']),
    'avoutlet': ('electrical', _OUTLET_PLATE + ['C.i/t 9.5,9.5 5', 'C.i/w 9.5,9.5 2.5', 'R.i/i 9,9 10,10']),
    'lightsensor': ('electrical', ['D/t M 6,18 A 6,6 0 1 18,18 Z', 'C.o/y 5,5 2.5', 'L.o 5,0 5,1', 'L.o 0,5 1,5',
                                   'L.o 1,1 2,2', 'L.o 9,5 11,5', 'L.o 5,9 5,11', 'L.o 8,8 10,10']),
    'knxbus': ('electrical', ['L2 0.5,9.5 18.5,9.5', 'R/t 2,2 6,6', 'L 4,6 4,9', 'R/t 13,2 17,6', 'L 15,6 15,9',
                              'R/t 8,13 12,17', 'L 10,10 10,13']),
    'knxheight': ('electrical', _MOUNTING_HEIGHT + ['R.i/i 8,2 18,3', 'L 10,4 10,7', 'L 16,4 16,7',
                                                    'R/t 8,7 12,11', 'R/t 14,7 18,11']),
    'componentheight': (None, _MOUNTING_HEIGHT + ['R/t 9,2 12,5', 'R/i 14,2 17,5', 'R/i 9,7 12,10',
                                                  'R/t 14,7 17,10']),
    'cablelabel': ('electrical', ['L3 1,3 18,3', 'L.w 1,3 18,3', 'L 5,4 5,11', 'P/t 1,12.5 5,8 18,8 18,17 5,17',
                                  'C/w 5,12.5 1.5', 'L 9,11 15,11', 'L 9,14 15,14']),
    'trunkingbend': ('electrical', ['P/t 1,4 15,4 15,18 8,18 8,11 1,11', 'P/i 1,2 17,2 17,18 15,18 15,4 1,4',
                                    'L~ 1,8 11,8 11,18']),
    'patchboard': ('electrical', ['R/t 2,1 17,18', 'R/w 4,3 15,6', 'R/w 4,8 15,11', 'R/w 4,13 15,16',
                                  'R.i/i 6,4 7,5', 'R.i/i 9,4 10,5', 'R.i/i 12,4 13,5',
                                  'R.i/i 6,9 7,10', 'R.i/i 9,9 10,10', 'R.i/i 12,9 13,10',
                                  'R.i/i 6,14 7,15', 'R.i/i 9,14 10,15', 'R.i/i 12,14 13,15']),
    'electropoint': ('electrical', ['L2 9.5,0.5 9.5,3.5', 'L2 9.5,15.5 9.5,18.5', 'L2 0.5,9.5 3.5,9.5',
                                    'L2 15.5,9.5 18.5,9.5', 'P.o/y 11,5 6,10 9,10 8,14 13,8 10,8 12,5']),
    # plan symbols of the trade: a luminaire's crossed circle, a socket's half disc, the bolt
    'electrosymbols': ('electrical', ['C/w 5,5 4', 'L 2,2 8,8', 'L 8,2 2,8', 'R/i 11,1 18,8', 'L 1,17 9,17',
                                      'D/t M 1,17 A 4,4 0 1 9,17 Z', 'P.o/y 16,10 11,15 14,15 13,18 18,13 15,13 17,10']),
    'fastplanning': (None, ['R/w 6,3 18,16', 'R.s 8,5 16,14', 'R/t 12,11 16,14', 'L 2,6 4,6', 'L 1,10 4,10',
                            'L 2,14 4,14']),
    'doorstation': ('electrical', ['R/t 2,1 11,18', 'L 4,4 9,4', 'L 4,6 9,6', 'L 4,8 9,8', 'R/w 4,12 9,15',
                                   'D M 14,6 A 4.5,4.5 0 1 14,13', 'D M 16,3 A 7,7 0 1 16,16']),
    'daylightcalculation': ('electrical', _CALCULATOR + ['C.o/y 4.5,4.5 2', 'L.o 4.5,0 4.5,1', 'L.o 0,4.5 1,4.5',
                                                         'L.o 8,4.5 9,4.5', 'L.o 4.5,8 4.5,9', 'L.o 2,2 1,1',
                                                         'L.o 7,2 8,1', 'L.o 2,7 1,8']),
    'emergencycalculation': ('electrical', _CALCULATOR + ['R.g/g 1,1 9,7', 'P.w/w 3,4 5,4 5,3 7,4 5,5 3,5']),
    'lightcalculation': ('electrical', _CALCULATOR + ['C.k/y 4.5,4.5 3.5', 'R.k/s 3,9 6,10']),
    'earthelectrode': ('electrical', ['R.-/t 1,10 18,18', 'L 1,10 18,10', 'L3 9,8 9,17', 'P.o/y 11,1 6,6 9,6 8,9 13,4 10,4 12,1']),
    'metalearth': ('electrical', ['P/t 4,1 10,1 13,6 10,11 4,11 1,6', 'C/w 7,6 2', 'L 13,6 15,6 15,11',
                                  'L 12,11 18,11', 'L 13,14 17,14', 'L 14,17 16,17']),
    'equipotentialbar': ('electrical', ['R/t 1,4 18,10', 'C/w 4,7 1.5', 'C/w 9.5,7 1.5', 'C/w 15,7 1.5',
                                        'L 9.5,10 9.5,13', 'L 5,13 14,13', 'L 7,15 12,15', 'L 9,17 10,17']),
    'nursecall': ('electrical', ['P.k/y 5,14 6,6 8,3 11,3 13,6 14,14 16,16 3,16', 'R.k/k 9,17 10,18',
                                 'P.r/r 9,7 10,7 10,9 12,9 12,10 10,10 10,12 9,12 9,10 7,10 7,9 9,9']),
    'potablewatersystem': ('sanitary', _system(['D/b M 9.5,1 L 13,6 A 3.5,3.5 0 1 6,6 Z'])),
    'wastewatersystem': ('sanitary', _system(['D/i M 9.5,1 L 13,6 A 3.5,3.5 0 1 6,6 Z', 'L.w 7,6 12,6'])),
    'ventilationsystem': ('ventilation', _system(['C/w 9.5,5 4', 'P.i/i 9.5,5 9.5,2 11.5,3', 'P.i/i 9.5,5 12.5,5 11.5,7',
                                                  'P.i/i 9.5,5 9.5,8 7.5,7', 'P.i/i 9.5,5 6.5,5 7.5,3'])),
    'telephonesystem': ('electrical', _system(['P/t 4,7 6,4 13,4 15,7 15,9 12,9 11,7 8,7 7,9 4,9'])),
    'tv': ('electrical', ['R/b 1,5 18,16', 'L 5,1 9,5', 'L 14,1 10,5']),
    'chip': ('electrical', ['R/t 5,5 14,14', 'L 7,2 7,4', 'L 12,2 12,4', 'L 7,15 7,17', 'L 12,15 12,17',
                            'L 2,7 4,7', 'L 2,12 4,12', 'L 15,7 17,7', 'L 15,12 17,12']),
    'solar': ('electrical', ['P/b 1,16 5,3 18,3 14,16', 'L 3,9.5 16,9.5', 'L 7,16 10,3', 'L 11,16 14,3']),
    'earth': ('electrical', ['L 10,1 10,9', 'L 2,9 18,9', 'L 5,13 15,13', 'L 8,17 12,17']),
    'bolt': ('electrical', ['P.k/y 12,1 4,11 9,11 7,18 15,7 10,7 13,1']),
    'lightning': ('electrical', ['L 5,2 5,18', 'L 2,18 8,18', 'P.k/y 14,1 8,10 11,10 9,18 17,7 13,7 16,1']),
    'fuse': ('electrical', ['R/w 4,6 15,13', 'L 1,9.5 18,9.5']),
    'bracket': (None, ['L 2,1 2,18', 'P/t 2,3 17,3 17,6 6,6 2,10']),
    'resistor': (None, ['L 1,10 4,10 5,6 7,14 9,6 11,14 13,6 14,10 18,10']),
    'load': (None, ['P/t 4,7 15,7 18,17 1,17', 'D M 7,7 A 3,3 0 1 12,7']),
    'chamber': ('sanitary', ['R/t 1,4 18,18', 'R/w 5,1 14,4', 'L 1,8 18,8']),
    'furniture': ('architecture', ['L 5,1 5,18', 'L 5,10 14,10 14,18', 'L 5,13 14,13']),
    # architecture
    'architecture': ('architecture', ['R/w 4,9 15,17', 'P/t 1,10 9,2 10,2 18,10', 'R/t 8,12 11,17']),
    'building': ('architecture', ['R/t 3,1 16,18', 'R.i/i 6,4 7,6', 'R.i/i 12,4 13,6', 'R.i/i 6,9 7,11', 'R.i/i 12,9 13,11', 'R.i/i 9,14 10,18', 'L 0,18 19,18']),
    'storey': ('architecture', ['R/t 1,3 18,5', 'R/t 1,9 18,11', 'R/t 1,15 18,17', 'L 4,5 4,9', 'L 15,5 15,9',
                                'L 4,11 4,15', 'L 15,11 15,15']),
    'slab': ('architecture', ['R/t 1,9 18,14', 'L 3,14 8,9', 'L 8,14 13,9', 'L 13,14 18,9']),
    'ceiling': ('architecture', ['R/t 1,2 18,5', 'L 5,5 5,11', 'L 14,5 14,11', 'R/w 2,11 17,14']),
    'wall': ('architecture', ['R/t 1,3 18,15', 'L 1,7 18,7', 'L 1,11 18,11', 'L 10,3 10,7', 'L 5,7 5,11',
                              'L 14,7 14,11', 'L 10,11 10,15']),
    'door': ('architecture', ['L 0,17 3,17', 'L 16,17 19,17', 'R/t 4,5 5,17', 'D.s M 5,6 A 11,11 0 1 16,17']),
    'window': ('architecture', ['R/b 3,2 16,17', 'L2 9.5,2 9.5,17', 'L 3,10 16,10', 'L 1,17 18,17']),
    'roof': ('architecture', ['P/t 0,15 5,5 14,5 19,15', 'L 3,9 16,9', 'L 1,12 18,12']),
    'skylight': ('architecture', ['P/t 1,17 18,5 18,17', 'P/b 7,12 12,8.5 14,11 9,14.5']),
    'dormer': ('architecture', ['P/t 1,17 18,3 18,17', 'P/w 6,17 6,11 10,8 14,11 14,17']),
    'stair': ('architecture', ['P/t 2,17 2,14 6,14 6,10 10,10 10,6 14,6 14,2 17,2 17,17']),
    'ramp': ('architecture', ['P/t 1,16 18,16 18,5']),
    'column': ('architecture', ['R/t 7,4 12,15', 'R/t 5,1 14,4', 'R/t 5,15 14,18']),
    'beam': ('architecture', ['R.i/i 1,4 18,5', 'R/t 1,6 18,12', 'R.i/i 1,13 18,14']),
    'member': ('architecture', ['L 1,15 18,15', 'L 1,15 6,5 10,15 14,5 18,15', 'L 6,5 14,5']),
    'plate': ('architecture', ['P/t 1,13 6,5 18,5 13,13', 'P/i 1,13 13,13 13,15 1,15']),
    'footing': ('architecture', ['P/t 7,1 12,1 12,10 17,10 17,17 2,17 2,10 7,10']),
    'room': ('architecture', ['P/t 1,1 12,1 12,8 18,8 18,18 1,18', 'L 7,18 7,13']),
    'space': ('architecture', ['R~/t 2,2 17,17', 'R.i/i 9,9 10,10']),
    'site': ('architecture', ['P/t 1,15 6,8 10,12 14,6 18,11 18,17 1,17']),
    'railing': ('architecture', ['L 1,4 18,4', 'L 1,16 18,16', 'L 2,4 2,16', 'L 6,4 6,16', 'L 10,4 10,16',
                                 'L 14,4 14,16', 'L 18,4 18,16']),
    'opening': ('architecture', ['R~ 3,3 16,16', 'L 3,3 16,16', 'L 16,3 3,16']),
    'curtainwall': ('architecture', ['R/i 1,1 18,18', 'R.-/b 3,3 8,8', 'R.-/b 11,3 16,8', 'R.-/b 3,11 8,16',
                                     'R.-/b 11,11 16,16']),
    'recess': ('architecture', ['P/t 1,3 18,3 18,16 1,16', 'R~/w 6,3 13,10']),
    'zones': ('architecture', ['R~/t 1,1 9,9', 'R~/b 10,1 18,9', 'R~/b 1,10 9,18', 'R~/t 10,10 18,18']),
    'discipline_sanitaryheating': ('heating', ['R/t 1,6 12,17', 'L 4,6 4,17', 'L 7,6 7,17', 'L 10,6 10,17',
                                               'D.B/b M 15,1 L 18,6 A 3,3 0 1 12,6 Z']),
    # pictures of names that once carried a corner letter
    'airflow': ('ventilation', ['L 1,5 4,3 7,5 10,3 13,5', 'P/i 18,4 13,1 13,7', 'L 1,11 4,9 7,11 10,9 13,11',
                                'P/i 18,10 13,7 13,13', 'L 1,17 4,15 7,17 10,15 13,17', 'P/i 18,16 13,13 13,19']),
    'terminalbox': ('ventilation', ['R/t 1,5 12,14', 'L3 3,12 10,7', 'R/w 12,2 18,17', 'L 12,7 18,7',
                                    'L 12,12 18,12']),
    'airterminal': ('ventilation', ['R/t 7,1 12,5', 'P/t 2,9 7,5 12,5 17,9', 'L 4,12 2,17', 'L 9.5,12 9.5,18',
                                    'L 15,12 17,17']),
    'dishwasher': ('sanitary', ['R/t 3,1 16,18', 'L 3,5 16,5', 'R.i/i 5,2 6,3', 'E/w 7.5,12 1.5,4.5',
                                'E/w 11.5,12 1.5,4.5']),
    'elementpart': ('architecture', ['R/t 1,3 18,15', 'L 1,9 18,9', 'L 10,3 10,9', 'R/i 6,9 14,15']),
    'proxy': ('architecture', ['P~/w 1,10 9.5,2 18,10 15,10 15,17 4,17 4,10', 'R~/t 8,12 11,17']),
    'washbasin': ('sanitary', ['E/t 9.5,6 8,4.5', 'C.i/i 9.5,6 1', 'R/t 7,10 12,18']),
    'busbarbend': ('electrical', ['L2 0.5,2.5 16.5,2.5 16.5,18.5', 'L2 0.5,7.5 11.5,7.5 11.5,18.5',
                                  'L2 0.5,12.5 6.5,12.5 6.5,18.5']),
    'busbarzbend': ('electrical', ['L2 0.5,2.5 11.5,2.5 11.5,13.5 18.5,13.5',
                                   'L2 0.5,6.5 7.5,6.5 7.5,17.5 18.5,17.5']),
    'busbartee': ('electrical', ['R.i/i 1,3 18,4', 'R.i/i 1,7 8,8', 'R.i/i 11,7 18,8', 'R.i/i 7,8 8,18',
                                 'R.i/i 11,8 12,18']),
    'tapoffbox': ('electrical', ['R.i/i 1,2 18,4', 'L2 9.5,4 9.5,8', 'R/t 5,8 14,17', 'R.i/i 8,11 11,14']),
    'mainboard': ('electrical', ['R/t 3,1 16,18', 'R/w 5,3 14,9', 'L 7,4 7,8', 'L 10,4 10,8', 'L 13,4 13,8',
                                 'P.k/y 10,10 6,14 9,14 8,17 13,13 10,13 11,10']),
    'conductor': ('electrical', ['L 1,14 6,9 13,9 18,4', 'R.i/i 0,13 2,15', 'R.i/i 17,3 19,5']),
    'feeder': ('electrical', ['R/t 1,2 7,17', 'L 3,5 5,5', 'L 3,8 5,8', 'L 3,11 5,11', 'L 3,14 5,14',
                              'L3 7,10 18,10', 'L.w 7,10 18,10']),
    'cablecarrier': ('electrical', ['L2 1.5,5 1.5,15.5 17.5,15.5 17.5,5', 'C/w 6,12 2', 'C/w 13,12 2',
                                    'C/w 9.5,8 2']),
    'pylon': ('electrical', ['L 5,18 9,1 10,1 14,18', 'L 2,5 17,5', 'L 4,10 15,10', 'L 7,10 12.5,18',
                             'L 12,10 6.5,18']),
    'equipotential': ('electrical', ['R/t 1,7 18,10', 'L 4,7 4,2', 'L 9.5,7 9.5,2', 'L 15,7 15,2',
                                     'L 9.5,10 9.5,13', 'L 5,13 14,13', 'L 7,15 12,15', 'L 9,17 10,17']),
    'pointlight': ('electrical', ['C.k/y 9.5,9.5 3', 'L2 9.5,0.5 9.5,4.5', 'L2 9.5,14.5 9.5,18.5',
                                  'L2 0.5,9.5 4.5,9.5', 'L2 14.5,9.5 18.5,9.5', 'L 3,3 5,5', 'L 14,14 16,16',
                                  'L 3,16 5,14', 'L 14,5 16,3']),
    'luminaire': ('electrical', ['L 9.5,1 9.5,4', 'D/t M 2,11 A 7.5,7 0 1 17,11 Z', 'C.k/y 9.5,13 2.5']),
    'shoe': (None, ['C/t 9.5,6 4.5', 'P/i 3,11 16,11 16,13 11,13 11,17 8,17 8,13 3,13', 'L 1,18 18,18']),
    'accessory': (None, ['P/t 5,2 14,2 18,9.5 14,17 5,17 1,9.5', 'C/w 9.5,9.5 3.5']),
    'inlet': ('sanitary', ['R/t 1,3 18,16', 'C/w 6,9.5 3', 'C/w 13,9.5 3']),
    'firestop': ('architecture', ['R/t 7,1 12,18', 'R.r/y 6,6 13,13', 'R/w 1,8 18,11']),
    'stopper': (None, ['R/t 1,7 11,12', 'P/i 11,5 16,7 16,12 11,14']),
    'inlinepump': ('sanitary', ['R/t 8,0 11,19', 'C/w 9.5,9.5 6.5', 'P.i/i 9.5,4 14,12 5,12']),
    'spaceheater': ('heating', ['R/t 1,9 18,17', 'L 5,9 5,17', 'L 10,9 10,17', 'L 14,9 14,17', 'L 5,7 4,5 5,3 4,1',
                                'L 10,7 9,5 10,3 9,1', 'L 14,7 13,5 14,3 13,1']),
    'panelheater': ('heating', ['R/t 1,3 18,14', 'R/w 3,5 16,12', 'L 3,14 3,18', 'L 16,14 16,18']),
    'expansiontank': ('heating', ['C/t 9.5,8 7', 'L 3,8 16,8', 'R/i 8,15 11,19']),
    'circulation': ('heating', ['L2 1.5,6.5 14,6.5', 'P/i 19,6.5 14,2 14,11', 'L2~ 5,13.5 18,13.5',
                                'P/i 0,13.5 5,9 5,18']),
    'parallelpipes': ('sanitary', ['R/t 1,3 18,7', 'R/t 1,12 18,16']),
    'velocity': (None, ['L 1,6 8,6', 'L 3,10 10,10', 'L 1,14 8,14', 'P/i 18,10 11,4 11,16']),
    'accessdoor': ('architecture', ['R/t 1,1 18,18', 'R/w 5,5 14,14', 'R.i/i 11,9 12,10', 'L 4,7 5,7',
                                    'L 4,12 5,12']),
    'roomceiling': ('architecture', ['L 2,5 2,18 17,18 17,5', 'R/i 0,2 19,5']),
    'roofsurface': ('architecture', ['P/t 2,17 6,3 17,3 13,17', 'L 3,13 14,13', 'L 4.5,8 15.5,8']),
    'roomtext': ('architecture', ['P/t 1,1 12,1 12,8 18,8 18,18 1,18', 'P/i 3,4 11,4 11,7 8.5,7 8.5,15 5.5,15 5.5,7 3,7']),
    'spaceboundary': ('architecture', ['R2 2,2 17,17', 'R~.s 6,6 13,13']),
    'virtualboundary': (None, ['R/t 1,3 8,16', 'R/t 11,3 18,16', 'L~ 9.5,1 9.5,18']),
    'paste': (None, ['R/t 3,2 16,18', 'R.k/w 6,1 13,4', 'R/w 6,7 13,15', 'L 8,10 11,10', 'L 8,12 11,12']),
    'surfacecube': (None, _SMALL_CUBE + ['R/i 0,17 19,18']),
    'arrows': (None, ['L 1,5 13,5', 'P/i 18,5 13,1 13,9', 'L 6,14 18,14', 'P/i 1,14 6,10 6,18']),
    'directionarrows': (None, ['L 1,10 18,10', 'P/i 9,10 4,6 4,14', 'P/i 17,10 12,6 12,14']),
    'circuitsheet': (None, ['R/w 1,3 18,16', 'L 8,6 4,6 4,13 15,13 15,6 11,6', 'L 8,5 8,7', 'L 11,4 11,8']),
    'viewsheet': (None, ['R/w 1,3 18,16', 'P/t 4,7 8,5 12,7 12,11 8,13 4,11', 'L 4,7 8,9 12,7', 'L 8,9 8,13']),
    'extentdrawing': (None, ['L 1,5 1,1 5,1', 'L 14,1 18,1 18,5', 'L 1,14 1,18 5,18', 'L 18,14 18,18 14,18',
                             'L 5,13 8,7 11,11 14,5']),
    'shapes': (None, ['C/t 5.5,5.5 4.5', 'R/t 11,1 18,8', 'P/t 9.5,10 18,18 1,18']),
    'netpoint': (None, ['L 3,3 9.5,9.5', 'L 16,3 9.5,9.5', 'L 3,16 9.5,9.5', 'L 16,16 9.5,9.5', 'R.i/i 8,8 11,11',
                        'R/w 0,0 4,4', 'R/w 15,0 19,4', 'R/w 0,15 4,19', 'R/w 15,15 19,19']),
    'placement': (None, ['L2 3,3 3,16 16,16', 'R.i/i 9,6 11,8', 'L~ 3,7 9,7', 'L~ 10,8 10,16']),
    'refdistance': (None, ['L2 1.5,1 1.5,18', 'L 3,9.5 15,9.5', 'P/i 18,9.5 13,5 13,14']),
    'linedistance': (None, ['L 1,18 18,18', 'L 9.5,4 9.5,16', 'P/i 9.5,17 6,13 13,13', 'R.i/i 8,1 11,4']),
    'dimensionlines': (None, ['L 1,3 1,17', 'L 10,9 10,17', 'L 18,3 18,17', 'L 2,6 17,6', 'P/i 2,6 5,4 5,8',
                              'P/i 17,6 14,4 14,8', 'L 2,14 9,14', 'L 11,14 17,14', 'P/i 2,14 4,12 4,16',
                              'P/i 9,14 7,12 7,16', 'P/i 11,14 13,12 13,16', 'P/i 17,14 15,12 15,16']),
    'heightdimension': (None, ['L 4,3 4,16', 'P/i 4,0 7,4 1,4', 'P/i 4,19 7,15 1,15', 'L 8,10 18,10',
                               'P/i 8,10 11,7 11,13', 'P/i 18,10 15,7 15,13']),
    'radiusdistance': (None, ['C 10,10 8', 'L 10,10 15,5', 'P/i 17,3 11,5 15,9']),
    'boundedcircle': (None, ['L 2,1 2,18', 'L 1,17 18,17', 'C/t 9.5,9.5 7']),
    'closedspline': (None, ['D/t M 2,10 A 6,6 0 1 10,3 A 6,6 0 1 17,11 A 6,6 0 1 9,17 A 6,6 0 1 2,10 Z',
                            'R.i/w 9,2 11,4', 'R.i/w 1,9 3,11']),
    'parallelarc': (None, ['D2 M 3,11 A 6.5,6.5 0 1 16,11', 'D~.B M 0,11 A 9.5,9.5 0 1 19,11']),
    'parallelnodes': (None, ['L 1,12 7,5 12,10 18,3', 'L~.B 1,17 7,10 12,15 18,8', 'R.i/i 6,4 8,6',
                             'R.i/i 11,9 13,11']),
    'midperpendicular': (None, ['L 1,17 18,17', 'L2~.B 9.5,5.5 9.5,15.5', 'P.B/B 9.5,1 13,5 6,5', 'R.i/i 8,15 11,18']),
    'helpcircleradius': (None, ['C~.B 9.5,9.5 7.5', 'L2 9.5,9.5 15,4', 'R.i/i 8,8 11,11']),
    'helpcircletwopoints': (None, ['C~.B 9.5,9.5 7.5', 'R.i/i 1,8 4,11', 'R.i/i 15,8 18,11']),
    'helplinefrompoint': (None, ['L2~.B 6.5,6.5 18.5,18.5', 'R.i/i 1,1 5,5']),
    'extendhelpline': (None, ['L 1,18 8,11', 'L2~.B 9.5,9.5 14.5,4.5', 'P.B/B 18,1 11,3 16,8']),
    'helplineangle': (None, ['L 1,17 18,17', 'L~.B 1,17 15,3', 'D M 8,17 A 7,7 0 0 6,12', 'R.i/i 14,2 17,5']),
    'helplines': (None, ['L~.B 1,12 12,1', 'L~.B 1,18 18,1', 'L~.B 7,18 18,7']),
    'leaderarrow': (None, ['L2 7,7 18,18', 'P/i 1,1 3,9 9,3']),
    'leadercircle': (None, ['L2 7,7 18,18', 'C.i/i 5,5 3.5']),
    'checkvalve': ('sanitary', ['L 0,9.5 4,9.5', 'P/t 4,4 13,9.5 4,15', 'L2 14.5,3.5 14.5,15.5', 'L 15,9.5 19,9.5']),
    'doublecheckvalve': ('sanitary', ['P/t 0,5 7,9.5 0,14', 'L2 8.5,4.5 8.5,14.5', 'P/t 10,5 17,9.5 10,14',
                                      'L2 18.5,4.5 18.5,14.5']),
    'canvasconnection': ('ventilation', ['R/t 1,5 6,14', 'R/t 13,5 18,14', 'L 6,5 8,7 10,5 12,7 13,5',
                                         'L 6,14 8,12 10,14 12,12 13,14']),
    'hydraulicseparator': ('heating', ['R/t 7,1 12,18', 'L2.r 0.5,4.5 6.5,4.5', 'L2.r 12.5,4.5 18.5,4.5',
                                       'L2.B 0.5,14.5 6.5,14.5', 'L2.B 12.5,14.5 18.5,14.5']),
    'error': (None, ['C.r/r 9.5,9.5 8.5', 'L2.w 6.5,6.5 12.5,12.5', 'L2.w 12.5,6.5 6.5,12.5']),
    'pointsalongline': (None, ['L.B 2,17 17,2', 'R.i/i 1,16 4,19', 'R.i/i 8,9 11,12', 'R.i/i 15,1 18,4']),
    'viewfromtop': (None, _SMALL_CUBE + ['P/i 6,0 14,0 10,4']),
    'tvradio': ('electrical', ['R/b 1,3 13,12', 'L 4,0 7,3', 'L 10,0 7,3', 'R/t 8,11 18,18', 'C/w 15,14.5 2',
                               'L 10,13 12,13', 'L 10,16 12,16']),
    # A mouse whose left button is pressed, the button a command asks for.
    'mouse': (None, ['D/w M 4,7.5 A 5.5,5.5 0 1 15,7.5 L 15,12.5 A 5.5,5.5 0 1 4,12.5 Z',
                         'D.i/i M 4,7.5 A 5.5,5.5 0 1 9.5,2 L 9.5,7.5 Z', 'L 4,7.5 15,7.5']),
}

BADGES = {
    'plus': (False, ['P.g/g 3,0 5,0 5,3 8,3 8,5 5,5 5,8 3,8 3,5 0,5 0,3 3,3']),
    'minus': (False, ['R.r/r 0,3 8,5']),
    'cross': (False, ['P.r/r 0,1 1,0 4,3 7,0 8,1 5,4 8,7 7,8 4,5 1,8 0,7 3,4']),
    'check': (False, ['P.g/g 0,4 1,3 3,4 7,0 8,1 3,7']),
    'edit': (False, ['P.k/y 0,8 0,5 5,0 8,3 3,8']),
    'settings': (False, ['G.k/k 4,4 4,2.7 6', 'C.w/w 4,4 1']),
    'eye': (False, ['E.k/w 4,4 4,2.5', 'C.k/k 4,4 1.2']),
    'lock': (False, ['L.k 1,3 1,1 3,0 5,0 7,1 7,3', 'R.k/y 0,3 8,8']),
    'up': (False, ['P.k/w 4,0 8,4 5,4 5,8 3,8 3,4 0,4']),
    'down': (False, ['P.k/w 4,8 8,4 5,4 5,0 3,0 3,4 0,4']),
    'left': (False, ['P.k/w 0,4 4,0 4,3 8,3 8,5 4,5 4,8']),
    'right': (False, ['P.k/w 8,4 4,0 4,3 0,3 0,5 4,5 4,8']),
    'search': (False, ['C.k/w 3,3 2.67', 'L2.k 6,6 8,8']),
    'import': (False, ['L.k 0,5 0,8 8,8 8,5', 'P.g/g 3,0 5,0 5,3 7,3 4,5 1,3 3,3']),
    'export': (False, ['L.k 0,5 0,8 8,8 8,5', 'P.g/g 4,0 7,3 5,3 5,5 3,5 3,3 1,3']),
    'warning': (False, ['P.o/y 4,0 8,8 0,8', 'L.k 4,3 4,5']),
    'rotate': (False, ['D.k M 8,4 A 4,4 1 1 4,0', 'P.k/k 4,0 1,0 1,3']),
    'info': (False, ['C.B/B 4,4 4', 'L.w 4,3 4,6', 'L.w 4,1 4,1']),
    'link': (False, ['E.k 2.5,4 2.5,2', 'E.k 5.5,4 2.5,2']),
    'strike': (True, ['L2.r 1.5,17.5 17.5,1.5']),
}
