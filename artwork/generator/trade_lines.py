# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""Fittings drawn along their centrelines in the style of their trade, as elements of the
drawing language of motifs.py."""

import math


# A fitting of a trade drawn along its centreline, so that the trade reads from the line in
# grey as well: a pipe one heavy line with a socket at each free end, a cable a thin sheathed
# line, a cable tray a ladder of two rails and rungs. The strokes of every run go down in
# turn (all outer strokes first), so that a branch opens into its main run.
_TRADE_STROKES = {'pipe': ((3, 'i'),), 'cable': ((3, 'i'), (1, 'w')), 'tray': ((7, 'i'), (5, 't'))}
_RUNG_STEP = 3


def trade_line(trade, *runs, wider=()):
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
