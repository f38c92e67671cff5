#!/usr/bin/env python3
"""Checks the page pictures (assets/pages/pageNN.svg) against the page convention.

Usage: check_pages.py [FILE_OR_DIR ...]     (default: the assets/pages folder of this tree)

For every page it checks the picture area, the title, the three groups, the numbering of regions
and dots, the drawing vocabulary, and the geometry of the dots (inside the safe area, far enough
apart, on a region edge) and of the regions (inside the safe area, closed, no overlaps, no
uncovered pockets). The safe area is the part of the page that nothing of the play screen ever
covers; the game's layout computes it and `dots-safe-area` writes it to assets/pages/safe-area.txt.
Prints one line per problem and exits with 1 when there is any.
"""
import math
import os
import re
import sys
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"
VIEW_BOX = (0.0, 0.0, 45.1644, 39.8124)
MAX_DOTS = 33
DOT_DIAMETER = 2 * 0.337 * 4.75  # a dot as drawn at rest, in page units
MIN_DOT_GAP = 1.6 * DOT_DIAMETER  # centres this far apart: dots never touch
DOT_ON_EDGE = 0.35          # how far a dot may sit from the nearest region edge
DOT_RADIUS = DOT_DIAMETER / 2  # a dot with its label keeps this far inside the safe area
STROKE_HALF = 0.25          # half the outline's width: the stroked edge keeps inside the safe area too
PAGE_X_OF_SVG_LEFT, PAGE_Y_OF_SVG_TOP = 0.2048, 39.9932
SAFE_AREA_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pages",
                              "safe-area.txt")
GRID = 0.2                  # cell size of the coverage test
STRAY_CELLS = 3             # overlapping or uncovered cells tolerated (rounding on shared edges)
# Later pages are harder: more parts, more dots (as many as the picture carries at the spacing).
DOT_TIERS = [(range(1, 9), 10, 15), (range(9, 18), 14, 24), (range(18, 26), 14, 33)]
DRAWING_TAGS = {"path", "circle", "ellipse"}
FORBIDDEN_TAGS = {"linearGradient", "radialGradient", "pattern", "text", "clipPath", "mask", "use",
                  "image", "filter", "symbol"}
PATH_COMMANDS = set("MmLlHhVvCcSsQqTtZz")
COLOUR = re.compile(r"^#[0-9A-Fa-f]{6}$")
NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
TOKEN = re.compile(r"[A-Za-z]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
CURVE_STEPS = 12


def local(tag):
    return tag.split("}", 1)[-1]


# ------------------------------------------------------------------ path geometry
def parse_path(d):
    """Subpaths of an SVG path as (points, closed), curves flattened. Raises ValueError."""
    tokens = TOKEN.findall(d)
    if "".join(tokens).replace(" ", "") == "":
        raise ValueError("empty path")
    for letter in re.findall(r"[A-Za-z]", d):
        if letter not in PATH_COMMANDS:
            raise ValueError("path command %r is not used in pages" % letter)
    subpaths, cur, closed = [], [], False
    x = y = sx = sy = 0.0
    last_ctrl = None
    cmd = None
    i = 0

    def nums(k):
        nonlocal i
        vals = tokens[i:i + k]
        if len(vals) < k or any(re.match(r"[A-Za-z]", v) for v in vals):
            raise ValueError("path ends in the middle of a command")
        i += k
        return [float(v) for v in vals]

    def finish():
        nonlocal cur, closed
        if cur:
            subpaths.append((cur, closed))
        cur, closed = [], False

    while i < len(tokens):
        if re.match(r"[A-Za-z]", tokens[i]):
            cmd = tokens[i]
            i += 1
        elif cmd is None:
            raise ValueError("path does not start with a command")
        rel = cmd.islower()
        c = cmd.upper()
        ox, oy = (x, y) if rel else (0.0, 0.0)
        if c == "Z":
            closed = True
            x, y = sx, sy
            finish()
            cmd = None
            last_ctrl = None
            continue
        if c == "M":
            finish()
            px, py = nums(2)
            x, y = ox + px, oy + py
            sx, sy = x, y
            cur = [(x, y)]
            cmd = "l" if rel else "L"
            last_ctrl = None
            continue
        if not cur:
            cur = [(x, y)]
        if c == "L":
            px, py = nums(2)
            x, y = ox + px, oy + py
            cur.append((x, y))
            last_ctrl = None
        elif c == "H":
            (px,) = nums(1)
            x = ox + px
            cur.append((x, y))
            last_ctrl = None
        elif c == "V":
            (py,) = nums(1)
            y = oy + py
            cur.append((x, y))
            last_ctrl = None
        elif c in "CS":
            if c == "C":
                x1, y1, x2, y2, px, py = nums(6)
                c1 = (ox + x1, oy + y1)
            else:
                x2, y2, px, py = nums(4)
                c1 = (2 * x - last_ctrl[0], 2 * y - last_ctrl[1]) if last_ctrl else (x, y)
            c2, end = (ox + x2, oy + y2), (ox + px, oy + py)
            for k in range(1, CURVE_STEPS + 1):
                t = k / CURVE_STEPS
                a, b, e, f = (1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t ** 3
                cur.append((a * x + b * c1[0] + e * c2[0] + f * end[0],
                            a * y + b * c1[1] + e * c2[1] + f * end[1]))
            last_ctrl = c2
            x, y = end
        elif c in "QT":
            if c == "Q":
                x1, y1, px, py = nums(4)
                c1 = (ox + x1, oy + y1)
            else:
                px, py = nums(2)
                c1 = (2 * x - last_ctrl[0], 2 * y - last_ctrl[1]) if last_ctrl else (x, y)
            end = (ox + px, oy + py)
            for k in range(1, CURVE_STEPS + 1):
                t = k / CURVE_STEPS
                a, b, f = (1 - t) ** 2, 2 * (1 - t) * t, t * t
                cur.append((a * x + b * c1[0] + f * end[0], a * y + b * c1[1] + f * end[1]))
            last_ctrl = c1
            x, y = end
    finish()
    return subpaths


def ellipse_points(cx, cy, rx, ry, steps=48):
    return [(cx + rx * math.cos(2 * math.pi * k / steps), cy + ry * math.sin(2 * math.pi * k / steps))
            for k in range(steps)]


def inside(pt, ring):
    x, y = pt
    hit = False
    for k in range(len(ring)):
        (x0, y0), (x1, y1) = ring[k - 1], ring[k]
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            hit = not hit
    return hit


def segment_distance(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = dx * dx + dy * dy
    t = 0.0 if L == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / L))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def coverage(rings, cols, rows):
    """Per grid row, the cells whose centres a region covers (even-odd over its rings)."""
    cells = set()
    for r in range(rows):
        y = (r + 0.5) * GRID
        xs = []
        for ring in rings:
            for k in range(len(ring)):
                (x0, y0), (x1, y1) = ring[k - 1], ring[k]
                if (y0 > y) != (y1 > y):
                    xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
        xs.sort()
        for a, b in zip(xs[0::2], xs[1::2]):
            c0 = max(0, math.ceil(a / GRID - 0.5))
            c1 = min(cols - 1, math.floor(b / GRID - 0.5))
            cells.update((r, c) for c in range(c0, c1 + 1))
    return cells


# ------------------------------------------------------------------ the safe area
def read_safe_area(path=SAFE_AREA_FILE):
    """The safe area in SVG units (y down) as (left, top, right, bottom). Raises ValueError."""
    with open(path) as f:
        rows = [ln.split() for ln in f if ln.strip() and not ln.startswith("#")]
    if len(rows) != 1 or len(rows[0]) != 4:
        raise ValueError("%s: expected one line \"left bottom right top\"" % path)
    left, bottom, right, top = (float(v) for v in rows[0])
    return (left - PAGE_X_OF_SVG_LEFT, PAGE_Y_OF_SVG_TOP - top, right - PAGE_X_OF_SVG_LEFT, PAGE_Y_OF_SVG_TOP - bottom)


def outside_safe(safe, pt, reach):
    """How far a point with this reach crosses the safe area, and which edge (0 and None inside)."""
    (x, y), (left, top, right, bottom) = pt, safe
    sides = [(left - (x - reach), "left"), ((x + reach) - right, "right"),
             (top - (y - reach), "top"), ((y + reach) - bottom, "bottom")]
    by, side = max(sides)
    return (by, side) if by > 1e-6 else (0.0, None)


# ------------------------------------------------------------------ page checks
def check_page(path, safe):
    problems = []
    name = os.path.basename(path)

    def bad(msg):
        problems.append("%s: %s" % (name, msg))

    try:
        root = ET.parse(path).getroot()
    except (ET.ParseError, OSError) as e:
        bad("cannot read: %s" % e)
        return problems
    if local(root.tag) != "svg":
        bad("root element is not <svg>")
        return problems
    try:
        vb = tuple(float(v) for v in root.get("viewBox", "").replace(",", " ").split())
    except ValueError:
        vb = ()
    if len(vb) != 4 or any(abs(a - b) > 1e-6 for a, b in zip(vb, VIEW_BOX)):
        bad("viewBox is %r, must be \"0 0 45.1644 39.8124\"" % root.get("viewBox"))
    title = root.find("{%s}title" % SVG_NS)
    if title is None or not (title.text or "").strip():
        bad("no <title> with the picture's name")
    for el in root.iter():
        tag = local(el.tag)
        if tag in FORBIDDEN_TAGS:
            bad("<%s> is not used in pages" % tag)
        if el.get("transform") is not None:
            bad("transform on <%s> (draw in picture coordinates instead)" % tag)
    groups = {g.get("id"): g for g in root if local(g.tag) == "g"}
    missing = [gid for gid in ("regions", "outline", "dots") if gid not in groups]
    for gid in missing:
        bad("no <g id=\"%s\">" % gid)
    if missing:
        return problems

    # regions
    region_rings, numbers, edges = {}, [], []
    for el in groups["regions"]:
        tag = local(el.tag)
        if tag not in DRAWING_TAGS:
            bad("<%s> in regions" % tag)
            continue
        num = el.get("data-region")
        if num is None or not num.isdigit():
            bad("region element without a whole data-region number")
            continue
        num = int(num)
        numbers.append(num)
        fill = el.get("fill", "")
        if not COLOUR.match(fill):
            bad("region %d: fill %r is not a #RRGGBB reference colour" % (num, fill))
        if el.get("stroke") not in (None, "none"):
            bad("region %d: regions are filled, not stroked" % num)
        try:
            rings = shape_rings(el)
        except ValueError as e:
            bad("region %d: %s" % (num, e))
            continue
        if any(not closed for _, closed in rings):
            bad("region %d: a subpath is not closed" % num)
        rings = [pts for pts, _ in rings if len(pts) >= 3]
        holes = any(inside(rings[k][0], rings[j]) for k in range(len(rings))
                    for j in range(len(rings)) if j != k)
        if holes and el.get("fill-rule") != "evenodd":
            bad("region %d has holes but no fill-rule=\"evenodd\"" % num)
        region_rings[num] = rings
        worst = max(((outside_safe(safe, p, STROKE_HALF), p) for ring in rings for p in ring),
                    key=lambda found: found[0][0], default=None)
        if worst and worst[0][0] > 0:
            (by, side), (x, y) = worst
            bad("region %d at (%.2f, %.2f) reaches %.2f beyond the safe area's %s edge (a pot or a corner "
                "button covers it on some screens)" % (num, x, y, by, side))
        for ring in rings:
            edges.extend((ring[k - 1], ring[k]) for k in range(len(ring)))
    if sorted(numbers) != list(range(1, len(numbers) + 1)):
        bad("region numbers %s are not 1..%d, each once" % (sorted(numbers), len(numbers)))
    if not numbers:
        bad("no regions")

    # outline
    outline = groups["outline"]
    if outline.get("stroke") is None:
        bad("outline group has no stroke colour")
    for el in outline.iter():
        tag = local(el.tag)
        if el is outline or tag == "title":
            continue
        if tag not in DRAWING_TAGS and tag != "g":
            bad("<%s> in outline" % tag)
        elif tag == "path":
            try:
                parse_path(el.get("d", ""))
            except ValueError as e:
                bad("outline path: %s" % e)

    # dots
    dots = {}
    for el in groups["dots"]:
        if local(el.tag) != "circle" or el.get("data-dot") is None:
            bad("dots hold only <circle data-dot=...>")
            continue
        try:
            n = int(el.get("data-dot"))
            dots.setdefault(n, []).append((float(el.get("cx")), float(el.get("cy"))))
        except (TypeError, ValueError):
            bad("dot with a bad number or position")
    order = sorted(dots)
    if order != list(range(1, len(order) + 1)) or any(len(v) > 1 for v in dots.values()):
        bad("dot numbers %s are not 1..%d, each once" % (order, len(order)))
    n = len(order)
    if not 3 <= n <= MAX_DOTS:
        bad("%d dots; a page has 3 to %d" % (n, MAX_DOTS))
    m = re.match(r"page(\d\d)\.svg$", name)
    if m:
        page = int(m.group(1))
        for pages, lo, hi in DOT_TIERS:
            if page in pages and not lo <= n <= hi:
                bad("%d dots; pages %d-%d have %d to %d" % (n, pages[0], pages[-1], lo, hi))
    pts = [dots[k][0] for k in order]
    for k, (x, y) in enumerate(pts, 1):
        by, side = outside_safe(safe, (x, y), DOT_RADIUS)
        if by > 0:
            bad("dot %d at (%.2f, %.2f) reaches %.2f beyond the safe area's %s edge (a pot or a corner button "
                "covers it on some screens)" % (k, x, y, by, side))
        if edges and min(segment_distance((x, y), a, b) for a, b in edges) > DOT_ON_EDGE:
            bad("dot %d at (%.2f, %.2f) is not on a region edge" % (k, x, y))
    for a in range(n):
        for b in range(a + 1, n):
            dist = math.dist(pts[a], pts[b])
            if dist < MIN_DOT_GAP:
                bad("dots %d and %d are %.2f apart (at least %.2f)" % (a + 1, b + 1, dist, MIN_DOT_GAP))

    # regions meet without overlaps and leave no uncovered pockets
    cols, rows = int(VIEW_BOX[2] / GRID), int(VIEW_BOX[3] / GRID)
    count = {}
    for num, rings in region_rings.items():
        for cell in coverage(rings, cols, rows):
            count[cell] = count.get(cell, 0) + 1
    overlaps = sum(1 for v in count.values() if v > 1)
    if overlaps > STRAY_CELLS:
        bad("regions overlap on about %.1f square units" % (overlaps * GRID * GRID))
    outside = set()
    todo = [(r, c) for r in range(rows) for c in (0, cols - 1)] + \
           [(r, c) for c in range(cols) for r in (0, rows - 1)]
    while todo:
        cell = todo.pop()
        r, c = cell
        if cell in outside or cell in count or not (0 <= r < rows and 0 <= c < cols):
            continue
        outside.add(cell)
        todo.extend([(r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)])
    pockets = rows * cols - len(outside) - len(count)
    if pockets > STRAY_CELLS:
        bad("about %.1f square units inside the picture belong to no region" % (pockets * GRID * GRID))
    return problems


def shape_rings(el):
    tag = local(el.tag)
    if tag == "path":
        return parse_path(el.get("d", ""))
    cx, cy = float(el.get("cx", 0)), float(el.get("cy", 0))
    if tag == "circle":
        r = float(el.get("r", 0))
        return [(ellipse_points(cx, cy, r, r), True)]
    return [(ellipse_points(cx, cy, float(el.get("rx", 0)), float(el.get("ry", 0))), True)]


def page_files(args):
    if not args:
        here = os.path.dirname(os.path.abspath(__file__))
        args = [os.path.join(here, "..", "..", "assets", "pages")]
    files = []
    for a in args:
        if os.path.isdir(a):
            files.extend(sorted(os.path.join(a, f) for f in os.listdir(a) if f.endswith(".svg")))
        else:
            files.append(a)
    return files


def main(argv):
    files = page_files(argv[1:])
    if not files:
        print("no page pictures found")
        return 1
    try:
        safe = read_safe_area()
    except (OSError, ValueError) as e:
        print("cannot read the safe area: %s" % e)
        return 1
    problems = []
    for f in files:
        problems.extend(check_page(f, safe))
    for p in problems:
        print(p)
    print("%d page(s) checked, %d problem(s)" % (len(files), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
