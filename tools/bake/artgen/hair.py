"""Hair, drawn on the tall face canvas. A style has up to three parts: the back mass (shown only
around the head and body, so it reads as behind them), locks falling in front of the shoulders,
and the crown with its fringe over the forehead."""
import math

import figure as F
import svg
from svg import smooth, fmt
from wardrobe import item

X0 = F.X0
HEAD_UNDER = ["model/face.svg", "items/Eyes/13000.svg", "items/EyeBrow/17000.svg", "items/Lip/12000.svg",
              "items/EyeLash/15000.svg"]


def behind_mask(doc):
    """White everywhere but the head, neck and body: back hair drawn through it seems behind them."""
    body = svg.rect(-2000, -2000, 5000, 5000, "#ffffff")
    for d in [F.head_d(), smooth(F.neck_outline()), smooth(F.ear_outline(1)), smooth(F.ear_outline(-1))] + \
            F.body_silhouette_d():
        body += svg.path(d, "#000000", "#000000", 1.0)
    return doc.mask(body)


def fill_of(doc, colour):
    return doc.grad([(0, svg.light(colour, 0.28)), (0.5, colour), (1, svg.dark(colour, 0.18))], 0, 0, 0.3, 1)


def mass(doc, pts_list, colour, masked=False):
    ds = [p if isinstance(p, str) else smooth(p) for p in pts_list]
    out = svg.union(doc, ds, colour, 2.2, fill=fill_of(doc, colour), stroke=svg.line_of(colour))
    if masked:
        return '<g mask="%s">%s</g>' % (behind_mask(doc), out)
    return out


def strands(lines, colour, sw=1.3, opacity=0.55):
    return "".join(svg.path(smooth(l, closed=False), "none", svg.dark(colour, 0.3), sw,
                            ' stroke-opacity="%s"' % fmt(opacity)) for l in lines)


def shine(colour, pts, sw=5.0, opacity=0.45):
    return svg.path(smooth(pts, closed=False), "none", svg.light(colour, 0.6), sw,
                    ' stroke-opacity="%s"' % fmt(opacity))


def crown(fringe, top=126, width=70, part=0):
    """The hair over the skull, down to the fringe; ears stay uncovered."""
    outer = [(X0 - 60, 236), (X0 - width, 196), (X0 - width + 6, 156), (X0 - 38, 132), (X0 + part, top),
             (X0 + 38, 132), (X0 + width - 6, 156), (X0 + width, 196), (X0 + 60, 236)]
    if fringe == "part":
        edge = [(X0 + 56, 234), (X0 + 57, 200), (X0 + 40, 176), (X0 + 16, 166), (X0 + part, 160, "c"), (X0 - 16, 166),
                (X0 - 40, 176), (X0 - 57, 200), (X0 - 56, 234)]
    elif fringe == "side":
        edge = [(X0 + 56, 234), (X0 + 58, 214), (X0 + 44, 210), (X0 + 18, 200), (X0 - 10, 186), (X0 - 34, 172),
                (X0 - 50, 178), (X0 - 57, 204), (X0 - 56, 234)]
    elif fringe == "blunt":
        edge = [(X0 + 56, 236), (X0 + 56, 212, "c")]
        for i in range(8):
            x = 52 - i * 104 / 7
            edge.append((X0 + x, 212 + (3 if i % 2 else 0)))
        edge += [(X0 - 56, 212, "c"), (X0 - 56, 236)]
    elif fringe == "back":
        edge = [(X0 + 56, 234), (X0 + 57, 198), (X0 + 44, 170), (X0, 160), (X0 - 44, 170), (X0 - 57, 198),
                (X0 - 56, 234)]
    elif fringe == "curtain":
        edge = [(X0 + 56, 236), (X0 + 54, 214), (X0 + 30, 190), (X0 + 6, 170, "c"), (X0 - 6, 170, "c"),
                (X0 - 30, 190), (X0 - 54, 214), (X0 - 56, 236)]
    else:
        raise ValueError(fringe)
    return outer + edge


def tie(doc, x, y, colour, r=6):
    doc.add(svg.ellipse(x, y, r * 1.3, r * 0.8, colour, svg.line_of(colour), 1.6))


@item(11000, icon_under=HEAD_UNDER, icon_pad=0.05)
def low_ponytail(doc, c="#6b4532"):
    back = [(X0 - 48, 250), (X0 - 46, 310), (X0 - 30, 336), (X0 + 30, 336), (X0 + 46, 310), (X0 + 48, 250)]
    doc.add(mass(doc, [back], c, masked=True))
    tail = [(X0 + 46, 318), (X0 + 66, 340), (X0 + 78, 420), (X0 + 70, 500), (X0 + 54, 540, "c"), (X0 + 52, 470),
            (X0 + 54, 400), (X0 + 40, 340)]
    doc.add(mass(doc, [tail], c))
    doc.add(strands([[(X0 + 60, 350), (X0 + 66, 430), (X0 + 58, 520)], [(X0 + 52, 360), (X0 + 58, 450)]], c))
    tie(doc, X0 + 50, 326, "#ff8fb8", 7)
    doc.add(mass(doc, [crown("side")], c))
    doc.add(strands([[(X0 - 30, 140), (X0 - 50, 170), (X0 - 60, 210)], [(X0 + 10, 132), (X0 + 40, 150),
                                                                        (X0 + 60, 200)]], c))
    doc.add(shine(c, [(X0 - 40, 146), (X0 - 10, 134), (X0 + 24, 138)]))


def wave_side(s, top_y, bottom_y, out_x, in_x, amp=8, n=5):
    """One side of wavy hair as points going down the outside and back up the inside."""
    outside = []
    for i in range(n + 1):
        t = i / n
        y = top_y + (bottom_y - top_y) * t
        outside.append((X0 + s * (out_x + amp * math.sin(t * math.pi * 2.5)), y))
    inside = []
    for i in range(n, -1, -1):
        t = i / n
        y = top_y + (bottom_y - top_y) * t
        inside.append((X0 + s * (in_x + amp * math.sin(t * math.pi * 2.5 + 0.6)), y))
    tip = (X0 + s * ((out_x + in_x) / 2 + amp * 0.5), bottom_y + 14, "c")
    return outside + [tip] + inside


@item(11001, icon_under=HEAD_UNDER, icon_pad=0.02)
def long_waves(doc, c="#8a4b2f"):
    back = [(X0 - 70, 200), (X0 - 86, 330), (X0 - 96, 460), (X0 - 80, 570, "c"), (X0 + 80, 570, "c"), (X0 + 96, 460),
            (X0 + 86, 330), (X0 + 70, 200)]
    doc.add(mass(doc, [back], c, masked=True))
    for s in (1, -1):
        doc.add(mass(doc, [wave_side(s, 236, 540, 84, 52, 9, 6)], c))
        doc.add(strands([F.side([(68, 280), (74, 380), (66, 480)], s), F.side([(60, 300), (64, 420)], s)], c))
    doc.add(mass(doc, [crown("part")], c))
    doc.add(strands([[(X0 - 6, 162), (X0 - 36, 172), (X0 - 56, 220)], [(X0 + 6, 162), (X0 + 36, 172),
                                                                       (X0 + 56, 220)]], c))
    doc.add(shine(c, [(X0 - 46, 150), (X0 - 24, 136), (X0 - 6, 134)]))
    doc.add(shine(c, [(X0 + 10, 134), (X0 + 30, 138), (X0 + 48, 152)]))


@item(11002, icon_under=HEAD_UNDER, icon_pad=0.04)
def high_bun(doc, c="#3e2a22"):
    doc.add(svg.circle(X0, 112, 34, fill_of(doc, c), svg.line_of(c), 2.2))
    doc.add(strands([[(X0 - 26, 100), (X0, 86), (X0 + 26, 100)], [(X0 - 28, 118), (X0, 132), (X0 + 28, 118)],
                     [(X0 - 20, 108), (X0 + 6, 96), (X0 + 24, 110)]], c, 1.4))
    doc.add(mass(doc, [crown("back", top=132, width=66)], c))
    doc.add(strands([[(X0 - 40, 176), (X0 - 30, 150), (X0 - 12, 136)], [(X0 + 40, 176), (X0 + 30, 150),
                                                                        (X0 + 12, 136)],
                     [(X0 - 56, 210), (X0 - 54, 170)], [(X0 + 56, 210), (X0 + 54, 170)]], c))
    doc.add(shine(c, [(X0 - 30, 146), (X0, 138), (X0 + 28, 146)], 4))
    doc.add(svg.path("M%s,100 l10,-34" % fmt(X0 + 20), "none", "#e0b64a", 3))
    doc.add(svg.circle(X0 + 31, 64, 5, "#ff8fb8", "#b83a74", 1.2))


@item(11003, icon_under=HEAD_UNDER, icon_pad=0.02)
def twin_tails(doc, c="#ffb3d1"):
    for s in (1, -1):
        tail = F.side([(58, 170), (96, 180), (118, 260), (116, 360), (100, 470), (84, 520, "c"), (88, 440),
                       (90, 340), (80, 250), (64, 210)], s)
        doc.add(mass(doc, [tail], c))
        doc.add(strands([F.side([(84, 220), (100, 300), (98, 420)], s), F.side([(74, 240), (86, 340)], s)], c))
        tie(doc, X0 + s * 64, 178, "#8f5bff", 8)
    doc.add(mass(doc, [crown("blunt")], c))
    doc.add(shine(c, [(X0 - 40, 148), (X0, 134), (X0 + 40, 148)]))
    doc.add(strands([[(X0 - 30, 196), (X0 - 28, 212)], [(X0, 198), (X0, 214)], [(X0 + 30, 196), (X0 + 28, 212)]],
                    c))


def braid(doc, pts, colour, w=12, n=None):
    n = n or int(math.dist(pts[0], pts[-1]) / (w * 0.55))
    # the strand under the plaits, so the braid reads as one rope
    doc.add(svg.path(smooth(pts, closed=False), "none", svg.line_of(colour), w * 1.15))
    doc.add(svg.path(smooth(pts, closed=False), "none", svg.dark(colour, 0.1), w * 1.15 - 2.4))
    for i in range(n):
        t = i / max(1, n - 1)
        seg = t * (len(pts) - 1)
        k = min(int(seg), len(pts) - 2)
        f = seg - k
        x = pts[k][0] + (pts[k + 1][0] - pts[k][0]) * f
        y = pts[k][1] + (pts[k + 1][1] - pts[k][1]) * f
        off = w * 0.3 * (1 if i % 2 else -1)
        doc.add(svg.ellipse(x + off * 0.8, y, w * 0.62, w * 0.42, fill_of(doc, colour), svg.line_of(colour), 1.3,
                            ' transform="rotate(%s %s %s)"' % (fmt(32 if i % 2 else -32), fmt(x + off * 0.8), fmt(y))))


@item(11004, icon_under=HEAD_UNDER, icon_pad=0.02)
def beach_braids(doc, c="#5a3a28"):
    beads = ["#1fc7c1", "#ffd23f", "#ff8a65", "#ffffff"]
    back = [(X0 - 68, 200), (X0 - 76, 320), (X0 - 60, 380), (X0 + 60, 380), (X0 + 76, 320), (X0 + 68, 200)]
    doc.add(mass(doc, [back], c, masked=True))
    for s in (1, -1):
        for k, dx in enumerate((58, 70, 82)):
            end = 430 + k * 25
            pts = [(X0 + s * dx, 230), (X0 + s * (dx + 6), 330), (X0 + s * (dx + 4), end)]
            braid(doc, pts, c, 9)
            for j in range(2):
                doc.add(svg.circle(X0 + s * (dx + 4), end + 10 + j * 10, 4.6, beads[(k + j) % 4], "#5a4a5a", 1))
    doc.add(mass(doc, [crown("part")], c))
    doc.add(strands([[(X0 - 6, 162), (X0 - 36, 172), (X0 - 56, 220)], [(X0 + 6, 162), (X0 + 36, 172),
                                                                       (X0 + 56, 220)]], c))
    doc.add(shine(c, [(X0 - 40, 146), (X0 - 12, 134)]))


@item(11005, icon_under=HEAD_UNDER, icon_pad=0.04)
def blunt_bob(doc, c="#23202a"):
    for s in (1, -1):
        side = F.side([(50, 190), (72, 196), (78, 260), (74, 318), (64, 330, "c"), (50, 326, "c"), (56, 270),
                       (54, 220)], s)
        doc.add(mass(doc, [side], c))
        doc.add(strands([F.side([(64, 220), (68, 300)], s), F.side([(58, 240), (60, 318)], s)], c, 1.2, 0.7))
    doc.add(mass(doc, [crown("blunt", width=74)], c))
    doc.add(shine("#4a4460", [(X0 - 44, 150), (X0 - 10, 136), (X0 + 26, 140)], 6, 0.6))


@item(11006, icon_under=HEAD_UNDER, icon_pad=0.03)
def afro_puff(doc, c="#2e2019"):
    cx, cy, r = X0, 104, 62
    pts = []
    for i in range(28):
        a = 2 * math.pi * i / 28
        rr = r + (6 if i % 2 else 0)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * 0.9))
    doc.add(mass(doc, [pts], c))
    doc.add(svg.path(smooth([(X0 - 64, 160), (X0 + 64, 160), (X0 + 64, 176), (X0 - 64, 176)]), "#ffd23f",
                     "#b98c2a", 1.6))
    hair = [(X0 - 60, 236), (X0 - 66, 196), (X0 - 60, 168), (X0, 160), (X0 + 60, 168), (X0 + 66, 196),
            (X0 + 60, 236)]
    edge = [(X0 + 56, 234), (X0 + 56, 200)] + [(X0 + x, 180 + (5 if i % 2 else 0)) for i, x in
                                                enumerate(range(48, -49, -12))] + [(X0 - 56, 200), (X0 - 56, 234)]
    doc.add(mass(doc, [hair + edge], c))
    import random
    rnd = random.Random(11006)
    curls = []
    for _ in range(70):
        a = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(0, r - 8)
        x, y = cx + d * math.cos(a), cy + d * math.sin(a) * 0.9
        curls.append(svg.path("M%s,%s a4,4 0 1 1 6,3" % (fmt(x), fmt(y)), "none", "#5a4036", 1.4,
                              ' stroke-opacity="0.7"'))
    doc.add("".join(curls))
    doc.add(shine(c, [(X0 - 36, 70), (X0 - 10, 56), (X0 + 16, 58)], 7, 0.3))


@item(11007, icon_under=HEAD_UNDER, icon_pad=0.04)
def braided_crown(doc, c="#f2cf7a"):
    back = [(X0 - 48, 250), (X0 - 46, 300), (X0 - 30, 326), (X0 + 30, 326), (X0 + 46, 300), (X0 + 48, 250)]
    doc.add(mass(doc, [back], c, masked=True))
    doc.add(mass(doc, [crown("back", top=128)], c))
    doc.add(strands([[(X0 - 40, 178), (X0 - 24, 160)], [(X0 + 40, 178), (X0 + 24, 160)]], c))
    arc = [(X0 - 64, 214), (X0 - 58, 160), (X0 - 30, 136), (X0, 130), (X0 + 30, 136), (X0 + 58, 160), (X0 + 64, 214)]
    braid(doc, arc, svg.light(c, 0.05), 14, 16)
    doc.add(shine(c, [(X0 - 30, 148), (X0, 142), (X0 + 30, 148)], 3, 0.4))


@item(11008, icon_under=HEAD_UNDER, icon_pad=0.06)
def pixie(doc, c="#e8e4f0"):
    cap = [(X0 - 60, 230), (X0 - 68, 190), (X0 - 62, 152), (X0 - 36, 130), (X0, 124), (X0 + 40, 128), (X0 + 66, 150),
           (X0 + 70, 190), (X0 + 62, 230), (X0 + 57, 216), (X0 + 56, 196), (X0 + 40, 196), (X0 + 10, 186),
           (X0 - 20, 194), (X0 - 44, 214, "c"), (X0 - 40, 190), (X0 - 54, 196), (X0 - 56, 222)]
    doc.add(mass(doc, [cap], "#cfc8e0"))
    doc.add(svg.path(smooth(cap), doc.grad([(0, "#ffffff"), (0.6, c), (1, "#c2b8da")], 0, 0, 0.4, 1)))
    doc.add(strands([[(X0 - 40, 150), (X0 - 10, 170), (X0 - 40, 206)], [(X0 + 30, 140), (X0 + 10, 172),
                                                                        (X0 - 10, 190)],
                     [(X0 + 56, 170), (X0 + 40, 190)]], "#bdb2d6", 1.4, 0.8))
    doc.add(shine("#ffffff", [(X0 - 30, 140), (X0 + 10, 132), (X0 + 40, 140)], 5, 0.7))


@item(11009, icon_under=HEAD_UNDER, icon_pad=0.03)
def vintage_curls(doc, c="#a0452a"):
    back = [(X0 - 68, 200), (X0 - 78, 300), (X0 - 60, 350), (X0 + 60, 350), (X0 + 80, 300), (X0 + 70, 200)]
    doc.add(mass(doc, [back], c, masked=True))
    for s, ys in ((1, (246, 282, 318, 354)), (-1, (246, 282, 318))):
        for k, y in enumerate(ys):
            # a ringlet: a long curl with its spiral showing
            x = X0 + s * (68 + (k % 2) * 8)
            doc.add(svg.ellipse(x, y, 15, 24, fill_of(doc, c), svg.line_of(c), 2.0,
                                ' transform="rotate(%s %s %s)"' % (fmt(s * 18), fmt(x), fmt(y))))
            doc.add(svg.path("M%s,%s q%s,-12 %s,0 q%s,12 %s,0 q%s,-12 %s,0" % (
                fmt(x - 9), fmt(y - 10), fmt(9), fmt(18), fmt(-9), fmt(-18), fmt(9), fmt(18)), "none",
                svg.dark(c, 0.3), 1.5, ' transform="rotate(%s %s %s)"' % (fmt(s * 18 + 70), fmt(x), fmt(y))))
            doc.add(svg.path("M%s,%s q%s,8 %s,20" % (fmt(x - s * 6), fmt(y - 14), fmt(s * 8), fmt(s * 4)), "none",
                             svg.light(c, 0.5), 2.5, ' stroke-opacity="0.5"'))
    doc.add(mass(doc, [crown("side", width=72)], c))
    for k in range(3):
        doc.add(svg.path(smooth([(X0 - 50 + k * 8, 150 + k * 14), (X0 - 20 + k * 8, 176 + k * 10),
                                 (X0 + 20 + k * 4, 186 + k * 6)], closed=False), "none", svg.dark(c, 0.3), 1.6,
                         ' stroke-opacity="0.6"'))
    doc.add(shine(c, [(X0 - 40, 146), (X0 - 10, 134), (X0 + 30, 140)]))


@item(11010, icon_under=HEAD_UNDER, icon_pad=0.02)
def flower_braid(doc, c="#7a5236"):
    back = [(X0 - 48, 250), (X0 - 46, 310), (X0 - 30, 336), (X0 + 30, 336), (X0 + 46, 310), (X0 + 48, 250)]
    doc.add(mass(doc, [back], c, masked=True))
    pts = [(X0 + 50, 300), (X0 + 76, 360), (X0 + 84, 450), (X0 + 76, 540)]
    braid(doc, pts, c, 16)
    doc.add(svg.path(smooth([(X0 + 70, 548), (X0 + 86, 560), (X0 + 78, 590, "c"), (X0 + 66, 566)]), fill_of(doc, c),
                     svg.line_of(c), 1.6))
    tie(doc, X0 + 76, 548, "#ffffff", 6)
    doc.add(mass(doc, [crown("curtain")], c))
    import jewelry
    for i, (x, y) in enumerate(((X0 + 78, 380), (X0 + 84, 440), (X0 + 80, 500), (X0 + 66, 330), (X0 - 52, 176),
                                (X0 + 50, 170))):
        doc.add(jewelry.flower(x, y, 7, ["#ffffff", "#ffc6d9", "#d9c2ff"][i % 3], "#ffd23f"))
    doc.add(shine(c, [(X0 - 40, 146), (X0 - 12, 134)]))


@item(11011, icon_under=HEAD_UNDER, icon_pad=0.02)
def windswept(doc, c="#d9a450"):
    back = [(X0 - 70, 200), (X0 - 70, 330), (X0 - 50, 440), (X0 + 60, 520), (X0 + 150, 560, "c"), (X0 + 120, 460),
            (X0 + 130, 380), (X0 + 100, 280), (X0 + 72, 200)]
    doc.add(mass(doc, [back], c, masked=True))
    locks = [(X0 + 56, 230), (X0 + 90, 280), (X0 + 150, 330), (X0 + 190, 380, "c"), (X0 + 130, 360), (X0 + 90, 330),
             (X0 + 60, 290)]
    doc.add(mass(doc, [locks], c))
    left = [(X0 - 58, 230), (X0 - 76, 300), (X0 - 70, 400), (X0 - 50, 470, "c"), (X0 - 52, 380), (X0 - 50, 300)]
    doc.add(mass(doc, [left], c))
    doc.add(strands([[(X0 + 70, 260), (X0 + 120, 320), (X0 + 170, 370)], [(X0 - 64, 300), (X0 - 62, 400)],
                     [(X0 + 90, 420), (X0 + 120, 500)]], c))
    doc.add(mass(doc, [crown("side", width=72)], c))
    doc.add(strands([[(X0 - 40, 160), (X0 + 10, 180), (X0 + 56, 214)]], c))
    doc.add(shine(c, [(X0 - 40, 146), (X0 - 6, 134), (X0 + 30, 138)]))
