"""Dresses, tops and bottoms."""
import figure as F
import garment as G
import svg
from svg import smooth, fmt
from wardrobe import item

X0 = F.X0


def straps(doc, colour, top, dx=(32, 44), width=5):
    out = []
    for s in (1, -1):
        d = smooth(F.side([(dx[0] - width, top + 4), (dx[1] - width + 2, 352), (dx[1] + width, 354),
                           (dx[0] + width, top + 2)], s))
        out.append(svg.path(d, doc.soft(colour), svg.line_of(colour), 1.8))
    return "".join(out)


def dress(doc, colour, *, neck="crew", top=None, hem=1000, width=100, kind="aline", waist=575, ease=3,
          sleeves=None, sleeve_kw=None, pattern=None, hem_edge=None, skirt_colour=None, skirt_pattern=None,
          strap=False, shoulder=True, fold_n=3, waist_seam=True):
    """A dress: bodice and skirt as one piece (kept behind the arms), then sleeves over the arms."""
    body = G.bodice(neck=neck, hem=waist + 10, ease=ease, shoulder=shoulder, top=top)
    sk = G.skirt(waist, hem, width, kind, ease=ease + 2, hem_edge=hem_edge)
    out = []
    if strap and top is not None:
        out.append(straps(doc, colour, top))
    sc = skirt_colour or colour
    if sc == colour:
        out.append(G.union_parts(doc, [G.full(body), G.full(sk)], colour, pattern, wrap=G.masked(doc)))
    else:
        out.append(G.union_parts(doc, [G.full(sk)], sc, skirt_pattern, wrap=G.masked(doc)))
        out.append(G.union_parts(doc, [G.full(body)], colour, pattern, wrap=G.masked(doc)))
    out.append("<g%s>%s</g>" % (G.masked(doc), G.skirt_folds(waist, hem, width, fold_n)))
    if waist_seam:
        out.append(G.seam([(X0 - F.torso_x(waist) - ease, waist + 2), (X0, waist + 6), (X0 + F.torso_x(waist) + ease,
                                                                                         waist + 2)],
                          svg.line_of(sc), 1.6, 0.5))
    if sleeves:
        for s in (1, -1):
            out.append(G.union_parts(doc, [G.sleeve(sleeves, s=s, **(sleeve_kw or {}))], colour, pattern))
    doc.add("".join(out))


@item(1000)
def slip(doc):
    c = "#f4ead6"
    dress(doc, c, top=430, strap=True, hem=990, width=96, kind="aline", waist_seam=False, fold_n=2)
    doc.add(G.seam([(X0 - 70, 436), (X0 - 30, 428), (X0, 442), (X0 + 30, 428), (X0 + 70, 436)], "#e0c9a5", 2.4,
                   0.7, "3 3"))


@item(1001)
def little_black_dress(doc):
    c = "#3a3346"
    dress(doc, c, neck="scoop", hem=985, width=88, kind="pencil", ease=2, fold_n=1)
    # satin belt with a bow at the side
    belt = G.full([(0, 566), (60, 564), (60, 586), (0, 588)])
    doc.add("<g%s>%s</g>" % (G.masked(doc), svg.shape(doc, smooth(belt), "#e9d7ff", 1.6)))
    doc.add(G.bow(X0 + 34, 576, 11, "#e9d7ff"))
    doc.add(G.seam([(X0 - 36, 370), (X0 - 20, 398), (X0, 406), (X0 + 20, 398), (X0 + 36, 370)], "#ffffff", 1.4, 0.35))


@item(1002)
def mint_sundress(doc):
    c = "#a6e6cc"
    pat = svg.dots(doc, "#ffffff", 2.2, 18, 0.85)
    dress(doc, c, top=438, strap=True, hem=1130, width=150, kind="flare", pattern=pat, hem_edge="ruffle", fold_n=4)
    # smocked bodice lines
    doc.add("<g%s>%s</g>" % (G.masked(doc), "".join(
        G.seam([(X0 - 58, y), (X0, y + 3), (X0 + 58, y)], svg.line_of(c), 1.4, 0.55, "4 3") for y in (470, 500, 530))))


@item(1003)
def sequin_column(doc):
    c = "#efd6a1"
    pat = svg.sparkle_pts(doc, "#fff6d8", 11, 0.9)
    dress(doc, c, neck="v", top=None, shoulder=True, hem=1440, width=100, kind="pencil", ease=2, pattern=pat,
          fold_n=2, sleeves=None)
    # thin shoulder straps come from the V neckline itself; add a side slit
    doc.add("<g%s>%s</g>" % (G.masked(doc), G.seam([(X0 + 46, 1440), (X0 + 40, 1200), (X0 + 34, 1060)],
                                                     svg.line_of(c), 2.0, 0.8)))


@item(1004)
def mermaid_gown(doc):
    c = "#d0213f"
    dress(doc, c, top=428, hem=1450, width=200, kind="mermaid", hem_edge="ruffle", fold_n=3)
    doc.add(G.seam([(X0 - 70, 436), (X0 - 32, 426), (X0, 446), (X0 + 32, 426), (X0 + 70, 436)],
                   svg.light(c, 0.4), 1.8, 0.6))
    # a shine down the skirt
    doc.add("<g%s>%s</g>" % (G.masked(doc), svg.path(
        smooth([(X0 - 40, 640), (X0 - 22, 800), (X0 - 30, 1000), (X0 - 60, 1300)], closed=False), "none",
        "#ffffff", 10, ' stroke-opacity="0.18"')))


@item(1005)
def sakura_wrap(doc):
    c = "#ffd3de"
    pat = svg.flowers(doc, "#ff8fb1", "#fff2a8", 40, 6.5)
    dress(doc, c, neck="v", hem=1110, width=104, kind="aline", pattern=pat, fold_n=2,
          sleeves=700, sleeve_kw={"ease": 8, "flare": 34})
    # the wrap's overlapping edge and the obi sash with its bow
    doc.add(G.seam([(X0 + 27, 352), (X0 + 8, 420), (X0 - 30, 560)], svg.line_of(c), 2.0, 0.8))
    obi = G.full([(0, 538), (F.torso_x(540) + 4, 536, "c"), (F.torso_x(615) + 6, 614, "c"), (0, 618)])
    doc.add("<g%s>%s</g>" % (G.masked(doc), svg.shape(doc, smooth(obi), "#e2304f", 2.0)))
    doc.add(G.seam([(X0 - 60, 577), (X0 + 60, 577)], "#ffd36e", 4, 0.9))
    doc.add(G.bow(X0 + 42, 578, 16, "#ffb347"))


@item(1006)
def feather_mini(doc):
    c = "#1fc7c1"
    pat = svg.sparkle_pts(doc, "#c8fffb", 10, 0.8)
    body = G.bodice(top=430, hem=590, ease=2)
    out = [G.union_parts(doc, [G.full(body)], c, pat, wrap=G.masked(doc))]
    # halter band round the neck
    for s in (1, -1):
        out.append(svg.path(smooth(F.side([(10, 432), (16, 330), (26, 330), (30, 430)], s)), doc.soft(c),
                            svg.line_of(c), 1.8))
    # three rows of feathers, turquoise and pink
    rows = [(590, 720, 96, "#ff5fa2"), (660, 780, 112, "#1fc7c1"), (730, 840, 126, "#ff5fa2")]
    for top, bottom, w, col in rows:
        pts = G.skirt(top, bottom, w, "aline", ease=6, hem_edge="zigzag")
        out.append(G.union_parts(doc, [G.full(pts)], col, wrap=G.masked(doc)))
    for i in range(-5, 6):
        x = X0 + i * 22
        out.append("<g%s>%s</g>" % (G.masked(doc), G.seam([(x, 745), (x + i * 2, 830)], "#ffffff", 1.4, 0.5)))
    doc.add("".join(out))


@item(1007)
def sailor_dress(doc):
    c = "#27386f"
    stripes = svg.stripes(doc, "#ffffff", 7, 22, 0, 0.95)
    dress(doc, c, neck="v", hem=985, width=112, kind="aline", skirt_colour="#27386f", skirt_pattern=stripes,
          sleeves=460, sleeve_kw={"ease": 6}, fold_n=3)
    # sailor collar: white with a navy stripe, red bow tie
    collar = []
    for s in (1, -1):
        collar.append(smooth(F.side([(0, 424, "c"), (28, 350, "c"), (70, 360), (88, 385, "c"), (40, 420, "c")], s)))
    doc.add(svg.union(doc, collar, "#f7f8ff", 1.8))
    for s in (1, -1):
        doc.add(G.seam(F.side([(36, 358), (76, 370), (44, 410)], s), "#27386f", 2.6, 0.9))
    doc.add(G.bow(X0, 424, 12, "#e0344d"))


@item(1008)
def lace_wedding(doc):
    c = "#fbf5e9"
    lace = svg.flowers(doc, "#e9dcc4", "#f6ead4", 26, 4, 0.9)
    dress(doc, c, neck="high", hem=1455, width=205, kind="flare", pattern=lace, hem_edge="scallop", fold_n=4,
          sleeves=772, sleeve_kw={"ease": 3})
    doc.add(G.buttons([(X0, y) for y in range(330, 560, 24)], "#ffffff", 2.8))


@item(1009)
def tulle_ball(doc):
    c = "#bfe6ff"
    sparkle = svg.sparkle_pts(doc, "#ffffff", 16, 0.9)
    body = G.bodice(top=428, hem=590, ease=2)
    outer = G.full(G.skirt(575, 1455, 255, "ball", ease=6, hem_edge="scallop"))
    out = [G.union_parts(doc, [outer], "#a9dcfb", sparkle, wrap=G.masked(doc))]
    # the upper layers of tulle share the skirt's sides and end in their own scalloped hems
    clip = doc.clip(smooth(outer))
    for hem, col in ((1320, "#c6ebff"), (1140, "#dcf3ff")):
        edge = [(x, y) + tuple(r) for x, y, *r in G.wave_edge(300, -300, hem, 12, 14)]
        band = [(X0 - 300, 560, "c"), (X0 + 300, 560, "c")] + [(X0 + x, y) + tuple(r) for x, y, *r in edge]
        hem_line = [(X0 + x, y) + tuple(r) for x, y, *r in edge]
        out.append('<g clip-path="%s"><g%s>%s%s%s</g></g>' % (
            clip, G.masked(doc), svg.path(smooth(band), doc.soft(col)), svg.path(smooth(band), sparkle),
            svg.path(smooth(hem_line, closed=False), "none", svg.line_of(col), F.SW)))
    out.append(G.union_parts(doc, [G.full(body)], c, wrap=G.masked(doc)))
    out.append(G.seam([(X0 - 70, 436), (X0 - 32, 426), (X0, 446), (X0 + 32, 426), (X0 + 70, 436)], "#ffffff", 2,
                      0.7))
    out.append(G.seam([(X0 - 60, 580), (X0, 586), (X0 + 60, 580)], "#8fc8ee", 4, 0.9))
    doc.add("".join(out))


@item(1010)
def velvet_one_shoulder(doc):
    c = "#138a63"
    # asymmetric bodice: the figure's left shoulder covered, a diagonal neckline to the other side
    pts = [(X0 - 28, 352), (X0 - 70, 360), (X0 - 97, 374, "c"), (X0 - 100, 395), (X0 - 87, 418)]
    for y in range(450, 1400, 60):
        pts.append((X0 - (F.leg_out_x(y) + 8 if y > 700 else F.torso_x(y) + 3) - (max(0, y - 1000) * 0.12), y))
    pts += [(X0 - 120, 1448, "c"), (X0, 1458), (X0 + 120, 1448, "c")]
    for y in range(1390, 440, -60):
        pts.append((X0 + (F.leg_out_x(y) + 8 if y > 700 else F.torso_x(y) + 3) + (max(0, y - 1000) * 0.12), y))
    pts += [(X0 + 82, 440, "c"), (X0 + 40, 430), (X0 - 10, 390)]
    velvet = doc.grad([(0, "#3ddc9c"), (0.35, c), (0.7, "#0d6b4c"), (1, "#0a5038")], 0, 0, 1, 0)
    doc.add('<g%s>' % G.masked(doc) + svg.path(smooth(pts), velvet, svg.line_of(c), F.SW) +
            G.skirt_folds(620, 1440, 120, 3, "#000000", 0.2) + '</g>')
    doc.add(svg.path(smooth([(X0 - 60, 700), (X0 - 50, 1000), (X0 - 70, 1380)], closed=False), "none", "#ffffff",
                     8, ' stroke-opacity="0.16"'))
    # brooch on the shoulder
    doc.add(svg.path(svg.poly(svg.star_pts(X0 - 72, 376, 12, 5, 8)), "#fff4c9", "#b98c2a", 1.4))
    doc.add(svg.circle(X0 - 72, 376, 4, "#e2fff4", "#b98c2a", 1.0))


@item(1011)
def tiered_sundress(doc):
    c = "#ffd23f"
    eyelet = svg.dots(doc, "#fff7d6", 2.6, 20, 0.9)
    body = G.bodice(top=436, hem=590, ease=2)
    out = [straps(doc, c, 436)]
    for top, hem, w in [(800, 1080, 160), (690, 900, 128), (575, 780, 100)]:
        sk = G.skirt(top if top == 575 else top - 10, hem, w, "aline", ease=4 + (top - 575) * 0.08, hem_edge="ruffle")
        out.append(G.union_parts(doc, [G.full(sk)], c, eyelet, wrap=G.masked(doc)))
    out.append(G.union_parts(doc, [G.full(body)], c, eyelet, wrap=G.masked(doc)))
    out.append(G.bow(X0, 440, 9, "#ffffff"))
    doc.add("".join(out))


@item(1012)
def fringe_dress(doc):
    c = "#e8b93c"
    seq = svg.sparkle_pts(doc, "#fff1b8", 10, 0.95)
    dress(doc, c, top=430, hem=800, width=90, kind="pencil", pattern=seq, fold_n=0, waist_seam=False)
    # fringe hanging from the hem
    out = []
    for i in range(-22, 23):
        x = X0 + i * 4.2
        length = 58 + 8 * ((i * 7) % 3)
        out.append(svg.path("M%s,%s l%s,%s" % (fmt(x), fmt(790), fmt(i * 0.25), fmt(length)), "none", "#c9951c", 2.6))
        out.append(svg.path("M%s,%s l%s,%s" % (fmt(x + 0.8), fmt(790), fmt(i * 0.25), fmt(length - 6)), "none",
                            "#ffe07a", 1.2))
    doc.add("<g%s>%s</g>" % (G.masked(doc), "".join(out)))
    for y in (520, 640):
        doc.add("<g%s>%s</g>" % (G.masked(doc), G.seam([(X0 - 64, y), (X0, y + 12), (X0 + 64, y)], "#fff6cc", 2.4, 0.7,
                                                          "2 5")))


@item(1013)
def tea_dress(doc):
    c = "#c9b3f2"
    pat = svg.flowers(doc, "#ffffff", "#ffd9f0", 30, 4.5, 0.9)
    dress(doc, c, neck="crew", hem=1150, width=128, kind="flare", pattern=pat, hem_edge="ruffle",
          sleeves=450, sleeve_kw={"ease": 6, "puff": 14}, fold_n=3)
    sk2 = G.skirt(840, 1150, 132, "aline", ease=30, hem_edge="ruffle")
    doc.add(G.union_parts(doc, [G.full(sk2)], "#bca2ee", pat, wrap=G.masked(doc)))
    # Peter Pan collar
    collar = [smooth(F.side([(0, 362, "c"), (22, 352), (40, 360), (34, 384), (8, 384)], s)) for s in (1, -1)]
    doc.add(svg.union(doc, collar, "#ffffff", 1.6))
    doc.add(G.bow(X0, 370, 7, "#ff8fc7"))


@item(1014)
def cape_dress(doc):
    c = "#f3eee2"
    dress(doc, c, neck="high", hem=1100, width=80, kind="pencil", ease=2, fold_n=1)
    doc.add(G.buttons([(X0, y) for y in range(360, 1000, 42)], "#fffdf8", 4.2))
    # the cape drapes over the shoulders and arms
    cape = G.full([(0, 318), (24, 318, "c"), (30, 346), (90, 366), (128, 420), (148, 560), (150, 640, "c"),
                   (110, 650), (70, 626), (40, 600), (0, 592)])
    doc.add(svg.shape(doc, smooth(cape), "#ebe3d3", F.SW))
    doc.add(G.seam([(X0 - 146, 630), (X0 - 80, 620), (X0, 585), (X0 + 80, 620), (X0 + 146, 630)], "#cfc1a2", 1.6, 0.7,
                   "4 4"))
    doc.add(G.buttons([(X0 - 12, 336), (X0 + 12, 336)], "#fffdf8", 4.6))


@item(1015)
def starlight(doc):
    c = "#233067"
    stars = svg.stars_pat(doc, "#dfe7ff", 34, 5)
    body = G.bodice(top=400, hem=590, ease=2)
    sk = G.skirt(575, 1065, 150, "flare", ease=5, hem_edge="ruffle")
    out = [G.union_parts(doc, [G.full(body), G.full(sk)], c, stars, wrap=G.masked(doc))]
    # off-shoulder ruffle band across the upper arms
    band = G.full([(0, 392), (60, 386), (124, 396), (128, 420, "c"), (60, 424), (0, 430)])
    out.append(svg.shape(doc, smooth(band), "#33468f", 2.0, stars))
    out.append(G.seam([(X0 - 120, 410), (X0, 414), (X0 + 120, 410)], "#8ea2ff", 1.6, 0.6, "6 4"))
    out.append("<g%s>%s</g>" % (G.masked(doc), G.skirt_folds(575, 1065, 150, 4, "#9fb2ff", 0.25)))
    doc.add("".join(out))
