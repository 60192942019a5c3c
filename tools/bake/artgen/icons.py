"""Menu icons, lock pictures, lipstick tools, emoji, trophy-road badges and gifts."""
import math

import svg
import symbols
from svg import fmt, smooth, poly
from wardrobe import PATHS

# A colour per category: dress side in warm pastels, makeup side in cool ones.
CAT_COLOUR = {1: "#ff7fae", 2: "#ff9f6b", 3: "#9fb8ff", 4: "#ff8fb8", 5: "#d9a05b", 6: "#ff6f7f", 7: "#f2c14e",
              8: "#8fd6c2", 9: "#7f9cff", 10: "#b38bff", 11: "#c98a5a", 12: "#ff4f7b", 13: "#5fb3ff", 14: "#ff9cbf",
              15: "#6b5a8e", 16: "#c7a6f5", 17: "#9a6a4a"}


def tile(doc, fill, stroke, r=30):
    doc.add(svg.rect(6, 6, 148, 148, fill, r, stroke, 4))


def menu_icons(reg):
    for cat, path in PATHS.items():
        c = CAT_COLOUR[cat]
        side = "MakeUp" if cat >= 11 else "DressUp"
        accent = "#ff5c9a" if cat < 11 else "#9b6bf0"

        doc = svg.Doc((0, 0, 160, 160), (160, 160))
        tile(doc, doc.grad([(0, svg.light(accent, 0.25)), (1, svg.dark(accent, 0.1))], 0, 0, 1, 1), "#ffffff")
        doc.add(svg.rect(14, 12, 132, 40, "#ffffff", 20, extra=' fill-opacity="0.18"'))
        doc.add('<g transform="translate(28 28) scale(1.04)">%s</g>' % symbols.symbol(cat, "#ffffff"))
        reg.picture(path, reg.svg("menu/%s_on.svg" % path, doc), (160, 160), group=side + "MenuIcon")

        doc = svg.Doc((0, 0, 160, 160), (160, 160))
        tile(doc, doc.grad([(0, "#ffffff"), (1, "#f7f0fb")], 0, 0, 0, 1), svg.light(accent, 0.55))
        doc.add('<g transform="translate(28 28) scale(1.04)">%s</g>' % symbols.symbol(cat, c))
        reg.picture(path, reg.svg("menu/%s_off.svg" % path, doc), (160, 160), group=side + "MenuIconBG")

        doc = svg.Doc((0, 0, 160, 160), (160, 160))
        tile(doc, doc.grad([(0, "#eeeaf2"), (1, "#d9d3e2")], 0, 0, 0, 1), "#c4bccf")
        doc.add('<g opacity="0.45" transform="translate(28 28) scale(1.04)">%s</g>' % symbols.symbol(cat, "#b7aec4"))
        doc.add(padlock(80, 92, 1.0, closed=True))
        reg.picture(path, reg.svg("menu/%s_lock.svg" % path, doc), (160, 160), group="UnLockBigType")


def padlock(cx, cy, s, closed=True, colour="#ffc94d"):
    body = svg.rect(cx - 26 * s, cy - 8 * s, 52 * s, 42 * s, colour, 10 * s,
                    "#9a6a10", 3 * s)
    if closed:
        shackle = "M%s,%s v-12 a18,18 0 0 1 36,0 v12" % (fmt(cx - 18 * s), fmt(cy - 8 * s))
    else:
        shackle = "M%s,%s v-12 a18,18 0 0 1 36,0 v-6" % (fmt(cx - 18 * s), fmt(cy - 22 * s))
    return (svg.path(shackle, "none", "#8a8fa3", 8 * s) + svg.path(shackle, "none", "#d9dce6", 4 * s) + body +
            svg.rect(cx - 22 * s, cy - 4 * s, 44 * s, 10 * s, "#ffffff", 5 * s, extra=' fill-opacity="0.35"') +
            svg.circle(cx, cy + 12 * s, 5 * s, "#8a5a10") + svg.rect(cx - 2 * s, cy + 12 * s, 4 * s, 10 * s,
                                                                     "#8a5a10"))


def lipstick_tools(reg, colours):
    for lip_id, c in sorted(colours.items()):
        if lip_id == 12000:
            continue
        doc = svg.Doc((0, 0, 120, 300), (120, 300))
        bullet = smooth([(38, 120, "c"), (38, 40), (52, 16), (82, 6, "c"), (82, 120, "c")])
        doc.add(svg.path(bullet, doc.grad([(0, svg.light(c, 0.35)), (0.5, c), (1, svg.dark(c, 0.25))], 0, 0, 1, 0),
                         svg.line_of(c), 3))
        doc.add(svg.path("M48,110 L48,50 Q52,30 66,20", "none", "#ffffff", 5, ' stroke-opacity="0.45"'))
        doc.add(svg.rect(30, 116, 60, 40, doc.grad([(0, "#fff3c9"), (0.5, "#e0b64a"), (1, "#a07a20")], 0, 0, 1, 0),
                         6, "#8a6418", 3))
        doc.add(svg.rect(22, 150, 76, 140, doc.grad([(0, "#ffffff"), (0.5, "#f4eef8"), (1, "#d8cfe4")], 0, 0, 1, 0),
                         14, "#a99bb8", 3))
        doc.add(svg.rect(22, 200, 76, 16, c, 0, extra=' fill-opacity="0.9"'))
        doc.add(svg.rect(34, 160, 10, 120, "#ffffff", 5, extra=' fill-opacity="0.6"'))
        reg.picture(lip_id, reg.svg("lipstick/%d.svg" % lip_id, doc), (120, 300), group="lipstick_tool")


# Emoji, 128 x 128.

def face_base(doc, colour="#ffd23f"):
    doc.add(svg.circle(64, 64, 54, doc.radial([(0, "#fff3a8"), (0.7, colour), (1, "#f0a81c")], 0.4, 0.35, 0.7),
                       "#c7851a", 3))


def emoji(reg):
    pics = {}

    def heart(doc):
        doc.add(svg.path(svg.heart_d(64, 66, 46), doc.grad([(0, "#ff6f8a"), (1, "#d0103a")], 0, 0, 0, 1), "#8a0a24",
                         3))
        doc.add(svg.ellipse(44, 46, 12, 7, "#ffffff", extra=' fill-opacity="0.55" transform="rotate(-30 44 46)"'))
    pics[1] = heart

    def fire(doc):
        outer = smooth([(64, 8), (86, 40), (104, 70), (98, 104), (64, 122), (30, 104), (24, 72), (40, 52), (50, 66),
                        (54, 36)])
        doc.add(svg.path(outer, doc.grad([(0, "#ffd23f"), (1, "#ff4f1f")], 0, 0, 0, 1), "#b8300a", 3))
        inner = smooth([(64, 50), (78, 72), (84, 96), (64, 112), (44, 96), (50, 74)])
        doc.add(svg.path(inner, doc.grad([(0, "#fff6c2"), (1, "#ffb03a")], 0, 0, 0, 1)))
    pics[2] = fire

    def sparkles(doc):
        for cx, cy, r in ((56, 62, 40), (100, 28, 18), (100, 96, 14)):
            d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
                fmt(cx), fmt(cy - r), fmt(cx), fmt(cy), fmt(cx + r), fmt(cy), fmt(cx), fmt(cy), fmt(cx), fmt(cy + r),
                fmt(cx), fmt(cy), fmt(cx - r), fmt(cy), fmt(cx), fmt(cy), fmt(cx), fmt(cy - r))
            doc.add(svg.path(d, doc.grad([(0, "#fff6b0"), (1, "#ffc21f")], 0, 0, 1, 1), "#c78a10", 2.5))
    pics[3] = sparkles

    def clap(doc):
        for dx, rot in ((-10, -18), (12, 14)):
            hand = smooth([(40, 110), (30, 70), (34, 40), (46, 30), (58, 34), (66, 20), (78, 26), (82, 60), (80, 96),
                           (64, 116)])
            doc.add('<g transform="translate(%s 0) rotate(%s 64 70)">' % (dx, rot) +
                    svg.path(hand, doc.soft("#ffd37a"), "#c7851a", 3) +
                    svg.path("M46,60 L46,40 M56,58 L58,34 M66,58 L70,28", "none", "#e0a040", 2.5) + "</g>")
        for a in (-60, -90, -120):
            x, y = 64 + 54 * math.cos(math.radians(a)), 58 + 54 * math.sin(math.radians(a))
            doc.add(svg.path("M%s,%s l%s,%s" % (fmt(x), fmt(y), fmt(8 * math.cos(math.radians(a))),
                                                fmt(8 * math.sin(math.radians(a)))), "none", "#ffb03a", 4))
    pics[4] = clap

    def crown(doc):
        pts = [(14, 100, "c"), (10, 38, "c"), (40, 66, "c"), (64, 24, "c"), (88, 66, "c"), (118, 38, "c"),
               (114, 100, "c")]
        doc.add(svg.path(poly(pts), doc.grad([(0, "#fff3a0"), (1, "#e0a01c")], 0, 0, 0, 1), "#9a6a10", 3))
        doc.add(svg.rect(14, 96, 100, 16, "#e0a01c", 4, "#9a6a10", 3))
        for x, col in ((34, "#ff4f7b"), (64, "#1fc7c1"), (94, "#8f5bff")):
            doc.add(svg.circle(x, 104, 5, col, "#ffffff", 1.5))
        for x, y in ((10, 38), (64, 24), (118, 38)):
            doc.add(svg.circle(x, y, 7, "#fff3a0", "#9a6a10", 2.5))
    pics[5] = crown

    def sunflower(doc):
        for i in range(14):
            a = math.radians(i * 360 / 14)
            x, y = 64 + 36 * math.cos(a), 60 + 36 * math.sin(a)
            doc.add(svg.ellipse(x, y, 16, 8, doc.soft("#ffd23f"), "#c7951a", 2,
                                ' transform="rotate(%s %s %s)"' % (fmt(math.degrees(a)), fmt(x), fmt(y))))
        doc.add(svg.circle(64, 60, 24, doc.radial([(0, "#8a5a2a"), (1, "#4a2a10")]), "#3a1a08", 2.5))
        doc.add(svg.path("M64,86 Q60,110 66,124", "none", "#3f8f5a", 6))
    pics[6] = sunflower

    def laugh(doc):
        face_base(doc)
        for x in (42, 86):
            doc.add(svg.path("M%s,52 q10,-12 20,0" % fmt(x - 10), "none", "#5a3a10", 5))
        doc.add(svg.path("M30,70 Q64,74 98,70 Q92,106 64,108 Q36,106 30,70 Z", "#7a2a1a", "#5a3a10", 3))
        doc.add(svg.path("M40,74 Q64,78 88,74 L86,82 Q64,86 42,82 Z", "#ffffff"))
        doc.add(svg.path("M50,100 Q64,90 78,100 Q64,106 50,100 Z", "#ff6f8a"))
        for x in (20, 108):
            doc.add(svg.path(smooth([(x, 52), (x + 6 if x < 64 else x - 6, 66), (x, 72), (x - 6 if x < 64 else x + 6,
                                                                                             66)]), "#7fd0ff"))
    pics[7] = laugh

    def heart_eyes(doc):
        face_base(doc)
        for x in (44, 84):
            doc.add(svg.path(svg.heart_d(x, 54, 14), "#ff2f5a", "#a00a2a", 2))
        doc.add(svg.path("M40,80 Q64,104 88,80", "none", "#5a3a10", 6))
    pics[8] = heart_eyes

    def hundred(doc):
        for i, x in enumerate((18, 56, 92)):
            if i == 0:
                d = "M%s,40 L%s,32 L%s,92" % (fmt(x), fmt(x + 10), fmt(x + 10))
                doc.add(svg.path(d, "none", "#ff2f3a", 12))
            else:
                doc.add(svg.ellipse(x + 8, 62, 16, 28, "none", "#ff2f3a", 11))
        doc.add(svg.path("M16,106 Q64,96 114,104 M22,118 Q64,110 108,116", "none", "#ff2f3a", 6))
    pics[9] = hundred

    def thumbs(doc):
        hand = smooth([(30, 58, "c"), (50, 58), (62, 30), (66, 12), (80, 16), (80, 46, "c"), (104, 50), (108, 64),
                       (104, 100), (96, 112), (30, 112, "c")])
        doc.add(svg.path(hand, doc.soft("#ffd37a"), "#c7851a", 3))
        doc.add(svg.rect(12, 56, 24, 60, "#5fb3ff", 6, "#2a6ab0", 3))
        for y in (72, 86, 100):
            doc.add(svg.path("M%s,%s h22" % (fmt(80), fmt(y)), "none", "#e0a040", 2.5))
    pics[10] = thumbs

    def kiss(doc):
        d = "M14,62 C30,34 48,38 64,50 C80,38 98,34 114,62 C96,96 32,96 14,62 Z"
        doc.add(svg.path(d, doc.grad([(0, "#ff5f7f"), (1, "#c8103a")], 0, 0, 0, 1), "#8a0a24", 3))
        doc.add(svg.path("M18,62 Q64,74 110,62", "none", "#8a0a24", 3))
        doc.add(svg.ellipse(48, 78, 12, 5, "#ffffff", extra=' fill-opacity="0.5"'))
    pics[11] = kiss

    def astonished(doc):
        face_base(doc)
        for x in (44, 84):
            doc.add(svg.circle(x, 54, 11, "#ffffff", "#5a3a10", 2.5))
            doc.add(svg.circle(x, 55, 5.5, "#3a2010"))
            doc.add(svg.path("M%s,34 q10,-8 20,0" % fmt(x - 10), "none", "#5a3a10", 3.5))
        doc.add(svg.ellipse(64, 92, 12, 15, "#7a2a1a", "#5a3a10", 3))
    pics[12] = astonished

    for n, fn in pics.items():
        doc = svg.Doc((0, 0, 128, 128), (128, 128))
        fn(doc)
        reg.picture(n, reg.svg("emoji/%d.svg" % n, doc), (128, 128), group="Emjoi")


# Trophy road badges.

def badge_disc(doc, c, r=88):
    doc.add(svg.circle(100, 100, r, doc.radial([(0, svg.light(c, 0.5)), (0.75, c), (1, svg.dark(c, 0.2))], 0.4, 0.35,
                                               0.75), "#ffffff", 8))
    doc.add(svg.circle(100, 100, r + 4, "none", svg.line_of(c), 3))


def trophy(doc, cx=100, cy=100, s=1.0):
    g = doc.grad([(0, "#fff3a0"), (0.5, "#ffc21f"), (1, "#d08a10")], 0, 0, 1, 0)
    cup = smooth([(cx - 38 * s, cy - 50 * s, "c"), (cx + 38 * s, cy - 50 * s, "c"), (cx + 32 * s, cy), (cx, cy + 18 * s),
                  (cx - 32 * s, cy)])
    for sx in (-1, 1):
        doc.add(svg.path("M%s,%s q%s,0 %s,%s q0,%s %s,%s" % (
            fmt(cx + sx * 36 * s), fmt(cy - 40 * s), fmt(sx * 26 * s), fmt(sx * 24 * s), fmt(16 * s), fmt(20 * s),
            fmt(-sx * 28 * s), fmt(22 * s)), "none", "#b07a10", 8 * s))
    doc.add(svg.path(cup, g, "#9a6a10", 3.5 * s))
    doc.add(svg.rect(cx - 8 * s, cy + 14 * s, 16 * s, 22 * s, g, 0, "#9a6a10", 3 * s))
    doc.add(svg.rect(cx - 30 * s, cy + 34 * s, 60 * s, 16 * s, "#8a5ad8", 4 * s, "#5a2aa8", 3 * s))
    doc.add(svg.path(poly(svg.star_pts(cx, cy - 22 * s, 14 * s, 6 * s)), "#ffffff", extra=' fill-opacity="0.85"'))


def landmark(doc, city, colour=None, dark=False):
    """A city's landmark, centred in the 200 x 200 badge."""
    c = colour
    ln = "#3a2a4a" if not dark else "#2a2035"

    def col(x):
        return "#4a3f5a" if dark else x
    if city == "Paris":
        d = ("M100,24 L108,70 L122,124 L140,172 L122,172 L112,140 L88,140 L78,172 L60,172 L78,124 L92,70 Z")
        doc.add(svg.path(d, col(doc.grad([(0, "#a9b3c9"), (1, "#5f6a86")], 0, 0, 1, 0)), ln, 3))
        doc.add(svg.path("M84,122 L116,122 M90,96 L110,96 M88,140 Q100,120 112,140", "none", col("#e6ebf5"), 3))
    elif city == "Tokyo":
        doc.add(svg.rect(58, 60, 84, 14, col("#e0304a"), 4, ln, 3))
        doc.add(svg.rect(50, 48, 100, 12, col("#e0304a"), 4, ln, 3))
        for x in (70, 122):
            doc.add(svg.rect(x, 60, 10, 110, col("#e0304a"), 2, ln, 3))
        doc.add(svg.circle(100, 120, 26, col("#ff8fb8"), ln, 2) if not dark else "")
        if not dark:
            for i in range(5):
                a = math.radians(i * 72 - 90)
                doc.add(svg.circle(100 + 13 * math.cos(a), 120 + 13 * math.sin(a), 9, "#ffd1e1", "#e0578f", 1.5))
    elif city == "Rio":
        doc.add(svg.path("M20,172 Q60,60 96,90 Q120,40 150,70 Q176,110 184,172 Z", col(
            doc.grad([(0, "#7fd18a"), (1, "#2f8f5a")], 0, 0, 0, 1)), ln, 3))
        doc.add(svg.path("M100,52 L100,30 M86,38 L114,38", "none", col("#ffffff"), 6))
        doc.add(svg.path("M20,160 Q100,140 184,160 L184,176 L20,176 Z", col("#5fc7e8"), ln, 2))
    elif city == "Oslo":
        doc.add(svg.path("M16,170 L70,70 L100,110 L128,60 L186,170 Z", col(
            doc.grad([(0, "#ffffff"), (1, "#9fb8d9")], 0, 0, 0, 1)), ln, 3))
        for x, h, cc in ((48, 40, "#e0304a"), (84, 50, "#ffc94d"), (120, 44, "#5fb3ff")):
            doc.add(svg.path(poly([(x, 172), (x, 172 - h), (x + 16, 172 - h - 16), (x + 32, 172 - h), (x + 32, 172)]),
                             col(cc), ln, 2.5))
    elif city == "Rome":
        doc.add(svg.path("M24,170 L24,90 Q100,60 176,90 L176,170 Z", col(
            doc.grad([(0, "#f2d5a8"), (1, "#c99a62")], 0, 0, 0, 1)), ln, 3))
        for row, y in enumerate((104, 140)):
            for i in range(6):
                x = 34 + i * 24
                doc.add(svg.path("M%s,%s v-12 a8,8 0 0 1 16,0 v12 z" % (fmt(x), fmt(y + 20)), col("#8a6040"), ln, 1.5))
    if not dark:
        doc.add(svg.circle(100, 100, 86, "none", "#ffffff", 3, ' stroke-opacity="0.4"'))


def road(reg, city_colours):
    def save(name, doc):
        reg.picture(name, reg.svg("road/%s.svg" % name, doc), (200, 200), group="Road")

    doc = svg.Doc((0, 0, 200, 200), (200, 200))
    badge_disc(doc, "#b38bff")
    trophy(doc, 100, 94, 1.1)
    save("Trophy_home_icon", doc)

    for city, c in city_colours.items():
        doc = svg.Doc((0, 0, 200, 200), (200, 200))
        badge_disc(doc, c)
        doc.add('<g clip-path="%s">' % doc.clip(svg.poly(svg.ellipse_pts(100, 100, 88, 88, 48))))
        landmark(doc, city)
        doc.add("</g>")
        save(city, doc)
        doc = svg.Doc((0, 0, 200, 200), (200, 200))
        doc.add(svg.circle(100, 100, 88, "#6a6078", "#4a4058", 6))
        doc.add('<g clip-path="%s">' % doc.clip(svg.poly(svg.ellipse_pts(100, 100, 88, 88, 48))))
        landmark(doc, city, dark=True)
        doc.add("</g>")
        if city == "Rome":
            doc.add(svg.circle(100, 100, 88, "#2a2035", extra=' fill-opacity="0.35"'))
        save(city + "_Shadow", doc)

    def gift(doc, symbol_xml, colour="#ff6f9f", ribbon="#ffd23f"):
        doc.add(svg.rect(30, 86, 140, 96, doc.soft(colour), 12, svg.line_of(colour), 4))
        doc.add(svg.rect(22, 66, 156, 34, doc.soft(svg.light(colour, 0.1)), 10, svg.line_of(colour), 4))
        doc.add(svg.rect(90, 66, 20, 116, ribbon, 0, svg.line_of(ribbon), 3))
        for sx in (-1, 1):
            doc.add(svg.path(smooth([(100, 66), (100 + sx * 40, 30), (100 + sx * 52, 56), (100 + sx * 10, 66)]),
                             ribbon, svg.line_of(ribbon), 3))
        doc.add(svg.circle(134, 134, 36, "#ffffff", svg.line_of(colour), 3))
        doc.add('<g transform="translate(106 106) scale(0.56)">%s</g>' % symbol_xml)

    for cat in (1, 2, 4, 6, 11, 12, 13, 16):
        doc = svg.Doc((0, 0, 200, 200), (200, 200))
        gift(doc, symbols.symbol(cat, CAT_COLOUR[cat]))
        save("Gift_" + PATHS[cat], doc)

    for cat in (15, 9, 16, 10):
        doc = svg.Doc((0, 0, 200, 200), (200, 200))
        badge_disc(doc, "#9fd4ff")
        doc.add('<g transform="translate(44 30) scale(1.12)">%s</g>' % symbols.symbol(cat, CAT_COLOUR[cat]))
        doc.add(padlock(138, 150, 0.9, closed=False))
        save("Unlock_" + PATHS[cat], doc)

    doc = svg.Doc((0, 0, 200, 200), (200, 200))
    portrait = (svg.circle(50, 50, 40, "#ffd1e1", "#e0578f", 5) + svg.circle(50, 44, 16, "#fcd8c4", "#b0726a", 3) +
                svg.path("M22,82 Q50,52 78,82", "#ff8fb8", "#e0578f", 3))
    gift(doc, portrait, "#7fc8ff", "#ff8fb8")
    save("Gift_Avatar", doc)

    doc = svg.Doc((0, 0, 200, 200), (200, 200))
    badge_disc(doc, "#ff9cbf")
    doc.add(svg.path("M80,40 L120,40 L160,180 L40,180 Z", doc.grad([(0, "#fff6fb"), (1, "#ffd1e6")], 0, 0, 0, 1),
                     "#e0578f", 3))
    doc.add(svg.path("M100,44 L100,176", "none", "#ff8fb8", 3, ' stroke-dasharray="8 8"'))
    for x, y in ((60, 120), (140, 120), (50, 150), (150, 150)):
        doc.add(svg.circle(x, y, 8, "#8a5ad8"))
    doc.add(svg.path(poly(svg.star_pts(100, 96, 22, 10)), "#ffd23f", "#c7951a", 3))
    save("Gift_Runway", doc)

    # The road's dots: a plain point not reached and reached, the ring behind a reward badge
    # before and after it is reached, and the plate under a threshold label.
    def save_sized(name, doc, size):
        reg.picture(name, reg.svg("road/%s.svg" % name, doc), size, group="Road")

    for name, on in (("Dot", False), ("DotReached", True)):
        doc = svg.Doc((0, 0, 72, 72), (72, 72))
        fill = doc.grad([(0, "#ffe29a"), (1, "#ffb01f")], 0, 0, 0, 1) if on else "#efe6f5"
        doc.add(svg.circle(36, 36, 27, fill, "#ffffff", 6))
        doc.add(svg.circle(36, 36, 31, "none", "#c7851a" if on else "#c4bccf", 2.5))
        if on:
            doc.add(svg.path(poly(svg.star_pts(36, 37, 13, 6)), "#ffffff", extra=' fill-opacity="0.9"'))
        save_sized(name, doc, (72, 72))
    for name, on in (("RewardBase", False), ("RewardBaseReached", True)):
        doc = svg.Doc((0, 0, 240, 240), (240, 240))
        if on:
            doc.add(svg.circle(120, 120, 112, doc.radial([(0, "#fff3a0", 0.9), (0.7, "#ffd23f", 0.55), (1, "#ffb01f", 0)])))
        doc.add(svg.circle(120, 120, 100, "none", "#ffc21f" if on else "#d9cfe3", 12))
        doc.add(svg.circle(120, 120, 100, "none", "#ffffff", 3, ' stroke-opacity="0.8"'))
        if on:
            for a in (0, 90, 180, 270):
                x, y = 120 + 100 * math.cos(math.radians(a - 45)), 120 + 100 * math.sin(math.radians(a - 45))
                doc.add(svg.path(poly(svg.star_pts(x, y, 14, 6)), "#ffffff", "#ffb01f", 2))
        save_sized(name, doc, (240, 240))
    doc = svg.Doc((0, 0, 160, 72), (160, 72))
    doc.add(svg.rect(6, 10, 148, 56, "#d9c7ea", 28))
    doc.add(svg.rect(6, 6, 148, 56, doc.grad([(0, "#ffffff"), (1, "#fbf3ff")], 0, 0, 0, 1), 28, "#ffb3d1", 4))
    save_sized("Plate", doc, (160, 72))
