"""Drawing kit for the page pictures: shapes, the region overlay, dot placement, the SVG text.

A picture is a stack of filled shapes (bottom first). What shows of each shape becomes a region;
all regions are cut from one noded set of lines, so neighbours share their edge coordinates
exactly. The dots are placed on the outer edge of the whole picture. Every picture is fitted into
the safe area (assets/pages/safe-area.txt: the part of the page that nothing of the play screen
ever covers), with room for a dot's disc all round.
"""
import math
import os
import sys

from shapely import affinity
from shapely.geometry import GeometryCollection, LineString, MultiPolygon, Point, Polygon, box
from shapely.ops import linemerge, polygonize, snap, unary_union
from shapely.validation import make_valid

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from check_pages import DOT_RADIUS, MIN_DOT_GAP as CHECKED_DOT_GAP, read_safe_area  # noqa: E402

W, H = 45.1644, 39.8124          # the picture area
SAFE = read_safe_area()           # (left, top, right, bottom) in picture units, y down
FIT_SLACK = 0.1                   # the subject keeps this much more than a dot's radius inside SAFE
INK = "#3B3340"
STROKE = 0.5
MIN_DOT_GAP = CHECKED_DOT_GAP + 0.02  # centre to centre, any two dots
INNER_LINE_CLEAR = 1.0            # a dot keeps this far from every line that is not the silhouette
HINT_CLEAR = 1.5                  # radius of a point dots must avoid
FLAT = 0.6                        # below this deviation the silhouette counts as followed
NUDGE = 3.0                       # how far the last pass may move a dot along the edge
RING_STEP = 0.1                   # spacing of the candidate positions along the edge
RES = 24                          # segments per quarter circle
EDGE_SIMPLIFY = 0.01
SNAP_TOLERANCE = 2e-3
FINGER = 1.9                      # regions thinner than this are reported

PALETTE = dict(sun="#FFD23F", tangerine="#FF8C42", strawberry="#E94F64", berry="#B5508F",
               sky="#4CB5F5", sea="#2F7FD1", leaf="#6CC551", forest="#2E9E5B",
               chocolate="#8A5A3C", cloud="#F4F1EA")


# ---------------------------------------------------------------- shapes
def circle(cx, cy, r):
    return Point(cx, cy).buffer(r, resolution=RES)


def ellipse(cx, cy, rx, ry, angle=0.0):
    g = affinity.scale(Point(0, 0).buffer(1, resolution=RES), rx, ry)
    return affinity.translate(affinity.rotate(g, angle, origin=(0, 0)), cx, cy)


def rrect(x0, y0, x1, y1, r):
    r = min(r, (x1 - x0) / 2 - 1e-3, (y1 - y0) / 2 - 1e-3)
    return box(x0 + r, y0 + r, x1 - r, y1 - r).buffer(r, resolution=RES)


def round_corners(g, r):
    """Rounds the convex and the concave corners of g with radius r."""
    g = g.buffer(-r, resolution=RES).buffer(r, resolution=RES)
    return g.buffer(r, resolution=RES).buffer(-r, resolution=RES)


def poly(pts, r=0.0):
    g = Polygon(pts)
    if not g.is_valid:
        g = make_valid(g)
    return round_corners(g, r) if r > 0 else g


def capsule(pts, width):
    """A thick line with round ends through the points."""
    return LineString(pts).buffer(width / 2, resolution=RES)


def _catmull_rom(p0, p1, p2, p3, n):
    """n points of the centripetal Catmull-Rom curve from p1 towards p2."""
    def knot(t, a, b):
        return t + max(math.dist(a, b), 1e-6) ** 0.5
    t0 = 0.0
    t1 = knot(t0, p0, p1)
    t2 = knot(t1, p1, p2)
    t3 = knot(t2, p2, p3)

    def lerp(a, b, ta, tb, t):
        if tb - ta < 1e-9:
            return a
        u = (t - ta) / (tb - ta)
        return (a[0] + u * (b[0] - a[0]), a[1] + u * (b[1] - a[1]))
    out = []
    for k in range(n):
        t = t1 + (t2 - t1) * k / n
        a1, a2, a3 = lerp(p0, p1, t0, t1, t), lerp(p1, p2, t1, t2, t), lerp(p2, p3, t2, t3, t)
        b1, b2 = lerp(a1, a2, t0, t2, t), lerp(a2, a3, t1, t3, t)
        out.append(lerp(b1, b2, t1, t2, t))
    return out


def spline(pts, closed=True, step=0.25):
    """A smooth curve through the points, as a list of points about `step` apart."""
    pts = [tuple(p) for p in pts]
    m = len(pts)
    out = []
    for i in range(m if closed else m - 1):
        if closed:
            p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % m], pts[(i + 2) % m]
        else:
            p1, p2 = pts[i], pts[i + 1]
            p0 = pts[i - 1] if i > 0 else (2 * p1[0] - p2[0], 2 * p1[1] - p2[1])
            p3 = pts[i + 2] if i + 2 < m else (2 * p2[0] - p1[0], 2 * p2[1] - p1[1])
        out.extend(_catmull_rom(p0, p1, p2, p3, max(2, int(math.dist(p1, p2) / step))))
    if not closed:
        out.append(pts[-1])
    return out


def blob(pts):
    """A closed smooth shape through the points."""
    g = Polygon(spline(pts))
    return g if g.is_valid else make_valid(g).buffer(0)


def _mirrored(half, cx):
    """The right half (top to bottom, both ends on the axis x = cx) and its mirror image."""
    return list(half) + [(2 * cx - x, y) for x, y in half[-2:0:-1]]


def sym_blob(half, cx):
    return blob(_mirrored(half, cx))


def sym_poly(half, cx, r=0.0):
    return poly(_mirrored(half, cx), r)


def move(g, dx, dy):
    return affinity.translate(g, dx, dy)


def flipx(g, cx):
    return affinity.scale(g, -1, 1, origin=(cx, 0))


def polys_of(g):
    if g.is_empty:
        return []
    if isinstance(g, Polygon):
        return [g]
    if isinstance(g, (MultiPolygon, GeometryCollection)):
        return [p for h in g.geoms for p in polys_of(h)]
    return []


# ---------------------------------------------------------------- page
class Page:
    """One picture: filled layers (bottom first), line details, and hints for the dots.

    start: the first dot goes on the silhouette nearest this point (default: the top);
    end: the last dot (default: the first place just before the first dot, MIN_DOT_GAP away);
    fixed: points that get a dot; forbid: points that must not (x, y), or no dot within r of them (x, y, r)."""

    def __init__(self, title, ndots, start=None):
        self.title = title
        self.ndots = ndots
        self.start = start
        self.end = None
        self.fixed = []
        self.forbid = []
        self.even = False         # spread the dots evenly instead of following corners
        self.layers = []          # (shape, colour, name)
        self.details = []         # ("line", points) or ("circle", cx, cy, r, scales)

    def add(self, g, colour, name):
        self.layers.append((g, PALETTE.get(colour, colour), name))

    def line(self, pts, smooth=True):
        self.details.append(("line", spline(pts, False, 0.2) if smooth and len(pts) > 2 else list(pts)))

    def arc(self, cx, cy, r, a0, a1):
        n = max(6, int(abs(a1 - a0) / 6))
        self.details.append(("line", [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * k / n)),
                                       cy + r * math.sin(math.radians(a0 + (a1 - a0) * k / n)))
                                      for k in range(n + 1)]))

    def ring(self, cx, cy, r):
        self.details.append(("circle", cx, cy, r, True))

    def eye(self, cx, cy, r):
        """A solid dot of radius r + STROKE / 2, drawn as stroked circles one inside the other."""
        inner = STROKE / 2
        while True:
            self.details.append(("circle", cx, cy, r, False))
            if r <= inner + 1e-6:
                break
            r = max(inner, r - 0.8 * inner)


def fit(page):
    """Scales and moves everything so the subject fills the safe area, centred, with room for the
    dots on its edge."""
    x0, y0, x1, y1 = unary_union([g for g, _, _ in page.layers]).bounds
    inset = DOT_RADIUS + FIT_SLACK
    left, top, right, bottom = SAFE[0] + inset, SAFE[1] + inset, SAFE[2] - inset, SAFE[3] - inset
    k = min((right - left) / (x1 - x0), (bottom - top) / (y1 - y0))
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    mx, my = (left + right) / 2, (top + bottom) / 2

    def tp(p):
        return ((p[0] - cx) * k + mx, (p[1] - cy) * k + my)

    def tg(g):
        return affinity.translate(affinity.scale(g, k, k, origin=(cx, cy)), mx - cx, my - cy)
    page.layers = [(tg(g), c, nm) for g, c, nm in page.layers]
    details = []
    for d in page.details:
        if d[0] == "line":
            details.append(("line", [tp(p) for p in d[1]]))
        else:
            x, y = tp(d[1:3])
            details.append(("circle", x, y, d[3] * k if d[4] else d[3], d[4]))
    page.details = details
    page.start = tp(page.start) if page.start else None
    page.end = tp(page.end) if page.end else None
    page.fixed = [tp(p) for p in page.fixed]
    page.forbid = [tp(p) + tuple(p[2:3]) for p in page.forbid]
    return k


# ---------------------------------------------------------------- regions
def overlay(page):
    """The regions (layer index, polygon) and the noded lines they were cut from."""
    visible, above = [], None
    for g, _, _ in reversed(page.layers):
        visible.append(g if above is None else g.difference(above))
        above = g if above is None else unary_union([above, g])
    visible.reverse()
    # touching neighbours take each other's vertices, so their common edges coincide
    for _ in range(2):
        for i, vi in enumerate(visible):
            for j, vj in enumerate(visible):
                if i != j and not vi.is_empty and not vj.is_empty and vi.distance(vj) < 1e-3:
                    g = snap(visible[i], vj, SNAP_TOLERANCE)
                    visible[i] = vi = g if g.is_valid else make_valid(g).buffer(0)
    lines = unary_union([v.boundary for v in visible if not v.is_empty])
    if not isinstance(lines, LineString):
        lines = linemerge(lines)
    lines = unary_union(lines.simplify(EDGE_SIMPLIFY, preserve_topology=False))
    owner = [[] for _ in visible]
    slivers = []
    for f in polygonize(lines):
        share = [v.intersection(f).area if not v.is_empty else 0.0 for v in visible]
        best = max(range(len(share)), key=lambda i: share[i])
        if share[best] > 0.5 * f.area and f.area > 1e-7:
            owner[best].append(f)
        else:
            slivers.append(f)
    # a sliver between neighbours joins the one it shares most border with; outer ones go
    for f in slivers:
        shared = [sum(f.exterior.intersection(g.exterior).length for g in fs) for fs in owner]
        if sum(shared) > 0.9 * f.exterior.length:
            owner[max(range(len(shared)), key=lambda i: shared[i])].append(f)
    regions = []
    for i, fs in enumerate(owner):
        if fs:  # each separate piece of a layer is a region of its own, left to right
            parts = polys_of(unary_union(fs))
            regions.extend((i, p) for p in sorted(parts, key=lambda q: (q.centroid.x, q.centroid.y)))
    return regions, lines


# ---------------------------------------------------------------- dots
def _seg_dist(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = dx * dx + dy * dy
    t = 0.0 if L == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / L))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def _signed_area(pts):
    return sum(pts[i - 1][0] * pts[i][1] - pts[i][0] * pts[i - 1][1] for i in range(len(pts))) / 2


def place_dots(page, silhouette, inner_lines):
    """Dots on the silhouette, clockwise on screen: the first at the start hint, the last just
    before it, then the fixed ones, then each new dot where the silhouette strays farthest from
    the lines joining the dots so far; last, small moves that follow the shape more closely."""
    ring = LineString(list(silhouette.exterior.coords))
    N = int(ring.length / RING_STEP)
    pts = [ring.interpolate(ring.length * k / N).coords[0] for k in range(N)]
    if _signed_area(pts) < 0:  # y runs down: positive area is clockwise on screen
        pts.reverse()
    allowed = [inner_lines.distance(Point(p)) >= INNER_LINE_CLEAR and
               all(math.dist(p, f[:2]) >= (f[2] if len(f) > 2 else HINT_CLEAR) for f in page.forbid) for p in pts]

    def d2(i, j):
        return math.dist(pts[i], pts[j])

    def snap_allowed(i):
        for d in range(N):
            for j in ((i + d) % N, (i - d) % N):
                if allowed[j]:
                    return j
        return i

    def nearest(p):
        return snap_allowed(min(range(N), key=lambda i: math.dist(pts[i], p)))

    def spaced(ix, c):
        return allowed[c] and all(d2(c, j) >= MIN_DOT_GAP for j in ix if j != c)

    s0 = nearest(page.start if page.start is not None else min(pts, key=lambda p: p[1]))
    if page.end is not None:
        e0 = nearest(page.end)
    else:
        e0 = next((s0 - d) % N for d in range(1, N)
                  if allowed[(s0 - d) % N] and d2((s0 - d) % N, s0) >= MIN_DOT_GAP + 0.15)
    anchors = [s0, e0]
    for f in page.fixed:
        c = nearest(f)
        if spaced(anchors, c):
            anchors.append(c)

    def along(i):
        return (i - s0) % N
    anchors = sorted(set(anchors), key=along)

    shape = Polygon(silhouette.exterior.coords).simplify(0.03)

    def cost(ix):
        P = Polygon([pts[i] for i in ix])
        return (P if P.is_valid else make_valid(P)).symmetric_difference(shape).area

    def walk(step):
        """Dots from the first onward wherever the next fits: at least `step` further along the
        edge than the last and MIN_DOT_GAP from every dot so far (the anchors included)."""
        idx, last = list(anchors), 0
        for t in range(1, along(e0)):
            c = (s0 + t) % N
            if c in anchors:
                last = t
            elif t - last >= step and spaced(idx, c):
                idx.append(c)
                last = t
        return sorted(idx, key=along)

    # the widest even step along the edge that still gives every dot: the dots spread out evenly
    idx = walk(1)
    for step in range(N // max(page.ndots, 1), 0, -1):
        trial = walk(step)
        if len(trial) >= page.ndots:
            idx = trial
            break
    while len(idx) > page.ndots:  # one too many: drop the dot the shape misses least
        idx = min((idx[:k] + idx[k + 1:] for k in range(len(idx)) if idx[k] not in anchors), key=cost)

    cur = cost(idx)
    reach = int(NUDGE / RING_STEP)
    for _ in range(10):
        improved = False
        for k in range(1, len(idx) - 1):
            if idx[k] in anchors:
                continue
            lo, hi = along(idx[k - 1]), along(idx[k + 1])
            best, best_cost = idx[k], cur
            for d in range(-reach, reach + 1, 2):
                c = (idx[k] + d) % N
                if d == 0 or not lo < along(c) < hi or not spaced(idx[:k] + idx[k + 1:], c):
                    continue
                v = cost(idx[:k] + [c] + idx[k + 1:])
                if v < best_cost - 1e-3:
                    best, best_cost = c, v
            if best != idx[k]:
                idx[k], cur, improved = best, best_cost, True
        if not improved:
            break
    return [pts[i] for i in idx]


# ---------------------------------------------------------------- the whole page
def build(page):
    """Regions, dots and a list of warnings about the drawing."""
    fit(page)
    regions, lines = overlay(page)
    warnings = []
    silhouette = unary_union([g for _, g in regions])
    parts = polys_of(silhouette)
    if len(parts) > 1:
        warnings.append("the picture falls apart in %d pieces %s" % (len(parts), [round(p.area, 2) for p in parts]))
    silhouette = max(parts, key=lambda p: p.area)
    if len(silhouette.interiors):
        warnings.append("gaps inside the picture")
    closed = silhouette.buffer(0.3, resolution=RES).buffer(-0.3, resolution=RES)
    if isinstance(closed, Polygon) and len(closed.interiors):
        warnings.append("narrow background pockets near %s" %
                        [tuple(round(v, 1) for v in Polygon(i).centroid.coords[0]) for i in closed.interiors])
    if abs(sum(g.area for _, g in regions) - silhouette.area) > 0.01 and len(parts) == 1:
        warnings.append("regions overlap")
    for li, g in regions:
        if g.buffer(-FINGER / 2).is_empty:
            warnings.append("region %s is thinner than %.1f" % (page.layers[li][2], FINGER))
    outer = LineString(silhouette.exterior.coords)
    inner = [ln for ln in (lines.geoms if hasattr(lines, "geoms") else [lines])
             if outer.distance(ln.interpolate(0.5, normalized=True)) > 1e-4]
    inner += [LineString(d[1]) for d in page.details if d[0] == "line"]
    inner += [Point(d[1], d[2]).buffer(d[3] + STROKE / 2) for d in page.details if d[0] == "circle"]
    inner += [LineString(h.coords) for _, g in regions for h in g.interiors]
    dots = place_dots(page, silhouette, unary_union(inner))
    if len(dots) != page.ndots:
        warnings.append("%d dots placed of %d" % (len(dots), page.ndots))
    return regions, dots, warnings


def _num(v):
    s = ("%.3f" % v).rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def _ring_d(coords, closed=True):
    pts = []
    for x, y in coords:
        p = (_num(x), _num(y))
        if not pts or pts[-1] != p:
            pts.append(p)
    if closed and len(pts) > 1 and pts[0] == pts[-1]:
        pts.pop()
    return "M%s %sL%s%s" % (pts[0][0], pts[0][1], " ".join("%s %s" % p for p in pts[1:]), "Z" if closed else "")


def svg_text(page, regions, dots):
    out = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 45.1644 39.8124">',
           "  <title>%s</title>" % page.title,
           '  <g id="regions">']
    paths = []
    for n, (li, g) in enumerate(regions, 1):
        d = "".join(_ring_d(r.coords) for r in [g.exterior] + list(g.interiors))
        paths.append(d)
        rule = ' fill-rule="evenodd"' if g.interiors else ""
        out.append('    <path data-region="%d" fill="%s"%s d="%s"/>' % (n, page.layers[li][1], rule, d))
    out.append("  </g>")
    out.append('  <g id="outline" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
               'stroke-linejoin="round">' % (INK, _num(STROKE)))
    out.extend('    <path d="%s"/>' % d for d in paths)
    for d in page.details:
        if d[0] == "line":
            out.append('    <path d="%s"/>' % _ring_d(d[1], closed=False))
        else:
            out.append('    <circle cx="%s" cy="%s" r="%s"/>' % (_num(d[1]), _num(d[2]), _num(d[3])))
    out.append("  </g>")
    out.append('  <g id="dots">')
    out.extend('    <circle data-dot="%d" cx="%s" cy="%s" r="0.5"/>' % (k, _num(x), _num(y))
               for k, (x, y) in enumerate(dots, 1))
    out.append("  </g>")
    out.append("</svg>")
    return "\n".join(out) + "\n"
