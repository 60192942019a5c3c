"""Theme backgrounds (1080 x 1920), theme banners, contest backgrounds and city pictures.

Every scene is drawn in the 1080 x 1920 space of the dress panel; a banner is the same scene seen
through a landscape window, clipped to a rounded card.
"""
import math
import random

import svg
from svg import fmt, smooth, poly

W, H = 1080, 1920


def sky(doc, stops):
    doc.add(svg.rect(0, 0, W, H, doc.grad(stops, 0, 0, 0, 1)))


def floor(doc, y, stops):
    doc.add(svg.rect(0, y, W, H - y, doc.grad(stops, 0, 0, 0, 1)))


def cloud(doc, x, y, s, colour="#ffffff", opacity=0.9):
    d = smooth([(x - 60 * s, y + 20 * s), (x - 50 * s, y - 10 * s), (x - 20 * s, y - 26 * s), (x + 10 * s, y - 34 * s),
                (x + 40 * s, y - 20 * s), (x + 64 * s, y), (x + 60 * s, y + 20 * s)])
    doc.add(svg.path(d, colour, extra=' fill-opacity="%s"' % fmt(opacity)))


def sparkle(x, y, r, colour="#ffffff", opacity=0.9):
    d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        fmt(x), fmt(y - r), fmt(x), fmt(y), fmt(x + r), fmt(y), fmt(x), fmt(y), fmt(x), fmt(y + r), fmt(x), fmt(y),
        fmt(x - r), fmt(y), fmt(x), fmt(y), fmt(x), fmt(y - r))
    return svg.path(d, colour, extra=' fill-opacity="%s"' % fmt(opacity))


def scatter(doc, rnd, n, box, fn):
    x0, y0, x1, y1 = box
    for _ in range(n):
        fn(rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.random())


def window_grid(doc, x, y, w, h, cols, rows, colour, frame, lit=None, rnd=None):
    cw, ch = w / cols, h / rows
    for i in range(cols):
        for j in range(rows):
            c = colour
            if lit and rnd and rnd.random() < 0.5:
                c = lit
            doc.add(svg.rect(x + i * cw + cw * 0.18, y + j * ch + ch * 0.15, cw * 0.64, ch * 0.62, c, 4, frame, 2))


def facade(doc, x, y, w, h, colour, roof, rnd, lit=None, balconies=True):
    doc.add(svg.rect(x, y, w, h, doc.grad([(0, svg.light(colour, 0.15)), (1, svg.dark(colour, 0.1))], 0, 0, 0, 1), 0,
                     svg.line_of(colour), 3))
    doc.add(svg.path(poly([(x - 10, y), (x + w / 2, y - h * 0.12), (x + w + 10, y)]), roof, svg.line_of(roof), 3))
    window_grid(doc, x + 10, y + 20, w - 20, h - 60, max(2, int(w / 70)), max(2, int(h / 120)), "#9fc4e8", "#ffffff",
                lit, rnd)
    if balconies:
        for j in range(max(2, int(h / 120))):
            yy = y + 20 + (j + 0.8) * (h - 60) / max(2, int(h / 120))
            doc.add(svg.rect(x + 8, yy, w - 16, 6, "#3a3346", 2))


def tree(doc, x, y, s, leaf, trunk="#8a5a3a", blossoms=None, rnd=None):
    doc.add(svg.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x - 10 * s), fmt(y), fmt(x - 6 * s), fmt(y - 150 * s),
                                                        fmt(x + 6 * s), fmt(y - 150 * s), fmt(x + 10 * s), fmt(y)),
                     trunk, svg.line_of(trunk), 3))
    for dx, dy, r in ((0, -200, 90), (-70, -150, 70), (70, -150, 70), (-30, -260, 60), (40, -250, 66)):
        doc.add(svg.circle(x + dx * s, y + dy * s, r * s, doc.soft(leaf), svg.line_of(leaf), 3))
    if blossoms and rnd:
        for _ in range(26):
            a = rnd.uniform(0, 2 * math.pi)
            d = rnd.uniform(0, 120 * s)
            doc.add(svg.circle(x + d * math.cos(a), y - 200 * s + d * math.sin(a) * 0.8, rnd.uniform(5, 10) * s,
                               blossoms, extra=' fill-opacity="0.9"'))


def palm(doc, x, y, s, lean=1):
    trunk = smooth([(x - 12 * s, y), (x - 4 * s + lean * 40 * s, y - 300 * s), (x + 8 * s + lean * 44 * s, y - 300 * s),
                    (x + 12 * s, y)])
    doc.add(svg.path(trunk, doc.soft("#b07b52"), "#6b4a2a", 3))
    tx, ty = x + lean * 44 * s, y - 300 * s
    for a in (-170, -140, -100, -60, -25, 10):
        r = math.radians(a)
        ex, ey = tx + 150 * s * math.cos(r), ty + 150 * s * math.sin(r) * 0.6 + 40 * s
        d = smooth([(tx, ty), ((tx + ex) / 2, (ty + ey) / 2 - 40 * s), (ex, ey, "c"), ((tx + ex) / 2, (ty + ey) / 2 - 10 * s)])
        doc.add(svg.path(d, doc.soft("#3fbf6a"), "#1f7a3f", 3))


def bunting(doc, x0, x1, y, sag, colours):
    n = int((x1 - x0) / 50)
    doc.add(svg.path("M%s,%s Q%s,%s %s,%s" % (fmt(x0), fmt(y), fmt((x0 + x1) / 2), fmt(y + sag * 2), fmt(x1), fmt(y)),
                     "none", "#7a6a8a", 3))
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        yy = y + sag * 4 * t * (1 - t)
        c = colours[i % len(colours)]
        doc.add(svg.path(poly([(x - 18, yy), (x + 18, yy), (x, yy + 40)]), c, svg.line_of(c), 2))


def spotlight(doc, x, y, to_x, to_y, width, colour, opacity=0.35):
    d = poly([(x - 14, y), (x + 14, y), (to_x + width, to_y), (to_x - width, to_y)])
    doc.add(svg.path(d, doc.grad([(0, colour, opacity), (1, colour, 0)], 0, 0, 0, 1)))


def firework(doc, x, y, r, colour, rnd):
    for i in range(18):
        a = 2 * math.pi * i / 18
        doc.add(svg.path("M%s,%s L%s,%s" % (fmt(x + r * 0.3 * math.cos(a)), fmt(y + r * 0.3 * math.sin(a)),
                                            fmt(x + r * math.cos(a)), fmt(y + r * math.sin(a))), "none", colour, 5,
                         ' stroke-opacity="0.85"'))
        doc.add(svg.circle(x + r * 1.08 * math.cos(a), y + r * 1.08 * math.sin(a), 5, "#ffffff"))


def snow(doc, rnd, n=160, box=(0, 0, W, H)):
    scatter(doc, rnd, n, box, lambda x, y, t: doc.add(svg.circle(x, y, 3 + 7 * t, "#ffffff",
                                                                 extra=' fill-opacity="%s"' % fmt(0.5 + 0.4 * t))))


def petals(doc, rnd, n=60, colour="#ffb3c7"):
    def one(x, y, t):
        doc.add(svg.ellipse(x, y, 10 + 6 * t, 6 + 3 * t, colour, extra=' fill-opacity="0.85" transform="rotate(%s %s %s)"' % (
            fmt(t * 360), fmt(x), fmt(y))))
    scatter(doc, rnd, n, (0, 0, W, 1700), one)


def confetti(doc, rnd, n=120, colours=("#ff4f8b", "#ffd23f", "#1fc7c1", "#8f5bff", "#ffffff")):
    def one(x, y, t):
        c = colours[int(t * 1000) % len(colours)]
        doc.add(svg.rect(x, y, 14, 8, c, 2, extra=' transform="rotate(%s %s %s)"' % (fmt(t * 360), fmt(x), fmt(y))))
    scatter(doc, rnd, n, (0, 0, W, 1500), one)


def stage_floor(doc, y, colour):
    doc.add(svg.path(poly([(0, y), (W, y), (W, H), (0, H)]), doc.grad([(0, svg.light(colour, 0.2)),
                                                                       (1, svg.dark(colour, 0.3))], 0, 0, 0, 1)))
    doc.add(svg.ellipse(W / 2, y + 140, 420, 90, "#ffffff", extra=' fill-opacity="0.14"'))


# Theme scenes.

def cafe(doc, rnd):
    sky(doc, [(0, "#bfe3ff"), (1, "#f7eadf")])
    cloud(doc, 220, 220, 1.4)
    cloud(doc, 860, 320, 1.1)
    # the tower, far away between the houses
    tower = ("M540,330 L552,470 L576,640 L612,840 L650,1000 L600,1000 L580,920 L500,920 L480,1000 L430,1000 "
             "L468,840 L504,640 L528,470 Z")
    doc.add(svg.path(tower, doc.grad([(0, "#b9c2d8"), (1, "#8792ad")], 0, 0, 1, 0), "#6a7590", 3))
    doc.add(svg.path("M498,640 L582,640 M516,470 L564,470 M462,840 L618,840 M500,920 Q540,860 580,920", "none",
                     "#e8ecf5", 5))
    doc.add(svg.path("M540,330 L540,290", "none", "#6a7590", 4))
    facade(doc, -20, 520, 340, 980, "#f1e3c8", "#6f7fa6", rnd)
    facade(doc, 760, 560, 340, 940, "#ead6b8", "#6f7fa6", rnd)
    for x0, c in ((-20, "#2b3a67"), (760, "#d7263d")):
        for i in range(7):
            col = c if i % 2 == 0 else "#ffffff"
            doc.add(svg.path(poly([(x0 + i * 48, 1120), (x0 + (i + 1) * 48, 1120), (x0 + (i + 1) * 48 + 6, 1200),
                                   (x0 + i * 48 + 6, 1200)]), col, "#3a3346", 2))
    floor(doc, 1500, [(0, "#d9c7ab"), (1, "#b59d7a")])
    for y in range(1540, 1920, 60):
        doc.add(svg.path("M0,%s L1080,%s" % (y, y), "none", "#a88e6a", 2, ' stroke-opacity="0.5"'))
    for x in (130, 950):
        doc.add(svg.ellipse(x, 1440, 90, 18, "#ffffff", "#8a7a6a", 3))
        doc.add(svg.rect(x - 8, 1440, 16, 120, "#3a3346"))
        doc.add(svg.path("M%s,1380 q-10,-30 10,-40 q20,10 10,40 z" % fmt(x - 30), "#ffffff", "#8a7a6a", 2))
    doc.add(svg.rect(0, 1480, W, 30, "#7fbf7a", 0, "#4f8f4b", 2))


def garden(doc, rnd):
    sky(doc, [(0, "#ffe4f0"), (0.6, "#eaf8ff"), (1, "#dff6e4")])
    cloud(doc, 260, 260, 1.5)
    cloud(doc, 820, 200, 1.2)
    bunting(doc, -20, 1100, 360, 60, ["#ffb3c7", "#b8f2c9", "#ffe29a", "#c9b3f2"])
    for x, y, s in ((100, 1320, 1.2), (980, 1300, 1.3)):
        tree(doc, x, y, s, "#8fd18a", blossoms="#ff9cc4", rnd=rnd)
    floor(doc, 1380, [(0, "#a6e3a0"), (1, "#6fbf6a")])
    for x in range(0, W, 60):
        doc.add(svg.rect(x + 10, 1300, 14, 110, "#ffffff", 4, "#c9c2d6", 2))
    doc.add(svg.rect(0, 1320, W, 12, "#ffffff", 0, "#c9c2d6", 2))
    for x in range(30, W, 110):
        for k in range(3):
            doc.add(svg.circle(x + k * 24, 1400 - (k % 2) * 20, 18, ["#ff8fb8", "#ffd1e1", "#ffe29a"][k],
                               "#e0578f", 2))
    doc.add(svg.rect(860, 1380, 160, 16, "#ffffff", 4, "#c9c2d6", 2))
    doc.add(svg.path("M870,1380 l20,-60 l100,0 l20,60", "#fff6f0", "#c9c2d6", 2))


def gala(doc, rnd):
    sky(doc, [(0, "#1a0f2a"), (1, "#4a1030")])
    for x, to in ((120, 300), (540, 540), (960, 780)):
        spotlight(doc, x, 0, to, 1500, 260, "#fff3c9", 0.22)
    for s in (1, -1):
        x = 0 if s == 1 else W
        d = smooth([(x, 0), (x + s * 260, 0), (x + s * 200, 600), (x + s * 240, 1200), (x + s * 160, 1600),
                    (x, 1600)])
        doc.add(svg.path(d, doc.grad([(0, "#b0102a"), (1, "#5a0614")], 0, 0, 1, 0), "#3a0410", 3))
        for k in range(4):
            doc.add(svg.path("M%s,0 Q%s,800 %s,1600" % (fmt(x + s * (50 + k * 50)), fmt(x + s * (30 + k * 45)),
                                                        fmt(x + s * (20 + k * 30))), "none", "#7a0a1e", 4))
    doc.add(svg.rect(0, 0, W, 60, "#e0b64a", 0, "#8a6418", 3))
    floor(doc, 1500, [(0, "#2a1030"), (1, "#12081a")])
    doc.add(svg.path(poly([(380, 1500), (700, 1500), (900, 1920), (180, 1920)]), doc.grad(
        [(0, "#d0213f"), (1, "#8a0a24")], 0, 0, 0, 1)))
    for x in (300, 780):
        doc.add(svg.rect(x - 8, 1380, 16, 160, "#e0b64a", 4, "#8a6418", 2))
        doc.add(svg.circle(x, 1376, 14, "#ffd86b", "#8a6418", 2))
    doc.add(svg.path("M300,1400 Q540,1480 780,1400", "none", "#d0213f", 14))
    scatter(doc, rnd, 40, (0, 0, W, 1400), lambda x, y, t: doc.add(sparkle(x, y, 6 + 10 * t, "#fff3c9", 0.6)))


def neon(doc, rnd):
    sky(doc, [(0, "#0f0a2a"), (1, "#2a0f4a")])
    for x, w, h in ((-20, 260, 1300), (200, 200, 1100), (820, 280, 1350), (660, 180, 1000)):
        doc.add(svg.rect(x, 1500 - h, w, h, "#1e1640", 0, "#3a2a6a", 3))
        window_grid(doc, x + 10, 1500 - h + 30, w - 20, h - 80, max(2, int(w / 60)), int(h / 90), "#2a2258",
                    "#3a2a6a", "#ffd86b", rnd)
    for x, y, c, w in ((60, 500, "#ff4fd8", 140), (840, 420, "#1fd6ff", 180), (700, 760, "#b6ff3b", 120),
                       (230, 820, "#ffd23f", 100)):
        doc.add(svg.rect(x, y, w, 70, "none", 14, c, 12, ' stroke-opacity="0.35"'))
        doc.add(svg.rect(x, y, w, 70, "#1a1030", 14, c, 5))
        doc.add(svg.path("M%s,%s h%s" % (fmt(x + 20), fmt(y + 35), fmt(w - 40)), "none", c, 6))
    floor(doc, 1500, [(0, "#2a2050"), (1, "#140c2a")])
    for x, c in ((160, "#ff4fd8"), (540, "#1fd6ff"), (900, "#b6ff3b")):
        doc.add(svg.rect(x - 60, 1560, 120, 340, doc.grad([(0, c, 0.35), (1, c, 0)], 0, 0, 0, 1)))


def blossom(doc, rnd):
    sky(doc, [(0, "#ffe9f1"), (1, "#fff8ee")])
    doc.add(svg.path("M0,1200 Q300,1000 600,1150 Q850,1050 1080,1180 L1080,1500 L0,1500 Z", "#d8f0d0"))
    for x, y, s in ((120, 1350, 1.5), (960, 1320, 1.6), (560, 1180, 0.8)):
        tree(doc, x, y, s, "#ffb3c7", trunk="#7a4a3a", blossoms="#ffffff", rnd=rnd)
    for x in (330, 760):
        doc.add(svg.path("M%s,200 L%s,300" % (x, x), "none", "#6a4a3a", 3))
        doc.add(svg.ellipse(x, 340, 34, 44, doc.soft("#ff6f7f"), "#b0102a", 3))
        doc.add(svg.rect(x - 20, 292, 40, 10, "#3a2a2a"))
        doc.add(svg.rect(x - 20, 378, 40, 10, "#3a2a2a"))
    floor(doc, 1500, [(0, "#bfe6b0"), (1, "#8fcf80")])
    doc.add(svg.path("M200,1560 L880,1560 L940,1720 L140,1720 Z", "#ff9cbf", "#e0578f", 3))
    doc.add(svg.path("M200,1560 L880,1560 L940,1720 L140,1720 Z", svg.checks(doc, "#ffffff", "#ffffff", 60, 0.5)))
    petals(doc, rnd)


def idol(doc, rnd):
    sky(doc, [(0, "#2a0f4a"), (1, "#5a1a6a")])
    for x, c in ((100, "#ff4fd8"), (320, "#1fd6ff"), (760, "#ffd23f"), (980, "#b6ff3b")):
        spotlight(doc, x, 0, 540 + (x - 540) * 0.3, 1500, 200, c, 0.3)
    doc.add(svg.rect(120, 300, 840, 520, "#1a0a2a", 30, "#ff8fd8", 8))
    doc.add(svg.rect(150, 330, 780, 460, doc.grad([(0, "#ff8fd8"), (0.5, "#8f5bff"), (1, "#1fd6ff")], 0, 0, 1, 1), 20))
    doc.add(svg.path(svg.heart_d(540, 560, 120), "#ffffff", extra=' fill-opacity="0.8"'))
    stage_floor(doc, 1460, "#3a1a5a")
    for i in range(22):
        x = 30 + i * 48
        c = ["#ff4fd8", "#1fd6ff", "#ffd23f", "#b6ff3b"][i % 4]
        doc.add(svg.path("M%s,1900 L%s,1760" % (fmt(x), fmt(x + (i % 3 - 1) * 20)), "none", c, 10,
                         ' stroke-opacity="0.9"'))
        doc.add(svg.circle(x, 1900, 26, "#140a20"))
    confetti(doc, rnd)


def beach(doc, rnd):
    sky(doc, [(0, "#5fc7ff"), (1, "#c9f0ff")])
    doc.add(svg.circle(860, 260, 90, "#fff3a0", "#ffd23f", 6))
    cloud(doc, 240, 300, 1.4)
    doc.add(svg.rect(0, 980, W, 420, doc.grad([(0, "#1fb5c9"), (1, "#7fe0e0")], 0, 0, 0, 1)))
    for y in range(1020, 1380, 70):
        doc.add(svg.path("M0,%s q60,-14 120,0 t120,0 t120,0 t120,0 t120,0 t120,0 t120,0 t120,0 t120,0" % y, "none",
                         "#ffffff", 4, ' stroke-opacity="0.5"'))
    floor(doc, 1380, [(0, "#ffe6b0"), (1, "#f2c98a")])
    palm(doc, 90, 1420, 1.5, 1)
    palm(doc, 1000, 1440, 1.3, -1)
    doc.add(svg.path("M780,1300 L900,1300 L840,1220 Z", "#ff6f7f", "#b0102a", 3))
    doc.add(svg.path("M840,1300 L840,1480", "none", "#6a4a3a", 6))
    doc.add(svg.path("M720,1310 Q840,1200 960,1310 Z", svg.stripes(doc, "#ffffff", 30, 60, 90), "#b0102a", 3))
    doc.add(svg.circle(200, 1600, 40, "#ff8a65", "#c9583c", 3))


def carnival(doc, rnd):
    sky(doc, [(0, "#2a0a4a"), (1, "#6a1a7a")])
    for x, y, r, c in ((200, 300, 130, "#ffd23f"), (820, 240, 160, "#ff4f8b"), (560, 520, 110, "#1fc7c1"),
                       (900, 640, 90, "#b6ff3b")):
        firework(doc, x, y, r, c, rnd)
    for s in (1, -1):
        x = 0 if s == 1 else W
        for i, c in enumerate(("#ff4f8b", "#ffd23f", "#1fc7c1", "#8f5bff", "#ff8a3d")):
            a = math.radians(-70 + i * 18) if s == 1 else math.radians(-110 - i * 18)
            tx, ty = x + 420 * math.cos(a) * 0.6, 1500 + 420 * math.sin(a) * 1.6
            d = smooth([(x, 1500), ((x + tx) / 2 + 30, (1500 + ty) / 2), (tx, ty, "c"), ((x + tx) / 2 - 30,
                                                                                         (1500 + ty) / 2)])
            doc.add(svg.path(d, doc.soft(c), svg.line_of(c), 3))
    floor(doc, 1500, [(0, "#4a1a5a"), (1, "#2a0a3a")])
    bunting(doc, -20, 1100, 880, 50, ["#ff4f8b", "#ffd23f", "#1fc7c1", "#8f5bff", "#b6ff3b"])
    confetti(doc, rnd, 80)


def yacht(doc, rnd):
    sky(doc, [(0, "#ff8a65"), (0.45, "#ffc46b"), (1, "#ffe6c4")])
    doc.add(svg.circle(540, 1000, 160, doc.radial([(0, "#fff3c9"), (1, "#ffb347")]), extra=' fill-opacity="0.95"'))
    doc.add(svg.rect(0, 1000, W, 400, doc.grad([(0, "#ff9a6b"), (1, "#2b3a67")], 0, 0, 0, 1)))
    for y in range(1040, 1380, 50):
        doc.add(svg.path("M%s,%s h%s" % (fmt(340 + (y - 1040) * 0.3), y, fmt(400 - (y - 1040) * 0.6)), "none",
                         "#fff3c9", 6, ' stroke-opacity="0.5"'))
    doc.add(svg.path("M880,980 L880,560 L1020,960 Z", "#ffffff", "#8a90a4", 3))
    doc.add(svg.path("M840,990 L1060,990 L1020,1020 L860,1020 Z", "#ffffff", "#8a90a4", 3))
    floor(doc, 1400, [(0, "#f7f2ea"), (1, "#d9cfc0")])
    for y in range(1440, 1920, 70):
        doc.add(svg.path("M0,%s L1080,%s" % (y, y), "none", "#c9bfae", 3))
    doc.add(svg.path("M0,1290 L1080,1290 M0,1350 L1080,1350", "none", "#2b3a67", 8))
    for x in range(0, W + 1, 120):
        doc.add(svg.rect(x - 5, 1280, 10, 130, "#2b3a67"))
    doc.add(svg.circle(140, 1560, 50, "none", "#e0304a", 16))
    doc.add(svg.circle(140, 1560, 50, "none", "#ffffff", 16, ' stroke-dasharray="26 26"'))


def snowy_city(doc, rnd):
    sky(doc, [(0, "#9fb8d9"), (1, "#e8f0fa")])
    for x, w, h, c in ((-20, 300, 900, "#e0304a"), (760, 340, 960, "#ffc94d"), (260, 200, 700, "#5fb3ff")):
        facade(doc, x, 1500 - h, w, h, c, "#ffffff", rnd, "#fff3c9", balconies=False)
    for x in (330, 750):
        doc.add(svg.rect(x - 6, 1000, 12, 500, "#3a3346"))
        doc.add(svg.circle(x, 990, 30, doc.radial([(0, "#fff3c9"), (1, "#ffd23f")]), "#3a3346", 4))
        doc.add(svg.circle(x, 990, 90, "#fff3c9", extra=' fill-opacity="0.2"'))
    floor(doc, 1500, [(0, "#ffffff"), (1, "#dfe8f5")])
    doc.add(svg.path("M0,1620 L1080,1620 M0,1680 L1080,1680", "none", "#9aa6bf", 6))
    snow(doc, rnd)


def chapel(doc, rnd):
    sky(doc, [(0, "#f6f2ff"), (1, "#fffaf2")])
    for x in (90, 990):
        doc.add(svg.rect(x - 50, 200, 100, 1300, doc.grad([(0, "#ffffff"), (1, "#e6e0f0")], 0, 0, 1, 0), 0,
                         "#c9c2d6", 3))
    doc.add(svg.path("M140,1500 L140,600 Q540,100 940,600 L940,1500", "none", "#c9c2d6", 30))
    doc.add(svg.path("M140,1500 L140,600 Q540,100 940,600 L940,1500", "none", "#ffffff", 22))
    doc.add(svg.circle(540, 520, 130, doc.radial([(0, "#fff6fb"), (1, "#d9c2ff")]), "#c9c2d6", 8))
    for i in range(8):
        a = math.radians(i * 45)
        doc.add(svg.path("M540,520 L%s,%s" % (fmt(540 + 130 * math.cos(a)), fmt(520 + 130 * math.sin(a))), "none",
                         "#c9c2d6", 5))
    floor(doc, 1500, [(0, "#efe8f6"), (1, "#d9d0e6")])
    doc.add(svg.path(poly([(440, 1500), (640, 1500), (760, 1920), (320, 1920)]), "#ffffff", "#d9d0e6", 3))
    for x in (200, 880):
        for k in range(3):
            doc.add(svg.rect(x - 40 + k * 30, 1380 - k * 30, 18, 80 + k * 30, "#fffaf0", 4, "#d9cfa8", 2))
            doc.add(svg.ellipse(x - 31 + k * 30, 1368 - k * 30, 7, 14, "#ffd23f", extra=' fill-opacity="0.9"'))
        for k in range(5):
            doc.add(svg.circle(x - 50 + k * 25, 1480, 22, "#ffffff", "#d9d0e6", 2))
    snow(doc, rnd, 30, (0, 0, W, 300))


def ice_palace(doc, rnd):
    sky(doc, [(0, "#cfeaff"), (1, "#f2f8ff")])
    for x in (60, 300, 780, 1020):
        doc.add(svg.rect(x - 40, 200, 80, 1300, doc.grad([(0, "#ffffff", 0.9), (1, "#9fd4ff", 0.8)], 0, 0, 1, 0), 0,
                         "#8fc7e8", 3))
        doc.add(svg.path("M%s,200 l40,-60 l40,60 z" % fmt(x - 40), "#e8f6ff", "#8fc7e8", 3))
    for x in (300, 780):
        doc.add(svg.path("M%s,0 L%s,180" % (x, x), "none", "#c9d6e8", 3))
        for k in range(9):
            a = math.radians(180 * k / 8)
            px, py = x + 120 * math.cos(a), 200 + 40 * math.sin(a)
            doc.add(svg.path("M%s,%s l-8,30 l8,20 l8,-20 z" % (fmt(px), fmt(py)), "#e8f6ff", "#8fc7e8", 2))
        doc.add(svg.ellipse(x, 200, 120, 40, "none", "#b9d6f0", 5))
    floor(doc, 1500, [(0, "#e8f4ff"), (1, "#b9d6f0")])
    doc.add(svg.ellipse(540, 1640, 460, 110, "#ffffff", extra=' fill-opacity="0.5"'))
    scatter(doc, rnd, 60, (0, 0, W, 1500), lambda x, y, t: doc.add(sparkle(x, y, 6 + 14 * t, "#ffffff", 0.8)))


# Where each theme's banner looks into its scene: the band that shows what the theme is about.
BANNER_Y = {101: 560, 102: 920, 103: 1080, 201: 380, 202: 880, 203: 330, 301: 960, 302: 160, 303: 800, 401: 760,
            402: 300, 403: 100}

THEMES = {101: cafe, 102: garden, 103: gala, 201: neon, 202: blossom, 203: idol, 301: beach, 302: carnival,
          303: yacht, 401: snowy_city, 402: chapel, 403: ice_palace}


# Contest backgrounds.

def runway(doc, rnd):
    sky(doc, [(0, "#2a1a3a"), (1, "#4a2a5a")])
    for x in (200, 540, 880):
        spotlight(doc, x, 0, x, 1700, 200, "#ffffff", 0.18)
    doc.add(svg.path(poly([(430, 700), (650, 700), (900, 1920), (180, 1920)]), doc.grad(
        [(0, "#ffe6f2"), (1, "#ff9cc4")], 0, 0, 0, 1), "#e0578f", 4))
    for y in range(760, 1920, 120):
        doc.add(svg.circle(440 - (y - 700) * 0.21, y, 8, "#fff3a0"))
        doc.add(svg.circle(640 + (y - 700) * 0.21, y, 8, "#fff3a0"))
    for row, y in enumerate((1300, 1500, 1700)):
        for i in range(6):
            for s in (1, -1):
                x = 540 + s * (420 + row * 40 + i * 70 - (y - 1300) * 0.1) - s * 240
                if 0 < x < W:
                    doc.add(svg.circle(x, y, 34, "#1a1026"))
                    doc.add(svg.path("M%s,%s q34,-60 68,0 z" % (fmt(x - 34), fmt(y + 70)), "#1a1026"))
    doc.add(svg.rect(0, 0, W, 120, "#1a1026"))
    for x in range(40, W, 80):
        doc.add(svg.circle(x, 100, 12, "#fff3a0", extra=' fill-opacity="0.8"'))


def spot_stage(doc, rnd):
    sky(doc, [(0, "#140a24"), (1, "#3a1a4a")])
    spotlight(doc, 160, 0, 320, 1500, 280, "#ffe6a8", 0.35)
    spotlight(doc, 920, 0, 760, 1500, 280, "#c9e6ff", 0.35)
    stage_floor(doc, 1450, "#5a2a6a")
    doc.add(svg.ellipse(320, 1540, 200, 50, "#ffe6a8", extra=' fill-opacity="0.3"'))
    doc.add(svg.ellipse(760, 1540, 200, 50, "#c9e6ff", extra=' fill-opacity="0.3"'))
    doc.add(svg.rect(0, 1430, W, 30, "#e0b64a", 0, "#8a6418", 2))
    scatter(doc, rnd, 50, (0, 0, W, 1400), lambda x, y, t: doc.add(sparkle(x, y, 4 + 10 * t, "#ffffff", 0.5)))


def garden_stage(doc, rnd):
    sky(doc, [(0, "#bfe3ff"), (1, "#fff0f6")])
    cloud(doc, 240, 240, 1.4)
    cloud(doc, 880, 300, 1.2)
    for x in (160, 920):
        doc.add(svg.path("M%s,1500 L%s,700 Q%s,520 %s,700 L%s,1500" % (
            fmt(x - 120), fmt(x - 120), fmt(x), fmt(x + 120), fmt(x + 120)), "none", "#7fbf7a", 26))
        for k in range(16):
            t = k / 15
            a = math.pi * t
            px = x - 120 * math.cos(a)
            py = 700 - 140 * math.sin(a)
            doc.add(svg.circle(px, py, 22, ["#ff8fb8", "#ffffff", "#ffe29a"][k % 3], "#e0578f", 2))
    floor(doc, 1450, [(0, "#a6e3a0"), (1, "#6fbf6a")])
    doc.add(svg.path(poly([(160, 1450), (920, 1450), (1000, 1600), (80, 1600)]), "#ffffff", "#c9c2d6", 3))
    bunting(doc, -20, 1100, 200, 40, ["#ffb3c7", "#b8f2c9", "#ffe29a", "#c9b3f2"])


CONTESTS = {"pkbg_runway": runway, "pkbg_spotlight": spot_stage, "pkbg_garden": garden_stage}

# City pictures for the new-city screen: which scene, and the window on it.
CITIES = {1: (cafe, (0, 400, 1080, 720)), 2: (neon, (0, 380, 1080, 720)), 3: (beach, (0, 880, 1080, 720)),
          4: (carnival, (0, 180, 1080, 720)), 5: (snowy_city, (0, 760, 1080, 720)), 6: (None, None)}


def rome(doc, rnd):
    sky(doc, [(0, "#ffcf9a"), (1, "#ffe9d0")])
    doc.add(svg.circle(820, 300, 120, "#fff3c9", extra=' fill-opacity="0.9"'))
    doc.add(svg.path("M140,1300 L140,700 Q540,560 940,700 L940,1300 Z", doc.grad(
        [(0, "#f2d5a8"), (1, "#c99a62")], 0, 0, 0, 1), "#8a6040", 5))
    for row, y in enumerate((760, 920, 1080)):
        for i in range(9):
            x = 170 + i * 86
            doc.add(svg.path("M%s,%s v-60 a30,30 0 0 1 60,0 v60 z" % (fmt(x), fmt(y + 120)), "#8a6040", "#6a4020",
                             3))
    floor(doc, 1300, [(0, "#e6cf9a"), (1, "#c9a870")])


def build(reg):
    for theme, fn in THEMES.items():
        rnd = random.Random(theme)
        doc = svg.Doc((0, 0, W, H), (W, H))
        fn(doc, rnd)
        items = list(doc.items)
        reg.picture("bg_%d" % theme, reg.svg("scenes/bg_%d.svg" % theme, doc), (W, H))
        # the banner: the upper middle of the same scene on a rounded card
        bw, bh = 1080, 540
        vy = BANNER_Y[theme]
        ban = svg.Doc((0, vy, bw, bh), (640, 320))
        ban.defs = list(doc.defs)
        ban._n = doc._n
        clip = ban.clip(svg.rounded_rect_d(12, vy + 12, bw - 24, bh - 24, 28))
        ban.add('<g clip-path="%s">%s</g>' % (clip, "".join(items)))
        ban.add(svg.rect(12, vy + 12, bw - 24, bh - 24, "none", 28, "#ffffff", 14))
        reg.picture(theme, reg.svg("scenes/banner_%d.svg" % theme, ban), (640, 320))
    for name, fn in CONTESTS.items():
        doc = svg.Doc((0, 0, W, H), (W, H))
        fn(doc, random.Random(name))
        reg.picture(name, reg.svg("scenes/%s.svg" % name, doc), (W, H))
    for n, (fn, box) in CITIES.items():
        if fn is None:
            fn, box = rome, (0, 560, 1080, 720)
        doc = svg.Doc(box, (480, 320))
        fn(doc, random.Random(1000 + n))
        reg.picture(n, reg.svg("cities/%d.svg" % n, doc), (480, 320), group="RoadCity")
