"""Category symbols on a 100 x 100 box: menu icons, lock pictures, 'none' item icons and gifts."""
import svg
from svg import smooth, poly


def _line(c):
    return svg.line_of(c)


def symbol(cat, c, sw=3.0):
    """SVG elements of category `cat` drawn in colour c inside (0, 0, 100, 100)."""
    L = _line(c)
    s = []
    if cat == 1:    # dress
        s.append(svg.path(smooth([(38, 14, "c"), (62, 14, "c"), (60, 32), (66, 44, "c"), (86, 88, "c"), (50, 92),
                                  (14, 88, "c"), (34, 44, "c"), (40, 32)]), c, L, sw))
        s.append(svg.path("M36,46 Q50,52 64,46", "none", L, sw * 0.7))
    elif cat == 2:  # top
        s.append(svg.path(poly([(34, 14), (50, 22), (66, 14), (90, 32), (80, 48), (70, 42), (70, 86), (30, 86),
                                (30, 42), (20, 48), (10, 32)]), c, L, sw))
        s.append(svg.path("M40,16 Q50,30 60,16", "none", L, sw * 0.7))
    elif cat == 3:  # skirt
        s.append(svg.path(poly([(32, 18), (68, 18), (68, 28), (86, 84), (14, 84), (32, 28)]), c, L, sw))
        s.append(svg.path("M32,28 L68,28 M42,30 L34,82 M58,30 L66,82 M50,30 L50,84", "none", L, sw * 0.6))
    elif cat == 4:  # shoe
        s.append(svg.path(smooth([(16, 30, "c"), (30, 30, "c"), (40, 52), (70, 60), (88, 66), (90, 78, "c"),
                                  (16, 78, "c")]), c, L, sw))
        s.append(svg.path("M16,78 L16,88 L24,88 L24,78", svg.dark(c, 0.2), L, sw * 0.7))
    elif cat == 5:  # bag
        s.append(svg.path("M34,38 C34,14 66,14 66,38", "none", L, sw * 1.4))
        s.append(svg.path(smooth([(18, 36, "c"), (82, 36, "c"), (88, 86, "c"), (12, 86, "c")]), c, L, sw))
        s.append(svg.circle(50, 52, 5, svg.light(c, 0.5), L, sw * 0.6))
    elif cat == 6:  # hat
        s.append(svg.path(smooth([(30, 64, "c"), (32, 30), (50, 22), (68, 30), (70, 64, "c")]), c, L, sw))
        s.append(svg.ellipse(50, 66, 42, 12, c, L, sw))
        s.append(svg.path("M31,54 Q50,60 69,54", "none", svg.dark(c, 0.3), sw * 1.6))
    elif cat == 7:  # necklace
        s.append(svg.path("M20,18 C22,60 78,60 80,18", "none", L, sw))
        for i in range(9):
            t = i / 8
            x = 20 + 60 * t
            y = 18 + 120 * t * (1 - t) * 0.9 + 6
            s.append(svg.circle(x, y, 4.5, svg.light(c, 0.5), L, 1.2))
        s.append(svg.path(smooth([(50, 62), (60, 74), (50, 90), (40, 74)]), c, L, sw))
    elif cat == 8:  # earring
        s.append(svg.circle(50, 18, 6, c, L, sw * 0.7))
        s.append(svg.path("M50,24 L50,40", "none", L, sw))
        s.append(svg.path(smooth([(50, 40), (64, 62), (50, 90), (36, 62)]), c, L, sw))
    elif cat == 9:  # glasses
        for cx in (28, 72):
            s.append(svg.circle(cx, 54, 18, svg.light(c, 0.6), L, sw * 1.3))
        s.append(svg.path("M46,50 Q50,44 54,50 M10,46 L4,38 M90,46 L96,38", "none", L, sw))
    elif cat == 10:  # body art star
        s.append(svg.path(poly(svg.star_pts(50, 52, 38, 16)), c, L, sw))
        s.append(svg.circle(80, 20, 5, c, L, 1.5))
        s.append(svg.circle(18, 24, 3.5, c, L, 1.5))
    elif cat == 11:  # hair
        s.append(svg.path(smooth([(50, 10), (78, 20), (88, 50), (86, 90, "c"), (70, 90, "c"), (70, 52), (50, 36),
                                  (30, 52), (30, 90, "c"), (14, 90, "c"), (12, 50), (22, 20)]), c, L, sw))
        s.append(svg.path("M36,26 Q50,18 66,28", "none", svg.light(c, 0.5), sw))
    elif cat == 12:  # lips
        s.append(svg.path("M10,50 C24,30 38,32 50,40 C62,32 76,30 90,50 C76,76 24,76 10,50 Z", c, L, sw))
        s.append(svg.path("M12,50 Q50,58 88,50", "none", L, sw * 0.8))
        s.append(svg.ellipse(40, 62, 10, 4, "#ffffff", extra=' fill-opacity="0.5"'))
    elif cat == 13:  # eye
        s.append(svg.path("M8,52 Q50,12 92,52 Q50,90 8,52 Z", "#ffffff", L, sw))
        s.append(svg.circle(50, 52, 20, c, L, sw * 0.7))
        s.append(svg.circle(50, 52, 9, "#2a1a30"))
        s.append(svg.circle(56, 45, 5, "#ffffff"))
    elif cat == 14:  # blush
        s.append(svg.circle(50, 50, 38, svg.light(c, 0.55), L, sw))
        s.append(svg.circle(50, 50, 26, c, extra=' fill-opacity="0.8"'))
        s.append(svg.ellipse(40, 38, 10, 6, "#ffffff", extra=' fill-opacity="0.6"'))
    elif cat == 15:  # lashes
        s.append(svg.path("M12,62 Q50,30 88,62", "none", L, sw * 1.6))
        for i in range(7):
            t = (i + 0.5) / 7
            x = 12 + 76 * t
            y = 62 - 64 * t * (1 - t)
            s.append(svg.path("M%s,%s l%s,%s" % (svg.fmt(x), svg.fmt(y), svg.fmt((t - 0.5) * 24), svg.fmt(-18)),
                              "none", c if c != "#ffffff" else L, sw * 1.2))
    elif cat == 16:  # palette
        s.append(svg.path(smooth([(50, 12), (86, 26), (92, 58), (70, 88), (50, 78), (30, 88), (8, 58), (14, 26)]),
                          "#fff6ee", L, sw))
        for (x, y), col in zip([(32, 36), (54, 28), (74, 42), (26, 60)], [c, svg.light(c, 0.4), svg.dark(c, 0.2),
                                                                           "#f7c3d9"]):
            s.append(svg.circle(x, y, 9, col, _line(col), 1.5))
    elif cat == 17:  # brow
        s.append(svg.path("M8,66 Q40,22 92,48 Q44,40 8,66 Z", c, L, sw * 0.8))
    return "".join(s)


def none_icon(cat):
    """A 'none' item: the category's symbol, faded, with a red stroke through it."""
    doc = svg.Doc((0, 0, 100, 100), (200, 200))
    doc.add('<g opacity="0.55" transform="translate(12 12) scale(0.76)">%s</g>' % symbol(cat, "#d9d2e6"))
    doc.add(svg.circle(50, 50, 40, "none", "#ff6f91", 6))
    doc.add(svg.path("M22,78 L78,22", "none", "#ff6f91", 6))
    return doc
