# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""A drawing saved by an SVG editor goes into the collection as the collection writes its
files, with its geometry unchanged, or is refused with the file and the element named."""

import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from generator import build as generate_icons, drawn_icons, svg  # noqa: E402

FIXTURE = Path(__file__).resolve().parent / 'data' / 'EditorDrawing.svg'
CANVAS = svg.Canvas(20, 20, (0, 0), '', True, False)


def document(body, root='viewBox="0 0 20 20"'):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" {root}>'
            f'{body}</svg>').encode()


class EditorFile(unittest.TestCase):
    def test_comes_out_in_canvas_coordinates_with_presentation_attributes(self):
        elements = drawn_icons.normalise(FIXTURE.read_bytes(), 'drawn/EditorDrawing.svg', CANVAS)
        self.assertEqual(elements, [
            # The page of 40 units in millimetres is the canvas of 20 pixels; the layer's
            # offset is multiplied out, and so is the stroke width.
            '<rect x="1" y="1" width="18" height="18" fill="#E3E8EE" stroke="#65819F" stroke-linecap="butt"/>',
            '<path d="M10 5 L10 15" fill="none" stroke="#CB5D4C" stroke-width="2" stroke-linecap="round"/>',
            # The clone is its original moved, without the original's group.
            '<path d="M8 10 L18 10" fill="none" stroke="#CB5D4C" stroke-width="2" stroke-linecap="round"/>',
            # An uneven scale would make a stroke of no single width: the one transform stays.
            '<circle cx="10" cy="30" r="4" fill="none" stroke="#357EDF" stroke-width="2" stroke-linecap="butt" '
            'transform="matrix(1 0 0 0.5 -5 -10)"/>',
            '<path d="M22 12 L24 12 L26 14 L24 14 Z" fill="#F5C04A"/>',
            '<circle cx="15" cy="15" r="2" fill="#1F9240" opacity="0.5"/>',
        ])

    def test_as_a_collection_file_declares_the_canvas_of_its_path(self):
        canvas = generate_icons.canvas_of('/TrackerDialog/Hexagon.svg')
        data = generate_icons.svg_document(canvas, drawn_icons.normalise(FIXTURE.read_bytes(), 'f', canvas))
        self.assertTrue(data.startswith(b'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                                        b'width="15px" height="15px" viewBox="0 0 15 15">\n'))
        for editor_trace in (b'inkscape', b'sodipodi', b'style=', b'id=', b'<!--', b'metadata', b'#FF00FF'):
            self.assertNotIn(editor_trace, data)


class Geometry(unittest.TestCase):
    def test_transforms_and_path_commands_are_multiplied_out_exactly(self):
        cases = [
            ('relative, smooth and shorthand commands become absolute ones',
             '<path d="m2,2 h4 v4 s2,2 4,0 q1,1 2,0 t2,0 z" fill="none" stroke="#65819F"/>',
             '<path d="M2 2 L6 2 L6 6 C6 6 8 8 10 6 Q11 7 12 6 Q13 5 14 6 Z" fill="none" stroke="#65819F" '
             'stroke-linecap="butt"/>'),
            ('arc flags written together',
             '<path d="M2 10a4 4 0 1010 0" fill="#65819F"/>',
             '<path d="M2 10 A4 4 0 1 0 12 10" fill="#65819F"/>'),
            ('a mirror turns an arc the other way',
             '<g transform="matrix(-1 0 0 1 20 0)"><path d="M2 10 A4 4 0 0 1 10 10" fill="#65819F"/></g>',
             '<path d="M18 10 A4 4 0 0 0 10 10" fill="#65819F"/>'),
            ('a turned rectangle becomes its outline',
             '<rect x="2" y="4" width="6" height="2" fill="#65819F" transform="rotate(90 5 5)"/>',
             '<path d="M6 2 L6 8 L4 8 L4 2 Z" fill="#65819F"/>'),
            ('a filled circle under an uneven scale becomes an ellipse of two arcs',
             '<circle cx="5" cy="5" r="2" fill="#65819F" transform="scale(2 1) rotate(30 5 5)"/>',
             None),
            ('a circle scaled evenly stays a circle, its stroke scaled alike',
             '<g transform="translate(10 10) scale(1.5)"><circle r="2" fill="none" stroke="#65819F" '
             'style="stroke-width:2;stroke-dasharray:1,2;stroke-linejoin:round"/></g>',
             '<circle cx="10" cy="10" r="3" fill="none" stroke="#65819F" stroke-width="3" stroke-linecap="butt" '
             'stroke-linejoin="round" stroke-dasharray="1.5 3"/>'),
            ('a stroke colour given by currentColor and inherited from the group',
             '<g color="#357EDF" stroke="currentColor"><line x1="1" y1="1" x2="5" y2="5"/></g>',
             '<line x1="1" y1="1" x2="5" y2="5" fill="none" stroke="#357EDF" stroke-linecap="butt"/>'),
            ('a hidden shape and a shape of no size are left out',
             '<rect width="4" height="4" fill="#65819F" visibility="hidden"/>'
             '<rect width="0" height="4" fill="#65819F"/><circle r="1" fill="#65819F"/>',
             '<circle cx="0" cy="0" r="1" fill="#65819F"/>'),
        ]
        for name, body, expected in cases:
            with self.subTest(name):
                elements = drawn_icons.normalise(document(body), 'f', CANVAS)
                if expected is None:
                    self.assertEqual(len(elements), 1)
                    self.assertRegex(elements[0], r'<path d="M[^A]* A4 2 0 0 1 [^A]* A4 2 0 0 1 .* Z" fill=')
                else:
                    self.assertEqual(elements, [expected])

    def test_the_page_is_fitted_into_the_canvas_as_a_renderer_shows_it(self):
        cases = [
            ('a page in points without a viewBox', 'width="30pt" height="30pt"', '0,0 40,40', '0,0 20,20'),
            ('a wider page is centred', 'viewBox="0 0 40 20"', '0,0 40,20', '0,5 20,15'),
            ('a page stretched on purpose', 'viewBox="0 0 40 20" preserveAspectRatio="none"', '0,0 40,20', '0,0 20,20'),
            ('a page that starts elsewhere', 'viewBox="100 100 20 20"', '100,100 120,120', '0,0 20,20'),
        ]
        for name, root, points, expected in cases:
            with self.subTest(name):
                body = f'<polygon points="{points} 0,40" fill="#65819F"/>'
                elements = drawn_icons.normalise(document(body, root), 'f', CANVAS)
                self.assertIn(f'points="{expected} ', elements[0])


class Refusals(unittest.TestCase):
    def test_names_the_file_and_the_element_it_cannot_carry(self):
        cases = [
            ('an embedded raster', '<image id="photo" width="4" height="4" xlink:href="data:image/png;base64,AA=="/>',
             '<image id="photo">: an embedded raster'),
            ('a script', '<script id="hook">alert(1)</script>', '<script id="hook">: a script'),
            ('a reference outside the file', '<use id="borrowed" xlink:href="other.svg#lock"/>',
             '<use id="borrowed">: refers to \'other.svg#lock\' outside the file'),
            ('a reference to nothing', '<use id="lost" href="#gone"/>', '<use id="lost">: refers to #gone'),
            ('text that needs a font', '<text id="label" x="2" y="12">A</text>', '<text id="label">: text'),
            ('a colour outside the palette', '<rect id="swatch" width="4" height="4" style="fill:#123456"/>',
             '<rect id="swatch">: fill #123456 is not a colour of the palette'),
            ('black by default', '<path id="outline" d="M1 1 H5 V5 Z"/>',
             '<path id="outline">: fill black (inherited or by default) is not a colour of the palette'),
            ('a gradient', '<rect id="shaded" width="4" height="4" fill="url(#g)"/>',
             '<rect id="shaded">: fill url(#g) is a gradient or pattern'),
            ('a filter', '<circle id="blurred" r="3" fill="#65819F" style="filter:url(#blur)"/>',
             '<circle id="blurred">: filter url(#blur) cannot be carried'),
            ('a clip', '<g id="clipped" clip-path="url(#c)"><circle r="3" fill="#65819F"/></g>',
             '<g id="clipped">: clip-path url(#c) cannot be carried'),
            ('opacity over overlapping shapes', '<g id="faded" opacity="0.5"><circle r="3" fill="#65819F"/>'
             '<circle r="2" fill="#65819F"/></g>', '<g id="faded">: opacity 0.5 on a group of 2 shapes'),
            ('a stroke in millimetres', '<line id="ruled" x2="5" stroke="#65819F" stroke-width="1mm"/>',
             '<line id="ruled">: length \'1mm\' is not in user units'),
            ('an element without an id', '<circle r="3" fill="#65819F"/><switch/>',
             '<switch> number 1: is not a shape'),
            ('broken path data', '<path id="scribble" d="M1 1 L2" fill="#65819F"/>',
             '<path id="scribble">: path command L lacks numbers'),
        ]
        for name, body, fault in cases:
            with self.subTest(name):
                with self.assertRaises(SystemExit) as refused:
                    drawn_icons.normalise(document(body), 'drawn/misc/Lock_16x16.svg', CANVAS)
                self.assertIn(f'drawn/misc/Lock_16x16.svg: {fault}', str(refused.exception))

    def test_lists_every_fault_of_the_file_at_once(self):
        body = '<image id="a" width="1" height="1"/><text id="b">x</text><rect id="c" width="1" height="1"/>'
        with self.assertRaises(SystemExit) as refused:
            drawn_icons.normalise(document(body), 'f', CANVAS)
        self.assertEqual([line.split(': ')[1] for line in str(refused.exception).split('\n')],
                         ['<image id="a">', '<text id="b">', '<rect id="c">'])

    def test_a_page_it_cannot_place(self):
        cases = [
            ('no page size', 'width="100%"', '<svg id="page">: gives no page size'),
            ('proportions aligned otherwise', 'viewBox="0 0 40 20" preserveAspectRatio="xMinYMin slice"',
             "<svg id=\"page\">: preserveAspectRatio 'xMinYMin slice'"),
        ]
        for name, root, fault in cases:
            with self.subTest(name), self.assertRaises(SystemExit) as refused:
                drawn_icons.normalise(document('<circle r="1" fill="#65819F"/>', f'id="page" {root}'), 'f', CANVAS)
            self.assertIn(f'f: {fault}', str(refused.exception))

    def test_a_colour_allowed_for_its_path(self):
        body = '<rect width="4" height="4" fill="#123456"/>'
        with mock.patch.dict(drawn_icons.COLOUR_ALLOWANCES, {'/misc/Lock_16x16.svg': {'#123456'}}):
            allowed = drawn_icons.allowed_colours('/misc/Lock_16x16.svg')
            self.assertEqual(drawn_icons.normalise(document(body), 'f', CANVAS, allowed),
                             ['<rect x="0" y="0" width="4" height="4" fill="#123456"/>'])
            with self.assertRaises(SystemExit):
                drawn_icons.normalise(document(body), 'f', CANVAS, drawn_icons.allowed_colours('/misc/Lock_20x20.svg'))


class Generator(unittest.TestCase):
    """The generator takes a drawn file in place of its own drawing of the path."""

    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.drawn = Path(scratch.name)
        # The artwork tables are for the whole catalogue; these tests take two paths of it.
        for name, value in (('DRAWN', self.drawn), ('table_faults', lambda meanings: []),
                            ('bitmap_files', dict)):
            patcher = mock.patch.object(generate_icons, name, value)
            patcher.start()
            self.addCleanup(patcher.stop)

    def place(self, path):
        target = self.drawn / path[1:]
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(FIXTURE.read_bytes())

    def test_writes_the_drawn_file_in_place_of_the_generated_one(self):
        self.place('/misc/Lock_16x16.svg')
        paths = ['/misc/Lock_16x16.svg', '/misc/Lock_20x20.svg']
        files, _ = generate_icons.collection(paths, {})
        canvas = generate_icons.canvas_of('/misc/Lock_16x16.svg')
        self.assertEqual(files['/misc/Lock_16x16.svg'], generate_icons.svg_document(
            canvas, drawn_icons.normalise(FIXTURE.read_bytes(), 'f', canvas)))
        self.assertNotIn(b'#CB5D4C', files['/misc/Lock_20x20.svg'])

    def test_refuses_a_drawn_file_at_a_path_the_catalogue_does_not_list(self):
        for stray in ('/misc/Lok_16x16.svg', '/misc/Lock_16x16.png'):
            with self.subTest(stray):
                self.place(stray)
                with self.assertRaisesRegex(SystemExit, f'does not list as drawings:\n{stray}'):
                    generate_icons.collection(['/misc/Lock_16x16.svg'], {})
                (self.drawn / stray[1:]).unlink()


if __name__ == '__main__':
    unittest.main()
