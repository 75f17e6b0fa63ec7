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


def document(body, root='viewBox="0 0 20 20"', prolog=''):
    return (f'{prolog}<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" {root}>'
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
            ('numbers parted by signs and points alone, transforms by a comma',
             '<polygon points="1-2-3.5.5" fill="#65819F" transform="translate(1,1),scale(2)"/>',
             '<polygon points="3,-3 -6,2" fill="#65819F"/>'),
            ('values inherited on purpose, and a display keyword that shows',
             '<g fill="#65819F" fill-rule="evenodd"><path d="M1 1 L4 1 L4 4 Z" fill="inherit" fill-rule="inherit" '
             'display="inline"/></g>',
             '<path d="M1 1 L4 1 L4 4 Z" fill="#65819F" fill-rule="evenodd"/>'),
            ('a collapsed shape is hidden',
             '<rect width="4" height="4" fill="#65819F" visibility="collapse"/><circle r="1" fill="#65819F"/>',
             '<circle cx="0" cy="0" r="1" fill="#65819F"/>'),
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
            ('a reference outside the file beside one inside',
             '<circle id="p" r="1" fill="#65819F"/><use id="twice" xlink:href="#p" href="other.svg#p"/>',
             '<use id="twice">: refers to \'other.svg#p\' outside the file'),
            ('a reference to an id of two elements',
             '<circle id="p" r="1" fill="#65819F"/><circle id="p" r="2" fill="#65819F"/><use id="which" href="#p"/>',
             '<use id="which">: refers to #p, an id that several elements of the file have'),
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
             '<line id="ruled">: stroke-width \'1mm\' is not in user units'),
            ('an element without an id', '<circle r="3" fill="#65819F"/><switch/>',
             '<switch> number 1: is not a shape'),
            ('broken path data', '<path id="scribble" d="M1 1 L2" fill="#65819F"/>',
             '<path id="scribble">: path command L lacks numbers'),
        ]
        for name, body, fault in cases:
            with self.subTest(name):
                with self.assertRaises(drawn_icons.Refusal) as refused:
                    drawn_icons.normalise(document(body), 'drawn/misc/Lock_16x16.svg', CANVAS)
                self.assertIn(f'drawn/misc/Lock_16x16.svg: {fault}', str(refused.exception))

    def test_lists_every_fault_of_the_file_at_once(self):
        body = '<image id="a" width="1" height="1"/><text id="b">x</text><rect id="c" width="1" height="1"/>'
        with self.assertRaises(drawn_icons.Refusal) as refused:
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
            with self.subTest(name), self.assertRaises(drawn_icons.Refusal) as refused:
                drawn_icons.normalise(document('<circle r="1" fill="#65819F"/>', f'id="page" {root}'), 'f', CANVAS)
            self.assertIn(f'f: {fault}', str(refused.exception))

    def test_a_colour_allowed_for_its_path(self):
        body = '<rect width="4" height="4" fill="#123456"/>'
        with mock.patch.dict(drawn_icons.COLOUR_ALLOWANCES, {'/misc/Lock_16x16.svg': {'#123456'}}):
            allowed = drawn_icons.allowed_colours('/misc/Lock_16x16.svg')
            self.assertEqual(drawn_icons.normalise(document(body), 'f', CANVAS, allowed),
                             ['<rect x="0" y="0" width="4" height="4" fill="#123456"/>'])
            with self.assertRaises(drawn_icons.Refusal):
                drawn_icons.normalise(document(body), 'f', CANVAS, drawn_icons.allowed_colours('/misc/Lock_20x20.svg'))


MAX_DEPTH, MAX_DRAWN, MAX_ELEMENTS = drawn_icons.MAX_DEPTH, drawn_icons.MAX_DRAWN, drawn_icons.MAX_ELEMENTS
MAX_NUMBERS, MAX_PATH_CHARS = drawn_icons.MAX_NUMBERS, drawn_icons.MAX_PATH_CHARS
# Markup that would end the attribute it is in and start an element of its own in the output.
INJECTED = 'round&quot;/&gt;&lt;image href=&quot;file:///etc/passwd&quot;/&gt;&lt;path d=&quot;'
STROKED = 'd="M1 1 L5 5" fill="#65819F" stroke="#65819F"'
VICTIM = '<path id="victim">'


def victim(attributes):
    return document(f'<path id="victim" {STROKED} {attributes}/>')


def drawn_path(data):
    return document(f'<path id="victim" d="{data}" fill="#65819F"/>')


def injections():
    """A hostile value in each attribute the tool reads, given as an attribute and in a style."""
    rows = []
    for key in ('fill', 'stroke', 'fill-opacity', 'fill-rule', 'stroke-width', 'stroke-linecap', 'stroke-linejoin',
                'stroke-miterlimit', 'stroke-dasharray', 'stroke-dashoffset', 'stroke-opacity', 'opacity',
                'visibility', 'display', 'clip-path'):
        painted = ' '.join(f'{k}="#65819F"' for k in ('fill', 'stroke') if k != key)
        rows.append((f'{key} attribute', document(f'<path id="victim" d="M1 1 L5 5" {painted} {key}="{INJECTED}"/>'),
                     '<path id="victim">', key))
        rows.append((f'{key} in a style', document(f'<path id="victim" {STROKED} style="{key}:{INJECTED}"/>'),
                     '<path id="victim">', key))
    shapes = [('rect', {'width': '4', 'height': '4', 'x': '0', 'y': '0', 'rx': '1', 'ry': '1'}),
              ('circle', {'r': '2', 'cx': '0', 'cy': '0'}), ('ellipse', {'rx': '2', 'ry': '1', 'cx': '0', 'cy': '0'}),
              ('line', {'x1': '0', 'y1': '0', 'x2': '4', 'y2': '0'}), ('polygon', {'points': '0,0 4,4 0,4'})]
    for tag, size in shapes:
        for key in size:
            attributes = ' '.join(f'{k}="{v}"' for k, v in size.items() if k != key)
            rows.append((f'{tag} {key}', document(f'<{tag} id="victim" {attributes} {key}="{INJECTED}" '
                                                  'fill="#65819F" stroke="#65819F"/>'), f'<{tag} id="victim">', key))
    rows += [
        ('path data', document(f'<path id="victim" d="M1 1 L{INJECTED}" fill="#65819F"/>'), '<path id="victim">',
         'path data is not well formed'),
        ('transform', document(f'<path id="victim" {STROKED} transform="translate(1) {INJECTED}"/>'),
         '<path id="victim">', 'transform'),
        ('use x', document(f'<path id="p" {STROKED}/><use id="victim" href="#p" x="{INJECTED}"/>'),
         '<use id="victim">', 'x '),
        ('use href', document(f'<use id="victim" href="{INJECTED}"/>'), '<use id="victim">', 'outside the file'),
        ('viewBox', document(f'<path {STROKED}/>', f'id="page" viewBox="0 0 20 {INJECTED}"'), '<svg id="page">',
         'viewBox'),
        ('page width', document(f'<path {STROKED}/>', f'id="page" width="{INJECTED}" height="20"'),
         '<svg id="page">', 'width'),
        ('preserveAspectRatio', document(f'<path {STROKED}/>', f'id="page" viewBox="0 0 20 20" '
                                         f'preserveAspectRatio="{INJECTED}"'), '<svg id="page">',
         'preserveAspectRatio'),
    ]
    return rows


def clone_fan_out(fan, levels):
    """Each level a group of fan clones of the one below: fan ** levels shapes from a small file."""
    defs = '<path id="l0" d="M1 1 L2 2" fill="none" stroke="#65819F"/>' + ''.join(
        f'<g id="l{n}">' + f'<use href="#l{n - 1}"/>' * fan + '</g>' for n in range(1, levels + 1))
    return document(f'<defs>{defs}</defs><use id="bomb" href="#l{levels}"/>')


def clone_chain(links):
    defs = '<g id="c0"><path d="M1 1 L2 2" fill="none" stroke="#65819F"/></g>' + ''.join(
        f'<g id="c{n}"><use href="#c{n - 1}"/></g>' for n in range(1, links + 1))
    return document(f'<defs>{defs}</defs><use id="chain" href="#c{links}"/>')


def cloned_path(clones, segments):
    path = '<path id="long" fill="none" stroke="#65819F" d="M0 0' + ' L1 1' * segments + '"/>'
    return document(f'<defs>{path}</defs>' + ''.join(f'<use id="u{n}" href="#long"/>' for n in range(clones)))


LAUGHS = ('<!DOCTYPE svg [<!ENTITY a "aaaaaaaaaa">' + ''.join(
    f'<!ENTITY {b} "{f"&{a};" * 10}">' for a, b in zip('abcdefgh', 'bcdefghi')) + ']>')


class HostileFiles(unittest.TestCase):
    """Files written to get past the tool: each is refused with its element named, and none ends
    in another exception or puts anything of its own into the collection."""

    def test_refuses_each_with_the_file_and_the_element_named(self):
        numbers_per_path = 2 + 2 * 4000
        cases = injections() + [
            ('a keyword by a DOCTYPE default',
             document(f'<path id="victim" {STROKED}/>', prolog=f'<!DOCTYPE svg [<!ATTLIST path stroke-linecap CDATA '
                      f'"{INJECTED}">]>'), '<path id="victim">', 'stroke-linecap'),
            ('a reference by a DOCTYPE default',
             document('<use id="victim"/>', prolog='<!DOCTYPE svg [<!ATTLIST use href CDATA "file:///etc/passwd">]>'),
             '<use id="victim">', "refers to 'file:///etc/passwd' outside the file"),
            ('a style by a DOCTYPE default',
             document(f'<path id="victim" {STROKED}/>', prolog='<!DOCTYPE svg [<!ATTLIST path style CDATA '
                      '"fill:url(javascript:alert(1))">]>'), '<path id="victim">', 'is a gradient or pattern'),
            ('an external entity', document('<g id="layer">&passwd;</g>', prolog='<!DOCTYPE svg [<!ENTITY passwd '
                                            'SYSTEM "file:///etc/passwd">]>'), '<g id="layer">', 'undefined entity'),
            ('entities that expand a billionfold', document('<g id="layer"><path d="&i;"/></g>', prolog=LAUGHS),
             '<g id="layer">', 'amplification'),

            ('clones of clones', clone_fan_out(10, 9), '<use id="bomb">', f'more than the {MAX_DRAWN} elements'),
            ('clones of what is not drawn',
             document('<defs><g id="g">' + '<x:a xmlns:x="urn:x"/>' * (MAX_DRAWN - 2000) + '</g></defs>'
                      + ''.join(f'<use id="u{n}" href="#g"/>' for n in range(100))), '<use id="u1">',
             f'more than the {MAX_DRAWN} elements'),
            ('a chain of clones', clone_chain(MAX_DEPTH // 2), '<use id="chain">',
             f'nests deeper than the {MAX_DEPTH} levels'),
            ('clones of a long path', cloned_path(20, 4000), f'<use id="u{MAX_NUMBERS // numbers_per_path}">',
             f'more than the {MAX_NUMBERS} numbers'),
            # The svg element is the first level.
            ('deep nesting', document('<g>' * 100_000 + '</g>' * 100_000), f'<g> number {MAX_DEPTH}',
             f'nests deeper than the {MAX_DEPTH} levels'),
            ('many elements', document('<circle r="1" fill="#65819F"/>' * 2 * MAX_ELEMENTS),
             f'<circle> number {MAX_ELEMENTS}', f'more than the {MAX_ELEMENTS} elements'),
            ('a huge path', drawn_path('M0 0' + ' L1 1' * 14_000), VICTIM, f'longer than the {MAX_PATH_CHARS}'),
            ('a huge list of points', document('<polygon id="victim" fill="#65819F" points="' + '1,1 ' * 20_000
                                               + '"/>'), '<polygon id="victim">', f'longer than the {MAX_PATH_CHARS}'),

            ('NaN as a coordinate', document('<circle id="victim" cx="NaN" r="1" fill="#65819F"/>'),
             '<circle id="victim">', "cx 'NaN' is not a length"),
            ('infinity as a stroke width', victim('stroke-width="Infinity"'),
             VICTIM, "stroke-width 'Infinity' is not a length"),
            ('NaN as an opacity', victim('style="opacity:nan"'), VICTIM, "opacity 'nan' is not a number"),
            ('a number that overflows', drawn_path('M0 0 L1e999 0'),
             VICTIM, "path data number '1e999' is out of range"),
            ('a huge number', document('<rect id="victim" width="1e300" height="1" fill="#65819F"/>'),
             '<rect id="victim">', "width '1e300' is out of range"),
            ('an infinite scale', victim('transform="scale(1e999)"'), VICTIM, "scale '1e999' is out of range"),
            ('a skew of a right angle', victim('transform="skewX(90)"'),
             VICTIM, 'its transforms multiply out of range'),
            ('scales that multiply out of range',
             document(f'<g transform="scale(1e5)"><g id="inner" transform="scale(1e5)"><path {STROKED}/></g></g>'),
             '<g id="inner">', 'its transforms multiply out of range'),
            ('a coordinate scaled out of range',
             document('<g transform="scale(1000)"><circle id="victim" cx="5000" r="1" fill="#65819F"/></g>'),
             '<circle id="victim">', 'a number it would write, 5e+06, is out of range'),
            ('a page too small to scale', document(f'<path {STROKED}/>', 'id="page" viewBox="0 0 1e-300 1e-300"'),
             '<svg id="page">', 'its transforms multiply out of range'),
            ('a page of no width', document(f'<path {STROKED}/>', 'id="page" width="0" height="20"'),
             '<svg id="page">', "width '0' is not a page size"),

            ('a number of two points', drawn_path('M1 1 L2.3.4e5e'), VICTIM, "path data is not well formed at 'e'"),
            ('an arc flag of 2', drawn_path('M2 10 a4 4 0 2 1 5 5'), VICTIM, "arc flag '2' is neither 0 nor 1"),
            ('a negative arc flag', drawn_path('M2 10 a4 4 0 1 -1 5 5'), VICTIM, "arc flag '-1' is neither 0 nor 1"),
            ('an arc flag with an exponent', drawn_path('M2 10 a4 4 0 1e0 1 5 5'),
             VICTIM, "path data is not well formed at 'e0 1 5 5'"),
            ('path data without a move', drawn_path('L1 1 2 2'), VICTIM, 'does not begin with a move'),
            ('path data ending in a comma', drawn_path('M1 1 L2 2,'), VICTIM, 'ends with a comma'),
            ('a translation of nothing', victim('transform="translate()"'),
             VICTIM, 'transform translate takes 1 or 2 numbers, not 0'),
            ('a rotation about half a point', victim('transform="rotate(1 2)"'),
             VICTIM, 'transform rotate takes 1 or 3 numbers, not 2'),
            ('a matrix of three', victim('transform="matrix(1 2 3)"'),
             VICTIM, 'transform matrix takes 6 numbers, not 3'),
            ('a transform left open', victim('transform="rotate(45"'),
             VICTIM, "transform 'rotate(45' is not one this reads"),
            ('a scale ending in a comma', victim('transform="scale(1,)"'), VICTIM, "scale '1,' ends with a comma"),
            ('points with a lone number', document('<polygon id="victim" points="1,2 3,4 5" fill="#65819F"/>'),
             '<polygon id="victim">', 'end with a lone number'),
            ('a keyword in look-alike letters', victim('stroke-linecap="r\u043eund"'), VICTIM,
             "stroke-linecap 'r\\u043eund' is not one of butt, round, square"),
            ('a miter limit below 1', victim('stroke-miterlimit="0.5"'),
             VICTIM, "stroke-miterlimit '0.5' is less than 1"),
            ('an opacity in percent', victim('opacity="50%"'), VICTIM, "opacity '50%' is not a number"),
            ('an opacity above 1', victim('fill-opacity="2"'), VICTIM, "fill-opacity '2' is not between 0 and 1"),
            ('a dash of nothing', victim('stroke-dasharray="1,,2"'), VICTIM, "stroke-dasharray '' is not a length"),
            ('a negative stroke width', victim('stroke-width="-1"'), VICTIM, "stroke-width '-1' is negative"),
            ('a negative radius', document('<circle id="victim" r="-1" fill="#65819F"/>'),
             '<circle id="victim">', "r '-1' is negative"),
            ('a colour of thousands of digits',
             drawn_path('M1 1 L5 5').replace(b'#65819F', b'rgb(' + b'9' * 5000 + b',0,0)'), VICTIM,
             'is not a colour of the palette'),
            ('an empty preserveAspectRatio', document(f'<path {STROKED}/>', 'id="page" viewBox="0 0 20 20" '
                                                      'preserveAspectRatio=""'), '<svg id="page">',
             "preserveAspectRatio '' is not one this reads"),
            ('a clone offset that is not a length',
             document(f'<path id="p" {STROKED}/><use id="victim" href="#p" x="a"/>'), '<use id="victim">',
             "x 'a' is not a length"),
        ]
        for name, source, element, fault in cases:
            with self.subTest(name):
                with self.assertRaises(drawn_icons.Refusal) as refused:
                    drawn_icons.normalise(source, 'drawn/misc/Lock_16x16.svg', CANVAS)
                self.assertIn(f'drawn/misc/Lock_16x16.svg: {element}: ', str(refused.exception))
                self.assertIn(fault, str(refused.exception))

    def test_refuses_what_cannot_be_read_with_the_place_named(self):
        huge = document('<!--' + 'x' * drawn_icons.MAX_FILE_BYTES + '-->')
        cases = [
            ('broken UTF-8', document('<g id="layer"><path id="p\xff"/></g>').replace(b'\xc3\xbf', b'\xff'),
             "f: <g id=\"layer\">: not well-formed XML: not well-formed (invalid token): line 1, column"),
            ('an encoding the parser does not know', document('', prolog='<?xml version="1.0" encoding="x-unknown"?>'),
             'f: its encoding cannot be read: unknown encoding: x-unknown'),
            ('a multi-byte encoding', document('', prolog='<?xml version="1.0" encoding="Shift_JIS"?>'),
             'f: its encoding cannot be read: multi-byte encodings are not supported'),
            ('a file that ends early', document('<g id="layer">')[:-6], 'f: <g id="layer">: not well-formed XML'),
            ('an empty file', b'', 'f: before its first element: not well-formed XML: no element found'),
            ('a file larger than a drawing may be', huge, f'f: the file has {len(huge)} bytes, more than the 1048576'),
            ('an id of other characters, written in ASCII',
             document('<rect id="schl\u00fcssel&#10;zwei" width="1" height="1" fill="#123456"/>'),
             'f: <rect id="schl\\xfcssel\\nzwei">: fill #123456 is not a colour'),
        ]
        for name, source, fault in cases:
            with self.subTest(name):
                with self.assertRaises(drawn_icons.Refusal) as refused:
                    drawn_icons.normalise(source, 'f', CANVAS)
                self.assertIn(fault, str(refused.exception))

    def test_writes_a_value_that_reads_anew_whichever_way_it_came(self):
        body = ('<path d=" M1,1 L5,5 " fill="none" stroke=" #65819f " stroke-linecap=" round " '
                'style=" stroke-width : 2px ; opacity:.50"/>')
        elements = drawn_icons.normalise(document(body, prolog='<!DOCTYPE svg [<!ATTLIST path stroke-linejoin CDATA '
                                                  '" bevel ">]>'), 'f', CANVAS)
        self.assertEqual(elements, ['<path d="M1 1 L5 5" fill="none" stroke="#65819F" stroke-width="2" '
                                    'stroke-linecap="round" stroke-linejoin="bevel" opacity="0.5"/>'])

    def test_lists_a_fault_met_through_many_clones_once(self):
        body = '<defs><path id="p" d="M1 1 L2" stroke="#65819F"/></defs><use href="#p"/><use href="#p"/>'
        with self.assertRaises(drawn_icons.Refusal) as refused:
            drawn_icons.normalise(document(body), 'f', CANVAS)
        self.assertEqual(str(refused.exception), 'f: <path id="p">: path command L lacks numbers')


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
                with self.assertRaisesRegex(drawn_icons.Refusal, f'does not list as drawings:\n{stray}'):
                    generate_icons.collection(['/misc/Lock_16x16.svg'], {})
                (self.drawn / stray[1:]).unlink()

    def test_refuses_a_drawn_file_it_should_not_read(self):
        outside = tempfile.TemporaryDirectory()
        self.addCleanup(outside.cleanup)
        (Path(outside.name) / 'passwd').write_text('root:x:0:0')
        cases = [
            ('a link to a file elsewhere', 'misc/Lock_16x16.svg', Path(outside.name) / 'passwd',
             'links or not files; put the drawing itself there:\n/misc/Lock_16x16.svg'),
            ('a link to a folder elsewhere', 'misc', Path(outside.name),
             'links or not files; put the drawing itself there:\n/misc'),
            ('a file larger than a drawing may be', 'misc/Lock_16x16.svg', b' ' * 201,
             'drawn/misc/Lock_16x16.svg: the file has 201 bytes, more than the 200 a drawing may have'),
            ('a file with a fault', 'misc/Lock_16x16.svg', document('<path id="p" d="M1 1 Lx"/>'),
             'drawn/misc/Lock_16x16.svg: <path id="p">: path data is not well formed'),
        ]
        for number, (name, entry, content, fault) in enumerate(cases):
            with self.subTest(name):
                drawn = self.drawn / str(number)
                (drawn / entry).parent.mkdir(parents=True)
                if isinstance(content, Path):
                    (drawn / entry).symlink_to(content)
                else:
                    (drawn / entry).write_bytes(content)
                with mock.patch.object(generate_icons, 'DRAWN', drawn), \
                        mock.patch.object(drawn_icons, 'MAX_FILE_BYTES', 200), \
                        self.assertRaises(drawn_icons.Refusal) as refused:
                    generate_icons.collection(['/misc/Lock_16x16.svg'], {})
                self.assertIn(fault, str(refused.exception))


if __name__ == '__main__':
    unittest.main()
