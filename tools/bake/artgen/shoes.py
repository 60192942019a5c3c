"""Shoes (drawn over both feet) and bags."""
import math

import figure as F
import garment as G
import svg
from svg import smooth, fmt, poly
from wardrobe import item, none_item, body_doc

X0 = F.X0
none_item(4000)
none_item(5000)


def both(doc, pts, colour, pattern=None, fill=None, sw=2.0, extra=""):
    for s in (1, -1):
        d = smooth(F.side(pts, s))
        doc.add(svg.path(d, fill or doc.soft(colour), svg.line_of(colour), sw, extra))
        if pattern:
            doc.add(svg.path(d, pattern, extra=extra))


def each(fn):
    for s in (1, -1):
        fn(s, lambda pts, s=s: F.side(pts, s))


PUMP = [(38, 1378), (36, 1404), (29, 1432), (20, 1450, "c"), (11, 1434), (8, 1404), (10, 1378), (24, 1392)]
FLAT = [(39, 1384), (38, 1410), (31, 1436), (21, 1446), (11, 1438), (7, 1410), (9, 1384), (24, 1396)]


@item(4001)
def sneakers(doc):
    c = "#fbfbff"
    shape = [(41, 1300), (44, 1336), (47, 1384), (43, 1418), (33, 1444), (22, 1450), (11, 1444), (3, 1418), (2, 1384),
             (6, 1336), (11, 1300), (26, 1306)]
    both(doc, shape, "#dcdcea", fill=doc.grad([(0, "#ffffff"), (1, "#e6e6f0")], 0, 0, 1, 1))
    for s in (1, -1):
        doc.add(svg.path(smooth(F.side([(11, 1300), (26, 1292), (41, 1300), (38, 1312), (26, 1308), (14, 1312)], s)),
                         "#ff9cc4", "#c77796", 1.4))
        doc.add(svg.path(smooth(F.side([(8, 1404), (24, 1396), (42, 1404), (38, 1424), (24, 1430), (10, 1424)], s)),
                         "#f4f4fa", "#c9c9d8", 1.2))
    for s in (1, -1):
        doc.add(svg.path(smooth(F.side([(3, 1424), (46, 1424), (44, 1436), (30, 1448, "c"), (14, 1448, "c"),
                                        (4, 1436)], s)), "#ffc1d9", "#c77796", 1.6))
        for y in (1336, 1352, 1368):
            doc.add(svg.path(poly(F.side([(14, y), (34, y + 6)], s), False), "none", "#ff7fb0", 2.2))
        doc.add(svg.path(smooth(F.side([(40, 1392), (30, 1404), (12, 1400)], s), closed=False), "none", "#ff7fb0",
                         3))


@item(4002)
def nude_pumps(doc):
    c = "#e6b39a"
    both(doc, PUMP, c)
    for s in (1, -1):
        doc.add(svg.path(smooth(F.side([(30, 1400), (24, 1424)], s), closed=False), "none", "#ffffff", 2.5,
                         ' stroke-opacity="0.6"'))


@item(4003)
def glitter_stilettos(doc):
    c = "#c8cedb"
    sp = svg.sparkle_pts(doc, "#ffffff", 6, 0.95)
    both(doc, PUMP, c, sp)
    for s in (1, -1):
        doc.add(svg.path(smooth(F.side([(40, 1316, "c"), (40, 1328, "c"), (14, 1330, "c"), (14, 1318, "c")], s)), c,
                         svg.line_of(c), 1.6))
        doc.add(svg.path(smooth(F.side([(24, 1330), (24, 1392)], s), closed=False), "none", c, 2.4))


@item(4004)
def ballet_flats(doc):
    c = "#f8c6d2"
    both(doc, FLAT, c)
    for s in (1, -1):
        doc.add(G.bow(X0 + s * 23, 1400, 7, "#f59ab3"))


@item(4005)
def platform_sneakers(doc):
    shape = [(42, 1290), (45, 1330), (46, 1380), (42, 1412), (8, 1412), (3, 1380), (7, 1330), (12, 1290)]
    both(doc, shape, "#d9e8ff", fill=doc.grad([(0, "#f2f7ff"), (1, "#cfe0ff")], 0, 0, 1, 1))
    rainbow = ["#ffb3c7", "#ffe29a", "#b8f2c9", "#b9dcff", "#d9c2ff"]
    for s in (1, -1):
        for i, col in enumerate(rainbow):
            y = 1412 + i * 9
            doc.add(svg.path(smooth(F.side([(2, y, "c"), (47, y, "c"), (47, y + 9, "c"), (2, y + 9, "c")], s)), col,
                             svg.line_of(col), 1.2))
        for y in (1330, 1348):
            doc.add(svg.path(poly(F.side([(14, y), (34, y + 5)], s), False), "none", "#8aa9e6", 2.2))
        doc.add(svg.circle(X0 + s * 36, 1380, 5, "#ffb3c7", "#c77796", 1.2))


@item(4006)
def flip_flops(doc):
    for s in (1, -1):
        sole = F.side([(41, 1426, "c"), (40, 1442), (24, 1452, "c"), (6, 1442), (5, 1426, "c")], s)
        doc.add(svg.path(smooth(sole), "#7fd6e8", svg.line_of("#7fd6e8"), 1.8))
        strap = F.side([(12, 1366), (22, 1404), (36, 1366)], s)
        doc.add(svg.path(smooth(strap, closed=False), "none", "#2aa6c2", 4))
        for i in range(5):
            a = math.radians(i * 72)
            doc.add(svg.ellipse(X0 + s * 22 + 5 * math.cos(a), 1400 + 5 * math.sin(a), 3.6, 2.4, "#ffffff",
                                "#d0cbd8", 0.8, ' transform="rotate(%s %s %s)"' % (
                                    fmt(i * 72), fmt(X0 + s * 22 + 5 * math.cos(a)), fmt(1400 + 5 * math.sin(a)))))
        doc.add(svg.circle(X0 + s * 22, 1400, 2.6, "#ffd23f"))


@item(4007)
def gold_sandals(doc):
    gold = "#e7b93e"
    for s in (1, -1):
        sole = F.side([(41, 1430, "c"), (38, 1446), (22, 1454, "c"), (6, 1444), (6, 1430, "c")], s)
        doc.add(svg.path(smooth(sole), gold, svg.line_of(gold), 1.6))
        for pts in ([(8, 1404), (38, 1398)], [(8, 1372), (37, 1362)], [(10, 1334), (40, 1328)],
                    [(24, 1334), (24, 1398)]):
            doc.add(svg.path(poly(F.side(pts, s), False), "none", "#b5861c", 4.4))
            doc.add(svg.path(poly(F.side(pts, s), False), "none", "#ffe08a", 2.2))


@item(4008)
def snow_boots(doc):
    c = "#b07b52"
    shape = [(66, 1190), (62, 1250), (52, 1330), (50, 1390), (44, 1426), (30, 1452, "c"), (10, 1452, "c"), (2, 1420),
             (3, 1340), (10, 1250), (12, 1190)]
    both(doc, shape, c)
    for s in (1, -1):
        fur = F.side([(70, 1180)] + [(70 - i * 7, 1206 + (6 if i % 2 else 0)) for i in range(9)] + [(8, 1180),
                                                                                                    (38, 1168)], s)
        doc.add(svg.path(smooth(fur), doc.soft("#fbf7f0"), "#c9bfae", 1.8))
        doc.add(svg.path(smooth(F.side([(2, 1428), (46, 1428), (40, 1446), (28, 1456, "c"), (12, 1456, "c"),
                                        (3, 1444)], s)), "#5b3f2b", "#3c2a1c", 1.6))
        doc.add(G.seam(F.side([(16, 1250), (24, 1330), (22, 1400)], s), "#7e5535", 1.6, 0.8, "3 3"))


@item(4009)
def crystal_heels(doc):
    c = "#bfe8ff"
    sp = svg.sparkle_pts(doc, "#ffffff", 7, 1)
    both(doc, PUMP, c, sp, fill=doc.grad([(0, "#f2fbff", 0.9), (1, "#9fd9ff", 0.75)], 0, 0, 1, 1))
    for s in (1, -1):
        doc.add(svg.path(poly(svg.star_pts(X0 + s * 24, 1398, 7, 3, 4)), "#ffffff", "#8fc7e8", 1))


@item(4010)
def knee_boots(doc):
    c = "#2f2a3a"
    pts = [(F.leg_out_x(1000) + 6, 1000)] + [(F.leg_out_x(y) + 5, y) for y in range(1060, 1330, 60)]
    pts += [(39, 1345), (36, 1404), (29, 1432), (20, 1450, "c"), (11, 1434), (7, 1404), (10, 1345)]
    pts += [(F.leg_in_x(y) - 5, y) for y in range(1300, 1000, -60)] + [(F.leg_in_x(1000) - 6, 1000)]
    both(doc, pts, c, fill=doc.grad([(0, "#5c5470"), (0.5, c), (1, "#1d1926")], 0, 0, 1, 0))
    for s in (1, -1):
        doc.add(svg.path(smooth(F.side([(48, 1030), (44, 1160), (32, 1300)], s), closed=False), "none", "#ffffff", 4,
                         ' stroke-opacity="0.25"'))
        doc.add(svg.path(poly(F.side([(F.leg_in_x(1000) - 6, 1000), (F.leg_out_x(1000) + 6, 1000)], s), False),
                         "none", "#5c5470", 3))


@item(4011)
def platform_sandals(doc):
    c = "#d8233a"
    for s in (1, -1):
        sole = F.side([(43, 1422, "c"), (43, 1458, "c"), (4, 1458, "c"), (4, 1422, "c")], s)
        doc.add(svg.path(smooth(sole), doc.grad([(0, "#ff6d7e"), (1, "#b1142a")], 0, 0, 0, 1), svg.line_of(c), 1.8))
        doc.add(svg.path(smooth(F.side([(6, 1392, "c"), (40, 1392, "c"), (42, 1414, "c"), (5, 1414, "c")], s)),
                         doc.soft(c), svg.line_of(c), 1.8))
        doc.add(svg.path(poly(F.side([(12, 1330), (40, 1326)], s), False), "none", c, 5))
        doc.add(svg.path(smooth(F.side([(18, 1430), (36, 1430)], s), closed=False), "none", "#ffffff", 2.5,
                         ' stroke-opacity="0.5"'))


# Bags. The right hand (canvas right) hangs at about (X0 + 118, 800..860).
HX, HY = X0 + 118, 842


def handle(doc, x1, y1, x2, y2, lift, colour, w=5):
    d = "M%s,%s C%s,%s %s,%s %s,%s" % (fmt(x1), fmt(y1), fmt(x1), fmt(y1 - lift), fmt(x2), fmt(y2 - lift), fmt(x2),
                                       fmt(y2))
    doc.add(svg.path(d, "none", svg.line_of(colour), w + 2.4))
    doc.add(svg.path(d, "none", colour, w))


def strap(doc, pts, colour, w=5):
    d = smooth(pts, closed=False)
    doc.add(svg.path(d, "none", svg.line_of(colour), w + 2.4))
    doc.add(svg.path(d, "none", colour, w))


@item(5001)
def tote(doc):
    c = "#9a5b34"
    handle(doc, HX - 30, 878, HX + 30, 878, 70, svg.dark(c, 0.1), 6)
    body = smooth([(HX - 56, 876, "c"), (HX + 56, 876, "c"), (HX + 66, 1000, "c"), (HX - 66, 1000, "c")])
    doc.add(svg.shape(doc, body, c, 2.4))
    doc.add(G.seam([(HX - 52, 888), (HX + 52, 888)], "#e8c08a", 1.6, 0.9, "4 3"))
    doc.add(svg.rect(HX - 14, 900, 28, 22, svg.dark(c, 0.15), 3, svg.line_of(c), 1.4))


@item(5002)
def basket(doc):
    c = "#d4a062"
    weave = svg.checks(doc, "#a8733a", "#f0c98a", 12, 0.7)
    handle(doc, HX - 48, 892, HX + 48, 892, 96, c, 6)
    body = smooth([(HX - 62, 888, "c"), (HX + 62, 888, "c"), (HX + 52, 970), (HX, 980), (HX - 52, 970)])
    doc.add(svg.shape(doc, body, c, 2.4, weave))
    doc.add(svg.path(smooth([(HX - 62, 888, "c"), (HX + 62, 888, "c"), (HX + 62, 902, "c"), (HX - 62, 902, "c")]),
                     "#b8844a", svg.line_of(c), 1.8))
    doc.add(G.bow(HX - 30, 904, 12, "#ff8fb8"))


@item(5003)
def gold_clutch(doc):
    c = "#e2b545"
    beads = svg.sparkle_pts(doc, "#fff2bf", 7, 0.95)
    body = smooth([(HX - 52, 812, "c"), (HX + 52, 812, "c"), (HX + 56, 866, "c"), (HX - 56, 866, "c")])
    doc.add(svg.shape(doc, body, c, 2.2, beads))
    doc.add(svg.path(smooth([(HX - 52, 812, "c"), (HX + 52, 812, "c"), (HX, 846)]), svg.dark(c, 0.08),
                     svg.line_of(c), 1.8))
    doc.add(svg.circle(HX, 842, 6, "#fff6d0", "#9a7420", 1.5))


@item(5004)
def belt_bag(doc):
    c = "#b6ff3b"
    strap(doc, [(X0 - 62, 608), (X0 - 20, 618), (X0 + 20, 618), (X0 + 62, 608)], "#2d2a3a", 7)
    body = smooth([(X0 - 48, 604), (X0 + 48, 604), (X0 + 56, 640), (X0, 662), (X0 - 56, 640)])
    doc.add(svg.shape(doc, body, c, 2.2))
    doc.add(G.seam([(X0 - 44, 616), (X0, 622), (X0 + 44, 616)], "#ff4fa0", 3, 1))
    doc.add(svg.rect(X0 + 30, 612, 8, 12, "#ff4fa0", 2))


def short_strap_icon(fn):
    """Icon for a bag worn on a long strap: the same bag with its strap ending just above it."""
    def icon():
        doc = body_doc()
        fn(doc, short=True)
        return doc
    return icon


def straw_bag(doc, short=False):
    c = "#e8cf8f"
    weave = svg.stripes(doc, "#c7a460", 3, 9, 0, 0.8)
    if short:
        handle(doc, X0 + 110, 704, X0 + 180, 704, 90, "#c79a52", 7)
    else:
        strap(doc, [(X0 + 66, 362), (X0 + 104, 500), (X0 + 120, 700)], "#c79a52", 7)
        strap(doc, [(X0 + 76, 362), (X0 + 140, 500), (X0 + 170, 700)], "#c79a52", 7)
    body = smooth([(X0 + 86, 700, "c"), (X0 + 204, 700, "c"), (X0 + 218, 830), (X0 + 190, 870, "c"),
                   (X0 + 100, 870, "c"), (X0 + 72, 830)])
    doc.add(svg.shape(doc, body, c, 2.4, weave))
    doc.add(svg.path(smooth([(X0 + 86, 700, "c"), (X0 + 204, 700, "c"), (X0 + 206, 720, "c"), (X0 + 84, 720, "c")]),
                     "#7fd3e0", svg.line_of("#7fd3e0"), 1.8))
    doc.add(svg.circle(X0 + 150, 780, 12, "#ff8f6b", "#c9583c", 1.6))


item(5005, icon=short_strap_icon(straw_bag))(straw_bag)


def chain_bag(doc, short=False):
    c = "#2c2833"
    for t in range(0, 40):
        f = t / 39
        if short:
            x = X0 + 76 + 68 * f
            y = 648 - 70 * math.sin(math.pi * f)
        else:
            x = X0 - 58 + (X0 + 96 - (X0 - 58)) * f
            y = 360 + (650 - 360) * f - 40 * math.sin(math.pi * f)
        doc.add(svg.circle(x, y, 3.2, "none", "#e0b64a", 1.8))
    body = smooth([(X0 + 68, 646, "c"), (X0 + 150, 646, "c"), (X0 + 154, 712, "c"), (X0 + 64, 712, "c")])
    quilt = svg.stripes(doc, "#4a4455", 1.4, 14, 45)
    doc.add(svg.shape(doc, body, c, 2.2, quilt))
    doc.add(svg.path(body, svg.stripes(doc, "#4a4455", 1.4, 14, -45)))
    doc.add(svg.path(smooth([(X0 + 68, 646, "c"), (X0 + 150, 646, "c"), (X0 + 110, 676)]), "#3b3644", "#17141c",
                     1.8))
    doc.add(svg.circle(X0 + 110, 672, 6, "#e0b64a", "#9a7420", 1.2))


item(5006, icon=short_strap_icon(chain_bag))(chain_bag)


@item(5007)
def pearl_wristlet(doc):
    for i in range(16):
        a = math.radians(200 + i * 13)
        doc.add(svg.circle(HX + 4 + 18 * math.cos(a) * 0.9, 790 + 40 + 26 * math.sin(a) * 1.0, 3.6, "#fffaf0",
                           "#c9bfa8", 1))
    body = smooth([(HX - 26, 846), (HX + 34, 846), (HX + 40, 900, "c"), (HX - 32, 900, "c")])
    doc.add(svg.shape(doc, body, "#f6efe1", 2.0))
    doc.add(svg.path(smooth([(HX - 26, 846), (HX + 34, 846), (HX + 4, 870)]), "#ebe1cf", "#b5a88d", 1.6))
    doc.add(svg.circle(HX + 4, 866, 4.5, "#fffaf0", "#b5a88d", 1.2))


@item(5008)
def mini_backpack(doc):
    c = "#cdb8f5"
    handle(doc, HX - 12, 880, HX + 12, 880, 40, "#8fd6c2", 5)
    body = smooth([(HX - 48, 900), (HX - 40, 872), (HX, 864), (HX + 40, 872), (HX + 48, 900), (HX + 50, 996, "c"),
                   (HX - 50, 996, "c")])
    doc.add(svg.shape(doc, body, c, 2.2))
    doc.add(svg.path(smooth([(HX - 32, 930, "c"), (HX + 32, 930, "c"), (HX + 34, 984, "c"), (HX - 34, 984, "c")]),
                     doc.soft("#9fe3cf"), svg.line_of("#9fe3cf"), 1.8))
    doc.add(G.seam([(HX - 30, 942), (HX + 30, 942)], "#ffffff", 2, 0.9, "3 2"))
    doc.add(svg.path(svg.heart_d(HX, 960, 7), "#ff9cc4"))


@item(5009)
def knit_bag(doc):
    c = "#f0a5b8"
    k = svg.knit(doc, "#c96f88", 10, 0.8)
    handle(doc, HX - 30, 888, HX + 30, 888, 70, "#e58aa2", 8)
    body = smooth([(HX - 56, 884, "c"), (HX + 56, 884, "c"), (HX + 60, 950), (HX, 996), (HX - 60, 950)])
    doc.add(svg.shape(doc, body, c, 2.4, k))
    strap(doc, [(HX + 40, 920), (HX + 58, 960), (HX + 60, 990)], "#ffffff", 2)
    doc.add(svg.circle(HX + 60, 1000, 14, doc.soft("#ffffff"), "#d6cde0", 1.8))


@item(5010)
def flower_purse(doc):
    c = "#ff9cc4"
    handle(doc, HX - 20, 890, HX + 20, 890, 60, "#e0578f", 4)
    cx, cy = HX, 930
    for i in range(5):
        a = math.radians(i * 72 - 90)
        doc.add(svg.circle(cx + 34 * math.cos(a), cy + 34 * math.sin(a), 28, doc.soft(c), svg.line_of(c), 2.0))
    for i in range(5):
        a = math.radians(i * 72 - 90)
        doc.add(svg.circle(cx + 34 * math.cos(a), cy + 34 * math.sin(a), 26, doc.soft(c)))
    doc.add(svg.circle(cx, cy, 22, doc.soft("#ffe27a"), "#c9a227", 2.0))


@item(5011)
def shell_pouch(doc):
    c = "#9fe0f0"
    pat = svg.waves_pat(doc, "#ffffff", 18, 0.9)
    strap(doc, [(HX - 4, 800), (HX - 20, 850), (HX - 24, 880)], "#f7d9a8", 3)
    body = smooth([(HX - 56, 880, "c"), (HX + 44, 880, "c"), (HX + 50, 950, "c"), (HX - 60, 950, "c")])
    doc.add(svg.shape(doc, body, c, 2.2, pat))
    for dx, dy in ((-30, 920), (10, 912), (28, 936)):
        x, y = HX + dx, dy
        doc.add(svg.path("M%s,%s l-10,-14 a14,14 0 0 1 20,0 z" % (fmt(x), fmt(y)), "#ffe6d5", "#d09a7a", 1.4))
    doc.add(G.seam([(HX - 54, 888), (HX + 42, 888)], "#5aa9bf", 2.4, 0.9, "2 2"))


def star_bag(doc, short=False):
    c = "#c9d0de"
    top = 560 if short else 362
    strap(doc, [(X0 + 60 + (top - 362) * 0.25, top), (X0 + 130, 640)], "#aeb6c8", 3)
    for t in range(24):
        f = t / 23
        doc.add(svg.circle(X0 + 60 + (top - 362) * 0.25 + (70 - (top - 362) * 0.25) * f, top + (640 - top) * f, 2.2,
                           "none", "#eef1f7", 1.2))
    star = poly(svg.star_pts(X0 + 134, 690, 62, 32, 5))
    doc.add(svg.path(star, doc.grad([(0, "#ffffff"), (0.5, c), (1, "#8f97ab")], 0, 0, 1, 1), "#6d7488", 2.4))
    doc.add(svg.path(poly(svg.star_pts(X0 + 134, 690, 24, 12, 5)), "#ffffff", extra=' fill-opacity="0.6"'))


item(5012, icon=short_strap_icon(star_bag))(star_bag)
