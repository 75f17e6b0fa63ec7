# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""The generator refuses artwork tables that would draw something other than what they say."""

import dataclasses
import re
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from generator import (bitmap_scenes, bitmaps, build, checks, colours, glyphs, meaning, motifs, naming, svg,  # noqa: E402
                       trade_lines)


def row(path, motif='lock', badge='-', discipline='general', reviewed='yes', note=''):
    return '\t'.join([path, motif, badge, discipline, reviewed, note])


def meanings_of(*rows):
    """A meaning table of the given rows, read as the generator reads its own."""
    with tempfile.TemporaryDirectory() as folder:
        table = Path(folder) / 'meaning.tsv'
        table.write_text('\n'.join(['# a comment', '\t'.join(meaning.MEANING_COLUMNS), *rows]) + '\n',
                         encoding='utf-8')
        return meaning.read_meanings(table)


COMMITTED = meaning.read_meanings(build.MEANINGS)


class TableFaults(unittest.TestCase):
    def test_the_committed_tables_hold(self):
        self.assertEqual(checks.table_faults(COMMITTED), [])

    def test_names_what_can_never_show(self):
        motifs = dict(checks.MOTIFS, orphan=(None, ['R 1,1 18,18']))
        badges = dict(checks.BADGES, stray=(False, ['R 0,0 6,6']))
        shadowed = [checks.MOTIF_KEYWORDS[-1]] + checks.MOTIF_KEYWORDS
        cases = [
            ('MOTIFS', motifs, "pictogram 'orphan': no rule or meaning chooses it"),
            ('BADGES', badges, "badge 'stray': no rule or meaning chooses it"),
            ('MOTIF_KEYWORDS', shadowed, "pictogram rule 'info': 'about' never wins over the earlier rule 'info'"),
        ]
        for table, value, fault in cases:
            with self.subTest(table), mock.patch.object(checks, table, value):
                self.assertIn(fault, checks.table_faults(COMMITTED))


class MeaningTable(unittest.TestCase):
    """Every drawing's picture is a row of the table, and a row the generator cannot draw is refused."""

    def test_refuses_rows_it_cannot_draw(self):
        lock = '/misc/Lock_16x16.svg'
        cases = [
            ('unknown pictogram', [row(lock, motif='nothing')], "line 3: no pictogram 'nothing'"),
            ('unknown badge', [row(lock, badge='sparkles')], "line 3: no badge 'sparkles'"),
            ('unknown discipline', [row(lock, discipline='plumbing')], "line 3: no discipline 'plumbing'"),
            ('reviewed is a yes or a no', [row(lock, reviewed='maybe')], "line 3: reviewed is yes or no, not 'maybe'"),
            ('a column short', [row(lock)[:row(lock).rindex('\t')]], 'line 3: 5 columns, not 6'),
            ('two rows for a path', [row(lock), row(lock, badge='plus')], f'line 4: {lock} has a row already'),
        ]
        for title, rows, fault in cases:
            with self.subTest(title), self.assertRaisesRegex(SystemExit, fault):
                meanings_of(*rows)

    def test_the_row_chooses_the_picture_and_explain_says_which(self):
        name = naming.name_of('/IFC/IfcValveTypeEnum.CHECK_20x20.svg')
        table = meanings_of(row(name.path, 'checkvalve', '-', 'sanitary', 'yes', 'one way, no OK tick'))
        chosen = meaning.design_of(name, table)
        self.assertEqual((chosen.motif, chosen.badge, chosen.discipline), ('checkvalve', '', 'sanitary'))
        self.assertEqual(chosen.reasons, ('meaning.tsv line 3: motif checkvalve, badge none, discipline sanitary '
                                          '(one way, no OK tick)',))

    def test_a_name_without_a_row_gets_the_rules_proposal_flagged_as_not_reviewed(self):
        chosen = meaning.design_of(naming.name_of('/mappedFromDrc/DeleteNode_20x20.svg'), {})
        self.assertEqual((chosen.motif, chosen.badge), ('node', 'cross'))
        self.assertIn('not reviewed', chosen.reasons[0])
        self.assertIn("badge cross by 'cross': 'delete|remove|close|purge|terminate|clear|signed out'", chosen.reasons)

    def test_ambiguous_words_choose_no_picture_in_the_committed_table(self):
        # Each of these once took the picture of a word of its name that means something else there.
        cases = [
            ('/IFC/IfcValveTypeEnum.CHECK_20x20.svg', 'check', 'a check valve is no OK tick'),
            ('/IFC/IfcPipeSegmentTypeEnum.USERDEFINED.CLASSICPIPE_20x20.svg', 'user', 'USERDEFINED is no person'),
            ('/IFC/IfcDuctFittingTypeEnum.USERDEFINED.CANVASCONNECTION_20x20.svg', 'user', 'nor here'),
            ('/mappedFromDrc/HelpLineAsTangentToArc_20x20.svg', 'help', 'a help line is no help'),
            ('/mappedFromDrc/Hatch area light grey_20x20.svg', 'lamp', 'light grey is no lamp'),
            ('/mappedFromDrc/HydraulicSwitchHeatingCooling_20x20.svg', 'switch', 'a hydraulic switch is no switch'),
            ('/mappedFromDrc/MailProjectToTARNSupport_20x20.svg', 'bracket', 'support is the help desk'),
        ]
        for path, wrong, why in cases:
            with self.subTest(why):
                chosen = COMMITTED[path]
                self.assertNotIn(wrong, (chosen.motif, chosen.badge))
                self.assertTrue(chosen.reviewed)
        for path in ('/mappedFromDrc/ZoomWindow_20x20.svg', '/mappedFromDrc/CloseWindow_20x20.svg',
                     '/mappedFromDrc/SelectOutsideWindow_20x20.svg'):
            with self.subTest(path):
                self.assertNotEqual(COMMITTED[path].discipline, 'architecture')
        for path in ('/mappedFromDrc/CoolingCoil_20x20.svg', '/IFC/IfcChiller_20x20.svg',
                     '/IFC/IfcAirToAirHeatRecovery_20x20.svg'):
            with self.subTest(path):
                self.assertNotEqual(COMMITTED[path].discipline, 'heating')


PALETTE_HEADER = 'role\tkind\tas-drawn\tlight\tdark\tselected\tmeaning\n'


class PaletteTable(unittest.TestCase):
    """palette.tsv is the one source of the colours the drawings are written in."""

    def read(self, text):
        with tempfile.TemporaryDirectory() as scratch:
            table = Path(scratch) / 'palette.tsv'
            table.write_text(text, encoding='utf-8')
            return colours.read_palette(table)

    def test_reads_roles_in_the_order_of_the_table(self):
        text = ('# a comment\n' + PALETTE_HEADER + 'named.red\tnamed\t#E2473C\t#E2473C\t#E2473C\t#E2473C\tred\n'
                'named.blue\tnamed\t#417CE1\t#417CE1\t#417CE1\t#417CE1\tblue\n')
        self.assertEqual(list(self.read(text).items()), [('named.red', '#E2473C'), ('named.blue', '#417CE1')])

    def test_refuses_a_row_it_cannot_read(self):
        row = 'role.w\tfill\t{}\t#FFFFFF\t#FFFFFF\t#FFFFFF\twhite fill\n'
        cases = [
            ('no as-drawn column', 'role\tkind\tlight\n', 'palette.tsv:1: the header names no role and as-drawn'),
            ('a cell missing', PALETTE_HEADER + 'role.w\tfill\t#FFFFFF\n',
             'palette.tsv:2: 3 cells where the header names 7'),
            ('short colour', PALETTE_HEADER + row.format('#FFF'), "palette.tsv:2: role.w: '#FFF' is not a colour"),
            ('colour name', PALETTE_HEADER + row.format('white'), "'white' is not a colour"),
            ('a role twice', PALETTE_HEADER + row.format('#FFFFFF') + row.format('#FEFEFE'),
             'palette.tsv:3: role.w has a row already'),
        ]
        for title, text, message in cases:
            with self.subTest(title):
                with self.assertRaises(SystemExit) as refusal:
                    self.read(text)
                self.assertIn(message, str(refusal.exception))

    def test_a_discipline_needs_its_fill(self):
        with self.assertRaisesRegex(SystemExit, 'no row discipline.heating.fill'):
            colours.discipline_colours({'discipline.heating': '#CB5D4C'})

    def test_names_colours_the_drawings_ask_for_that_the_table_lacks(self):
        motifs = dict(checks.MOTIFS, tinted=(None, ['R.q/i 1,1 18,18']))
        palettes = {name: pair for name, pair in checks.PALETTES.items() if name != 'heating'}
        named = [(colour, name) for colour, name in checks.NAMED_COLOURS if name != 'red']
        cases = [
            ('MOTIFS', motifs, "pictogram 'tinted': no row role.q in palette.tsv"),
            ('PALETTES', palettes, "discipline 'heating': no row discipline.heating in palette.tsv"),
            ('NAMED_COLOURS', named, "colour code RD of 'red': no row named.red in palette.tsv"),
        ]
        for table, value, fault in cases:
            with self.subTest(table), mock.patch.object(checks, table, value):
                self.assertIn(fault, checks.colour_faults())
        self.assertEqual(checks.colour_faults(), [])

    def test_the_collection_is_written_in_the_colours_of_the_table(self):
        held = set(colours.AS_DRAWN.values())
        for path in sorted(build.ICONS.rglob('*.svg')):
            found = {c.upper() for c in re.findall(rb'(?:fill|stroke)="(#[0-9A-Fa-f]{6})"', path.read_bytes())}
            with self.subTest(path.name):
                self.assertEqual(found - {c.encode() for c in held}, set())


class KeywordRules(unittest.TestCase):
    """Rules are looked up by the first words of their keywords; the first rule that matches
    must still win, as if every rule were tried in order."""

    TABLE = [('line', '=line'), ('pair', 'cooling coil'), ('coil', 'coil'), ('water', 'water')]

    def test_the_first_matching_rule_wins(self):
        cases = [
            ('two words', ['cooling', 'coil'], (), 'pair'),
            ('a keyword inside a compound', ['watercoolingcoil'], (), 'coil'),
            ('an exact keyword is not read into a compound', ['verticalinline'], (), None),
            ('a word the rules do not know', ['hairline'], (), None),
            ('words taken by another rule', ['cooling', 'coil'], {1}, None),
            ('a later word of a keyword', ['coil'], (), 'coil'),
        ]
        for title, words, taken, entry in cases:
            with self.subTest(title):
                index, _ = naming.matching_rule(self.TABLE, words, taken)
                every_rule = next((i for i, (_, keywords) in enumerate(self.TABLE)
                                   if naming.keyword_hits(keywords, words, taken) is not None), None)
                self.assertEqual(index, every_rule)
                self.assertEqual(index is not None and self.TABLE[index][0] or None, entry)


class Refusals(unittest.TestCase):
    def test_an_unknown_bitmap_kind(self):
        with mock.patch.object(bitmaps, 'BITMAPS', {'/misc/x.png': ('sprite', 8, [])}):
            with self.assertRaisesRegex(SystemExit, "unknown bitmap kind 'sprite'"):
                bitmaps.bitmap_files()

    def test_a_bitmap_colour_the_palette_lacks(self):
        scene = [('rect', 'role.w', 0, 0, 1, 1), ('rect', 'role.nothing', 0, 0, 0.5, 0.5)]
        with mock.patch.object(bitmaps, 'BITMAPS', {'/misc/x.png': ('rgba', 8, scene)}):
            with self.assertRaisesRegex(SystemExit, "'role.nothing', which palette.tsv has no row for"):
                bitmaps.bitmap_files()

    def test_a_meaning_for_a_path_not_catalogued(self):
        table = dict(COMMITTED, **meanings_of(row('/misc/Nowhere_16x16.svg')))
        with self.assertRaisesRegex(SystemExit, 'Nowhere_16x16.svg'):
            build.collection(['/misc/Lock_16x16.svg'], table)

    def test_a_catalogue_path_that_leaves_the_output_folder(self):
        cases = [
            ('up and out', '/misc/../../outside.svg', 'a . or .. component'),
            ('up to the top', '/../misc.svg', 'a . or .. component'),
            ('here', '/misc/./Lock_16x16.svg', 'a . or .. component'),
            ('absolute', '//etc/Lock_16x16.svg', 'an empty component'),
            ('absolute further in', '/misc//Lock_16x16.svg', 'an empty component'),
            ('backslash', '/misc/..\\Lock_16x16.svg', 'a backslash'),
            ('relative', 'misc/Lock_16x16.svg', 'not a path from the top'),
            ('no directory', '/Lock_16x16.svg', 'no directory'),
        ]
        with tempfile.TemporaryDirectory() as scratch:
            catalogue = Path(scratch) / 'IconCatalogue.txt'
            for title, line, fault in cases:
                with self.subTest(title):
                    catalogue.write_text(f'/misc/Lock_16x16.svg\n{line}\n', encoding='utf-8')
                    with self.assertRaises(SystemExit) as refusal:
                        build.read_catalogue(catalogue)
                    self.assertIn(f'IconCatalogue.txt:2: {line!r}: {fault}', str(refusal.exception))
            catalogue.write_text('/misc/Lock_16x16.svg\n\n/IFC/IfcSensor_16x16.svg\n', encoding='utf-8')
            self.assertEqual(build.read_catalogue(catalogue), ['/misc/Lock_16x16.svg', '/IFC/IfcSensor_16x16.svg'])

    def test_a_drawing_without_a_pictogram(self):
        name = naming.name_of('/misc/Qwzx_16x16.svg')
        with self.assertRaisesRegex(SystemExit, 'Qwzx_16x16.svg: no pictogram'):
            svg.svg_for(name, meaning.design_of(name, {}))


def design(path, **changes):
    name = naming.name_of(path)
    return name, dataclasses.replace(meaning.design_of(name, {}), **changes)


class Badges(unittest.TestCase):
    """A badge is cut out of the drawing with a transparent gap, and takes nine pixels at toolbar sizes."""

    def drawing(self, path, badge):
        name, chosen = design(path, motif='document', badge=badge)
        return svg.svg_for(name, chosen).decode('ascii').split('\n')

    def test_the_corner_is_cut_out_and_no_plate_is_drawn(self):
        lines = self.drawing('/misc/Note_20x20.svg', 'plus')
        plain = self.drawing('/misc/Note_20x20.svg', '')
        cut = lines.index('<g fill="#FFFFFF" comp-op="dst-out">')
        # Everything before the cut is the drawing without a badge, the cut one square a pixel
        # larger than the badge, and after it the badge's own shapes, no plate among them.
        self.assertEqual(lines[:cut], plain[:-3])
        self.assertEqual(lines[cut + 1:cut + 3], ['<rect x="10" y="10" width="10" height="10"/>', '</g>'])
        self.assertEqual(len(lines[cut + 3:-3]), len(motifs.BADGES['plus'][1]))

    def test_a_round_badge_is_a_polygon_at_toolbar_sizes(self):
        for side, tag in ((20, '<polygon'), (48, '<circle')):
            with self.subTest(side):
                lines = self.drawing(f'/misc/Note_{side}x{side}.svg', 'info')
                self.assertTrue(lines[-6].startswith(tag), lines[-6])

    def test_takes_nine_pixels_at_16_and_20_and_more_above(self):
        for side, edge in ((13, 0), (16, 9), (20, 9), (24, 9), (32, 14), (48, 22)):
            with self.subTest(side):
                self.assertEqual(svg.corner_size(side), edge)

    def test_a_file_variant_gives_no_corner_letter(self):
        for path in ('/mappedFromDrc/Pipe_20x20-1.svg', '/mappedFromDrc/_20x20-3.svg',
                     '/mappedFromDrc/CopyPositionMarkeProperties_20x20r.svg'):
            with self.subTest(path):
                self.assertEqual(meaning.design_of(naming.name_of(path), COMMITTED).tag, '')


def painted(items):
    """The colour role of each pixel once the straight strokes and filled rectangles among items
    are painted in turn, as a renderer paints them: a stroke of width w with square caps covers
    (w - 1) / 2 pixels either side of its centreline and beyond each end, a rectangle the pixels
    of its corners and between them."""
    pixels = {}
    for item in items:
        head, *points = item.split(' ')
        match = svg.ELEMENT.match(head)
        role = match['fill'] if match['op'] == 'R' else match['stroke'] or 'i'
        reach = (int(match['weight'] or 1) - 1) // 2 if match['op'] == 'L' else 0
        corners = [tuple(int(float(v)) for v in point.split(',')) for point in points]
        for (x1, y1), (x2, y2) in zip(corners, corners[1:]) if match['op'] == 'L' else [corners]:
            pixels.update(((x, y), role) for x in range(min(x1, x2) - reach, max(x1, x2) + reach + 1)
                          for y in range(min(y1, y2) - reach, max(y1, y2) + reach + 1))
    return pixels


def block(left, top, right, bottom):
    return {(x, y) for x in range(left, right + 1) for y in range(top, bottom + 1)}


class TradeLines(unittest.TestCase):
    """A fitting drawn along its centreline in its trade's style ends on the pixels its runs
    name, closes a cable's sheath at its free ends and opens it into the run a branch joins."""

    def test_ends_where_the_runs_say_in_every_trade(self):
        # title, trade, runs, how much wider each run is, the pixels the drawing spans
        cases = [
            ('pipe bend', 'pipe', ['|1,6 13,6 13,18|'], (), (1, 3, 16, 18)),
            ('cable tee', 'cable', ['|1,6 17,6|', '9,6 9,18|'], (), (1, 5, 17, 18)),
            ('tray bend', 'tray', ['|1,6 12,6 12,18|'], (), (1, 3, 15, 18)),
            ('pipe transition', 'pipe', ['|1,9 6,9', '12,9 18,9|'], (2, 0), (1, 5, 18, 13)),
        ]
        for title, trade, runs, wider, span in cases:
            with self.subTest(title):
                covered = painted(trade_lines.trade_line(trade, *runs, wider=wider))
                xs, ys = [x for x, _ in covered], [y for _, y in covered]
                self.assertEqual((min(xs), min(ys), max(xs), max(ys)), span)

    def test_a_sheath_is_closed_at_free_ends_and_open_where_a_branch_joins(self):
        pixels = painted(trade_lines.trade_line('cable', '|1,6 17,6|', '9,6 9,18|'))
        for end in ((1, 6), (17, 6), (9, 18)):
            with self.subTest(end):
                self.assertEqual(pixels[end], 'i')
        # The cores of the main run and the branch meet: no ink of one is painted over the other's.
        for joint in ((8, 6), (9, 6), (10, 6), (9, 7), (9, 8)):
            with self.subTest(joint):
                self.assertEqual(pixels[joint], 'w')

    def test_pipes_take_sockets_at_free_ends_only(self):
        items = trade_lines.trade_line('pipe', '|1,6 17,6|', '9,6 9,18|')
        sockets = set(painted([item for item in items if item.startswith('R')]))
        self.assertEqual(sockets, block(1, 3, 2, 9) | block(16, 3, 17, 9) | block(6, 17, 12, 18))

    def test_rungs_stay_between_the_rails_and_clear_of_the_turn(self):
        items = trade_lines.trade_line('tray', '|1,6 12,6 12,18|')
        rungs = set(painted([item for item in items if item.startswith('L.i')]))
        between = set(painted([item for item in items if item.startswith('L5')]))
        self.assertTrue(rungs, 'a tray without rungs')
        self.assertLessEqual(rungs, between)
        self.assertFalse(block(9, 3, 15, 9) & rungs)

    def test_refuses_a_run_off_the_grid_or_too_short_for_its_ends(self):
        for title, trade, run in (('slanted', 'pipe', '|1,1 9,9|'), ('a point twice', 'cable', '|1,6 1,6 9,6|'),
                                  ('shorter than its caps', 'tray', '|1,6 5,6|')):
            with self.subTest(title):
                with self.assertRaisesRegex(ValueError, 'along the grid'):
                    trade_lines.trade_line(trade, run)

class BitmapOutlines(unittest.TestCase):
    """The bitmaps stroke a shape by growing and shrinking it: either way round, corners mitred."""

    def test_grows_and_shrinks_each_edge_by_the_distance(self):
        square = [(0, 0), (4, 0), (4, 4), (0, 4)]
        notch = [(0, 0), (4, 0), (4, 4), (2, 2), (0, 4)]
        root2 = 2 ** 0.5
        cases = [
            ('square, clockwise', square, 1, [(-1, -1), (5, -1), (5, 5), (-1, 5)]),
            ('square, counter-clockwise', square[::-1], 1, [(-1, 5), (5, 5), (5, -1), (-1, -1)]),
            ('square, shrunk', square, -1, [(1, 1), (3, 1), (3, 3), (1, 3)]),
            # The notch of a ribbon moves down with its edges.
            ('notch', notch, 1, [(-1, -1), (5, -1), (5, 5 + root2), (2, 2 + root2), (-1, 5 + root2)]),
        ]
        for name, points, distance, expected in cases:
            with self.subTest(name):
                grown = bitmap_scenes._offset(points, distance)
                self.assertEqual(len(grown), len(expected))
                for (x, y), (ex, ey) in zip(grown, expected):
                    self.assertAlmostEqual(x, ex)
                    self.assertAlmostEqual(y, ey)


class FileTypeMarks(unittest.TestCase):
    """A file-type page shows its type by a bold mark, which must be its own and drawable."""

    def test_every_type_with_a_band_has_a_mark_of_its_own(self):
        marks = motifs.FILE_TYPE_MARKS
        self.assertEqual({kind.upper() for kind in colours.LABEL_COLOURS}, set(marks))
        self.assertEqual(len(set(marks.values())), len(marks))

    def test_marks_fit_the_bold_box_and_keep_their_openings(self):
        for kind, mark in motifs.FILE_TYPE_MARKS.items():
            with self.subTest(kind):
                pixels, width = glyphs.bold_mark(mark)
                self.assertTrue(pixels)
                self.assertLessEqual(max(x for x, _ in pixels), width - 1)
                self.assertLessEqual(max(y for _, y in pixels), glyphs.BOLD_HEIGHT - 1)
        # Doubled strokes close the openings of S and 3; their art keeps them apart from 8.
        eight, _ = glyphs.bold_mark('8')
        for mark in 'S3':
            with self.subTest(mark):
                self.assertGreater(len(eight - glyphs.bold_mark(mark)[0]), 2)


class CornerLetters(unittest.TestCase):
    """A corner letter is one the name carries, and a look-alike whose name carries none is refused."""

    def test_letters_come_from_the_name_alone(self):
        cases = [
            ('axis', '/mappedFromDrc/Up(Z)_20x20.svg', {}, ['Z']),
            ('axis among words', '/mappedFromDrc/RotateObjectAround_Z-Axis_20x20.svg', {}, ['Z']),
            ('a times sign is no axis', '/mappedFromDrc/Object grid 10x10m_20x20.svg', {}, ['10']),
            ('a blank times sign neither', '/mappedFromDrc/Grid_x_x__20x20.svg', dict(badge=''), []),
            ('grid size, last figure first', '/mappedFromDrc/Grid25x25x1_20x20.svg', {}, ['1', '25']),
            ('colour code, then initial', '/mappedFromDrc/Hatch area blue_20x20.svg', {}, ['BU', 'B']),
            ('one letter beside a badge', '/mappedFromDrc/Mark area red_20x20.svg', dict(badge='edit'), ['R']),
            ('black, which grey shows near the ink', '/mappedFromDrc/Mark area black_20x20.svg', {}, ['BK', 'B']),
            ('abbreviation', '/mappedFromDrc/AC Roof 20x20.svg', {}, ['AC']),
            ('number', '/mappedFromDrc/2D3D_20x20.svg', dict(motif='cube'), ['2D']),
            ('no initials of words', '/IFC/IfcAirTerminalBox_20x20.svg', dict(motif='diffuser'), []),
            ('no letter of a word the picture shows', '/mappedFromDrc/Up(Z)_20x20.svg',
             dict(used=frozenset({0, 1})), []),
        ]
        for title, path, changes, letters in cases:
            with self.subTest(title):
                name, chosen = design(path, **changes)
                self.assertEqual([tag for tag, _ in meaning.name_letters(name, chosen)], letters)

    def test_a_look_alike_takes_the_letter_its_name_carries(self):
        names, designs = [], {}
        for path in ('/mappedFromDrc/Up_20x20.svg', '/mappedFromDrc/Up(Z)_20x20.svg'):
            name, designs[path] = design(path, motif='up', badge='')
            names.append(name)
        meaning.tag_look_alikes(names, designs, {})
        self.assertEqual(designs['/mappedFromDrc/Up_20x20.svg'].tag, '')
        self.assertEqual(designs['/mappedFromDrc/Up(Z)_20x20.svg'].tag, 'Z')
        self.assertIn('the Z axis', designs['/mappedFromDrc/Up(Z)_20x20.svg'].tag_reason)

    def test_a_look_alike_without_a_letter_of_its_own_is_refused(self):
        names, designs = [], {}
        for path in ('/IFC/IfcCableSegment_20x20.svg', '/mappedFromDrc/CableFeeder_20x20.svg'):
            name, designs[path] = design(path, motif='cable', badge='')
            names.append(name)
        with self.assertRaisesRegex(SystemExit, r'IfcCableSegment_20x20.svg: drawn as CableFeeder is'):
            meaning.tag_look_alikes(names, designs, {})
        # Honest synonyms share the picture and need no letter.
        meaning.tag_look_alikes(names, designs, {'IfcCableSegment': 1, 'CableFeeder': 1})
        self.assertEqual([d.tag for d in designs.values()], ['', ''])


if __name__ == '__main__':
    unittest.main()
