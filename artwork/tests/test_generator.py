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

from generator import bitmap_scenes, bitmaps, build, checks, colours, glyphs, meaning, motifs, naming, svg  # noqa: E402


class TableFaults(unittest.TestCase):
    def test_the_committed_tables_hold(self):
        self.assertEqual(checks.table_faults(), [])

    def test_names_what_can_never_show(self):
        motifs = dict(checks.MOTIFS, orphan=(None, ['R 1,1 18,18']))
        badges = dict(checks.BADGES, stray=(False, ['R 0,0 6,6']))
        shadowed = [checks.MOTIF_KEYWORDS[-1]] + checks.MOTIF_KEYWORDS
        cases = [
            ('MOTIFS', motifs, "pictogram 'orphan': no rule or override chooses it"),
            ('BADGES', badges, "badge 'stray': no rule or override chooses it"),
            ('MOTIF_KEYWORDS', shadowed, "pictogram rule 'info': 'about' never wins over the earlier rule 'info'"),
            ('OVERRIDES', {'/misc/Lock_16x16.svg': dict(motif='nothing')},
             "override /misc/Lock_16x16.svg: no pictogram 'nothing'"),
            ('OVERRIDES', {'/misc/Lock_16x16.svg': dict(tag='L')},
             "override /misc/Lock_16x16.svg: 'tag' is not a motif or a badge"),
        ]
        for table, value, fault in cases:
            with self.subTest(table), mock.patch.object(checks, table, value):
                self.assertIn(fault, checks.table_faults())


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

    def test_an_override_for_a_path_not_catalogued(self):
        overrides = dict(build.OVERRIDES, **{'/misc/Nowhere_16x16.svg': dict(badge='plus')})
        with mock.patch.object(build, 'OVERRIDES', overrides):
            with self.assertRaisesRegex(SystemExit, 'Nowhere_16x16.svg'):
                build.collection(['/misc/Lock_16x16.svg'])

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
            svg.svg_for(name, meaning.design_of(name))


def design(path, **changes):
    name = naming.name_of(path)
    return name, dataclasses.replace(meaning.design_of(name), **changes)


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
            ('one letter beside a badge', '/mappedFromDrc/Mark area red_20x20.svg', {}, ['R']),
            ('grey shows black as it is', '/mappedFromDrc/Mark area black_20x20.svg', {}, []),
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
