"""Eyes, lashes, eye shadow, brows, blush and lips, drawn on the face canvas."""
import math

import figure as F
import svg
from svg import smooth, fmt, poly
from wardrobe import item, none_item

X0 = F.X0
EY = F.EYE_Y
none_item(14000)
none_item(16000)

FACE_UNDER = ["model/face.svg"]
EYE_UNDER = ["model/face.svg", "items/Eyes/13000.svg"]


def eye_almond(s, open_=1.0):
    """The visible eye (right eye for s = 1), canvas points."""
    h = 12 * open_
    return F.side([(9, EY + 2, "c"), (14, EY - h * 0.7), (25, EY - h), (37, EY - h * 0.8), (44, EY - 3, "c"),
                   (37, EY + h * 0.62), (26, EY + h * 0.85), (15, EY + h * 0.6)], s)


def upper_lid(s, flick=3.0):
    return F.side([(9, EY + 2), (14, EY - 8.4), (25, EY - 12), (37, EY - 9.6), (44, EY - 3), (44 + flick, EY - 5)], s)


# Eyes: whites, iris, pupil, highlights and the lid line.

def eyes(doc, iris, ring=None, pupil="#24162a", stars=False, open_=1.0):
    for s in (1, -1):
        almond = eye_almond(s, open_)
        clip = doc.clip(smooth(almond))
        cx = X0 + s * 27
        doc.add(svg.path(smooth(almond), "#fdfbff"))
        g = doc.radial([(0, svg.light(iris, 0.35)), (0.55, iris), (1, ring or svg.dark(iris, 0.35))], 0.5, 0.62, 0.55)
        inner = ('<circle cx="%s" cy="%s" r="11" fill="%s" stroke="%s" stroke-width="1.2"/>' % (
            fmt(cx), fmt(EY + 0.5), g, svg.dark(iris, 0.5)))
        inner += svg.circle(cx, EY + 0.5, 5.2, pupil)
        inner += svg.path(smooth([(X0 + s * 12, EY - 12), (X0 + s * 40, EY - 12), (X0 + s * 40, EY - 4),
                                  (X0 + s * 12, EY - 4)]), svg.dark(iris, 0.3), extra=' fill-opacity="0.35"')
        if stars:
            inner += svg.path(poly(svg.star_pts(cx + 3.5, EY - 3, 4.6, 1.8, 4, -90)), "#ffffff")
            inner += svg.path(poly(svg.star_pts(cx - 4, EY + 5, 2.4, 0.9, 4, -90)), "#ffffff")
            inner += svg.circle(cx + 5, EY + 5, 1.1, "#fff6b0")
        else:
            inner += svg.circle(cx + 3.5, EY - 3.5, 3.3, "#ffffff")
            inner += svg.circle(cx - 4, EY + 4.5, 1.5, "#ffffff", extra=' fill-opacity="0.9"')
        doc.add('<g clip-path="%s">%s</g>' % (clip, inner))
        doc.add(svg.path(smooth(almond), "none", "#8a5a5e", 0.9, ' stroke-opacity="0.5"'))
        lid = upper_lid(s)
        doc.add(svg.path(smooth(lid, closed=False), "none", "#3a2430", 2.2))
        doc.add(svg.path(smooth(F.side([(16, EY + 8), (27, EY + 10.5), (38, EY + 6)], s), closed=False), "none",
                         "#b9857f", 0.9))
        doc.add(svg.path(smooth(F.side([(13, EY - 13), (25, EY - 17), (38, EY - 14)], s), closed=False), "none",
                         "#c98f86", 1.0))


@item(13000, icon_under=FACE_UNDER, icon_pad=0.1)
def brown_eyes(doc):
    eyes(doc, "#7a4b2e")


@item(13001, icon_under=FACE_UNDER, icon_pad=0.1)
def hazel_eyes(doc):
    eyes(doc, "#9a7b3c", ring="#4f6b3a")


@item(13002, icon_under=FACE_UNDER, icon_pad=0.1)
def blue_eyes(doc):
    eyes(doc, "#4f93e0")


@item(13003, icon_under=FACE_UNDER, icon_pad=0.1)
def green_eyes(doc):
    eyes(doc, "#3fae6e")


@item(13004, icon_under=FACE_UNDER, icon_pad=0.1)
def violet_eyes(doc):
    eyes(doc, "#9b6bf0")


@item(13005, icon_under=FACE_UNDER, icon_pad=0.1)
def amber_eyes(doc):
    eyes(doc, "#e0972e", ring="#8a4a14")


@item(13006, icon_under=FACE_UNDER, icon_pad=0.1)
def grey_eyes(doc):
    eyes(doc, "#8f9bab")


@item(13007, icon_under=FACE_UNDER, icon_pad=0.1)
def starry_eyes(doc):
    eyes(doc, "#ff7fd0", ring="#6b3ad8", stars=True)


# Lashes: a lid line and lashes fanning out, longer towards the outer corner.

def tapered(x0, y0, cx, cy, x1, y1, width):
    """A lash: a quadratic curve from (x0, y0) to (x1, y1) that thins from `width` to a point."""
    left, right = [], []
    for i in range(7):
        t = i / 6
        x = (1 - t) ** 2 * x0 + 2 * t * (1 - t) * cx + t * t * x1
        y = (1 - t) ** 2 * y0 + 2 * t * (1 - t) * cy + t * t * y1
        dx = 2 * (1 - t) * (cx - x0) + 2 * t * (x1 - cx)
        dy = 2 * (1 - t) * (cy - y0) + 2 * t * (y1 - cy)
        n = math.hypot(dx, dy) or 1
        w = width * (1 - t) * 0.5
        left.append((x - dy / n * w, y + dx / n * w))
        right.append((x + dy / n * w, y - dx / n * w))
    return smooth(left + right[::-1][:-1] + [(x1, y1, "c")])


def lashes(doc, colour, n=5, length=5.0, width=1.6, line=2.8, lower=0, tip=None, clumps=False):
    for s in (1, -1):
        lid = upper_lid(s, flick=4)
        doc.add(svg.path(smooth(lid, closed=False), "none", colour, line))
        fill = colour
        if tip:
            fill = doc.grad([(0, colour), (0.45, colour), (1, tip)], X0, EY - 10, X0, EY - 10 - length * 1.5,
                            user=True)
        for i in range(n):
            t = 0.28 + 0.72 * (i / max(1, n - 1)) if n > 1 else 0.9
            x = 12 + 33 * t
            y = EY - 12 * math.sin(math.pi * (0.12 + 0.78 * t)) - 0.5
            ang = math.radians(-100 + 62 * t)         # up at the inner corner, outwards at the outer one
            ln = length * (0.55 + 0.7 * t)
            ex, ey = x + ln * math.cos(ang), y + ln * math.sin(ang)
            bend = math.radians(-100 + 62 * t + 30)   # the lash leaves the lid outwards and curls up
            cx, cy = x + ln * 0.6 * math.cos(bend), y + ln * 0.6 * math.sin(bend)
            w = width * (2.2 if clumps else 1.6)
            doc.add(svg.path(tapered(X0 + s * x, y, X0 + s * cx, cy, X0 + s * ex, ey, w), fill))
        for i in range(lower):
            t = (i + 0.5) / lower
            x = 17 + 24 * t
            y = EY + 8.2 + 2.8 * math.sin(math.pi * t)
            ln = 2.6 + 2.4 * t
            ang = math.radians(100 - 50 * t)
            doc.add(svg.path(tapered(X0 + s * x, y, X0 + s * (x + ln * 0.4 * math.cos(ang)), y + ln * 0.6,
                                     X0 + s * (x + ln * math.cos(ang)), y + ln * math.sin(ang),
                                     width * (1.8 if clumps else 1.0)), colour))


@item(15000, icon_under=EYE_UNDER, icon_pad=0.08)
def natural_lashes(doc):
    lashes(doc, "#3a2430", n=4, length=3.5, width=1.1, line=2.4)


@item(15001, icon_under=EYE_UNDER, icon_pad=0.08)
def mascara(doc):
    lashes(doc, "#17111a", n=7, length=6.5, width=1.5, line=3.0)


@item(15002, icon_under=EYE_UNDER, icon_pad=0.08)
def volume_lashes(doc):
    lashes(doc, "#0e0a10", n=10, length=7.5, width=1.9, line=3.8, lower=5)


@item(15003, icon_under=EYE_UNDER, icon_pad=0.08)
def blue_lashes(doc):
    lashes(doc, "#2f6bff", n=8, length=7.5, width=1.8, line=3.2, lower=3)


@item(15004, icon_under=EYE_UNDER, icon_pad=0.08)
def brown_lashes(doc):
    lashes(doc, "#6b4a3a", n=6, length=5, width=1.3, line=2.6)


@item(15005, icon_under=EYE_UNDER, icon_pad=0.08)
def doll_lashes(doc):
    lashes(doc, "#1a1220", n=6, length=8, width=2, line=3.4, lower=4, clumps=True)


@item(15006, icon_under=EYE_UNDER, icon_pad=0.08)
def frosted_lashes(doc):
    lashes(doc, "#1a1220", n=9, length=7.5, width=1.7, line=3.0, tip="#ffffff", lower=3)


# Eye shadow: a crescent on the lid, fading towards the brow.

def lid_shape(s, reach=0.0, wing=0.0, under=False):
    pts = [(8, EY + 3, "c"), (11, EY - 16 - reach * 0.4), (24, EY - 24 - reach), (40, EY - 21 - reach * 0.6),
           (50 + wing, EY - 8 - wing * 0.6, "c" if wing else None), (44, EY - 2)]
    pts = [p if len(p) < 3 or p[2] else (p[0], p[1]) for p in pts]
    if under:
        pts += [(40, EY + 9), (26, EY + 12), (14, EY + 8)]
    else:
        pts += [(26, EY - 11), (14, EY - 8)]
    return F.side(pts, s)


def shadow(doc, colour, reach=0.0, wing=0.0, under=False, pattern=None, deep=None, opacity=0.85):
    for s in (1, -1):
        pts = lid_shape(s, reach, wing, under)
        g = doc.radial([(0, deep or svg.dark(colour, 0.15), opacity), (0.55, colour, opacity * 0.9),
                        (1, colour, opacity * 0.15)], 0.5, 0.85, 0.8)
        doc.add(svg.path(smooth(pts), g))
        if pattern:
            doc.add(svg.path(smooth(pts), pattern))


@item(16001, icon_under=EYE_UNDER, icon_pad=0.08)
def champagne(doc):
    shadow(doc, "#ecc68a", pattern=svg.sparkle_pts(doc, "#fff6dc", 3.2, 0.8), deep="#c9935a", opacity=0.9)


@item(16002, icon_under=EYE_UNDER, icon_pad=0.08)
def smoky(doc):
    shadow(doc, "#6f6878", reach=4, wing=4, under=True, deep="#2f2a38", opacity=0.9)


@item(16003, icon_under=EYE_UNDER, icon_pad=0.08)
def lilac(doc):
    shadow(doc, "#c7a6f5", reach=2, deep="#9a72e0")


@item(16004, icon_under=EYE_UNDER, icon_pad=0.08)
def neon_green(doc):
    for s in (1, -1):
        pts = F.side([(10, EY - 6), (24, EY - 15), (40, EY - 14), (60, EY - 20, "c"), (46, EY - 4), (26, EY - 10),
                      (12, EY - 4)], s)
        doc.add(svg.path(smooth(pts), doc.grad([(0, "#b6ff3b", 0.95), (1, "#2fe08a", 0.9)], 0, 0, 1, 0)))


@item(16005, icon_under=EYE_UNDER, icon_pad=0.08)
def sunset(doc):
    for s in (1, -1):
        pts = lid_shape(s, 3, 3)
        g = doc.grad([(0, "#ffd166", 0.9), (0.5, "#ff8a3d", 0.85), (1, "#e0306a", 0.8)], 0.5 - 0.5 * s, 0,
                     0.5 + 0.5 * s, 0)
        doc.add(svg.path(smooth(pts), g))


@item(16006, icon_under=EYE_UNDER, icon_pad=0.08)
def gold_glitter(doc):
    shadow(doc, "#e7b93e", reach=2, pattern=svg.sparkle_pts(doc, "#fff4b0", 2.6, 1), deep="#b98c2a", opacity=0.9)


@item(16007, icon_under=EYE_UNDER, icon_pad=0.08)
def silver_frost(doc):
    shadow(doc, "#dfe6f2", reach=3, pattern=svg.sparkle_pts(doc, "#ffffff", 2.8, 1), deep="#9aa6bf", opacity=0.9)


@item(16008, icon_under=EYE_UNDER, icon_pad=0.08)
def rose_pink(doc):
    shadow(doc, "#ff9cbf", reach=2, wing=2, deep="#e0578f")


# Brows sit at y 224, from 10 to 46 units out from the axis.

def brow(doc, colour, thick=4.0, arch=4.0, lift=0.0, tail=46, straight=False, hairs=False, soft=False):
    for s in (1, -1):
        top = [(10, F.BROW_Y + 1 - lift), (22, F.BROW_Y - arch * 0.8 - thick * 0.5 - lift),
               (34, F.BROW_Y - arch - thick * 0.3 - lift), (tail, F.BROW_Y + 2 - arch * 0.2 - lift)]
        if straight:
            top = [(10, F.BROW_Y - lift), (24, F.BROW_Y - 2 - thick * 0.5 - lift), (36, F.BROW_Y - 3 - lift),
                   (tail, F.BROW_Y - lift)]
        bottom = [(tail - 2, F.BROW_Y + 3 - arch * 0.1 - lift), (34, F.BROW_Y - arch + thick * 0.7 - lift),
                  (22, F.BROW_Y - arch * 0.6 + thick * 0.8 - lift), (10, F.BROW_Y + thick - lift)]
        if straight:
            bottom = [(tail - 2, F.BROW_Y + 2.5 - lift), (36, F.BROW_Y + thick * 0.6 - lift),
                      (24, F.BROW_Y + thick * 0.7 - lift), (10, F.BROW_Y + thick - lift)]
        pts = F.side(top + bottom, s)
        fill = doc.grad([(0, colour, 0.8 if soft else 1), (1, svg.light(colour, 0.2), 0.55 if soft else 0.9)],
                        0.5 - 0.5 * s, 0, 0.5 + 0.5 * s, 0)
        doc.add(svg.path(smooth(pts), fill))
        if hairs:
            for i in range(10):
                t = i / 9
                x = 11 + (tail - 12) * t
                y = F.BROW_Y + thick * 0.6 - arch * math.sin(math.pi * min(1, t * 1.2)) * 0.8 - lift
                d = "M%s,%s l%s,%s" % (fmt(X0 + s * x), fmt(y + 1), fmt(s * (2 + 2 * t)), fmt(-3 - thick * 0.4))
                doc.add(svg.path(d, "none", svg.dark(colour, 0.2), 0.9))


@item(17000, icon_under=FACE_UNDER, icon_pad=0.12)
def natural_brows(doc):
    brow(doc, "#8a6048", thick=3.6, arch=4, soft=True)


@item(17001, icon_under=FACE_UNDER, icon_pad=0.12)
def defined_brows(doc):
    brow(doc, "#5a3a2a", thick=4.2, arch=5)


@item(17002, icon_under=FACE_UNDER, icon_pad=0.12)
def arched_blonde(doc):
    brow(doc, "#c9a060", thick=3.2, arch=7, lift=1, soft=True)


@item(17003, icon_under=FACE_UNDER, icon_pad=0.12)
def bold_straight(doc):
    brow(doc, "#3a2a24", thick=5.6, straight=True)


@item(17004, icon_under=FACE_UNDER, icon_pad=0.12)
def feathered(doc):
    brow(doc, "#7a5238", thick=4.6, arch=4.5, hairs=True, soft=True)


@item(17005, icon_under=FACE_UNDER, icon_pad=0.12)
def dramatic(doc):
    brow(doc, "#1e1518", thick=5.2, arch=8, lift=2, tail=50)


@item(17006, icon_under=FACE_UNDER, icon_pad=0.12)
def sun_bleached(doc):
    brow(doc, "#e0c088", thick=3.8, arch=3.5, soft=True, hairs=True)


# Blush and face makeup around the cheeks at (X0 +- 36, 281).

def cheeks(doc, colour, rx=16, ry=10, opacity=0.6, dy=0, dx=0):
    for s in (1, -1):
        g = doc.radial([(0, colour, opacity), (0.6, colour, opacity * 0.5), (1, colour, 0)])
        doc.add(svg.ellipse(X0 + s * (36 + dx), F.CHEEK_Y + dy, rx, ry, g))


@item(14001, icon_under=FACE_UNDER, icon_pad=0.05)
def rosy(doc):
    cheeks(doc, "#ff6f91", 17, 11, 0.55)


@item(14002, icon_under=FACE_UNDER, icon_pad=0.05)
def peach(doc):
    cheeks(doc, "#ff9f6b", 18, 11, 0.55)


@item(14003, icon_under=FACE_UNDER, icon_pad=0.05)
def bronzer(doc):
    for s in (1, -1):
        g = doc.radial([(0, "#c07a3a", 0.5), (1, "#c07a3a", 0)])
        doc.add(svg.ellipse(X0 + s * 44, 286, 16, 9, g, extra=' transform="rotate(%s %s 286)"' % (
            fmt(-30 * s), fmt(X0 + s * 44))))
        doc.add(svg.ellipse(X0 + s * 50, 196, 14, 20, doc.radial([(0, "#c07a3a", 0.3), (1, "#c07a3a", 0)])))
    cheeks(doc, "#ff8a5c", 14, 8, 0.35, dy=-4)


@item(14004, icon_under=FACE_UNDER, icon_pad=0.05)
def highlighter(doc):
    for s in (1, -1):
        doc.add(svg.ellipse(X0 + s * 40, 268, 12, 5, doc.radial([(0, "#ffffff", 0.85), (1, "#fff4f0", 0)]),
                            extra=' transform="rotate(%s %s 268)"' % (fmt(-20 * s), fmt(X0 + s * 40))))
        doc.add(svg.circle(X0 + s * 44, 264, 1.4, "#ffffff"))
    doc.add(svg.ellipse(X0 - 2, 268, 2.5, 9, doc.radial([(0, "#ffffff", 0.8), (1, "#ffffff", 0)])))
    doc.add(svg.ellipse(X0, 292, 4, 2, doc.radial([(0, "#ffffff", 0.8), (1, "#ffffff", 0)])))


@item(14005, icon_under=FACE_UNDER, icon_pad=0.05)
def freckles(doc):
    import random
    rnd = random.Random(14005)
    for _ in range(46):
        s = rnd.choice((1, -1))
        x = X0 + s * rnd.uniform(6, 50)
        y = 276 + rnd.uniform(-7, 8) + abs(x - X0) * 0.05
        if abs(x - X0) < 9 and y > 280:
            continue
        doc.add(svg.circle(x, y, rnd.uniform(0.9, 1.8), "#b0704a", extra=' fill-opacity="%s"' % fmt(
            rnd.uniform(0.45, 0.8))))


@item(14006, icon_under=FACE_UNDER, icon_pad=0.05)
def heart_cheeks(doc):
    cheeks(doc, "#ff8fc0", 14, 9, 0.35)
    for s in (1, -1):
        doc.add(svg.path(svg.heart_d(X0 + s * 38, 283, 7), "#ff5fa2", extra=' fill-opacity="0.85"'))
        doc.add(svg.circle(X0 + s * 36, 279, 1.3, "#ffffff", extra=' fill-opacity="0.9"'))


@item(14007, icon_under=FACE_UNDER, icon_pad=0.05)
def frosty_pink(doc):
    cheeks(doc, "#ff8fb8", 18, 11, 0.5)
    import random
    rnd = random.Random(14007)
    for _ in range(24):
        s = rnd.choice((1, -1))
        doc.add(svg.circle(X0 + s * rnd.uniform(24, 50), rnd.uniform(272, 290), rnd.uniform(0.6, 1.3), "#ffffff",
                           extra=' fill-opacity="0.9"'))


# Lips at (X0, 301).
MY = F.MOUTH_Y


def lip_shape():
    upper = [(-15, MY + 1, "c"), (-9, MY - 5), (-4, MY - 7.5), (0, MY - 5.5), (4, MY - 7.5), (9, MY - 5),
             (15, MY + 1, "c")]
    lower = [(10, MY + 6.5), (0, MY + 9.5), (-10, MY + 6.5)]
    return [(X0 + x, y) + tuple(r) for x, y, *r in upper + lower]


def lips(doc, colour, gloss=0.45, pattern=None, matte=False):
    d = smooth(lip_shape())
    g = doc.grad([(0, svg.light(colour, 0.15)), (0.45, colour), (1, svg.dark(colour, 0.18))], 0, 0, 0, 1)
    doc.add(svg.path(d, g))
    if pattern:
        doc.add(svg.path(d, pattern))
    doc.add(svg.path(smooth([(X0 - 14.5, MY + 1), (X0 - 6, MY + 1.6), (X0, MY + 0.6), (X0 + 6, MY + 1.6),
                             (X0 + 14.5, MY + 1)], closed=False), "none", svg.dark(colour, 0.4), 1.1))
    if not matte:
        doc.add(svg.ellipse(X0 - 3, MY + 5.2, 5, 1.7, "#ffffff", extra=' fill-opacity="%s"' % fmt(gloss)))
        doc.add(svg.ellipse(X0 - 5, MY - 3.6, 2, 0.9, "#ffffff", extra=' fill-opacity="%s"' % fmt(gloss * 0.8)))


LIP_COLOURS = {12000: "#e29a92", 12001: "#d7192f", 12002: "#e79aa2", 12003: "#8a1d4a", 12004: "#ff6f5e",
               12005: "#ff1f8f", 12006: "#d9a638", 12007: "#ffab8a", 12008: "#7a2a5a", 12009: "#e7a6c6"}

for _lip, _col in LIP_COLOURS.items():
    def _draw(doc, c=_col, i=_lip):
        if i == 12006:
            lips(doc, c, 0.6, svg.sparkle_pts(doc, "#fff3b0", 2.2, 1))
        elif i == 12009:
            lips(doc, c, 0.7, svg.sparkle_pts(doc, "#ffffff", 2.6, 0.7))
        elif i == 12004:
            lips(doc, c, 0.85)
        elif i in (12003, 12008):
            lips(doc, c, 0.15, matte=False)
        elif i == 12000:
            lips(doc, c, 0.3)
        else:
            lips(doc, c, 0.45)
    item(_lip, icon_under=FACE_UNDER, icon_pad=0.16)(_draw)
