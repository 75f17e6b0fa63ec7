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
        chosen = meaning.design_of(naming.name_of('/IFC/IfcDuctFittingTypeEnum.BEND_20x20.svg'), {})
        self.assertEqual((chosen.motif, chosen.badge), ('bend', 'ductsection'))
        self.assertIn('not reviewed', chosen.reasons[0])
        self.assertIn("badge ductsection by 'ductsection': 'duct fitting'", chosen.reasons)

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


class Refusals(unittest.TestCase):
    def test_an_unknown_bitmap_kind(self):
        with mock.patch.object(bitmaps, 'BITMAPS', {'/misc/x.png': ('sprite', 8, [])}):
            with self.assertRaisesRegex(SystemExit, "unknown bitmap kind 'sprite'"):
                bitmaps.bitmap_files()

    def test_a_meaning_for_a_path_not_catalogued(self):
        table = dict(COMMITTED, **meanings_of(row('/misc/Nowhere_16x16.svg')))
        with self.assertRaisesRegex(SystemExit, 'Nowhere_16x16.svg'):
            build.collection(['/misc/Lock_16x16.svg'], table)

    def test_a_drawing_without_a_pictogram(self):
        name = naming.name_of('/misc/Qwzx_16x16.svg')
        with self.assertRaisesRegex(SystemExit, 'Qwzx_16x16.svg: no pictogram'):
            svg.svg_for(name, meaning.design_of(name, {}))


def design(path, **changes):
    name = naming.name_of(path)
    return name, dataclasses.replace(meaning.design_of(name, {}), **changes)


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
