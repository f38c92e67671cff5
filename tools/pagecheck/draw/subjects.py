"""The 25 pictures, one function each, drawn in free units (the kit scales them to fit)."""
import math

from shapely.geometry import LineString, box
from shapely.ops import unary_union

from page_kit import (Page, blob, capsule, circle, ellipse, flipx, move, poly, round_corners, rrect,
                      spline, sym_blob, sym_poly)

CX, CY = 22.58, 19.9
PAGES = {}


def page(num):
    def register(draw):
        PAGES[num] = draw
        return draw
    return register


@page(1)
def apple():
    p = Page("Apple", 12, start=(22.6, 3))
    p.fixed = [(CX, 35.6), (34.4, 2.0)]
    # no dot beside the stem: the way from the middle of the picture up to dot 1 stays clear
    p.forbid = [(22.6, y, 3.4) for y in (7.0, 9.0, 11.0)]
    body = sym_blob([(CX, 11.0), (27.5, 8.4), (33.2, 9.6), (36.6, 14.5), (37.2, 21.5),
                     (35.2, 29.5), (31.0, 35.3), (26.8, 36.8), (CX, 35.6)], CX)
    stem = capsule([(22.4, 12.0), (23.4, 3.6)], 2.4)
    leaf = blob([(23.0, 6.6), (25.6, 3.4), (30.0, 1.6), (34.4, 2.0), (32.2, 5.4), (27.4, 7.4)])
    shine = ellipse(14.0, 17.5, 1.5, 3.6, 25)
    p.add(stem, "chocolate", "stem")
    p.add(body, "strawberry", "apple")
    p.add(leaf, "leaf", "leaf")
    p.add(shine, "cloud", "shine")
    p.line([(25.0, 6.0), (28.4, 4.2), (31.6, 3.0)])
    return p


@page(2)
def ball():
    p = Page("Ball", 10, start=(CX, 2))
    R = 17.6
    disc = circle(CX, CY, R)
    mid = ellipse(CX, CY, 5.0, R + 1)
    inner = ellipse(CX, CY, 12.5, R + 1)
    cap_t = circle(CX, CY - R, 6.0)
    cap_b = circle(CX, CY + R, 6.0)
    right = box(CX, 0, 45, 40)
    left = box(0, 0, CX, 40)
    p.add(disc.difference(inner).intersection(left), "sky", "outer left")
    p.add(disc.difference(inner).intersection(right), "sky", "outer right")
    p.add(disc.intersection(inner).difference(mid).intersection(left), "strawberry", "inner left")
    p.add(disc.intersection(inner).difference(mid).intersection(right), "strawberry", "inner right")
    p.add(disc.intersection(mid), "sun", "middle")
    p.add(disc.intersection(cap_t), "cloud", "cap top")
    p.add(disc.intersection(cap_b), "cloud", "cap bottom")
    return p


@page(3)
def fish():
    p = Page("Fish", 12, start=(38, 13))
    p.fixed = [(40.8, 20.6), (28.8, 35.0), (25.5, 4.4), (2.6, 12.4), (2.6, 28.4), (4.4, 20.4)]
    body = blob([(40.8, 20.6), (37.0, 13.2), (29.0, 9.6), (20.0, 10.2), (13.0, 15.0),
                 (10.5, 20.4), (13.0, 25.8), (20.0, 30.2), (29.0, 31.0), (37.0, 27.6)])
    tail = blob([(12.4, 20.4), (6.0, 13.5), (2.6, 12.4), (2.2, 16.0), (4.4, 20.4),
                 (2.2, 24.8), (2.6, 28.4), (6.0, 27.3)])
    top = blob([(19.0, 11.8), (21.0, 6.8), (24.6, 4.4), (28.6, 4.6), (31.0, 7.4), (31.5, 11.6), (25, 10.8)])
    fin_b = blob([(23.5, 29.0), (25.4, 33.8), (28.8, 35.0), (31.6, 33.6), (30.6, 29.8)])
    band1 = blob([(26.0, 5), (30.2, 5), (30.4, 20), (30.6, 36), (26.4, 36), (26.2, 20)]).intersection(body)
    band2 = blob([(16.6, 8), (20.4, 8), (20.0, 20), (20.6, 33), (16.8, 33), (16.2, 20)]).intersection(body)
    p.add(tail, "sun", "tail")
    p.add(top, "sun", "top fin")
    p.add(fin_b, "sun", "bottom fin")
    p.add(body, "tangerine", "body")
    p.add(band1, "cloud", "band 1")
    p.add(band2, "cloud", "band 2")
    p.eye(35.0, 17.6, 0.45)
    p.ring(35.0, 17.6, 1.5)
    p.line([(37.2, 24.0), (38.6, 24.6), (39.8, 23.8)])
    p.arc(38.0, 21.4, 5.2, 150, 210)
    return p


@page(4)
def house():
    p = Page("House", 12, start=(CX, 2))
    p.fixed = [(34.2, 10.0), (29.4, 5.0), (34.2, 5.0)]
    walls = rrect(9.0, 18.0, 36.2, 37.2, 0.8)
    roof = poly([(CX, 3.0), (40.6, 19.8), (4.6, 19.8)], 0.9)
    chimney = rrect(29.4, 5.0, 34.2, 14.0, 0.6)
    door = box(19.0, 25.6, 26.2, 37.2).union(circle(22.6, 25.6, 3.6))
    win1 = rrect(11.2, 23.0, 16.8, 29.0, 0.6)
    win2 = rrect(28.4, 23.0, 34.0, 29.0, 0.6)
    roofwin = circle(CX, 13.0, 2.5)
    p.add(chimney, "chocolate", "chimney")
    p.add(walls, "sun", "walls")
    p.add(roof, "strawberry", "roof")
    p.add(door, "chocolate", "door")
    p.add(win1, "sky", "window left")
    p.add(win2, "sky", "window right")
    p.add(roofwin, "sky", "round window")
    for x0 in (11.2, 28.4):
        p.line([(x0 + 2.8, 23.0), (x0 + 2.8, 29.0)], False)
        p.line([(x0, 26.0), (x0 + 5.6, 26.0)], False)
    p.eye(24.6, 31.6, 0.35)
    return p


@page(5)
def icecream():
    p = Page("Ice cream", 12, start=(CX, 2))
    cone = poly([(12.0, 20.4), (33.2, 20.4), (CX, 38.4)], 1.0)
    scoop1 = sym_blob([(CX, 15.6), (28.4, 12.6), (33.2, 15.0), (34.6, 19.0), (34.2, 21.6),
                       (30.4, 23.4), (26.4, 22.0), (CX, 23.6)], CX)
    scoop2 = sym_blob([(CX, 4.8), (26.8, 6.2), (29.4, 10.2), (29.0, 14.4), (CX, 16.6)], CX)
    cherry = circle(CX, 4.4, 2.6)
    p.add(cone, "tangerine", "cone")
    p.add(scoop1, "strawberry", "scoop")
    p.add(scoop2, "chocolate", "top scoop")
    p.add(cherry, "strawberry", "cherry")
    clipc = cone.difference(scoop1).buffer(-0.1)
    for k in range(-3, 4):
        for sgn in (1, -1):
            x = CX + k * 4.2
            ln = LineString([(x - sgn * 12, 12), (x + sgn * 12, 36)]).intersection(clipc)
            for seg in (ln.geoms if hasattr(ln, "geoms") else [ln]):
                if seg.length > 1.0:
                    p.line(list(seg.coords), False)
    p.line([(CX + 1.2, 3.0), (CX + 2.8, 0.9)], False)
    return p


@page(6)
def mushroom():
    p = Page("Mushroom", 12, start=(CX, 2))
    cap = sym_blob([(CX, 3.2), (30.4, 4.4), (37.0, 9.2), (40.4, 16.4), (38.0, 20.8),
                    (30.0, 21.8), (CX, 22.0)], CX)
    stem = sym_blob([(CX, 18.0), (27.6, 18.8), (28.4, 26.0), (30.0, 35.0), (27.6, 37.6),
                     (CX, 38.0)], CX)
    spots = [circle(15.0, 10.4, 2.7), circle(24.2, 8.2, 2.2), circle(31.8, 12.2, 2.6),
             circle(22.2, 16.6, 2.2), circle(9.6, 16.8, 1.6), circle(35.6, 18.0, 1.5)]
    spots = spots[:4]
    p.add(stem, "cloud", "stem")
    p.add(cap, "strawberry", "cap")
    for k, s in enumerate(spots):
        p.add(s, "cloud", "spot %d" % k)
    p.eye(20.0, 27.6, 0.5)
    p.eye(25.2, 27.6, 0.5)
    p.line([(20.6, 31.0), (22.6, 32.4), (24.6, 31.0)])
    return p


@page(7)
def sailboat():
    p = Page("Sailboat", 14, start=(24, 2))
    p.fixed = [(34.0, 36.4), (11.2, 36.4), (41.6, 27.4), (3.6, 27.4), (31.6, 3.6)]
    hull = sym_poly([(CX, 27.4), (41.6, 27.4), (34.0, 36.4), (CX, 36.4)], CX, 1.0)
    hull = move(hull, 0, 0)
    sail1 = poly([(24.2, 5.6), (24.2, 28.0), (39.6, 28.0), (39.6, 26.0)], 0.8)
    sail2 = poly([(21.6, 8.6), (21.6, 28.0), (7.2, 28.0), (7.2, 26.4)], 0.8)
    mast = rrect(21.6, 3.0, 24.2, 28.0, 0.4)
    flag = poly([(24.0, 0.9), (31.6, 3.6), (24.0, 6.6)], 0.6)
    stripe = box(0, 29.6, 45, 32.2).intersection(hull)
    p.add(flag, "sea", "flag")
    p.add(mast, "chocolate", "mast")
    p.add(sail1, "cloud", "sail")
    p.add(sail2, "sun", "small sail")
    p.add(hull, "strawberry", "hull")
    p.add(stripe, "cloud", "stripe")
    return p


@page(8)
def snail():
    p = Page("Snail", 15, start=(36, 4))
    body = blob([(4.2, 35.4), (4.8, 31.8), (12, 31.0), (26, 30.6), (31.0, 26.4), (32.0, 17.0),
                 (34.0, 12.4), (38.6, 12.2), (41.2, 16.6), (40.4, 23.0), (38.4, 30.4),
                 (35.0, 35.6), (26.0, 37.0), (12.0, 37.2)])
    ant1 = capsule([(35.0, 13.6), (33.0, 6.0)], 2.0).union(circle(32.8, 5.4, 1.8))
    ant2 = capsule([(38.6, 13.6), (40.2, 6.2)], 2.0).union(circle(40.4, 5.6, 1.8))
    shell = circle(18.6, 21.0, 11.6)
    p.add(unary_union([body, ant1, ant2]), "leaf", "body")
    p.add(shell, "tangerine", "shell")
    sp = []
    for k in range(0, 60):
        a = math.radians(k * 13.5)
        r = 1.0 + k * 0.16
        sp.append((18.6 + r * math.cos(a), 21.0 + r * math.sin(a)))
    p.line(sp, False)
    p.eye(36.2, 17.4, 0.45)
    p.eye(39.2, 17.6, 0.45)
    p.line([(35.6, 21.6), (37.6, 23.0), (39.6, 21.6)])
    return p


@page(9)
def cat():
    p = Page("Cat", 18, start=(10.8, 2.2))
    head = ellipse(19, 13.5, 9.5, 8.2)
    ear_l = poly([(10.6, 11.0), (10.8, 2.2), (17.0, 6.4)], 1.0)
    ear_r = poly([(27.4, 11.0), (27.2, 2.2), (21.0, 6.4)], 1.0)
    body = blob([(13.6, 19.5), (24.4, 19.5), (28.4, 26), (29.4, 33), (27.5, 37.4), (19, 37.8),
                 (10.5, 37.4), (8.6, 33), (9.6, 26)])
    belly = ellipse(19, 29.0, 5.0, 6.2).intersection(body)
    paw_l = ellipse(15.0, 36.4, 3.4, 2.1)
    paw_r = ellipse(23.0, 36.4, 3.4, 2.1)
    tail = capsule(spline([(27.0, 35.2), (33.5, 35.0), (38.0, 29.0), (37.6, 21.5), (35.2, 17.2)],
                              False), 3.6)
    p.add(tail, "tangerine", "tail")
    p.add(body, "tangerine", "body")
    p.add(belly, "cloud", "belly")
    p.add(paw_l, "cloud", "paw left")
    p.add(paw_r, "cloud", "paw right")
    p.add(ear_l, "tangerine", "ear left")
    p.add(ear_r, "tangerine", "ear right")
    p.add(head, "tangerine", "head")
    p.add(ellipse(19, 16.6, 3.0, 2.2), "cloud", "muzzle")
    p.eye(15.4, 12.4, 0.6)
    p.eye(22.6, 12.4, 0.6)
    p.line([(18.2, 15.4), (19.8, 15.4), (19.0, 16.4), (18.2, 15.4)], False)
    p.line([(19.0, 16.4), (19.0, 17.2)], False)
    p.line([(17.4, 17.4), (18.2, 17.9), (19.0, 17.2), (19.8, 17.9), (20.6, 17.4)])
    for sg in (1, -1):
        p.line([(19 + sg * 3.6, 16.0), (19 + sg * 7.4, 15.0)], False)
        p.line([(19 + sg * 3.6, 17.4), (19 + sg * 7.2, 18.0)], False)
    return p


@page(10)
def sun():
    p = Page("Sun", 16, start=(CX, 0))
    R = 10.4
    disc = circle(CX, CY, R)
    tips, valleys = [], []
    for k in range(8):
        a = math.radians(-90 + 45 * k)
        tip = (CX + 18.4 * math.cos(a), CY + 18.4 * math.sin(a))
        b1 = (CX + 9.0 * math.cos(a - 0.24), CY + 9.0 * math.sin(a - 0.24))
        b2 = (CX + 9.0 * math.cos(a + 0.24), CY + 9.0 * math.sin(a + 0.24))
        p.add(poly([b1, tip, b2], 0.9).difference(disc), "tangerine", "ray %d" % k)
        tips.append(tip)
        av = a + math.radians(22.5)
        valleys.append((CX + R * math.cos(av), CY + R * math.sin(av)))
    p.add(disc, "sun", "sun")
    p.add(circle(CX - 6.0, CY + 2.6, 1.7), "strawberry", "cheek left")
    p.add(circle(CX + 6.0, CY + 2.6, 1.7), "strawberry", "cheek right")
    p.eye(CX - 3.6, CY - 2.6, 0.7)
    p.eye(CX + 3.6, CY - 2.6, 0.7)
    p.line([(CX - 4.0, CY + 2.4), (CX - 2.0, CY + 4.6), (CX, CY + 5.2), (CX + 2.0, CY + 4.6), (CX + 4.0, CY + 2.4)])
    p.fixed = tips + valleys
    p.end = valleys[-1]
    return p


@page(11)
def car():
    p = Page("Car", 17, start=(14.5, 8))
    body = poly([(4.5, 18.6), (13, 17.6), (31, 17.6), (39.6, 19.6), (41.2, 23), (41.2, 28),
                 (39.6, 29.6), (5.4, 29.6), (3.8, 28), (3.8, 20)], 1.6)
    cabin = poly([(10.2, 18.6), (14.6, 8.2), (26.8, 8.2), (32.8, 18.6)], 1.6)
    win_b = poly([(15.4, 10.4), (20.0, 10.4), (20.0, 16.6), (12.8, 16.6)], 0.7)
    win_f = poly([(22.2, 10.4), (26.0, 10.4), (29.6, 16.6), (22.2, 16.6)], 0.7)
    wheel_b = circle(12.5, 29.6, 4.7)
    wheel_f = circle(32.6, 29.6, 4.7)
    p.add(cabin, "strawberry", "cabin")
    p.add(body, "strawberry", "body")
    p.add(win_b, "sky", "back window")
    p.add(win_f, "sky", "front window")
    p.add(ellipse(39.6, 21.8, 1.4, 1.8).intersection(body), "sun", "light")
    p.add(wheel_b, "chocolate", "back wheel")
    p.add(wheel_f, "chocolate", "front wheel")
    p.add(circle(12.5, 29.6, 2.0), "cloud", "back hub")
    p.add(circle(32.6, 29.6, 2.0), "cloud", "front hub")
    p.line([(21.2, 18.8), (21.2, 27.0)], False)
    p.line([(23.2, 20.6), (25.4, 20.6)], False)
    return p


@page(12)
def tree():
    p = Page("Tree", 17, start=(CX, 0))
    trunk = sym_poly([(CX, 22.0), (25.4, 22.0), (25.0, 33.0), (28.2, 37.8), (CX, 37.8)], CX, 0.8)
    crown = unary_union([circle(CX, 10.0, 8.0), circle(14.0, 14.2, 7.0), circle(31.2, 14.2, 7.0),
                         circle(16.2, 21.4, 6.0), circle(29.0, 21.4, 6.0), circle(CX, 20.6, 7.0)])
    p.add(trunk, "chocolate", "trunk")
    p.add(crown, "leaf", "crown")
    for x, y in [(17.6, 9.6), (27.8, 10.8), (12.0, 18.4), (22.2, 16.8), (32.8, 19.4), (20.0, 23.6), (27.0, 24.6)][:6]:
        p.add(circle(x, y, 1.9), "strawberry", "apple")
    p.ring(CX + 0.4, 30.4, 0.9)
    return p


@page(13)
def rocket():
    p = Page("Rocket", 18, start=(CX, 0))
    body = sym_blob([(CX, 2.0), (25.8, 6.4), (27.8, 13.6), (28.2, 22.0), (27.2, 29.0), (CX, 29.6)], CX)
    nose = body.intersection(box(0, 0, 45, 10.2))
    fin_l = poly([(18.2, 19.8), (11.4, 27.4), (11.4, 33.6), (18.0, 29.4)], 1.0)
    fin_r = flipx(fin_l, CX)
    nozzle = rrect(19.4, 28.0, 25.8, 31.8, 0.6)
    flame = sym_blob([(CX, 30.8), (25.2, 31.4), (26.0, 34.4), (CX, 39.4)], CX)
    p.add(fin_l, "sea", "fin left")
    p.add(fin_r, "sea", "fin right")
    p.add(flame, "tangerine", "flame")
    p.add(nozzle, "chocolate", "nozzle")
    p.add(body.difference(nose), "cloud", "body")
    p.add(nose, "strawberry", "nose")
    p.add(circle(CX, 16.6, 3.5), "sky", "window")
    p.add(sym_blob([(CX, 33.0), (23.8, 33.6), (24.0, 35.6), (CX, 37.6)], CX), "sun", "flame inside")
    p.fixed = [(11.4, 33.6), (33.8, 33.6), (CX, 39.4)]
    return p


@page(14)
def butterfly():
    p = Page("Butterfly", 20, start=(CX, 8))
    p.fixed = [(CX, 35.0)]
    body = unary_union([capsule([(CX, 9.0), (CX, 33.0)], 3.6), circle(CX, 8.2, 2.8),
                        capsule(spline([(21.6, 6.6), (19.8, 3.6), (16.6, 1.8)], False), 1.8),
                        circle(16.4, 1.9, 1.5),
                        capsule(spline([(23.6, 6.6), (25.4, 3.6), (28.6, 1.8)], False), 1.8),
                        circle(28.8, 1.9, 1.5)])
    up_r = blob([(23.4, 12.0), (27.6, 7.0), (34.4, 3.6), (40.6, 4.4), (42.2, 9.8), (39.0, 16.2), (31.0, 19.6), (24.0, 19.2)])
    lo_r = blob([(23.6, 20.0), (31.0, 20.4), (37.0, 24.6), (36.6, 31.6), (31.4, 35.4), (26.6, 33.4), (23.8, 27.0)])
    up_l, lo_l = flipx(up_r, CX), flipx(lo_r, CX)
    for w, c, nm in [(up_r, "berry", "upper right"), (up_l, "berry", "upper left"),
                     (lo_r, "sky", "lower right"), (lo_l, "sky", "lower left")]:
        p.add(w, c, nm + " wing")
    spots = [circle(34.6, 9.8, 3.0), circle(30.4, 27.6, 2.4)]
    for sp in spots:
        p.add(sp, "sun", "spot")
        p.add(flipx(sp, CX), "sun", "spot")
    p.add(body, "chocolate", "body")
    p.eye(21.4, 8.0, 0.45)
    p.eye(23.8, 8.0, 0.45)
    return p


@page(15)
def duck():
    p = Page("Duck", 18, start=(29, 5))
    p.fixed = [(42.4, 15.4), (4.6, 19.0)]
    body = blob([(4.6, 19.0), (9.0, 21.6), (17.0, 23.0), (27.0, 21.4), (36.0, 21.6), (39.8, 25.4),
                 (38.4, 31.0), (32.0, 35.0), (20.0, 35.8), (10.0, 33.6), (6.0, 28.0)])
    head = circle(29.2, 14.0, 7.6)
    beak = blob([(35.2, 13.2), (41.6, 14.6), (42.4, 16.4), (40.2, 18.0), (35.4, 18.0)])
    wing = blob([(14.0, 25.4), (22.0, 24.0), (28.4, 25.8), (26.0, 30.6), (18.0, 31.2), (13.2, 28.6)])
    waves = []
    top = []
    for k in range(0, 9):
        x = 2.0 + k * 5.2
        top.append((x, 32.4 if k % 2 == 0 else 34.0))
    water = poly([(1.6, 38.0)] + spline(top, False, 0.3) + [(43.6, 38.0)], 1.0)
    p.add(body, "sun", "body")
    p.add(head, "sun", "head")
    p.add(beak, "tangerine", "beak")
    p.add(wing, "sun", "wing")
    p.add(water, "sky", "water")
    p.add(circle(32.2, 17.6, 1.5), "strawberry", "cheek")
    p.eye(31.0, 12.0, 0.7)
    p.line([(36.0, 16.0), (40.4, 16.2)])
    return p


@page(16)
def flower():
    p = Page("Flower", 17, start=(CX, 0))
    C = (CX, 11.4)
    pot = sym_poly([(CX, 32.0), (29.4, 32.0), (28.0, 42.0), (CX, 42.0)], CX, 0.8)
    rim = rrect(14.0, 29.6, 31.2, 33.4, 0.9)
    stem = capsule([(CX, 14.0), (CX, 31.0)], 2.4)
    leaf_r = move(blob([(22.6, 21.6), (27.0, 18.0), (32.8, 17.0), (30.6, 21.4), (24.6, 24.0), (22.6, 24.0)]), 0, 2.6)
    leaf_l = flipx(move(leaf_r, 0, 2.4), CX)
    p.add(leaf_r, "leaf", "leaf right")
    p.add(leaf_l, "leaf", "leaf left")
    p.add(stem, "forest", "stem")
    p.add(pot, "tangerine", "pot")
    p.add(rim, "tangerine", "rim")
    tips = []
    for k in range(6):
        a = -90 + 60 * k
        ar = math.radians(a)
        cx, cy = C[0] + 6.4 * math.cos(ar), C[1] + 6.4 * math.sin(ar)
        p.add(ellipse(cx, cy, 4.4, 3.6, a), "strawberry" if k % 2 == 0 else "berry", "petal %d" % k)
        tips.append((C[0] + 10.8 * math.cos(ar), C[1] + 10.8 * math.sin(ar)))
    p.add(circle(C[0], C[1], 4.4), "sun", "middle")
    p.eye(CX - 1.5, 10.6, 0.45)
    p.eye(CX + 1.5, 10.6, 0.45)
    p.line([(CX - 1.6, 12.6), (CX, 13.6), (CX + 1.6, 12.6)])
    p.fixed = tips + [(28.0, 42.0), (17.2, 42.0), (32.8, 19.6), (12.4, 22.0)]
    return p


@page(17)
def train():
    p = Page("Train", 22, start=(4.6, 6))
    p.fixed = [(37.0, 17.4), (40.0, 26.0)]
    cab = rrect(6.0, 8.6, 18.6, 28.6, 1.0)
    roof = rrect(4.4, 6.0, 20.2, 9.6, 1.0)
    win = rrect(8.6, 11.6, 16.0, 17.6, 0.8)
    boiler = rrect(17.6, 15.4, 37.0, 28.6, 2.6)
    chimney = poly([(24.4, 16.0), (24.0, 9.0), (22.4, 6.4), (30.6, 6.4), (29.0, 9.0), (28.6, 16.0)], 0.6)
    dome = ellipse(33.0, 14.8, 3.2, 3.2)
    frame = rrect(4.6, 27.2, 38.0, 30.6, 0.8)
    catcher = poly([(36.6, 26.0), (40.0, 26.0), (42.4, 34.0), (36.6, 34.0)], 0.6)
    smoke = unary_union([circle(26.0, 5.0, 2.4), circle(29.6, 4.0, 2.6), circle(33.4, 3.6, 2.1)])
    p.add(smoke, "cloud", "smoke")
    p.add(chimney, "chocolate", "chimney")
    p.add(dome, "sun", "dome")
    p.add(boiler, "sea", "boiler")
    p.add(cab, "strawberry", "cab")
    p.add(roof, "chocolate", "roof")
    p.add(win, "sky", "window")
    p.add(catcher, "sun", "front")
    p.add(frame, "forest", "frame")
    for x, y, r in [(11.6, 32.0, 4.4), (23.0, 33.0, 3.8), (31.6, 33.0, 3.8)]:
        p.add(circle(x, y, r), "chocolate", "wheel")
        p.add(circle(x, y, r * 0.34), "cloud", "hub")
    return p


@page(18)
def teddy():
    p = Page("Teddy bear", 24, start=(CX, 3.5))
    head = circle(CX, 11.6, 7.6)
    ear_l, ear_r = circle(14.8, 4.8, 4.0), circle(30.4, 4.8, 4.0)
    body = ellipse(CX, 26.6, 9.0, 9.8)
    arm_l = capsule([(16.0, 21.0), (9.4, 27.0)], 5.4)
    arm_r = flipx(arm_l, CX)
    leg_l = ellipse(15.0, 33.6, 4.8, 4.4)
    leg_r = flipx(leg_l, CX)
    p.add(arm_l, "chocolate", "arm left")
    p.add(arm_r, "chocolate", "arm right")
    p.add(body, "chocolate", "body")
    p.add(ellipse(CX, 27.4, 5.4, 6.0), "tangerine", "belly")
    p.add(leg_l, "chocolate", "leg left")
    p.add(leg_r, "chocolate", "leg right")
    p.add(ellipse(14.6, 34.4, 2.6, 2.6), "tangerine", "foot left")
    p.add(flipx(ellipse(14.6, 34.4, 2.6, 2.6), CX), "tangerine", "foot right")
    p.add(ear_l, "chocolate", "ear left")
    p.add(ear_r, "chocolate", "ear right")
    p.add(circle(14.6, 4.6, 1.8), "tangerine", "inner ear left")
    p.add(circle(30.6, 4.6, 1.8), "tangerine", "inner ear right")
    p.add(head, "chocolate", "head")
    p.add(ellipse(CX, 14.4, 3.8, 2.9), "tangerine", "muzzle")
    p.add(ellipse(CX, 13.2, 1.7, 1.2), "chocolate", "nose")
    bow = unary_union([poly([(CX, 19.6), (17.2, 16.8), (17.2, 22.4)], 0.8),
                       poly([(CX, 19.6), (28.0, 16.8), (28.0, 22.4)], 0.8), circle(CX, 19.6, 1.6)])
    p.add(bow, "strawberry", "bow")
    p.eye(19.4, 9.8, 0.6)
    p.eye(25.8, 9.8, 0.6)
    p.line([(CX, 14.4), (CX, 15.6)], False)
    p.line([(20.8, 15.4), (21.6, 16.2), (CX, 15.6), (23.6, 16.2), (24.4, 15.4)])
    p.fixed = [(7.4, 29.4), (37.8, 29.4), (CX, 38.0)]
    return p


@page(19)
def elephant():
    p = Page("Elephant", 14, start=(20, 10))
    body = blob([(9.0, 15.4), (17.0, 11.6), (27.0, 11.6), (32.6, 14.6), (34.0, 22.0), (31.6, 28.4),
                 (20.0, 29.4), (9.6, 28.6), (6.6, 23.0), (7.2, 18.0)])
    legs = [rrect(8.2, 24.0, 15.8, 37.6, 2.0), rrect(16.4, 24.0, 22.0, 36.8, 1.6),
            rrect(22.8, 24.0, 28.4, 36.8, 1.6), rrect(28.6, 22.0, 36.2, 37.6, 2.0)]
    head = circle(35.4, 15.4, 7.4)
    trunk = capsule(spline([(39.6, 18.0), (43.6, 16.0), (46.2, 12.0), (46.4, 7.8)], False), 3.8)
    ear = blob([(29.6, 9.8), (34.4, 10.4), (36.0, 15.6), (34.6, 21.4), (30.0, 23.2), (27.2, 17.4)])
    tail = capsule([(7.6, 18.0), (4.0, 24.0)], 2.2).union(ellipse(3.6, 25.2, 1.6, 2.0))
    p.add(tail, "sky", "tail")
    for k in (1, 2):
        p.add(legs[k], "sea", "far leg")
    p.add(body, "sky", "body")
    for k in (0, 3):
        p.add(legs[k], "sky", "leg")
    p.add(trunk, "sky", "trunk")
    p.add(head, "sky", "head")
    p.add(ear, "berry", "ear")
    p.eye(38.6, 13.4, 0.65)
    p.line([(35.4, 19.6), (37.0, 21.0), (38.8, 20.8)])
    for x0 in (8.2, 28.6):
        for k in range(3):
            p.arc(x0 + 1.6 + k * 2.2, 37.6, 1.05, 180, 360)
    p.fixed = [(46.4, 5.9), (3.6, 27.2), (8.2, 37.6), (15.8, 37.6), (28.6, 37.6), (36.2, 37.6)]
    return p


@page(20)
def owl():
    p = Page("Owl", 23, start=(12.6, 2.6))
    body = sym_blob([(CX, 5.6), (28.0, 6.2), (31.6, 10.4), (33.4, 18.4), (32.6, 26.8), (28.6, 32.6), (CX, 34.2)], CX)
    tuft_l = poly([(13.4, 10.0), (12.4, 2.4), (19.6, 6.4)], 0.9)
    tuft_r = flipx(tuft_l, CX)
    wing_l = blob([(14.4, 16.4), (10.6, 20.6), (9.4, 27.6), (12.0, 31.6), (15.6, 28.0), (16.2, 21.6)])
    wing_r = flipx(wing_l, CX)
    branch = rrect(7.4, 32.4, 37.8, 36.4, 2.0)
    p.add(tuft_l, "chocolate", "tuft left")
    p.add(tuft_r, "chocolate", "tuft right")
    p.add(body, "chocolate", "body")
    p.add(ellipse(CX, 25.6, 6.6, 7.0).intersection(body), "sun", "belly")
    p.add(wing_l, "tangerine", "wing left")
    p.add(wing_r, "tangerine", "wing right")
    p.add(branch, "forest", "branch")
    for sg in (-1, 1):
        p.add(circle(CX + sg * 4.7, 13.2, 4.3), "cloud", "eye")
        p.add(circle(CX + sg * 4.2, 13.8, 2.1), "sea", "pupil")
        p.add(ellipse(CX + sg * 3.0, 34.0, 2.0, 1.6), "tangerine", "foot")
    p.add(poly([(CX - 1.8, 16.8), (CX + 1.8, 16.8), (CX, 21.0)], 0.5), "tangerine", "beak")
    for x, y in [(CX - 3.0, 23.4), (CX, 23.4), (CX + 3.0, 23.4), (CX - 1.5, 26.0), (CX + 1.5, 26.0),
                 (CX - 3.0, 28.6), (CX, 28.6), (CX + 3.0, 28.6)]:
        p.arc(x, y - 1.0, 1.0, 35, 145)
    p.eye(CX - 4.8, 13.0, 0.25)
    p.eye(CX + 3.6, 13.0, 0.25)
    p.fixed = [(32.0, 2.4), (7.4, 34.4), (37.8, 34.4)]
    return p


@page(21)
def turtle():
    p = Page("Turtle", 14, start=(21, 8))
    dome = ellipse(21.0, 24.0, 14.6, 17.0).intersection(box(0, 0, 45, 24.0))
    dome = round_corners(dome, 1.0)
    rim = rrect(5.0, 22.4, 37.0, 26.6, 2.0)
    head = unary_union([circle(39.4, 13.6, 5.0), capsule([(33.0, 23.6), (38.4, 15.4)], 5.0)])
    leg_f = rrect(26.6, 24.0, 34.4, 35.6, 2.6)
    leg_b = rrect(7.6, 24.0, 15.4, 35.6, 2.6)
    tail = capsule([(6.6, 24.6), (2.4, 27.6)], 3.4)
    p.add(tail, "leaf", "tail")
    p.add(leg_f, "leaf", "front leg")
    p.add(leg_b, "leaf", "back leg")
    p.add(head, "leaf", "head")
    p.add(dome, "forest", "shell")
    p.add(rim, "sun", "shell rim")
    for c in [circle(12.6, 17.8, 3.4), circle(21.0, 13.0, 4.6), circle(29.4, 17.8, 3.4)]:
        p.add(c, "leaf", "plate")
    p.eye(40.8, 12.0, 0.7)
    p.line([(40.0, 15.8), (41.6, 16.4), (43.2, 15.6)])
    p.fixed = [(2.4, 27.6), (7.6, 35.6), (15.4, 35.6), (26.6, 35.6), (34.4, 35.6)]
    return p


@page(22)
def airplane():
    p = Page("Airplane", 15, start=(5, 5))
    body = blob([(4.6, 15.4), (10.0, 15.6), (20.0, 15.2), (32.0, 14.8), (37.6, 15.8), (40.6, 18.6),
                 (40.2, 22.4), (35.0, 24.2), (20.0, 24.4), (10.0, 23.0), (5.0, 20.6), (3.6, 17.6)])
    fin = poly([(4.0, 17.0), (3.2, 5.4), (7.0, 5.2), (14.0, 16.0)], 0.9)
    stab = poly([(3.6, 19.6), (13.0, 19.8), (8.6, 25.4), (4.6, 25.4)], 0.8)
    wing = poly([(16.4, 20.6), (28.6, 20.6), (22.6, 34.6), (17.4, 34.6)], 1.0)
    top_wing = poly([(19.4, 16.0), (27.4, 16.0), (23.4, 8.0), (19.6, 8.0)], 0.8)
    prop = ellipse(42.6, 19.6, 1.9, 6.6).union(ellipse(41.0, 19.6, 1.6, 1.4))
    nose = body.intersection(box(37.4, 0, 45, 40))
    p.add(fin, "strawberry", "tail fin")
    p.add(stab, "strawberry", "tail wing")
    p.add(prop, "sun", "propeller")
    p.add(body.difference(nose), "cloud", "body")
    p.add(nose, "strawberry", "nose")
    p.add(wing, "sea", "wing")
    for x in (10.6, 14.4):
        p.add(circle(x, 18.8, 1.4), "sky", "window")
    p.add(blob([(30.8, 16.4), (34.0, 16.2), (36.6, 18.0), (36.2, 19.6), (30.8, 19.6)]), "sky", "cockpit")
    p.add(circle(42.6, 19.6, 1.5), "chocolate", "hub")
    p.fixed = [(3.2, 5.4), (7.0, 5.2), (22.6, 34.6), (17.4, 34.6), (42.2, 13.2), (42.2, 26.0)]
    return p


@page(23)
def dinosaur():
    p = Page("Dinosaur", 14, start=(19, 8))
    body = blob([(9.0, 24.4), (13.0, 19.0), (20.0, 15.6), (27.6, 16.2), (33.0, 20.0), (35.2, 24.6),
                 (32.0, 29.6), (20.0, 31.2), (12.0, 30.0)])
    tail = blob([(11.6, 21.4), (6.2, 26.4), (1.6, 31.8), (6.0, 31.0), (13.0, 29.0)])
    neck = blob([(30.6, 20.0), (34.4, 14.2), (38.8, 11.6), (42.6, 13.4), (42.8, 17.0), (38.4, 19.2), (35.2, 24.0),
                 (33.6, 27.6)])
    legs = [rrect(11.2, 26.0, 18.6, 39.6, 2.0), rrect(25.4, 26.0, 32.8, 39.6, 2.0)]
    plates = []
    for (x, y, h, wdt) in [(12.6, 20.6, 6.4, 3.6), (18.4, 17.6, 7.4, 3.8), (24.6, 16.6, 7.6, 3.8),
                           (30.4, 18.6, 6.6, 3.6)]:
        plates.append(poly([(x - wdt, y + 2.0), (x, y - h), (x + wdt, y + 2.0)], 0.9))
    spikes = [capsule([(4.0, 28.8), (2.0, 24.6)], 3.0), capsule([(7.6, 26.4), (6.6, 22.0)], 3.0)]
    for pl in plates:
        p.add(pl, "tangerine", "plate")
    for sp in spikes:
        p.add(sp, "sun", "spike")
    p.add(unary_union([body, tail, neck]), "leaf", "body")
    for lg in legs:
        p.add(lg, "leaf", "leg")
    for c in [circle(19.0, 22.6, 1.9), circle(25.0, 21.6, 1.7), circle(22.4, 27.0, 1.6)]:
        p.add(c, "forest", "spot")
    p.eye(39.6, 13.8, 0.7)
    p.line([(39.4, 16.6), (40.8, 17.0), (42.0, 16.2)])
    for x0 in (11.2, 25.4):
        for k in range(3):
            p.arc(x0 + 1.6 + k * 2.1, 39.6, 1.0, 180, 360)
    p.fixed = [(1.6, 31.8), (42.8, 15.0), (11.2, 39.6), (18.6, 39.6), (25.4, 39.6), (32.8, 39.6)]
    return p


@page(24)
def castle():
    p = Page("Castle", 21, start=(8.6, 1.0))
    wall = [box(12.0, 17.0, 33.2, 38.0)]
    for k in range(4):
        x = 12.0 + k * 6.1
        wall.append(box(x, 13.8, x + 3.0, 17.2))
    wall = round_corners(unary_union(wall), 0.5)
    tower_l = rrect(3.6, 14.0, 13.4, 38.0, 0.8)
    tower_r = flipx(tower_l, CX)
    roof_l = poly([(2.2, 15.0), (8.5, 3.4), (14.8, 15.0)], 0.8)
    roof_r = flipx(roof_l, CX)
    flag_l = poly([(7.9, 0.6), (13.2, 2.2), (7.9, 4.8)], 0.6)
    flag_r = poly([(36.3, 0.6), (41.6, 2.2), (36.3, 4.8)], 0.6)
    gate = unary_union([box(18.2, 27.4, 27.0, 38.0), circle(CX, 27.4, 4.4).intersection(box(18.2, 22, 27.0, 28))])
    p.add(wall, "sky", "wall")
    p.add(tower_l, "sea", "tower left")
    p.add(tower_r, "sea", "tower right")
    p.add(flag_l, "sun", "flag left")
    p.add(flag_r, "sun", "flag right")
    p.add(roof_l, "strawberry", "roof left")
    p.add(roof_r, "strawberry", "roof right")
    p.add(gate, "chocolate", "gate")
    for x in (8.5, 36.66):
        p.add(unary_union([box(x - 1.6, 21.0, x + 1.6, 26.0), circle(x, 21.0, 1.6)]), "sun", "window")
    p.add(unary_union([box(CX - 1.6, 19.4, CX + 1.6, 22.0), circle(CX, 19.4, 1.6)]), "sun", "window")
    for x in (20.4, 22.6, 24.8):
        p.line([(x, 24.0 if x == 22.6 else 24.8), (x, 38.0)], False)
    return p


@page(25)
def lion():
    p = Page("Lion", 16, start=(CX, 0))
    C = (CX, 20.4)
    star = []
    for k in range(32):
        a = math.radians(-90 + k * 11.25)
        r = 17.8 if k % 2 == 0 else 14.4
        star.append((C[0] + r * math.cos(a), C[1] + r * math.sin(a)))
    mane = poly(star, 1.3)
    face = circle(C[0], C[1] + 0.6, 9.8)
    ear_l = circle(C[0] - 7.6, C[1] - 7.4, 3.4)
    ear_r = circle(C[0] + 7.6, C[1] - 7.4, 3.4)
    p.add(mane, "tangerine", "mane")
    p.add(ear_l, "sun", "ear left")
    p.add(ear_r, "sun", "ear right")
    p.add(face, "sun", "face")
    muzzle = unary_union([ellipse(C[0] - 2.5, C[1] + 5.0, 3.2, 2.6), ellipse(C[0] + 2.5, C[1] + 5.0, 3.2, 2.6)])
    p.add(muzzle, "cloud", "muzzle")
    p.add(blob([(C[0] - 2.2, C[1] + 1.8), (C[0] + 2.2, C[1] + 1.8), (C[0], C[1] + 4.4)]), "chocolate", "nose")
    p.eye(C[0] - 3.8, C[1] - 1.8, 0.7)
    p.eye(C[0] + 3.8, C[1] - 1.8, 0.7)
    p.line([(C[0], C[1] + 4.4), (C[0], C[1] + 5.8)], False)
    for sg in (-1, 1):
        for dx, dy in [(2.0, 4.6), (3.4, 5.4), (2.4, 6.2)]:
            p.eye(C[0] + sg * dx, C[1] + dy, 0.12)
    p.line([(C[0] - 1.8, C[1] + 8.4), (C[0], C[1] + 9.0), (C[0] + 1.8, C[1] + 8.4)])
    p.fixed = star
    return p
