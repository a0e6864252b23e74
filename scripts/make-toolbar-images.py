#!/usr/bin/env python3
"""Draws the toolbar images of the word processor into resources/: flat 32 x 32 icons with a short caption in a
small bitmap font, the style icons for every combination of styles, the highlighter with its mask, and the pen
swatches of the highlighter's menu. Run it again after changing the list below; the images are kept in the tree."""
import itertools
import os
import struct
import sys
import zlib

GLYPHS = {
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'B': ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    'C': ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    'D': ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'F': ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    'G': ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    'H': ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    'I': ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    'J': ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    'K': ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'M': ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    'N': ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'P': ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    'Q': ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'S': ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    'T': ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    'U': ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    'V': ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    'W': ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    'X': ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    'Y': ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    'Z': ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    'a': ["00000", "00000", "01110", "00001", "01111", "10001", "01111"],
    '<': ["00010", "00100", "01000", "10000", "01000", "00100", "00010"],
    '>': ["01000", "00100", "00010", "00001", "00010", "00100", "01000"],
    '+': ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    '-': ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    '|': ["00100", "00100", "00100", "00100", "00100", "00100", "00100"],
    '=': ["00000", "00000", "11111", "00000", "11111", "00000", "00000"],
    '?': ["01110", "10001", "00001", "00110", "00100", "00000", "00100"],
    '.': ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    '2': ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
}

SIDE = 32


def blank(width=SIDE, height=SIDE):
    return [[(0, 0, 0, 0) for _ in range(width)] for _ in range(height)]


def write_png(path, pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b''.join(b'\0' + bytes(channel for pixel in row for channel in pixel) for row in pixels)
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    with open(path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)) +
                  chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def rounded_square(pixels, colour, inset=1, radius=6):
    for y in range(inset, SIDE - inset):
        for x in range(inset, SIDE - inset):
            cx = min(max(x, inset + radius), SIDE - 1 - inset - radius)
            cy = min(max(y, inset + radius), SIDE - 1 - inset - radius)
            if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                pixels[y][x] = colour


def text(pixels, caption, colour, scale, top=None, left=None, colours=None):
    width = len(caption) * 6 * scale - scale
    x0 = (SIDE - width) // 2 if left is None else left
    y0 = (SIDE - 7 * scale) // 2 if top is None else top
    for index, letter in enumerate(caption):
        glyph = GLYPHS[letter]
        shade = colours[index] if colours else colour
        for row, bits in enumerate(glyph):
            for column, bit in enumerate(bits):
                if bit == '1':
                    for dy in range(scale):
                        for dx in range(scale):
                            x, y = x0 + (index * 6 + column) * scale + dx, y0 + row * scale + dy
                            if 0 <= x < SIDE and 0 <= y < SIDE:
                                pixels[y][x] = shade


def icon(caption, background, foreground=(255, 255, 255, 255)):
    pixels = blank()
    rounded_square(pixels, background)
    text(pixels, caption, foreground, 2 if len(caption) <= 2 else 1)
    return pixels


def faded(pixels):
    return [[(r, g, b, a // 3) for (r, g, b, a) in row] for row in pixels]


BLUE, GREEN, ORANGE, GREY, PURPLE, RED = (59, 110, 165, 255), (70, 140, 80, 255), (210, 120, 40, 255), \
    (110, 110, 120, 255), (120, 80, 160, 255), (180, 60, 60, 255)

COMMAND_ICONS = {
    'inspector': ('SP', PURPLE), 'titlePage': ('TP', BLUE), 'navigator': ('NAV', PURPLE), 'srch_32': ('F?', GREY),
    'findnext': ('F>', GREY), 'save_32': ('SV', BLUE), 'spelling': ('ABC', GREEN), 'thesaurus': ('TH', GREEN),
    'scenenew': ('+SC', ORANGE), 'toscript': ('>SC', ORANGE), 'dualdialogue': ('DD', ORANGE), 'reformat': ('RF', ORANGE),
    'cut': ('CUT', GREY), 'copy': ('CPY', GREY), 'paste': ('PST', GREY), 'undo': ('<', GREY), 'redo': ('>', GREY),
    'revertparagraph': ('RP', ORANGE), 'ToggleCase': ('Aa', BLUE), 'print': ('PR', BLUE), 'customize': ('+-', GREY),
    'newnoteseg': ('+N', ORANGE), 'newbookmarkseg': ('+B', RED), 'revmarkSeg': ('R', RED), 'revclearSeg': ('R-', RED),
    'left': ('<', GREY), 'right': ('>', GREY),
}

SELECTED_ICONS = {  # the image and its selected or inverted twin
    ('invisibles', 'invisiblesSelected'): ('..', GREY), ('revision', 'revisionSelected'): ('RV', RED),
    ('splitnone', 'splitnoneinv'): ('=', GREY), ('splitv', 'splitvinv'): ('||', GREY), ('splith', 'splithinv'): ('--', GREY),
    ('alignleft', 'alignleftinv'): ('L', GREY), ('aligncenter', 'aligncenterinv'): ('C', GREY),
    ('alignright', 'alignrightinv'): ('R', GREY), ('alignfull', 'alignfullinv'): ('J', GREY),
}

PENS = {
    'highyellow': (255, 255, 0), 'highgreen': (128, 255, 128), 'highblue': (128, 224, 255), 'highpink': (255, 144, 224),
    'highorange': (255, 176, 64), 'lightenred': (255, 153, 153), 'lightenorange': (255, 204, 102),
    'lightenyellow': (255, 255, 153), 'lightengreen': (204, 255, 204), 'lightenblue': (204, 229, 255),
    'lightenpurple': (229, 204, 255), 'lightengray': (221, 221, 221),
}


def style_icon(letters):
    pixels = blank()
    rounded_square(pixels, (245, 245, 245, 255))
    dark, light = (20, 20, 20, 255), (190, 190, 190, 255)
    shown = ['B', 'I', 'U', 'S', 'A' if letters[4] == 'U' else 'a']
    checked = [letters[0] == 'B', letters[1] == 'I', letters[2] == 'U', letters[3] == 'S', letters[4] == 'U']
    text(pixels, ''.join(shown[:3]), None, 1, top=7, colours=[dark if on else light for on in checked[:3]])
    text(pixels, ''.join(shown[3:]), None, 1, top=18, colours=[dark if on else light for on in checked[3:]])
    return pixels


def highlighter():
    pen, mask = blank(), blank()
    rounded_square(mask, (0, 0, 0, 255), inset=2, radius=5)
    outline = (40, 40, 40, 255)
    for step in range(6, 27):  # the pen's barrel, corner to corner
        for width in range(-2, 3):
            x, y = step + width, SIDE - step
            if 0 <= x < SIDE and 0 <= y < SIDE and abs(width) == 2:
                pen[y][x] = outline
    for x in range(4, 12):  # its tip's stroke
        pen[27][x] = outline
    return pen, mask


def main(folder):
    for name, (caption, colour) in COMMAND_ICONS.items():
        write_png(os.path.join(folder, name + '.png'), icon(caption, colour))
    for (plain, selected), (caption, colour) in SELECTED_ICONS.items():
        write_png(os.path.join(folder, plain + '.png'), icon(caption, colour))
        write_png(os.path.join(folder, selected + '.png'), icon(caption, (30, 30, 30, 255), (255, 220, 0, 255)))
    write_png(os.path.join(folder, 'bookmark.png'), icon('BM', RED))
    write_png(os.path.join(folder, 'bookmarkDisabled.png'), faded(icon('BM', RED)))
    for letters in itertools.product('BN', 'IN', 'UN', 'SN', 'UL'):
        write_png(os.path.join(folder, 'style' + ''.join(letters) + '.png'), style_icon(letters))
    write_png(os.path.join(folder, 'styleDisabled.png'), faded(style_icon('NNNNL')))
    pen, mask = highlighter()
    write_png(os.path.join(folder, 'hilighter.png'), pen)
    write_png(os.path.join(folder, 'hilighterMask.png'), mask)
    disabled = blank()
    rounded_square(disabled, (200, 200, 200, 120), inset=2, radius=5)
    write_png(os.path.join(folder, 'hilighterDisabled.png'), disabled)
    for name, (r, g, b) in PENS.items():
        swatch = [[(r, g, b, 255) if 1 <= x < 15 and 1 <= y < 15 else (80, 80, 80, 255) for x in range(16)] for y in range(16)]
        write_png(os.path.join(folder, name + '.png'), swatch)


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'resources'))
