"""Head accessories, necklaces, earrings, glasses and body art (all on the body canvas)."""
import math

import figure as F
import garment as G
import svg
from svg import smooth, fmt, poly
from wardrobe import item, none_item, body_doc

X0 = F.X0
for _none in (6000, 7000, 8000, 9000, 10000):
    none_item(_none)


def arc_pts(cx, cy, rx, ry, a0, a1, n=12):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / (n - 1))),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / (n - 1)))) for i in range(n)]


def gem(cx, cy, r, colour):
    return (svg.path(poly([(cx, cy - r), (cx + r * 0.8, cy), (cx, cy + r), (cx - r * 0.8, cy)]),
                     colour, svg.dark(colour, 0.35), 1.0) +
            svg.path(poly([(cx, cy - r * 0.6), (cx + r * 0.35, cy - r * 0.1), (cx, cy + r * 0.1)]), "#ffffff",
                     extra=' fill-opacity="0.8"'))


def rose(cx, cy, r, colour):
    out = [svg.circle(cx, cy, r, colour, svg.line_of(colour), 1.2)]
    out.append(svg.path("M%s,%s a%s,%s 0 1 1 %s,%s" % (fmt(cx - r * 0.5), fmt(cy), fmt(r * 0.5), fmt(r * 0.5),
                                                        fmt(r * 0.8), fmt(r * 0.2)), "none", svg.dark(colour, 0.25),
                        1.2))
    out.append(svg.circle(cx, cy, r * 0.28, svg.dark(colour, 0.15)))
    return "".join(out)


def flower(cx, cy, r, petal, centre, n=5, rot=0):
    out = []
    for i in range(n):
        a = math.radians(rot + i * 360 / n)
        out.append(svg.circle(cx + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a), r * 0.55, petal,
                              svg.line_of(petal), 0.9))
    out.append(svg.circle(cx, cy, r * 0.42, centre, svg.line_of(centre), 0.9))
    return "".join(out)


def snowflake(cx, cy, r, colour, sw=2.2):
    out = []
    for i in range(6):
        a = math.radians(i * 60 - 90)
        x2, y2 = cx + r * math.cos(a), cy + r * math.sin(a)
        out.append("M%s,%s L%s,%s" % (fmt(cx), fmt(cy), fmt(x2), fmt(y2)))
        for side in (-1, 1):
            b = a + side * math.radians(40)
            mx, my = cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a)
            out.append("M%s,%s L%s,%s" % (fmt(mx), fmt(my), fmt(mx + r * 0.3 * math.cos(b)),
                                          fmt(my + r * 0.3 * math.sin(b))))
    d = " ".join(out)
    return svg.path(d, "none", svg.dark(colour, 0.3), sw + 1.6) + svg.path(d, "none", colour, sw)


# Head accessories: the head's top is at about y 146 (hair reaches y 136), the face is +-62 wide.

@item(6001)
def beret(doc):
    c = "#d73a3f"
    doc.add('<g transform="rotate(-9 %s 160)">' % fmt(X0 + 10))
    doc.add(svg.ellipse(X0 + 14, 156, 86, 30, doc.soft(c), svg.line_of(c), F.SW))
    doc.add(svg.path("M%s,172 Q%s,190 %s,172" % (fmt(X0 - 56), fmt(X0 + 10), fmt(X0 + 76)), "none", svg.dark(c, 0.2),
                     5))
    doc.add(svg.path("M%s,128 q2,-12 8,-14" % fmt(X0 + 14), "none", svg.line_of(c), 5))
    doc.add("</g>")


@item(6002)
def floral_headband(doc):
    band = arc_pts(X0, 214, 64, 66, 200, 340, 14)
    doc.add(svg.path(smooth(band, closed=False), "none", "#7fbf7a", 8))
    for i, (x, y) in enumerate(band[1:-1:2]):
        doc.add(rose(x, y, 10 + (i % 2) * 2, ["#ffb3c7", "#ffe0a3", "#d9c2ff"][i % 3]))
    for x, y in band[2:-1:3]:
        doc.add(svg.ellipse(x + 8, y + 4, 6, 3, "#8fd18a", "#4f8f4b", 1))


@item(6003)
def crystal_tiara(doc):
    pts = [(X0 - 52, 172), (X0 - 40, 150), (X0 - 26, 156), (X0 - 14, 134), (X0, 118, "c"), (X0 + 14, 134),
           (X0 + 26, 156), (X0 + 40, 150), (X0 + 52, 172), (X0, 160)]
    doc.add(svg.path(smooth(pts), doc.grad([(0, "#ffffff"), (1, "#c7cfe0")], 0, 0, 0, 1), "#8d96ad", 2.2))
    for x, y, r in ((X0, 140, 8), (X0 - 26, 160, 5), (X0 + 26, 160, 5), (X0 - 40, 162, 4), (X0 + 40, 162, 4)):
        doc.add(gem(x, y, r, "#bfe8ff"))


@item(6004)
def bucket_hat(doc):
    c = "#6d92cf"
    denim = svg.stripes(doc, "#88aee6", 1.5, 6, 35, 0.6)
    crown = smooth([(X0 - 62, 204, "c"), (X0 - 58, 160), (X0 - 30, 134), (X0, 130), (X0 + 30, 134), (X0 + 58, 160),
                    (X0 + 62, 204, "c")])
    brim = smooth([(X0 - 66, 196, "c"), (X0 + 66, 196, "c"), (X0 + 100, 236, "c"), (X0, 226), (X0 - 100, 236, "c")])
    doc.add(svg.union(doc, [brim, crown], c, 2.4, denim))
    doc.add(G.seam([(X0 - 62, 198), (X0, 192), (X0 + 62, 198)], "#f2c14e", 1.6, 0.9, "3 2"))
    doc.add(G.seam([(X0 - 84, 222), (X0, 214), (X0 + 84, 222)], "#f2c14e", 1.6, 0.9, "3 2"))


@item(6005)
def cat_ears(doc):
    band = arc_pts(X0, 214, 64, 66, 200, 340, 12)
    doc.add(svg.path(smooth(band, closed=False), "none", "#2e2a38", 7))
    for s in (1, -1):
        ear = [(X0 + s * 22, 152), (X0 + s * 46, 100, "c"), (X0 + s * 60, 168)]
        doc.add(svg.path(smooth(ear), doc.soft("#2e2a38"), "#15121b", 2.2))
        inner = [(X0 + s * 30, 154), (X0 + s * 45, 118, "c"), (X0 + s * 53, 162)]
        doc.add(svg.path(smooth(inner), "#ff9cc4"))


@item(6006)
def sun_hat(doc):
    c = "#e6cd8b"
    straw = svg.stripes(doc, "#c9aa5f", 2, 8, 0, 0.6)
    doc.add(svg.ellipse(X0, 180, 160, 34, doc.soft(c), svg.line_of(c), F.SW))
    doc.add(svg.path(svg.ellipse(X0, 180, 160, 34, straw)[0:0] or "", "none"))
    doc.add(svg.ellipse(X0, 180, 160, 34, straw))
    crown = smooth([(X0 - 60, 182, "c"), (X0 - 56, 130), (X0, 108), (X0 + 56, 130), (X0 + 60, 182, "c")])
    doc.add(svg.shape(doc, crown, c, F.SW, straw))
    doc.add(svg.path(smooth([(X0 - 60, 168, "c"), (X0 + 60, 168, "c"), (X0 + 61, 182, "c"), (X0 - 61, 182, "c")]),
                     "#ff8fb8", svg.line_of("#ff8fb8"), 1.8))
    doc.add(G.bow(X0 + 50, 176, 12, "#ff8fb8"))


@item(6007)
def feather_headdress(doc):
    colours = ["#ff4f8b", "#ffd23f", "#1fc7c1", "#8f5bff", "#ff8a3d", "#1fc7c1", "#ffd23f", "#ff4f8b", "#8f5bff"]
    for i, col in enumerate(colours):
        a = math.radians(-90 + (i - 4) * 16)
        bx, by = X0 + 20 * math.cos(a), 176 + 10 * math.sin(a)
        tx, ty = X0 + 150 * math.cos(a), 176 + 150 * math.sin(a)
        nx, ny = -math.sin(a) * 14, math.cos(a) * 14
        d = smooth([(bx, by), ((bx + tx) / 2 + nx, (by + ty) / 2 + ny), (tx, ty, "c"),
                    ((bx + tx) / 2 - nx, (by + ty) / 2 - ny)])
        doc.add(svg.path(d, doc.soft(col), svg.line_of(col), 1.8))
        doc.add(svg.path("M%s,%s L%s,%s" % (fmt(bx), fmt(by), fmt(tx), fmt(ty)), "none", svg.light(col, 0.5), 1.4))
    band = smooth([(X0 - 64, 188, "c"), (X0, 166), (X0 + 64, 188, "c"), (X0 + 64, 204, "c"), (X0, 184),
                   (X0 - 64, 204, "c")])
    sp = svg.sparkle_pts(doc, "#fff2a8", 7)
    doc.add(svg.shape(doc, band, "#e7b93e", 2.0, sp))
    doc.add(gem(X0, 182, 10, "#ff4f8b"))


def veil_icon():
    doc = body_doc()
    bridal_veil(doc, "#e9dcff")
    return doc


@item(6008, icon=veil_icon)
def bridal_veil(doc, tint="#f4f0ff"):
    veil = smooth([(X0 - 30, 150), (X0 + 30, 150), (X0 + 110, 300), (X0 + 170, 700), (X0 + 190, 960, "c"),
                   (X0 + 120, 980), (X0 + 130, 640), (X0 + 84, 360), (X0 + 60, 190), (X0, 176), (X0 - 60, 190),
                   (X0 - 84, 360), (X0 - 130, 640), (X0 - 120, 980), (X0 - 190, 960, "c"), (X0 - 170, 700),
                   (X0 - 110, 300)])
    doc.add(svg.path(veil, doc.grad([(0, "#ffffff", 0.75), (1, tint, 0.35)], 0, 0, 0, 1), "#d8d0e8", 1.6,
                     ' stroke-opacity="0.8"'))
    doc.add(G.seam([(X0 + 150, 700), (X0 + 170, 940)], "#e8e0f5", 1.4, 0.8))
    doc.add(G.seam([(X0 - 150, 700), (X0 - 170, 940)], "#e8e0f5", 1.4, 0.8))
    comb = smooth([(X0 - 40, 156, "c"), (X0 + 40, 156, "c"), (X0 + 36, 146), (X0, 138), (X0 - 36, 146)])
    doc.add(svg.path(comb, doc.soft("#f4f1ea"), "#b9ad94", 1.8))
    for dx in (-24, -8, 8, 24):
        doc.add(svg.circle(X0 + dx, 148, 4, "#fffdf7", "#c9bfa8", 1))


@item(6009)
def beanie(doc):
    c = "#efe3cc"
    k = svg.knit(doc, "#cdbb98", 12, 0.9)
    crown = smooth([(X0 - 66, 206, "c"), (X0 - 62, 150), (X0 - 30, 118), (X0, 112), (X0 + 30, 118), (X0 + 62, 150),
                    (X0 + 66, 206, "c")])
    doc.add(svg.shape(doc, crown, c, F.SW, k))
    band = smooth([(X0 - 68, 178, "c"), (X0 + 68, 178, "c"), (X0 + 68, 210, "c"), (X0 - 68, 210, "c")])
    doc.add(svg.shape(doc, band, svg.dark(c, 0.05), 2.0, svg.stripes(doc, "#cdbb98", 3, 9, 90, 0.8)))
    doc.add(svg.circle(X0, 104, 20, doc.soft("#ffffff"), "#d0c4ad", 2.0))


@item(6010)
def satin_bow(doc):
    doc.add('<g transform="rotate(12 %s 150)">' % fmt(X0 + 40))
    doc.add(G.bow(X0 + 40, 150, 30, "#ff8fc0"))
    doc.add("</g>")


@item(6011)
def carnival_crown(doc):
    sp = svg.sparkle_pts(doc, "#ffffff", 8)
    pts = [(X0 - 56, 182, "c"), (X0 - 60, 112, "c"), (X0 - 34, 146, "c"), (X0 - 18, 92, "c"), (X0, 136, "c"),
           (X0 + 18, 92, "c"), (X0 + 34, 146, "c"), (X0 + 60, 112, "c"), (X0 + 56, 182, "c")]
    fill = doc.grad([(0, "#ff4f8b"), (0.33, "#ffd23f"), (0.66, "#1fc7c1"), (1, "#8f5bff")], 0, 0, 1, 0)
    doc.add(svg.path(poly(pts), fill, "#6b2a5a", 2.4))
    doc.add(svg.path(poly(pts), sp))
    for x, y in ((X0 - 60, 110), (X0 - 18, 90), (X0 + 18, 90), (X0 + 60, 110)):
        doc.add(svg.circle(x, y, 6, "#fff2a8", "#b98c2a", 1.4))
    doc.add(gem(X0, 164, 10, "#ff4f8b"))


@item(6012)
def captain_cap(doc):
    c = "#fbfbfd"
    crown = smooth([(X0 - 64, 196, "c"), (X0 - 70, 150), (X0 - 40, 126), (X0 + 40, 126), (X0 + 70, 150),
                    (X0 + 64, 196, "c")])
    doc.add(svg.shape(doc, crown, "#dcdde8", 2.4))
    doc.add(svg.path(crown, doc.grad([(0, "#ffffff"), (1, "#e7e8f0")], 0, 0, 0, 1)))
    doc.add(svg.path(smooth([(X0 - 64, 178, "c"), (X0 + 64, 178, "c"), (X0 + 64, 198, "c"), (X0 - 64, 198, "c")]),
                     "#23305c", "#141b36", 1.8))
    doc.add(svg.path(smooth([(X0 - 56, 196, "c"), (X0 + 56, 196, "c"), (X0 + 40, 214), (X0 - 40, 214)]),
                     doc.soft("#1f2540"), "#0e1122", 1.8))
    doc.add(svg.path("M%s,150 v18 M%s,156 h12 M%s,166 q6,6 12,0" % (fmt(X0), fmt(X0 - 6), fmt(X0 - 6)), "none",
                     "#e0b64a", 2.6))
    doc.add(G.seam([(X0 - 60, 178), (X0 + 60, 178)], "#e0b64a", 2.2, 0.9))


@item(6013)
def snowflake_tiara(doc):
    band = arc_pts(X0, 214, 62, 62, 205, 335, 12)
    doc.add(svg.path(smooth(band, closed=False), "none", "#8fa2c8", 5))
    doc.add(svg.path(smooth(band, closed=False), "none", "#e6ecf8", 2.5))
    doc.add(snowflake(X0, 138, 24, "#e8f4ff", 3))
    for s in (1, -1):
        doc.add(snowflake(X0 + s * 34, 158, 12, "#bfe6ff", 2))
    doc.add(gem(X0, 138, 6, "#9fd4ff"))


@item(6014)
def hair_comb(doc):
    cx, cy = X0 + 50, 178
    doc.add('<g transform="rotate(-35 %s %s)">' % (fmt(cx), fmt(cy)))
    doc.add(svg.path(smooth([(cx - 34, cy, "c"), (cx + 34, cy, "c"), (cx + 30, cy - 14), (cx, cy - 20),
                             (cx - 30, cy - 14)]), doc.soft("#e0b64a"), "#9a7420", 1.8))
    for i, col in enumerate(("#ff4f8b", "#1fc7c1", "#ffffff", "#8f5bff", "#ff4f8b")):
        doc.add(gem(cx - 24 + i * 12, cy - 10 - (4 if i == 2 else 0), 5 + (2 if i == 2 else 0), col))
    doc.add("</g>")


@item(6015)
def headwrap(doc):
    c = "#ff8a65"
    pat = svg.dots(doc, "#fff3d6", 2.4, 14)
    wrap = smooth([(X0 - 66, 196, "c"), (X0 - 64, 150), (X0 - 34, 124), (X0, 120), (X0 + 34, 124), (X0 + 64, 150),
                   (X0 + 66, 196, "c"), (X0 + 40, 178), (X0, 174), (X0 - 40, 178)])
    doc.add(svg.shape(doc, wrap, c, F.SW, pat))
    knot = smooth([(X0 + 18, 128), (X0 + 40, 100), (X0 + 56, 118), (X0 + 44, 134)])
    doc.add(svg.shape(doc, knot, c, 2.0, pat))
    knot2 = smooth([(X0 + 10, 128), (X0 - 6, 96), (X0 + 14, 90), (X0 + 26, 122)])
    doc.add(svg.shape(doc, knot2, c, 2.0, pat))
    doc.add(G.seam([(X0 - 50, 156), (X0, 140), (X0 + 50, 156)], svg.line_of(c), 1.6, 0.6))


# Necklaces: the neck is +-21 wide at y 330 and meets the shoulders at y 350.

def beads_along(pts, n, r, colours, line="#6b5a6e"):
    out = []
    path_pts = []
    for i in range(n):
        t = i / (n - 1)
        seg = t * (len(pts) - 1)
        k = min(int(seg), len(pts) - 2)
        f = seg - k
        path_pts.append((pts[k][0] + (pts[k + 1][0] - pts[k][0]) * f, pts[k][1] + (pts[k + 1][1] - pts[k][1]) * f))
    for i, (x, y) in enumerate(path_pts):
        col = colours[i % len(colours)]
        out.append(svg.circle(x, y, r, col, line, 1.0))
        out.append(svg.circle(x - r * 0.35, y - r * 0.35, r * 0.35, "#ffffff", extra=' fill-opacity="0.75"'))
    return "".join(out)


def u_curve(depth, width=32, top=348, n=9):
    return [(X0 + width * math.cos(math.pi * i / (n - 1)), top + (depth - top) * math.sin(math.pi * i / (n - 1)))
            for i in range(n)]


@item(7001)
def pearls(doc):
    doc.add(beads_along(u_curve(418, 36), 24, 4.6, ["#fffaf0"], "#bdb29a"))


@item(7002)
def daisy_choker(doc):
    doc.add(svg.path("M%s,330 Q%s,340 %s,330" % (fmt(X0 - 22), fmt(X0), fmt(X0 + 22)), "none", "#7fbf7a", 3))
    for dx in (-16, 0, 16):
        doc.add(flower(X0 + dx, 334 + (3 if dx == 0 else 0), 6, "#ffffff", "#ffd23f", 8))


@item(7003)
def diamond_collar(doc):
    for row, (depth, width, r) in enumerate(((392, 34, 4.2), (410, 38, 3.4), (426, 44, 3.0))):
        pts = u_curve(depth, width, 350 + row * 4, 11)
        for x, y in pts[1:-1]:
            doc.add(gem(x, y, r * 1.4, "#e8f6ff"))
    doc.add(gem(X0, 440, 9, "#bfe8ff"))


@item(7004)
def gold_chain(doc):
    pts = u_curve(404, 34, 348, 18)
    for i, (x, y) in enumerate(pts):
        a = math.degrees(math.atan2(pts[min(i + 1, len(pts) - 1)][1] - pts[max(i - 1, 0)][1],
                                    pts[min(i + 1, len(pts) - 1)][0] - pts[max(i - 1, 0)][0]))
        doc.add(svg.ellipse(x, y, 6.5, 4, "none", "#9a7420", 4.6, ' transform="rotate(%s %s %s)"' % (fmt(a), fmt(x),
                                                                                                      fmt(y))))
        doc.add(svg.ellipse(x, y, 6.5, 4, "none", "#ffd86b", 2.4, ' transform="rotate(%s %s %s)"' % (fmt(a), fmt(x),
                                                                                                      fmt(y))))


@item(7005)
def shell_necklace(doc):
    pts = u_curve(410, 34, 348, 13)
    doc.add(svg.path(smooth(pts, closed=False), "none", "#8a6a4a", 1.6))
    for i, (x, y) in enumerate(pts[1:-1]):
        if i % 2 == 0:
            doc.add(svg.circle(x, y, 3.6, ["#ff8a65", "#1fc7c1", "#ffd23f"][i % 3], "#6b5a6e", 0.9))
        else:
            doc.add(svg.path("M%s,%s l-7,8 a9,9 0 0 0 14,0 z" % (fmt(x), fmt(y - 2)), "#fff0e4", "#c99a7a", 1.2))


@item(7006)
def star_choker(doc):
    doc.add(svg.path("M%s,326 Q%s,338 %s,326 L%s,334 Q%s,346 %s,334 Z" % (
        fmt(X0 - 22), fmt(X0), fmt(X0 + 22), fmt(X0 + 22), fmt(X0), fmt(X0 - 22)), "#2a2333", "#110d16", 1.4))
    doc.add(svg.path("M%s,340 L%s,350" % (fmt(X0), fmt(X0)), "none", "#d6dae6", 1.6))
    doc.add(svg.path(poly(svg.star_pts(X0, 358, 10, 4.5)), "#e9edf7", "#8a90a4", 1.4))


@item(7007)
def silk_scarf(doc):
    c = "#ffcf5c"
    pat = svg.dots(doc, "#e2304f", 2.2, 12)
    band = smooth([(X0 - 24, 320), (X0, 330), (X0 + 24, 320), (X0 + 30, 346), (X0, 360), (X0 - 30, 346)])
    doc.add(svg.shape(doc, band, c, 2.0, pat))
    for pts in ([(X0 + 20, 344), (X0 + 44, 380), (X0 + 36, 430, "c"), (X0 + 20, 420), (X0 + 22, 380)],
                [(X0 + 20, 344), (X0 + 8, 386), (X0 + 16, 440, "c"), (X0 + 2, 430), (X0 + 4, 384)]):
        doc.add(svg.shape(doc, smooth(pts), c, 2.0, pat))
    doc.add(svg.circle(X0 + 22, 346, 8, doc.soft(c), svg.line_of(c), 1.8))


@item(7008)
def crystal_drop(doc):
    doc.add(svg.path(smooth([(X0 - 26, 348), (X0, 400), (X0 + 26, 348)], closed=False), "none", "#b9c0d2", 1.4))
    d = poly([(X0, 398), (X0 + 10, 416), (X0, 446), (X0 - 10, 416)])
    doc.add(svg.path(d, doc.grad([(0, "#ffffff"), (0.5, "#bfe8ff"), (1, "#7fb8e8")], 0, 0, 1, 1), "#5d87b5", 1.4))
    doc.add(svg.path("M%s,400 L%s,446 M%s,416 L%s,416" % (fmt(X0), fmt(X0), fmt(X0 - 10), fmt(X0 + 10)), "none",
                     "#ffffff", 0.8))


@item(7009)
def carnival_beads(doc):
    cols = ["#ff4f8b", "#ffd23f", "#1fc7c1", "#8f5bff", "#ff8a3d", "#3ddc9c"]
    for k, (depth, width) in enumerate(((410, 34), (440, 40), (470, 46))):
        doc.add(beads_along(u_curve(depth, width, 348, 9), 16 + 3 * k, 5, cols[k:] + cols[:k]))


@item(7010)
def cherry_pendant(doc):
    doc.add(svg.path(smooth([(X0 - 24, 348), (X0, 392), (X0 + 24, 348)], closed=False), "none", "#d6b35a", 1.4))
    doc.add(svg.path("M%s,392 q-8,8 -8,20 M%s,392 q8,8 8,18" % (fmt(X0), fmt(X0)), "none", "#4f8f4b", 1.6))
    doc.add(svg.ellipse(X0 + 4, 394, 6, 3, "#7fbf7a", "#4f8f4b", 0.9))
    for dx, y in ((-8, 414), (8, 412)):
        doc.add(svg.circle(X0 + dx, y, 7, doc.soft("#e0304a"), "#8c1426", 1.2))
        doc.add(svg.circle(X0 + dx - 2, y - 2, 2, "#ffffff", extra=' fill-opacity="0.8"'))


@item(7011)
def snood(doc):
    c = "#a6a2b3"
    k = svg.knit(doc, "#7d7890", 12, 0.9)
    d = smooth([(X0 - 40, 302), (X0, 296), (X0 + 40, 302), (X0 + 56, 340), (X0 + 50, 374), (X0, 384),
                (X0 - 50, 374), (X0 - 56, 340)])
    doc.add(svg.shape(doc, d, c, F.SW, k))
    doc.add(G.seam([(X0 - 50, 338), (X0, 350), (X0 + 50, 338)], svg.line_of(c), 1.6, 0.5))


# Earrings hang from the lobes at (X0 +- 62, 270); each is drawn by a function of its anchor.
EARRINGS = {}


def earring(item_id):
    def deco(fn):
        EARRINGS[item_id] = fn

        def piece(doc):
            for s in (1, -1):
                doc.add(fn(X0 + s * 62.5, 270, s))

        def icon():
            doc = body_doc()
            doc.add(fn(X0 - 30, 270, -1))
            doc.add(fn(X0 + 30, 270, 1))
            return doc
        item(item_id, icon=icon)(piece)
        return fn
    return deco


@earring(8001)
def pearl_studs(x, y, s):
    return svg.circle(x, y, 4.8, "#fffaf0", "#b9ad94", 1.2) + svg.circle(x - 1.5, y - 1.5, 1.5, "#ffffff")


@earring(8002)
def gold_hoops(x, y, s):
    return (svg.circle(x, y + 17, 17, "none", "#9a7420", 5.4) + svg.circle(x, y + 17, 17, "none", "#ffd86b", 3.2))


@earring(8003)
def chandelier(x, y, s):
    out = [svg.circle(x, y, 3, "#e8f6ff", "#8a90a4", 1)]
    for row, n in ((12, 1), (22, 3), (34, 5)):
        for i in range(n):
            out.append(gem(x + (i - (n - 1) / 2) * 5, y + row, 3.6, "#e8f6ff"))
    out.append(gem(x, y + 46, 5, "#bfe8ff"))
    return "".join(out)


@earring(8004)
def flower_drops(x, y, s):
    return (svg.path("M%s,%s l0,14" % (fmt(x), fmt(y + 4)), "none", "#d6b35a", 1.2) + flower(x, y, 4.6, "#ffb3c7",
                                                                                          "#ffd23f") +
            flower(x, y + 22, 7, "#ffd9e6", "#ffd23f"))


@earring(8005)
def bolts(x, y, s):
    d = poly([(x + 2, y), (x - 8, y + 20), (x, y + 20), (x - 6, y + 40), (x + 10, y + 14), (x + 2, y + 14),
              (x + 8, y)])
    return svg.path(d, "#e6ff3b", "#8a9a0a", 1.4)


@earring(8006)
def feather_earring(x, y, s):
    d = smooth([(x, y + 6), (x + 8, y + 20), (x + 5, y + 44), (x, y + 52, "c"), (x - 5, y + 44), (x - 8, y + 20)])
    return (svg.circle(x, y, 3, "#d6b35a") + svg.path(d, "#bfe8ff", "#4f8fb5", 1.2) +
            svg.path("M%s,%s L%s,%s" % (fmt(x), fmt(y + 8), fmt(x), fmt(y + 50)), "none", "#4f8fb5", 1) +
            svg.path(smooth([(x, y + 30), (x + 5, y + 44), (x, y + 50, "c"), (x - 5, y + 44)]), "#ff8fb8"))


@earring(8007)
def anchors(x, y, s):
    d = "M%s,%s v16 M%s,%s h10 M%s,%s q7,8 14,0" % (fmt(x), fmt(y - 2), fmt(x - 5), fmt(y + 3), fmt(x - 7),
                                                   fmt(y + 11))
    return (svg.path(d, "none", "#1d2a55", 4.4) + svg.path(d, "none", "#e0b64a", 2.4) +
            svg.circle(x, y - 4, 2.6, "none", "#e0b64a", 1.6))


@earring(8008)
def snowflake_drops(x, y, s):
    return (svg.path("M%s,%s l0,10" % (fmt(x), fmt(y)), "none", "#b9c0d2", 1.4) +
            snowflake(x, y + 20, 10, "#e8f4ff", 1.8))


@earring(8009)
def heart_hoops(x, y, s):
    d = svg.heart_d(x, y + 18, 12)
    return svg.path(d, "none", "#b83a74", 5) + svg.path(d, "none", "#ff8fc0", 3)


@earring(8010)
def blossom_dangles(x, y, s):
    return (svg.path("M%s,%s q%s,14 0,30" % (fmt(x), fmt(y), fmt(s * 4)), "none", "#b98c2a", 1.2) +
            flower(x + s * 2, y + 14, 5.2, "#ffc6d9", "#ff6f91") + flower(x, y + 32, 6.4, "#ffd9e6", "#ff6f91"))


# Glasses: the eyes are at (X0 +- 26, 247).
EY = 247


def frame_pair(doc, lens, colour, lens_fill, sw=3.6, temples=True, bridge=None):
    for s in (1, -1):
        d = smooth(F.side(lens, s))
        doc.add(svg.path(d, lens_fill))
        doc.add(svg.path(d, "none", svg.dark(colour, 0.35), sw + 2))
        doc.add(svg.path(d, "none", colour, sw))
        doc.add(svg.path("M%s,%s q%s,%s %s,%s" % (fmt(X0 + s * 16), fmt(EY - 8), fmt(s * 6), fmt(8), fmt(s * 16),
                                                  fmt(8)), "none", "#ffffff", 2.2, ' stroke-opacity="0.55"'))
        if temples:
            doc.add(svg.path("M%s,%s L%s,%s" % (fmt(X0 + s * 46), fmt(EY - 6), fmt(X0 + s * 62), fmt(EY - 10)), "none",
                             colour, sw * 0.8))
    doc.add(svg.path(bridge or "M%s,%s Q%s,%s %s,%s" % (fmt(X0 - 8), fmt(EY - 4), fmt(X0), fmt(EY - 10), fmt(X0 + 8),
                                                        fmt(EY - 4)), "none", colour, sw * 0.8))


@item(9001)
def cat_eye_shades(doc):
    lens = [(8, EY - 6), (26, EY - 12), (48, EY - 18, "c"), (44, EY + 4), (28, EY + 12), (12, EY + 6)]
    frame_pair(doc, lens, "#2a2333", doc.grad([(0, "#5a4d6a", 0.95), (1, "#1a1520", 0.95)], 0, 0, 0, 1), 4)


@item(9002)
def tortoise_round(doc):
    tort = doc.grad([(0, "#7a4a2a"), (0.3, "#c98a4a"), (0.6, "#5a3420"), (1, "#b07040")], 0, 0, 1, 1, user=False)
    lens = svg.ellipse_pts(26, EY, 17, 17, 18)
    frame_pair(doc, lens, "#8a5530", "#eaf4ff", 4.6)
    for s in (1, -1):
        doc.add(svg.circle(X0 + s * 26, EY, 17, "none", tort, 3))
        doc.add(svg.circle(X0 + s * 26, EY, 16, "#dfefff", extra=' fill-opacity="0.25"'))


@item(9003)
def neon_visor(doc):
    d = smooth([(X0 - 66, EY - 18), (X0, EY - 24), (X0 + 66, EY - 18), (X0 + 60, EY + 10), (X0 + 26, EY + 16),
                (X0, EY + 8), (X0 - 26, EY + 16), (X0 - 60, EY + 10)])
    doc.add(svg.path(d, doc.grad([(0, "#ff4fd8", 0.9), (0.5, "#8f5bff", 0.9), (1, "#1fd6ff", 0.9)], 0, 0, 1, 0),
                     "#3a1a5a", 3))
    doc.add(svg.path("M%s,%s Q%s,%s %s,%s" % (fmt(X0 - 50), fmt(EY - 10), fmt(X0), fmt(EY - 16), fmt(X0 + 50),
                                              fmt(EY - 10)), "none", "#ffffff", 3, ' stroke-opacity="0.6"'))


@item(9004)
def heart_shades(doc):
    for s in (1, -1):
        d = svg.heart_d(X0 + s * 26, EY + 2, 14)
        doc.add(svg.path(d, doc.grad([(0, "#ff6f7f", 0.92), (1, "#b1142a", 0.92)], 0, 0, 0, 1), "#7a0a1a", 4))
        doc.add(svg.path("M%s,%s L%s,%s" % (fmt(X0 + s * 44), fmt(EY - 6), fmt(X0 + s * 62), fmt(EY - 10)), "none",
                         "#d8233a", 3))
    doc.add(svg.path("M%s,%s Q%s,%s %s,%s" % (fmt(X0 - 8), fmt(EY - 4), fmt(X0), fmt(EY - 10), fmt(X0 + 8),
                                              fmt(EY - 4)), "none", "#d8233a", 3))


@item(9005)
def aviators(doc):
    lens = [(8, EY - 10), (30, EY - 12), (44, EY - 8), (42, EY + 8), (28, EY + 18, "c"), (12, EY + 8)]
    frame_pair(doc, lens, "#e0b64a", doc.grad([(0, "#6a4a2a", 0.9), (1, "#e8a060", 0.7)], 0, 0, 0, 1), 2.4,
               bridge="M%s,%s L%s,%s M%s,%s Q%s,%s %s,%s" % (fmt(X0 - 9), fmt(EY - 10), fmt(X0 + 9), fmt(EY - 10),
                                                             fmt(X0 - 8), fmt(EY - 2), fmt(X0), fmt(EY - 6), fmt(X0 + 8),
                                                             fmt(EY - 2)))


@item(9006)
def evening_glasses(doc):
    lens = [(9, EY - 10, "c"), (42, EY - 12, "c"), (42, EY + 9, "c"), (10, EY + 10, "c")]
    frame_pair(doc, lens, "#d9a93a", doc.grad([(0, "#fff4d6", 0.4), (1, "#ffd9a8", 0.3)], 0, 0, 0, 1), 2.2)


@item(9007)
def goggles(doc):
    doc.add(svg.path("M%s,%s L%s,%s M%s,%s L%s,%s" % (fmt(X0 - 66), fmt(EY - 8), fmt(X0 - 80), fmt(EY - 10),
                                                      fmt(X0 + 66), fmt(EY - 8), fmt(X0 + 80), fmt(EY - 10)),
                     "none", "#2a2333", 12))
    d = smooth([(X0 - 64, EY - 22), (X0, EY - 28), (X0 + 64, EY - 22), (X0 + 66, EY + 10), (X0 + 30, EY + 22),
                (X0, EY + 12), (X0 - 30, EY + 22), (X0 - 66, EY + 10)])
    doc.add(svg.path(d, "#2a2333", "#14101a", 3))
    inner = smooth([(X0 - 56, EY - 16), (X0, EY - 21), (X0 + 56, EY - 16), (X0 + 58, EY + 6), (X0 + 28, EY + 15),
                    (X0, EY + 6), (X0 - 28, EY + 15), (X0 - 58, EY + 6)])
    doc.add(svg.path(inner, doc.grad([(0, "#ffb347"), (0.45, "#ff4f8b"), (0.55, "#8f5bff"), (1, "#1fc7ff")], 0, 0,
                                     1, 1)))
    doc.add(svg.path("M%s,%s L%s,%s" % (fmt(X0 - 40), fmt(EY - 10), fmt(X0 - 10), fmt(EY + 6)), "none", "#ffffff",
                     5, ' stroke-opacity="0.6"'))


@item(9008)
def crystal_cat_eye(doc):
    lens = [(8, EY - 6), (26, EY - 12), (48, EY - 18, "c"), (44, EY + 4), (28, EY + 12), (12, EY + 6)]
    frame_pair(doc, lens, "#f5a3c7", doc.grad([(0, "#fff0f7", 0.35), (1, "#ffd1e6", 0.3)], 0, 0, 0, 1), 3.4)
    for s in (1, -1):
        for i in range(4):
            doc.add(gem(X0 + s * (40 + i * 3), EY - 16 + i * 4, 3.2, "#e8f6ff"))


# Body art, on the skin under the clothes.
def ink(colour, opacity=0.85):
    return ' fill="%s" fill-opacity="%s"' % (colour, opacity)


@item(10001, icon_pad=0.12)
def star_cluster(doc):
    for x, y, r in ((X0 + 88, 396, 8), (X0 + 100, 412, 5), (X0 + 82, 420, 4), (X0 + 104, 392, 3.5)):
        doc.add(svg.path(poly(svg.star_pts(x, y, r, r * 0.45)), "#3a2f6a", extra=' fill-opacity="0.85"'))


@item(10002, icon_pad=0.12)
def rose_vine(doc):
    x = X0 - 108
    vine = [(x + 6, 410), (x - 4, 470), (x + 4, 530), (x - 6, 600), (x + 2, 660), (x - 4, 720)]
    doc.add(svg.path(smooth(vine, closed=False), "none", "#2f6b45", 2.2, ' stroke-opacity="0.85"'))
    for i, (vx, vy) in enumerate(vine[1:]):
        doc.add(svg.ellipse(vx + (6 if i % 2 else -6), vy - 10, 6, 3, "#3f8f5a", extra=' fill-opacity="0.8"'))
    for vx, vy in (vine[0], vine[2], vine[4]):
        doc.add(rose(vx, vy, 7, "#d0213f"))


@item(10003, icon_pad=0.12)
def ankle_waves(doc):
    for k in range(2):
        y = 1296 + k * 8
        doc.add(svg.path("M%s,%s q5,-6 10,0 t10,0 t10,0" % (fmt(X0 + 16), fmt(y)), "none", "#1f8fb5", 2.0))


@item(10004, icon_pad=0.12)
def gold_flash(doc):
    x, y = X0 + 112, 470
    doc.add(svg.path(smooth([(x - 12, y - 20), (x + 10, y - 24), (x + 12, y - 4), (x, y + 8), (x - 12, y - 2)]),
                     "none", "#e0b64a", 2.4))
    doc.add(svg.path(poly(svg.star_pts(x, y - 8, 6, 2.5)), "#ffd86b", "#b98c2a", 0.8))
    for dx, dy in ((-6, 22), (6, 30), (0, 40)):
        doc.add(svg.circle(x + dx, y + dy, 2.2, "#ffd86b", "#b98c2a", 0.6))
    doc.add(svg.path("M%s,%s h-14 M%s,%s h-14" % (fmt(x + 8), fmt(y + 56), fmt(x + 8), fmt(y + 62)), "none",
                     "#e0b64a", 2.4))


@item(10005, icon_pad=0.12)
def butterfly(doc):
    x, y = X0 - 42, 374
    for s in (1, -1):
        doc.add(svg.path(smooth([(x, y), (x + s * 14, y - 12), (x + s * 16, y + 2)]), "#4f5fd8",
                         extra=' fill-opacity="0.75"'))
        doc.add(svg.path(smooth([(x, y + 1), (x + s * 11, y + 10), (x + s * 4, y + 12)]), "#8f5bff",
                         extra=' fill-opacity="0.75"'))
    doc.add(svg.path("M%s,%s l0,12" % (fmt(x), fmt(y - 4)), "none", "#2a2333", 1.6))


@item(10006, icon_pad=0.12)
def circuit(doc):
    x = X0 + 110
    d = "M%s,640 v40 h8 v40 M%s,650 v60 h-6 v30 M%s,700 h8" % (fmt(x), fmt(x + 6), fmt(x - 6))
    doc.add(svg.path(d, "none", "#1fd6ff", 4, ' stroke-opacity="0.35"'))
    doc.add(svg.path(d, "none", "#b6f6ff", 1.6))
    for px, py in ((x + 8, 720), (x, 680), (x + 6, 710), (x + 2, 700)):
        doc.add(svg.circle(px, py, 2.4, "#ff4fd8"))


@item(10007, icon_pad=0.12)
def henna(doc):
    x, y = X0 - 118, 826
    doc.add(svg.circle(x, y, 7, "none", "#8a3a1a", 1.4))
    for i in range(8):
        a = math.radians(i * 45)
        doc.add(svg.circle(x + 11 * math.cos(a), y + 11 * math.sin(a), 2.4, "none", "#8a3a1a", 1.1))
    doc.add(svg.circle(x, y, 2.2, "#8a3a1a"))
    doc.add(svg.path("M%s,%s q-4,-14 2,-28" % (fmt(x), fmt(y - 14)), "none", "#8a3a1a", 1.2, ' stroke-dasharray="2 2"'))


@item(10008, icon_pad=0.12)
def frost(doc):
    doc.add(snowflake(X0 - 94, 402, 11, "#bfe6ff", 1.6))
    doc.add(snowflake(X0 - 78, 424, 6, "#dff3ff", 1.2))
    doc.add(snowflake(X0 - 104, 430, 5, "#dff3ff", 1.2))
