# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""The generator refuses artwork tables that would draw something other than what they say."""

import sys
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / 'tools'))

import generate_icons  # noqa: E402


class TableFaults(unittest.TestCase):
    def test_the_committed_tables_hold(self):
        self.assertEqual(generate_icons.table_faults(), [])

    def test_names_what_can_never_show(self):
        motifs = dict(generate_icons.MOTIFS, orphan=(None, ['R 1,1 18,18']))
        badges = dict(generate_icons.BADGES, stray=(False, ['R 0,0 6,6']))
        shadowed = [generate_icons.MOTIF_KEYWORDS[-1]] + generate_icons.MOTIF_KEYWORDS
        cases = [
            ('MOTIFS', motifs, "pictogram 'orphan': no rule or override chooses it"),
            ('BADGES', badges, "badge 'stray': no rule or override chooses it"),
            ('MOTIF_KEYWORDS', shadowed, "pictogram rule 'info': 'about' never wins over the earlier rule 'info'"),
            ('OVERRIDES', {'/misc/Lock_16x16.svg': dict(motif='nothing')},
             "override /misc/Lock_16x16.svg: no pictogram 'nothing'"),
        ]
        for table, value, fault in cases:
            with self.subTest(table), mock.patch.object(generate_icons, table, value):
                self.assertIn(fault, generate_icons.table_faults())


class Refusals(unittest.TestCase):
    def test_an_unknown_bitmap_kind(self):
        with mock.patch.object(generate_icons, 'BITMAPS', {'/misc/x.png': ('sprite', 8, [])}):
            with self.assertRaisesRegex(SystemExit, "unknown bitmap kind 'sprite'"):
                generate_icons.bitmap_files()

    def test_an_override_for_a_path_not_catalogued(self):
        overrides = dict(generate_icons.OVERRIDES, **{'/misc/Nowhere_16x16.svg': dict(tag='N')})
        with mock.patch.object(generate_icons, 'OVERRIDES', overrides):
            with self.assertRaisesRegex(SystemExit, 'Nowhere_16x16.svg'):
                generate_icons.collection(['/misc/Lock_16x16.svg'])

    def test_a_drawing_without_a_pictogram(self):
        name = generate_icons.name_of('/misc/Qwzx_16x16.svg')
        with self.assertRaisesRegex(SystemExit, 'Qwzx_16x16.svg: no pictogram'):
            generate_icons.svg_for(name, generate_icons.design_of(name))


if __name__ == '__main__':
    unittest.main()
