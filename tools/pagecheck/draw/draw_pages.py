#!/usr/bin/env python3
"""Draws the page pictures: writes assets/pages/pageNN.svg from subjects.py.

Usage: draw_pages.py [PAGE ...]       (default: all 25)
Needs python3-shapely (an authoring aid: the build reads the SVG files, never this script).
Prints what it notices about each drawing (pieces, pockets, thin regions, dots it could not place).
"""
import os
import sys

from page_kit import build, svg_text
from subjects import PAGES

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets", "pages")


def main(argv):
    nums = [int(a) for a in argv[1:]] or sorted(PAGES)
    for n in nums:
        page = PAGES[n]()
        regions, dots, warnings = build(page)
        with open(os.path.join(OUT, "page%02d.svg" % n), "w") as f:
            f.write(svg_text(page, regions, dots))
        print("page%02d %-11s %2d regions %2d dots" % (n, page.title, len(regions), len(dots)))
        for w in warnings:
            print("    " + w)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
