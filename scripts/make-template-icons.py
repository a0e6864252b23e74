#!/usr/bin/env python3
"""Draws the New document dialog's icons into resources/icons/: one 64 x 64 image per stationery category (film,
television, text, graphic novel, and the application's own for any other) and the icon of a template in the list.
Run it again after changing a drawing; the images are kept in the tree."""
import os
import struct
import sys
import zlib

SIZE = 64
CLEAR = (0, 0, 0, 0)
INK = (40, 40, 48, 255)
PAPER = (250, 250, 244, 255)
LINE = (150, 150, 160, 255)


class Canvas:
    def __init__(self):
        self.pixels = [[CLEAR] * SIZE for _ in range(SIZE)]

    def rect(self, left, top, right, bottom, colour):
        for y in range(max(top, 0), min(bottom, SIZE)):
            for x in range(max(left, 0), min(right, SIZE)):
                self.pixels[y][x] = colour

    def frame(self, left, top, right, bottom, colour, width=1):
        self.rect(left, top, right, top + width, colour)
        self.rect(left, bottom - width, right, bottom, colour)
        self.rect(left, top, left + width, bottom, colour)
        self.rect(right - width, top, right, bottom, colour)

    def page(self, colour=PAPER):
        self.rect(12, 4, 52, 60, colour)
        self.frame(12, 4, 52, 60, INK, 2)

    def png(self):
        raw = b''.join(b'\0' + b''.join(bytes(p) for p in row) for row in self.pixels)

        def chunk(kind, data):
            return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)

        header = struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0)
        return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')


def film():
    c = Canvas()
    c.rect(6, 10, 58, 54, INK)
    for x in range(9, 56, 8):
        c.rect(x, 13, x + 4, 17, PAPER)
        c.rect(x, 47, x + 4, 51, PAPER)
    c.rect(10, 21, 30, 43, (120, 170, 220, 255))
    c.rect(34, 21, 54, 43, (230, 180, 90, 255))
    return c


def television():
    c = Canvas()
    for step in range(10):
        c.rect(22 + step, 4 + step, 24 + step, 6 + step, INK)
        c.rect(40 - step, 4 + step, 42 - step, 6 + step, INK)
    c.rect(6, 16, 58, 54, INK)
    c.rect(11, 21, 47, 49, (110, 190, 160, 255))
    c.rect(50, 24, 54, 28, PAPER)
    c.rect(50, 32, 54, 36, PAPER)
    c.rect(18, 54, 24, 60, INK)
    c.rect(40, 54, 46, 60, INK)
    return c


def text():
    c = Canvas()
    c.page()
    for y in range(12, 54, 6):
        c.rect(18, y, 46 if y % 12 else 38, y + 2, LINE)
    return c


def graphic_novel():
    c = Canvas()
    c.page()
    c.frame(16, 8, 48, 26, INK)
    c.frame(16, 29, 30, 56, INK)
    c.frame(33, 29, 48, 56, INK)
    c.rect(18, 10, 46, 24, (240, 200, 200, 255))
    c.rect(35, 31, 46, 54, (200, 220, 245, 255))
    return c


def application():
    c = Canvas()
    c.page((255, 248, 225, 255))
    c.rect(18, 14, 46, 17, INK)
    for y in range(24, 54, 5):
        c.rect(26, y, 46, y + 2, LINE)
    c.rect(18, 24, 24, 30, (200, 60, 60, 255))
    return c


def template():
    c = Canvas()
    c.page()
    for step in range(12):
        c.rect(40 + step, 4, 52, 5 + step, CLEAR)
        c.rect(40 + step, 4 + step, 41 + step, 6 + step, INK)
    c.rect(40, 4, 42, 16, INK)
    c.rect(40, 14, 52, 16, INK)
    for y in range(22, 54, 6):
        c.rect(18, y, 46, y + 2, LINE)
    return c


DRAWINGS = {
    'Film_Template': film,
    'TV_Template': television,
    'Text_Template': text,
    'GraphicNovel_Template': graphic_novel,
    'appicon': application,
    'Template_Document': template,
}


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources', 'icons')
    for name, draw in DRAWINGS.items():
        with open(os.path.join(folder, name + '.png'), 'wb') as out:
            out.write(draw().png())
    return 0


if __name__ == '__main__':
    sys.exit(main())
