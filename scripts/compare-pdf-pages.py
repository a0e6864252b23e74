#!/usr/bin/env python3
"""Compares two PDF files page by page as a viewer shows them at one pixel a point.

Usage: compare-pdf-pages.py OLD.pdf NEW.pdf [FIRST [LAST]]

Renders both with pdftoppm (gray, 72 dpi) and lists the pages whose pixels differ by more than
anti-aliasing does: a glyph, line or fill out of place differs by far more than the edges of the
same shapes drawn by two rasterizers. Exits 1 when any page differs, or the page sizes do.
"""
import os
import subprocess
import sys
import tempfile

# Gray levels: edges drawn apart by anti-aliasing stay well under this; ink where paper was does not.
STRONG = 96


def render(pdf, folder, name, first, last):
    subprocess.run(["pdftoppm", "-r", "72", "-gray", "-f", str(first), "-l", str(last), pdf,
                    os.path.join(folder, name)], check=True)


def read_pgm(path):
    data = open(path, "rb").read()
    parts = data.split(maxsplit=4)
    width, height = int(parts[1]), int(parts[2])
    return width, height, parts[4][-width * height:]


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    old, new = sys.argv[1], sys.argv[2]
    first = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    last = int(sys.argv[4]) if len(sys.argv) > 4 else 10**6
    with tempfile.TemporaryDirectory(prefix="compare-pdf-") as folder:
        render(old, folder, "a", first, last)
        render(new, folder, "b", first, last)
        pages = sorted(f for f in os.listdir(folder) if f.startswith("a-"))
        differing = 0
        for page in pages:
            other = os.path.join(folder, "b" + page[1:])
            if not os.path.exists(other):
                print(page[2:-4], "missing from", new)
                differing += 1
                continue
            wa, ha, pa = read_pgm(os.path.join(folder, page))
            wb, hb, pb = read_pgm(other)
            if (wa, ha) != (wb, hb):
                print(page[2:-4], "size", (wa, ha), "against", (wb, hb))
                differing += 1
                continue
            strong = sum(1 for x, y in zip(pa, pb) if abs(x - y) > STRONG)
            if strong:
                print(page[2:-4], strong, "pixels differ")
                differing += 1
        print(len(pages), "pages compared,", differing, "differ")
        sys.exit(1 if differing else 0)


main()
