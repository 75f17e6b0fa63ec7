# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""The generator refuses artwork tables that would draw something other than what they say."""

import dataclasses
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from generator import bitmaps, build, checks, meaning, naming, svg  # noqa: E402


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
