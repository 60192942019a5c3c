"""Tops, jackets and coats (UpCoat) and bottoms (DownWaist)."""
import figure as F
import garment as G
import svg
from svg import smooth, fmt
from wardrobe import item

X0 = F.X0


def top(doc, colour, *, neck="crew", hem=690, ease=6, flare=0.0, sleeves=470, sleeve_kw=None, pattern=None,
        fill=None, sleeve_pattern=None):
    body = G.bodice(neck=neck, hem=hem, ease=ease, flare=flare)
    out = [G.union_parts(doc, [G.full(body)], colour, pattern, wrap=G.masked(doc), fill=fill)]
    if sleeves:
        for s in (1, -1):
            out.append(G.union_parts(doc, [G.sleeve(sleeves, s=s, **(sleeve_kw or {"ease": ease}))], colour,
                                     sleeve_pattern or pattern, fill=fill))
    doc.add("".join(out))


def hood(doc, colour):
    out = []
    for s in (1, -1):
        d = smooth(F.side([(16, 352), (30, 300), (54, 286), (72, 300), (80, 352), (60, 366)], s))
        out.append(svg.path(d, doc.soft(svg.dark(colour, 0.08)), svg.line_of(colour), F.SW))
    doc.add("".join(out))


def strings(doc, colour):
    for s in (1, -1):
        doc.add(svg.path("M%s,360 q%s,40 %s,80" % (fmt(X0 + s * 12), fmt(s * 3), fmt(s * 1)), "none", colour, 2.4))
        doc.add(svg.circle(X0 + s * 13, 442, 3, colour))


def cuff_band(doc, y, colour, s, ease=6, h=20):
    pts = [(F.arm_out_x(y - h) + ease, y - h), (F.arm_out_x(y) + ease, y, "c"), (F.arm_in_x(y) - ease, y, "c"),
           (F.arm_in_x(y - h) - ease, y - h)]
    doc.add(svg.path(smooth(F.side(pts, s)), doc.soft(colour), svg.line_of(colour), 1.8))


def hem_band(doc, y, colour, ease=6, h=24, flare=0.0):
    pts = G.full([(0, y - h), (F.torso_x(y - h) + ease + flare, y - h, "c"), (F.torso_x(y) + ease + flare, y, "c"),
                  (0, y + 3)])
    doc.add("<g%s>%s</g>" % (G.masked(doc), svg.shape(doc, smooth(pts), colour, 1.8)))


def lapels(doc, colour, depth=470):
    for s in (1, -1):
        d = smooth(F.side([(2, depth, "c"), (27, 351, "c"), (50, 358), (46, 384, "c"), (30, 396), (36, 408, "c")], s))
        doc.add(svg.path(d, doc.soft(svg.dark(colour, 0.06)), svg.line_of(colour), 1.8))


def zip_line(doc, top_y, bottom_y, colour="#b8b8c4"):
    doc.add(G.seam([(X0, top_y), (X0, bottom_y)], colour, 2.2, 0.9, "3 2"))
    doc.add(svg.rect(X0 - 3, top_y, 6, 12, "#d9d9e3", 2, "#8a8a99", 1))


@item(2000)
def white_tee(doc):
    c = "#fbfbfd"
    top(doc, c, neck="crew", hem=690, ease=6, sleeves=465, sleeve_kw={"ease": 7, "flare": 6},
        fill=doc.grad([(0, "#ffffff"), (0.7, "#f5f5fa"), (1, "#e4e4ee")], 0, 0, 1, 1))
    doc.add(G.seam([(X0 - 26, 352), (X0, 364), (X0 + 26, 352)], "#c9c9d8", 3, 0.8))
    doc.add(G.folds([[(X0 - 40, 600), (X0 - 20, 650), (X0 - 30, 680)], [(X0 + 50, 560), (X0 + 40, 620)]],
                    "#b9b9cc", 1.4, 0.5))


@item(2001)
def breton(doc):
    c = "#fdfcf8"
    st = svg.stripes(doc, "#283a72", 8, 22)
    top(doc, c, neck="boat", hem=700, ease=5, sleeves=770, sleeve_kw={"ease": 4}, pattern=st)
    doc.add(G.seam([(X0 - 56, 360), (X0, 364), (X0 + 56, 360)], "#283a72", 3, 0.9))


@item(2002)
def trench(doc):
    c = "#c99a62"
    top(doc, c, neck="v", hem=905, ease=9, flare=9, sleeves=770, sleeve_kw={"ease": 7})
    lapels(doc, c, 500)
    for s in (1, -1):
        cuff_band(doc, 740, svg.dark(c, 0.08), s, 7, 12)
    belt = G.full([(0, 566), (F.torso_x(566) + 10, 564, "c"), (F.torso_x(592) + 10, 592, "c"), (0, 594)])
    doc.add("<g%s>%s</g>" % (G.masked(doc), svg.shape(doc, smooth(belt), svg.dark(c, 0.1), 1.8)))
    doc.add(svg.rect(X0 - 12, 566, 24, 26, "none", 3, "#7a5a2e", 3))
    doc.add(G.buttons([(X0 + dx, y) for y in (420, 470, 520, 630, 690) for dx in (-20, 20)], "#7a5a2e", 4))
    doc.add(G.seam([(X0, 600), (X0 + 4, 900)], svg.line_of(c), 1.8, 0.8))


@item(2003)
def windbreaker(doc):
    c = "#e6ff3b"
    hood(doc, "#2d2a3a")
    top(doc, c, neck="high", hem=715, ease=12, flare=4, sleeves=770, sleeve_kw={"ease": 11, "flare": 4})
    band = G.full([(0, 430), (F.torso_x(430) + 12, 430, "c"), (F.torso_x(470) + 12, 470, "c"), (0, 470)])
    doc.add("<g%s>%s</g>" % (G.masked(doc), svg.shape(doc, smooth(band), "#ff4fa0", 1.8)))
    for s in (1, -1):
        doc.add(svg.path(smooth(F.side([(86, 430), (F.arm_out_x(440) + 11, 440), (F.arm_out_x(480) + 11, 480),
                                        (86, 470)], s)), "#ff4fa0", svg.line_of("#ff4fa0"), 1.8))
        cuff_band(doc, 770, "#2d2a3a", s, 11, 16)
    hem_band(doc, 715, "#2d2a3a", 14, 18, 4)
    zip_line(doc, 314, 700)


@item(2004)
def hoodie(doc):
    c = "#c6a8f0"
    hood(doc, c)
    top(doc, c, neck="crew", hem=745, ease=15, flare=3, sleeves=770, sleeve_kw={"ease": 13, "flare": 2})
    strings(doc, "#ffffff")
    for s in (1, -1):
        cuff_band(doc, 772, svg.dark(c, 0.06), s, 12, 18)
    hem_band(doc, 745, svg.dark(c, 0.06), 16, 24, 3)
    pocket = smooth([(X0 - 52, 640, "c"), (X0 + 52, 640, "c"), (X0 + 66, 712, "c"), (X0 - 66, 712, "c")])
    doc.add(svg.path(pocket, "none", svg.line_of(c), 1.8))
    doc.add(svg.path(svg.heart_d(X0, 520, 24), "#ff6fae", "#c23a7c", 2.2))
    doc.add(svg.path(svg.heart_d(X0 - 6, 510, 6), "#ffffff", extra=' fill-opacity="0.7"'))


@item(2005)
def idol_jacket(doc):
    c = "#ff3f9b"
    sp = svg.sparkle_pts(doc, "#ffd0e8", 11, 0.95)
    tube = G.full([(0, 430), (60, 426), (F.torso_x(440) + 2, 440, "c"), (F.torso_x(525) + 2, 525, "c"), (0, 528)])
    doc.add("<g%s>%s</g>" % (G.masked(doc), svg.shape(doc, smooth(tube), "#ffffff", 1.8)))
    out = []
    for s in (1, -1):
        panel = F.side([(26, 350), (70, 360), (97, 373, "c"), (100, 392), (88, 418), (F.torso_x(460) + 5, 460),
                        (F.torso_x(520) + 5, 536, "c"), (30, 540, "c"), (36, 470), (22, 400)], s)
        out.append(G.union_parts(doc, [panel], c, sp, wrap=G.masked(doc)))
        out.append(G.union_parts(doc, [G.sleeve(770, ease=6, puff=16, s=s)], c, sp))
        out.append(svg.path(smooth(F.side([(70, 362), (100, 368), (106, 384), (80, 384)], s)), "#ffd54a",
                            "#b8871a", 1.6))
    doc.add("".join(out))
    doc.add(G.buttons([(X0 + s * 42, y) for y in (470, 505) for s in (1, -1)], "#ffd54a", 3.6))


@item(2006)
def knotted_crop(doc):
    c = "#ff7f6b"
    top(doc, c, neck="scoop", hem=548, ease=3, sleeves=418, sleeve_kw={"ease": 5})
    knot = smooth([(X0 - 10, 540), (X0 - 26, 556), (X0 - 18, 584), (X0 - 4, 560), (X0 + 8, 586), (X0 + 22, 560),
                   (X0 + 12, 540)])
    doc.add(svg.path(knot, doc.soft(c), svg.line_of(c), 1.8))
    doc.add(G.folds([[(X0 - 40, 520), (X0 - 12, 544)], [(X0 + 42, 522), (X0 + 14, 544)]], svg.line_of(c), 1.5, 0.6))


@item(2007)
def puffer(doc):
    c = "#f3f6fb"
    fill = doc.grad([(0, "#ffffff"), (0.6, "#eef2f9"), (1, "#d6deec")], 0, 0, 1, 1)
    body = G.bodice(neck="high", hem=830, ease=18, flare=5)
    doc.add(G.union_parts(doc, [G.full(body)], "#c7d2e6", wrap=G.masked(doc), fill=fill))
    for y in range(410, 830, 52):
        w = F.torso_x(y) + 18 + 5 * max(0, y - 575) / 100
        doc.add("<g%s>%s</g>" % (G.masked(doc), G.seam([(X0 - w, y), (X0, y + 6), (X0 + w, y)], "#b7c3da", 2, 0.9)))
    for s in (1, -1):
        doc.add(G.union_parts(doc, [G.sleeve(772, ease=15, flare=3, s=s)], "#c7d2e6", fill=fill))
        for y in range(450, 760, 55):
            doc.add(G.seam(F.side([(F.arm_in_x(y) - 14, y + 6), (F.arm_out_x(y) + 15, y)], s), "#b7c3da", 2, 0.9))
    zip_line(doc, 314, 820, "#9aa6bf")


@item(2008)
def plaid_coat(doc):
    c = "#d8343c"
    plaid = svg.checks(doc, "#1d2340", "#ffd6a0", 34, 0.55)
    top(doc, c, neck="v", hem=985, ease=9, flare=11, sleeves=770, sleeve_kw={"ease": 8}, pattern=plaid)
    lapels(doc, "#b92a32", 480)
    doc.add(G.buttons([(X0 + dx, y) for y in (500, 560, 620) for dx in (-18, 18)], "#2a1a1a", 4.4))
    for s in (1, -1):
        doc.add(svg.path(smooth(F.side([(30, 720, "c"), (70, 720, "c"), (72, 738, "c"), (30, 738, "c")], s)),
                         "#b92a32", svg.line_of(c), 1.6))


@item(2009)
def holo_bomber(doc):
    holo = doc.grad([(0, "#ffc9f1"), (0.3, "#c6f4ff"), (0.55, "#e4d2ff"), (0.8, "#fff4c2"), (1, "#bfe9ff")], 0, 0, 1,
                    1)
    c = "#d9c9f5"
    top(doc, c, neck="crew", hem=690, ease=11, flare=1, sleeves=770, sleeve_kw={"ease": 10, "flare": 2}, fill=holo)
    rib = "#5b4f86"
    hem_band(doc, 690, rib, 10, 22)
    for s in (1, -1):
        cuff_band(doc, 770, rib, s, 10, 16)
    collar = G.full([(0, 352), (24, 344, "c"), (30, 360), (0, 372)])
    doc.add(svg.shape(doc, smooth(collar), rib, 1.8))
    zip_line(doc, 364, 668, "#ffffff")
    doc.add(svg.path(smooth([(X0 - 60, 420), (X0 - 30, 520), (X0 - 50, 640)], closed=False), "none", "#ffffff", 9,
                     ' stroke-opacity="0.35"'))


@item(2010)
def kimono_cover(doc):
    leafy = svg.leaves(doc, "#2f9e6d", "#ff7aa8", 52, 0.9)
    bandeau = G.full([(0, 432), (62, 426), (F.torso_x(440) + 2, 440, "c"), (F.torso_x(488) + 2, 488, "c"),
                      (0, 494)])
    doc.add("<g%s>%s</g>" % (G.masked(doc), svg.shape(doc, smooth(bandeau), "#ff8a65", 1.8)))
    c = "#fff1dc"
    out = []
    for s in (1, -1):
        panel = F.side([(24, 350), (70, 360), (97, 373, "c"), (100, 392), (96, 520), (104, 700), (110, 880, "c"),
                        (48, 884, "c"), (40, 640), (34, 470), (20, 400)], s)
        slv = F.side([(84, 366), (112, 380), (146, 470), (170, 640, "c"), (104, 650, "c"), (86, 470), (78, 420)], s)
        out.append('<g opacity="0.82">' + G.union_parts(doc, [panel, slv], c, leafy) + "</g>")
    doc.add("".join(out))


def bottoms(doc, colour, pts, pattern=None, fill=None):
    doc.add(G.union_parts(doc, [G.full(pts)], colour, pattern, wrap=G.masked(doc), fill=fill))


def waistband(doc, y, colour, ease=5, h=16):
    pts = G.full([(0, y), (F.torso_x(y) + ease, y, "c"), (F.torso_x(y + h) + ease, y + h, "c"), (0, y + h + 2)])
    doc.add("<g%s>%s</g>" % (G.masked(doc), svg.shape(doc, smooth(pts), colour, 1.8)))


def jeans_details(doc, waist, colour, thread="#f2c14e"):
    ln = svg.line_of(colour)
    doc.add("<g%s>%s</g>" % (G.masked(doc), "".join([
        G.seam([(X0 + 4, waist + 18), (X0 + 6, 660), (X0 - 2, 690)], ln, 1.8, 0.8),
        G.seam([(X0 - 70, waist + 24), (X0 - 44, 620), (X0 - 40, waist + 18)], thread, 1.4, 0.9, "3 2"),
        G.seam([(X0 + 70, waist + 24), (X0 + 44, 620), (X0 + 40, waist + 18)], thread, 1.4, 0.9, "3 2"),
        svg.rect(X0 - 3, waist + 3, 6, 8, "#e2b84a", 1, "#9a7a22", 1)])))


@item(3000)
def denim_shorts(doc):
    c = "#a9c8ea"
    bottoms(doc, c, G.trousers(575, 778, ease=6, flare=10))
    waistband(doc, 575, svg.dark(c, 0.05), 6)
    jeans_details(doc, 575, c)
    for s in (1, -1):
        doc.add(G.seam(F.side([(F.leg_in_x(760) - 5, 760), (F.leg_out_x(760) + 14, 760)], s), svg.line_of(c), 2, 0.7))


@item(3001)
def cigarette_trousers(doc):
    c = "#302b3c"
    bottoms(doc, c, G.trousers(556, 1305, ease=3))
    waistband(doc, 556, svg.light(c, 0.06), 3, 22)
    for s in (1, -1):
        doc.add(G.seam(F.side([(42, 660), (40, 900), (38, 1300)], s), "#6e6485", 1.4, 0.8))
    doc.add(svg.rect(X0 - 4, 562, 8, 10, "#d9c27a", 2, "#8b7430", 1))


@item(3002)
def pleated_midi(doc):
    c = "#f7c5cf"
    bottoms(doc, c, G.skirt(570, 1120, 138, "aline", ease=5, dip=6))
    waistband(doc, 570, svg.dark(c, 0.06), 5, 18)
    lines = []
    for i in range(-6, 7):
        if i == 0:
            continue
        lines.append([(X0 + i * 9, 590), (X0 + i * 20, 1110)])
    doc.add("<g%s>%s</g>" % (G.masked(doc), G.folds(lines, svg.line_of(c), 1.6, 0.55)))


@item(3003)
def cargo(doc):
    c = "#a89a6a"
    bottoms(doc, c, G.trousers(580, 1322, ease=9, baggy=8, cuff=3))
    waistband(doc, 580, svg.dark(c, 0.1), 9, 18)
    for s in (1, -1):
        p = F.side([(58, 820, "c"), (98, 820, "c"), (100, 905, "c"), (60, 905, "c")], s)
        doc.add(svg.path(smooth(p), doc.soft(svg.dark(c, 0.05)), svg.line_of(c), 1.8))
        doc.add(svg.path(smooth(F.side([(56, 812, "c"), (100, 812, "c"), (100, 838, "c"), (56, 838, "c")], s)),
                         svg.dark(c, 0.08), svg.line_of(c), 1.6))
        doc.add(G.seam(F.side([(F.leg_in_x(1290) - 12, 1292), (F.leg_out_x(1290) + 16, 1292)], s), svg.line_of(c),
                       1.8, 0.8))
    doc.add(svg.rect(X0 - 60, 572, 12, 30, "none", 2, svg.line_of(c), 1.6))


@item(3004)
def tartan_mini(doc):
    c = "#ff4fa0"
    tartan = svg.checks(doc, "#2a213a", "#b6ff4a", 30, 0.7)
    bottoms(doc, c, G.skirt(575, 795, 108, "aline", ease=5, dip=4), tartan)
    waistband(doc, 575, "#2a213a", 5, 14)
    doc.add("<g%s>%s</g>" % (G.masked(doc), G.folds([[(X0 + i * 14, 600), (X0 + i * 22, 790)] for i in
                                                      (-3, -1, 1, 3)], "#2a213a", 1.6, 0.5)))
    doc.add(svg.circle(X0 + 46, 640, 5, "#e8e8f2", "#7a7a8e", 1.4))


@item(3005)
def metallic_shorts(doc):
    metal = doc.grad([(0, "#f7f8fc"), (0.25, "#aeb4c6"), (0.45, "#ffffff"), (0.7, "#9ba2b6"), (1, "#e3e6ef")], 0, 0,
                     1, 0.4)
    c = "#b8bdcc"
    bottoms(doc, c, G.trousers(562, 765, ease=5, flare=8), fill=metal)
    waistband(doc, 562, "#d5d9e6", 5, 20)
    doc.add(svg.rect(X0 - 5, 566, 10, 12, "#ffffff", 2, "#8a90a4", 1))


@item(3006)
def sarong(doc):
    c = "#2cb5a0"
    pat = svg.flowers(doc, "#ff8fb8", "#ffe27a", 44, 7)
    # wrapped round the hips and tied at the left; the hem falls from the right knee to the left calf
    outline = [(X0 - F.torso_x(600) - 6, 600, "c"), (X0 + F.torso_x(600) + 6, 600, "c"), (X0 + F.torso_x(650) + 8, 650),
               (X0 + 92, 720), (X0 + 94, 860), (X0 + 92, 960, "c"), (X0 + 30, 1010), (X0 - 40, 1080),
               (X0 - 104, 1160, "c"), (X0 - 102, 900), (X0 - 92, 720), (X0 - F.torso_x(650) - 8, 650)]
    doc.add(G.union_parts(doc, [outline], c, pat, wrap=G.masked(doc)))
    doc.add("<g%s>%s</g>" % (G.masked(doc), G.folds([[(X0 - 64, 620), (X0 - 20, 800), (X0 + 40, 990)],
                                                      [(X0 - 74, 640), (X0 - 54, 860), (X0 - 60, 1120)],
                                                      [(X0 + 40, 620), (X0 + 60, 800), (X0 + 80, 950)]],
                                                     svg.line_of(c), 1.8, 0.6)))
    knot = smooth([(X0 - 84, 606), (X0 - 54, 598), (X0 - 52, 626), (X0 - 76, 636)])
    doc.add(svg.path(knot, doc.soft(c), svg.line_of(c), 1.8))
    for dx in (0, 14):
        doc.add(svg.path(smooth([(X0 - 74 + dx, 632), (X0 - 82 + dx, 700, "c"), (X0 - 66 + dx, 696)]), doc.soft(c),
                         svg.line_of(c), 1.6))


@item(3007)
def cutoffs(doc):
    c = "#6f9bd8"
    bottoms(doc, c, G.trousers(580, 748, ease=6, flare=8))
    waistband(doc, 580, svg.dark(c, 0.05), 6)
    jeans_details(doc, 580, c)
    for s in (1, -1):
        for i in range(9):
            x = F.leg_in_x(748) - 2 + i * (F.leg_out_x(748) - F.leg_in_x(748) + 14) / 8
            doc.add(svg.path("M%s,748 l%s,%s" % (fmt(X0 + s * x), fmt(s * 1), fmt(9 + (i % 3) * 3)), "none",
                             "#e9f1ff", 1.8))
        doc.add(svg.path(smooth(F.side([(46, 690), (62, 686), (66, 694), (50, 698)], s)), "#e9f1ff", "#4a6da6", 1.2))


@item(3008)
def ski_pants(doc):
    c = "#a6dcf5"
    bottoms(doc, c, G.trousers(575, 1335, ease=13, baggy=10, cuff=2))
    waistband(doc, 575, "#ffffff", 13, 24)
    for s in (1, -1):
        for y in range(760, 1300, 70):
            doc.add(G.seam(F.side([(F.leg_in_x(y) - 14, y), (F.leg_out_x(y) + 22, y - 4)], s), svg.line_of(c), 1.6,
                           0.55))
        doc.add(G.seam(F.side([(F.leg_in_x(1300) - 14, 1302), (F.leg_out_x(1300) + 24, 1302)], s), "#ffffff", 4, 0.9))
    doc.add(svg.rect(X0 + 40, 700, 40, 8, "#ff5d73", 3))


@item(3009)
def cable_skirt(doc):
    c = "#f2e6cf"
    bottoms(doc, c, G.skirt(570, 1000, 92, "pencil", ease=5, dip=4))
    waistband(doc, 570, svg.dark(c, 0.05), 5, 24)
    out = []
    for i in (-2, -1, 0, 1, 2):
        x = X0 + i * 30
        for y in range(610, 990, 22):
            out.append(svg.path("M%s,%s q%s,%s 0,%s" % (fmt(x - 8), fmt(y), fmt(14), fmt(8), fmt(20)), "none",
                                "#d6c3a0", 2.2))
            out.append(svg.path("M%s,%s q%s,%s 0,%s" % (fmt(x + 8), fmt(y + 11), fmt(-14), fmt(8), fmt(20)), "none",
                                "#d6c3a0", 2.2))
    doc.add("<g%s>%s</g>" % (G.masked(doc), "".join(out)))


@item(3010)
def tutu(doc):
    out = []
    for hem, w, col, op in [(845, 185, "#ffb3d1", 0.75), (815, 165, "#ffc6dd", 0.8), (785, 140, "#ffd9e8", 0.85)]:
        sk = G.skirt(575, hem, w, "flare", ease=8, hem_edge="scallop", dip=10)
        out.append('<g opacity="%s">%s</g>' % (op, G.union_parts(doc, [G.full(sk)], col, wrap=G.masked(doc))))
    doc.add("".join(out))
    waistband(doc, 572, "#ff7fb6", 6, 18)
    doc.add(G.bow(X0, 580, 12, "#ff7fb6"))


@item(3011)
def wide_jeans(doc):
    c = "#5a82c4"
    bottoms(doc, c, G.trousers(570, 1345, ease=6, flare=46))
    waistband(doc, 570, svg.dark(c, 0.05), 6)
    jeans_details(doc, 570, c)
    for s in (1, -1):
        doc.add(G.seam(F.side([(60, 720), (66, 1000), (84, 1340)], s), "#f2c14e", 1.4, 0.8, "3 2"))


@item(3012)
def swim_shorts(doc):
    c = "#37c9c4"
    st = svg.stripes(doc, "#ffffff", 8, 20, 90)
    bottoms(doc, c, G.trousers(590, 742, ease=9, flare=8), st)
    waistband(doc, 588, "#1f9a96", 9, 14)
    doc.add(G.seam([(X0 - 4, 600), (X0 - 8, 640)], "#ffffff", 2.2, 1))
    doc.add(G.seam([(X0 + 4, 600), (X0 + 9, 642)], "#ffffff", 2.2, 1))
