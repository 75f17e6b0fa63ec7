# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""Encodes the PNG bitmaps, the Windows icon and the cursor of the collection."""

import math
import struct
import zlib

from .bitmap_scenes import BITMAPS, CLEAR, CURSOR_HOT_SPOT
from .colours import AS_DRAWN


class Raster:
    """A pixel grid filled by scanline: shapes are sampled at pixel centres, in unit coordinates."""

    def __init__(self, width, height, background):
        self.width, self.height = width, height
        self.rows = [bytearray(background * width) for _ in range(height)]

    def _span(self, y, left, right, pixel):
        first = max(0, math.ceil(left * self.width - 0.5))
        last = min(self.width, math.ceil(right * self.width - 0.5))
        if last > first:
            self.rows[y][first * len(pixel):last * len(pixel)] = pixel * (last - first)

    def polygon(self, points, pixel):
        for y in range(self.height):
            v = (y + 0.5) / self.height
            crossings = sorted(x1 + (v - y1) * (x2 - x1) / (y2 - y1)
                               for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1])
                               if (y1 <= v < y2) or (y2 <= v < y1))
            for left, right in zip(crossings[::2], crossings[1::2]):
                self._span(y, left, right, pixel)

    def ellipse(self, cx, cy, rx, ry, pixel):
        for y in range(self.height):
            dy = ((y + 0.5) / self.height - cy) / ry
            if abs(dy) < 1:
                half = rx * math.sqrt(1 - dy * dy)
                self._span(y, cx - half, cx + half, pixel)

    def paint(self, scene, pixel_of):
        for shape, colour, *geometry in scene:
            pixel = pixel_of(colour)
            if shape == 'polygon':
                self.polygon(geometry[0], pixel)
            elif shape == 'rect':
                x1, y1, x2, y2 = geometry
                self.polygon([(x1, y1), (x2, y1), (x2, y2), (x1, y2)], pixel)
            else:
                self.ellipse(*geometry, pixel)
        return self


def png_chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))


def png(width, height, colour_type, rows, palette=None):
    header = struct.pack('>IIBBBBB', width, height, 8, colour_type, 0, 0, 0)
    chunks = [png_chunk(b'IHDR', header)]
    if palette:
        chunks.append(png_chunk(b'PLTE', b''.join(bytes(c[:3]) for c in palette)))
        chunks.append(png_chunk(b'tRNS', bytes(c[3] for c in palette)))
    scanlines = b''.join(b'\0' + bytes(row) for row in rows)
    chunks.append(png_chunk(b'IDAT', zlib.compress(scanlines, 9)))
    chunks.append(png_chunk(b'IEND', b''))
    return b'\x89PNG\r\n\x1a\n' + b''.join(chunks)


def colour_of(name):
    """A palette role's colour, clear, or a colour the scene spells as #RRGGBB[AA]."""
    if name == CLEAR:
        return '#00000000'
    if name.startswith('#'):
        return name
    if name not in AS_DRAWN:
        raise SystemExit(f'a bitmap asks for {name!r}, which palette.tsv has no row for')
    return AS_DRAWN[name]


def rgba(colour):
    text = colour_of(colour).lstrip('#')
    alpha = int(text[6:8], 16) if len(text) == 8 else 255
    return int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha


def palette_png(size, scene):
    clear = (0, 0, 0, 0)
    palette = [clear] + sorted({rgba(colour) for _, colour, *_ in scene} - {clear})
    index = {colour: bytes([i]) for i, colour in enumerate(palette)}
    raster = Raster(size, size, b'\0').paint(scene, lambda c: index[rgba(c)])
    return png(size, size, 3, raster.rows, palette)


def rgba_png(size, scene):
    raster = Raster(size, size, b'\0\0\0\0').paint(scene, lambda c: bytes(rgba(c)))
    return png(size, size, 6, raster.rows)


def mask_rows(rows, width, transparent):
    """The AND mask of a Windows bitmap: one bit a pixel, set where transparent, rows padded to 32 bits."""
    stride = (width + 31) // 32 * 4
    out = []
    for row in rows:
        bits = bytearray(stride)
        for x in range(width):
            if transparent(row, x):
                bits[x // 8] |= 0x80 >> (x % 8)
        out.append(bytes(bits))
    return out


def bitmap_info(width, height, bit_count, image_size):
    return struct.pack('<IiiHHIIiiII', 40, width, 2 * height, 1, bit_count, 0, image_size, 0, 0, 0, 0)


def windows_icon(sizes, scene):
    images = []
    for size in sizes:
        raster = Raster(size, size, b'\0\0\0\0').paint(scene, lambda c: bytes(rgba(c)))
        bgra = [b''.join(bytes((row[x + 2], row[x + 1], row[x], row[x + 3]))
                         for x in range(0, len(row), 4)) for row in raster.rows]
        mask = mask_rows(raster.rows, size, lambda row, x: row[4 * x + 3] == 0)
        pixels = b''.join(reversed(bgra)) + b''.join(reversed(mask))
        images.append((size, bitmap_info(size, size, 32, len(pixels)) + pixels))
    return windows_directory(1, [(size, 0, 1, 32, data) for size, data in images])


CURSOR_PIXELS = {'#00000000': b'\0', '#000000': b'\1', '#FFFFFF': b'\2'}


def windows_cursor(size, hot_spot, scene):
    raster = Raster(size, size, b'\0').paint(scene, lambda c: CURSOR_PIXELS[c])
    white = mask_rows(raster.rows, size, lambda row, x: row[x] == 2)
    transparent = mask_rows(raster.rows, size, lambda row, x: row[x] == 0)
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    pixels = b''.join(reversed(white)) + b''.join(reversed(transparent))
    data = bitmap_info(size, size, 1, len(pixels)) + palette + pixels
    return windows_directory(2, [(size, 2, *hot_spot, data)])


def windows_directory(kind, images):
    """ICO and CUR share one layout; a cursor keeps its hot spot where an icon keeps planes and bit count."""
    header = struct.pack('<HHH', 0, kind, len(images))
    offset = len(header) + 16 * len(images)
    entries, bodies = [], []
    for size, colours, field1, field2, data in images:
        entries.append(struct.pack('<BBBBHHII', size % 256, size % 256, colours, 0, field1, field2,
                                   len(data), offset))
        bodies.append(data)
        offset += len(data)
    return header + b''.join(entries) + b''.join(bodies)


def bitmap_files():
    files = {}
    for path, (kind, size, scene) in BITMAPS.items():
        if kind == 'palette':
            files[path] = palette_png(size, scene)
        elif kind == 'rgba':
            files[path] = rgba_png(size, scene)
        elif kind == 'icon':
            files[path] = windows_icon(size, scene)
        elif kind == 'cursor':
            files[path] = windows_cursor(size, CURSOR_HOT_SPOT, scene)
        else:
            raise SystemExit(f'{path}: unknown bitmap kind {kind!r}; known: palette, rgba, icon, cursor')
    return files
