#!/usr/bin/env python3
"""Contact sheets of the page pictures, for looking at them.

Usage: preview_pages.py OUT_DIR [PAGE_DIR] [--every K]

Writes OUT_DIR/dots.png (each picture painted in its reference colours, the dots numbered and
joined in order, green the first and red the last), OUT_DIR/outline.png (white regions and the
finished outline, as the child sees the picture when painting starts) and one dots picture per
page. --every 2 or 3 joins only every second or third dot, as the harder difficulties show them.
Needs rsvg-convert (librsvg2-bin) and montage (imagemagick).
"""
import argparse
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

SVG_URI = "http://www.w3.org/2000/svg"
SVG_NS = "{%s}" % SVG_URI
TILE = (600, 560)
ET.register_namespace("", SVG_URI)


def dots_svg(text, every):
    root = ET.fromstring(text)
    groups = {g.get("id"): g for g in root.iter(SVG_NS + "g")}
    title = root.find(SVG_NS + "title").text
    pts = [(float(c.get("cx")), float(c.get("cy"))) for c in groups["dots"]]
    shown = [(k, p) for k, p in enumerate(pts, 1) if (k - 1) % every == 0]
    body = [ET.tostring(groups["regions"], encoding="unicode"), ET.tostring(groups["outline"], encoding="unicode"),
            '<polyline points="%s" fill="none" stroke="#0050ff" stroke-width="0.22"/>'
            % " ".join("%g,%g" % p for _, p in shown)]
    for n, (k, (x, y)) in enumerate(shown):
        colour = "#00a000" if n == 0 else ("#d00000" if n == len(shown) - 1 else "#0050ff")
        body.append('<circle cx="%g" cy="%g" r="0.5" fill="%s"/>' % (x, y, colour))
        body.append('<text x="%g" y="%g" font-size="1.3" font-family="sans-serif" stroke="#fff" '
                    'stroke-width="0.25" paint-order="stroke">%d</text>' % (x + 0.6, y - 0.5, n + 1))
    body.append('<text x="0" y="-1" font-size="2" font-family="sans-serif">%s (%d dots)</text>'
                % (title, len(pts)))
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="-1 -3.5 47.1644 44.3124" width="%d" height="%d">'
            '<rect x="-1" y="-3.5" width="100%%" height="100%%" fill="#fff"/>'
            '<rect width="45.1644" height="39.8124" fill="#f4f6ff" stroke="#ccc" stroke-width="0.1"/>%s</svg>'
            % (TILE[0], TILE[1], "".join(body)))


def outline_svg(text):
    text = re.sub(r'(data-region="\d+" fill=)"#[0-9A-Fa-f]{6}"', r'\1"#ffffff"', text)
    text = re.sub(r'<g id="dots">.*?</g>', "", text, flags=re.S)
    return text.replace('viewBox="0 0 45.1644 39.8124"', 'viewBox="0 0 45.1644 39.8124" width="%d" height="%d"' % TILE)


def render(svg, png, background=None):
    src = png[:-4] + ".svg"
    with open(src, "w") as f:
        f.write(svg)
    cmd = ["rsvg-convert", "-o", png, src]
    if background:
        cmd[1:1] = ["-b", background]
    subprocess.run(cmd, check=True)
    os.remove(src)


def main(argv):
    ap = argparse.ArgumentParser(description="Contact sheets of the page pictures.")
    ap.add_argument("out_dir")
    ap.add_argument("page_dir", nargs="?", default=os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pages"))
    ap.add_argument("--every", type=int, default=1, help="join only every K-th dot")
    a = ap.parse_args(argv[1:])
    out, pages, every = a.out_dir, a.page_dir, a.every
    os.makedirs(out, exist_ok=True)
    names = sorted(f for f in os.listdir(pages) if re.match(r"page\d\d\.svg$", f))
    dots, outlines = [], []
    for name in names:
        with open(os.path.join(pages, name)) as f:
            text = f.read()
        stem = os.path.join(out, name[:-4])
        render(dots_svg(text, every), stem + ".dots.png")
        render(outline_svg(text), stem + ".outline.png", "#e8f0ff")
        dots.append(stem + ".dots.png")
        outlines.append(stem + ".outline.png")
    for kind, files in (("dots", dots), ("outline", outlines)):
        subprocess.run(["montage"] + files + ["-tile", "5x", "-geometry", "%dx%d+4+4" % TILE,
                                              os.path.join(out, kind + ".png")], check=True)
    for f in outlines:
        os.remove(f)
    print("wrote %s/dots.png, %s/outline.png and %d page pictures" % (out, out, len(dots)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
