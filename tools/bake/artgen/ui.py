"""Interface sprites shared by every screen (group "UI"), the logo and the title picture."""
import math

import icons
import svg
import symbols
from svg import fmt, smooth, poly

PINK, PURPLE, MINT, SKY, BUTTER, GREY = "#ff5c9a", "#9b6bf0", "#3fd0a0", "#4fb0ff", "#ffc94d", "#b7aec4"
INK = "#4a3048"


def new(w, h):
    return svg.Doc((0, 0, w, h), (w, h))


def pill(doc, w, h, c, inset=6, r=None):
    r = r if r is not None else (h - 2 * inset) / 2
    doc.add(svg.rect(inset, inset + 6, w - 2 * inset, h - 2 * inset - 6, svg.dark(c, 0.3), r))
    doc.add(svg.rect(inset, inset, w - 2 * inset, h - 2 * inset - 6, doc.grad([(0, svg.light(c, 0.3)), (1, c)], 0, 0,
                                                                               0, 1), r, "#ffffff", 4))
    doc.add(svg.rect(inset + r * 0.5, inset + 8, w - 2 * inset - r, (h - 2 * inset) * 0.3, "#ffffff", r * 0.4,
                     extra=' fill-opacity="0.35"'))


def round_button(doc, s, c):
    doc.add(svg.circle(s / 2, s / 2 + 4, s / 2 - 6, svg.dark(c, 0.3)))
    doc.add(svg.circle(s / 2, s / 2, s / 2 - 6, doc.grad([(0, svg.light(c, 0.35)), (1, c)], 0, 0, 0, 1), "#ffffff",
                       4))
    doc.add(svg.ellipse(s / 2, s * 0.3, s * 0.28, s * 0.12, "#ffffff", extra=' fill-opacity="0.35"'))


def glyph(name, c="#ffffff"):
    """A white glyph on a 96 x 96 box with a dark rim so it reads on any button."""
    L = INK
    parts = []

    def stroke(d, w=9):
        parts.append(svg.path(d, "none", L, w + 6))
        parts.append(svg.path(d, "none", c, w))

    def filled(d):
        parts.append(svg.path(d, c, L, 4))
    if name == "back":
        stroke("M58,22 L30,48 L58,74")
    elif name == "next":
        stroke("M38,22 L66,48 L38,74")
    elif name == "close":
        stroke("M28,28 L68,68 M68,28 L28,68")
    elif name == "check":
        stroke("M24,50 L42,68 L74,30")
    elif name == "home":
        filled("M48,16 L82,46 L72,46 L72,80 L56,80 L56,60 L40,60 L40,80 L24,80 L24,46 L14,46 Z")
    elif name == "settings":
        pts = []
        for i in range(16):
            a = math.radians(i * 22.5)
            r = 36 if i % 2 == 0 else 28
            pts.append((48 + r * math.cos(a), 48 + r * math.sin(a), "c"))
        filled(poly(pts))
        parts.append(svg.circle(48, 48, 11, "none", L, 5))
    elif name == "share":
        for x, y in ((30, 48), (68, 24), (68, 72)):
            parts.append(svg.circle(x, y, 11, c, L, 4))
        stroke("M38,44 L60,30 M38,52 L60,66", 6)
    elif name == "camera":
        filled("M16,34 L32,34 L38,24 L58,24 L64,34 L80,34 L80,76 L16,76 Z")
        parts.append(svg.circle(48, 54, 13, "none", L, 5))
    elif name == "music":
        stroke("M38,70 L38,24 L70,18 L70,62", 7)
        parts.append(svg.ellipse(30, 70, 10, 8, c, L, 4))
        parts.append(svg.ellipse(62, 64, 10, 8, c, L, 4))
    elif name == "sound":
        filled("M18,38 L34,38 L52,22 L52,74 L34,58 L18,58 Z")
        stroke("M62,34 Q72,48 62,62 M70,26 Q86,48 70,70", 6)
    elif name == "eye":
        filled("M10,48 Q48,10 86,48 Q48,86 10,48 Z")
        parts.append(svg.circle(48, 48, 12, L))
    elif name == "hanger":
        stroke("M48,40 L84,66 L12,66 Z", 7)
        stroke("M40,26 A8,8 0 1 1 48,34 L48,40", 6)
    elif name == "brush":
        filled("M60,14 L78,32 L44,66 L30,52 Z")
        filled("M30,52 L44,66 Q40,80 20,82 Q22,62 30,52 Z")
    elif name == "road":
        stroke("M20,80 Q20,52 48,48 Q76,44 76,16", 8)
        parts.append(svg.path(poly(svg.star_pts(76, 18, 14, 6)), "#ffd23f", L, 3))
    elif name == "star":
        filled(poly(svg.star_pts(48, 50, 38, 16)))
    elif name == "play":
        filled("M32,18 L78,48 L32,78 Z")
    elif name == "trophy":
        return ""
    return "".join(parts)


def heart(doc, cx, cy, s, c="#ff4f7b", empty=False):
    d = svg.heart_d(cx, cy, s)
    if empty:
        doc.add(svg.path(d, "#f2ecf6", "#c4bccf", s * 0.12))
    else:
        doc.add(svg.path(d, doc.grad([(0, svg.light(c, 0.3)), (1, svg.dark(c, 0.15))], 0, 0, 0, 1), "#ffffff",
                         s * 0.1))
        doc.add(svg.path(d, "none", svg.line_of(c), s * 0.04))
        doc.add(svg.ellipse(cx - s * 0.45, cy - s * 0.45, s * 0.25, s * 0.14, "#ffffff",
                            extra=' fill-opacity="0.6" transform="rotate(-35 %s %s)"' % (fmt(cx - s * 0.45),
                                                                                         fmt(cy - s * 0.45))))


def star(doc, cx, cy, r, on=True):
    d = poly(svg.star_pts(cx, cy, r, r * 0.48))
    if on:
        doc.add(svg.path(d, doc.grad([(0, "#fff3a0"), (1, "#ffb01f")], 0, 0, 0, 1), "#c7851a", r * 0.08))
        doc.add(svg.path(poly(svg.star_pts(cx - r * 0.1, cy - r * 0.15, r * 0.35, r * 0.16)), "#ffffff",
                         extra=' fill-opacity="0.6"'))
    else:
        doc.add(svg.path(d, "#e6e0ec", "#b7aec4", r * 0.08))


LETTERS = {
    "M": (["M0,100 L0,8 L36,66 L72,8 L72,100"], 72),
    "i": (["M0,46 L0,100"], 0, [(0, 16)]),
    "r": (["M0,46 L0,100", "M0,72 Q4,46 34,46"], 34),
    "e": (["M0,74 L46,74 C46,40 0,40 0,74 C0,104 36,108 48,92"], 48),
    "l": (["M0,0 L0,86 Q0,100 14,100"], 14),
    "V": (["M0,0 L32,100 L64,0"], 64),
    "S": (["M56,14 C44,-2 4,0 6,26 C8,50 58,46 58,74 C58,102 12,106 0,86"], 58),
}


def word(doc, text, x, y, gap, fill, outline=INK, sizes=(30, 21, 13)):
    paths, dots = [], []
    for ch in text:
        shape = LETTERS[ch]
        for d in shape[0]:
            paths.append('<path d="%s" transform="translate(%s %s)"' % (d, fmt(x), fmt(y)))
        for dx, dy in (shape[2] if len(shape) > 2 else []):
            dots.append((x + dx, y + dy))
        x += shape[1] + gap
    w_out, w_white, w_fill = sizes
    for width, colour in ((w_out, outline), (w_white, "#ffffff"), (w_fill, fill)):
        for p in paths:
            doc.add(p + ' fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>' % (
                colour, fmt(width)))
        for dx, dy in dots:
            doc.add(svg.circle(dx, dy, width / 2 + 1, colour))
    return x


def build(reg):
    def save(name, doc):
        reg.picture(name, reg.svg("ui/%s.svg" % name, doc), doc.size, group="UI")

    for name, c in (("btn_pink", PINK), ("btn_purple", PURPLE), ("btn_green", MINT), ("btn_blue", SKY),
                    ("btn_yellow", BUTTER), ("btn_grey", GREY)):
        doc = new(360, 128)
        pill(doc, 360, 128, c)
        save(name, doc)
    for name, c in (("btn_round_pink", PINK), ("btn_round_purple", PURPLE), ("btn_round_white", "#fbf7ff")):
        doc = new(128, 128)
        round_button(doc, 128, c)
        save(name, doc)
    for g in ("back", "next", "close", "check", "home", "settings", "share", "camera", "music", "sound", "eye",
              "hanger", "brush", "road", "star", "play"):
        doc = new(96, 96)
        doc.add(glyph(g))
        save("icon_" + g, doc)

    doc = new(720, 520)
    doc.add(svg.rect(16, 30, 688, 474, "#d9c7ea", 48))
    doc.add(svg.rect(16, 16, 688, 474, doc.grad([(0, "#ffffff"), (1, "#fbf3ff")], 0, 0, 0, 1), 48, "#ffb3d1", 8))
    doc.add(svg.rect(40, 40, 640, 90, doc.grad([(0, "#ffd1e6"), (1, "#ffb3d1")], 0, 0, 0, 1), 36))
    save("frame_dialog", doc)
    doc = new(600, 800)
    doc.add(svg.rect(12, 12, 576, 776, doc.grad([(0, "#ffffff", 0.96), (1, "#f6eefc", 0.96)], 0, 0, 0, 1), 44,
                     "#e6d9f0", 6))
    save("frame_panel", doc)
    doc = new(1080, 300)
    doc.add(svg.rect(0, 20, 1080, 300, doc.grad([(0, "#ffffff", 0.95), (1, "#f6eefc", 0.95)], 0, 0, 0, 1), 50,
                     "#e6d9f0", 6))
    save("panel_bottom", doc)
    doc = new(200, 1280)
    doc.add(svg.rect(20, 0, 200, 1280, doc.grad([(0, "#ffffff", 0.92), (1, "#f6eefc", 0.92)], 0, 0, 1, 0), 50,
                     "#e6d9f0", 6))
    save("panel_right", doc)
    doc = new(640, 150)
    d = "M60,20 L580,20 L620,75 L580,130 L60,130 L20,75 Z"
    doc.add(svg.path(d, doc.grad([(0, "#ff8fbf"), (1, "#e0578f")], 0, 0, 0, 1), "#ffffff", 6))
    doc.add(svg.path("M60,20 L580,20 L590,40 L50,40 Z", "#ffffff", extra=' fill-opacity="0.3"'))
    save("ribbon_title", doc)

    for name, flip in (("bubble_chat", False), ("bubble_chat_npc", True)):
        doc = new(560, 160)
        body = svg.rounded_rect_d(20, 10, 520, 120, 40)
        tail = "M60,124 L40,156 L100,126 Z" if not flip else "M500,124 L520,156 L460,126 Z"
        doc.add(svg.path(tail, "#ffffff", "#d9c7ea", 4))
        doc.add(svg.path(body, "#ffffff", "#d9c7ea", 4))
        doc.add(svg.path(tail, "#ffffff"))
        save(name, doc)
    doc = new(420, 190)
    doc.add(svg.path("M190,150 L210,186 L236,150 Z", "#4a3048", extra=' fill-opacity="0.9"'))
    doc.add(svg.rect(10, 10, 400, 144, "#4a3048", 36, extra=' fill-opacity="0.9"'))
    save("bubble_tip", doc)
    doc = new(260, 130)
    doc.add(svg.rect(10, 10, 240, 96, "#ffffff", 40, "#ff8fbf", 5))
    doc.add(svg.path("M60,104 L50,126 L90,104 Z", "#ffffff", "#ff8fbf", 5))
    doc.add(svg.rect(52, 96, 40, 12, "#ffffff"))
    save("bubble_timer", doc)

    doc = new(200, 200)
    doc.add(svg.rect(6, 6, 188, 188, "none", 28, "#ff5c9a", 10))
    doc.add(svg.rect(6, 6, 188, 188, "none", 28, "#ffffff", 3, ' stroke-opacity="0.8"'))
    doc.add(svg.circle(172, 30, 20, PINK, "#ffffff", 4))
    doc.add(svg.path("M162,30 L170,38 L182,22", "none", "#ffffff", 5))
    save("cell_selected", doc)
    doc = new(200, 200)
    fill = doc.grad([(0, "#ffffff"), (1, "#f6eefb")], 0, 0, 0, 1)
    doc.add(svg.rect(4, 4, 192, 192, fill, 26, "#e6d9f0", 3))
    save("cell_item", doc)
    doc = new(240, 240)
    doc.add(svg.circle(120, 120, 108, "none", "#ffd23f", 14))
    doc.add(svg.circle(120, 120, 108, "none", "#ffffff", 4))
    for a in (0, 90, 180, 270):
        x, y = 120 + 108 * math.cos(math.radians(a - 45)), 120 + 108 * math.sin(math.radians(a - 45))
        doc.add(svg.path(poly(svg.star_pts(x, y, 14, 6)), "#ffffff", "#ffb01f", 2))
    save("ring_select", doc)
    doc = new(40, 40)
    doc.add(svg.circle(20, 20, 15, doc.grad([(0, "#ff7a7a"), (1, "#e0203a")], 0, 0, 0, 1), "#ffffff", 4))
    save("dot_red", doc)
    for name, size, s in (("lock", (120, 140), 1.6), ("lock_small", (60, 70), 0.8)):
        doc = new(*size)
        doc.add(icons.padlock(size[0] / 2, size[1] * 0.58, s))
        save(name, doc)

    for name, c in (("bar_fill", "#ff5c9a"), ("bar_fill_gold", "#ffc94d"), ("bar_fill_purple", PURPLE)):
        doc = new(640, 48)
        doc.add(svg.rect(4, 4, 632, 40, doc.grad([(0, svg.light(c, 0.3)), (1, c)], 0, 0, 0, 1), 20))
        doc.add(svg.rect(16, 8, 608, 10, "#ffffff", 5, extra=' fill-opacity="0.45"'))
        save(name, doc)
    doc = new(640, 48)
    doc.add(svg.rect(4, 4, 632, 40, "#efe6f5", 20, "#d9c7ea", 4))
    save("bar_track", doc)
    doc = new(48, 480)
    doc.add(svg.rect(8, 4, 32, 472, "#efe6f5", 16, "#d9c7ea", 4))
    save("road_bar_track", doc)
    doc = new(48, 480)
    doc.add(svg.rect(8, 4, 32, 472, doc.grad([(0, "#ffd86b"), (1, "#ff8fbf")], 0, 0, 0, 1), 16))
    save("road_bar_fill", doc)
    for name, on in (("road_dot_on", True), ("road_dot_off", False)):
        doc = new(56, 56)
        doc.add(svg.circle(28, 28, 22, doc.grad([(0, "#ffe29a"), (1, "#ffb01f")], 0, 0, 0, 1) if on else "#efe6f5",
                           "#ffffff", 5))
        doc.add(svg.circle(28, 28, 25, "none", "#c7851a" if on else "#c4bccf", 2))
        save(name, doc)

    for name, size, s, empty in (("heart", 96, 34, False), ("heart_small", 48, 17, False),
                                 ("heart_empty", 96, 34, True)):
        doc = new(size, size)
        heart(doc, size / 2, size / 2 + size * 0.04, s, empty=empty)
        save(name, doc)
    for name, on in (("star_on", True), ("star_off", False)):
        doc = new(120, 120)
        star(doc, 60, 64, 54, on)
        save(name, doc)

    doc = new(420, 320)
    doc.add(svg.path("M40,150 L10,210 L70,200 L90,250 L130,170 Z M380,150 L410,210 L350,200 L330,250 L290,170 Z",
                     "#e0578f", "#9a2a5a", 4))
    doc.add(svg.circle(210, 150, 120, doc.radial([(0, "#fff3a0"), (0.8, "#ffc21f"), (1, "#e09a10")]), "#ffffff", 10))
    doc.add(svg.circle(210, 150, 126, "none", "#b07a10", 4))
    icons.trophy(doc, 210, 146, 1.15)
    save("badge_win", doc)
    doc = new(420, 320)
    doc.add(svg.circle(210, 150, 120, doc.radial([(0, "#f2ecf6"), (1, "#c4bccf")]), "#ffffff", 10))
    doc.add(svg.circle(210, 150, 126, "none", "#8a7f9a", 4))
    heart(doc, 210, 158, 52, "#9aa6bf")
    save("badge_lose", doc)
    doc = new(420, 280)
    doc.add(svg.path("M20,140 L120,20 L210,90 L300,10 L400,140 L300,270 L210,190 L120,260 Z",
                     doc.grad([(0, "#ffd23f"), (1, "#ff5c9a")], 0, 0, 1, 1), "#ffffff", 8))
    word(doc, "VS", 120, 80, 28, "#8f5bff", sizes=(34, 24, 15))
    save("vs", doc)
    for name, size, s in (("trophy", 128, 0.9), ("trophy_small", 56, 0.4)):
        doc = new(size, size)
        icons.trophy(doc, size / 2, size / 2 - size * 0.04, s)
        save(name, doc)
    doc = new(128, 128)
    pts = [(14, 100, "c"), (10, 38, "c"), (40, 66, "c"), (64, 24, "c"), (88, 66, "c"), (118, 38, "c"),
           (114, 100, "c")]
    doc.add(svg.path(poly(pts), doc.grad([(0, "#fff3a0"), (1, "#e0a01c")], 0, 0, 0, 1), "#9a6a10", 4))
    doc.add(svg.rect(14, 96, 100, 16, "#e0a01c", 4, "#9a6a10", 3))
    save("crown", doc)

    doc = new(170, 210)
    hand = smooth([(60, 200), (40, 150), (42, 110), (56, 100), (58, 30), (70, 14), (84, 28), (86, 86), (102, 80),
                   (118, 90), (132, 86), (148, 100), (150, 150), (130, 200, "c")])
    doc.add(svg.path(hand, "#4a3048", "#4a3048", 12))
    doc.add(svg.path(hand, doc.grad([(0, "#ffffff"), (1, "#f2e8f6")], 0, 0, 1, 1), "#ffffff", 2))
    doc.add(svg.path("M86,96 L88,118 M118,94 L118,118", "none", "#c4bccf", 3))
    save("finger", doc)
    # The guide's pointing ring (it pulses outwards) and its tip bubble, which sits above or
    # beside the control it talks about, so it has no tail.
    doc = new(240, 240)
    doc.add(svg.circle(120, 120, 104, "none", PINK, 12))
    doc.add(svg.circle(120, 120, 104, "none", "#ffffff", 4))
    save("guide_ring", doc)
    doc = new(640, 160)
    doc.add(svg.rect(10, 16, 620, 136, svg.dark(PINK, 0.45), 56))
    doc.add(svg.rect(10, 10, 620, 136, doc.grad([(0, "#6a4070"), (1, INK)], 0, 0, 0, 1), 56, PINK, 6))
    doc.add(svg.rect(60, 20, 520, 26, "#ffffff", 13, extra=' fill-opacity="0.18"'))
    save("bubble_guide", doc)

    doc = new(180, 90)
    doc.add(svg.rect(6, 6, 168, 78, doc.grad([(0, "#7fe8c0"), (1, MINT)], 0, 0, 0, 1), 39, "#ffffff", 4))
    doc.add(svg.circle(130, 45, 30, "#ffffff", "#d9c7ea", 3))
    doc.add(svg.path("M40,46 L52,58 L72,34", "none", "#ffffff", 8))
    save("switch_on", doc)
    doc = new(180, 90)
    doc.add(svg.rect(6, 6, 168, 78, "#d9d2e2", 39, "#ffffff", 4))
    doc.add(svg.circle(50, 45, 30, "#ffffff", "#c4bccf", 3))
    doc.add(svg.path("M114,34 L138,58 M138,34 L114,58", "none", "#ffffff", 7))
    save("switch_off", doc)

    # The age wheels: a column the digits roll along, the band that marks the chosen digit, and
    # the card behind each digit.
    doc = new(220, 620)
    doc.add(svg.rect(6, 6, 208, 608, doc.grad([(0, "#e9dcf6"), (0.5, "#ffffff"), (1, "#e9dcf6")], 0, 0, 0, 1), 40,
                     "#ffffff", 6))
    doc.add(svg.rect(12, 12, 196, 596, "none", 34, "#cdb6e6", 3))
    save("wheel_track", doc)
    doc = new(220, 136)
    doc.add(svg.rect(4, 4, 212, 128, doc.grad([(0, "#ffd3e6"), (1, "#ffb3d3")], 0, 0, 0, 1), 30, PINK, 5,
                     extra=' fill-opacity="0.55"'))
    doc.add(svg.path("M4,68 L18,56 L18,80 Z M216,68 L202,56 L202,80 Z", PINK))
    save("wheel_window", doc)
    doc = new(180, 112)
    doc.add(svg.rect(6, 6, 168, 100, "#ffffff", 24, "#e2d4f0", 3, extra=' fill-opacity="0.8"'))
    save("wheel_cell", doc)

    doc = new(420, 90)
    doc.add(svg.ellipse(210, 45, 200, 36, doc.radial([(0, "#2a1830", 0.45), (1, "#2a1830", 0)])))
    save("shadow", doc)
    doc = new(256, 256)
    doc.add(svg.circle(128, 128, 126, doc.radial([(0, "#ffffff", 0.95), (0.4, "#fff3c9", 0.6), (1, "#ffd1e6", 0)])))
    save("glow", doc)
    doc = new(1024, 1024)
    for i in range(16):
        a0, a1 = math.radians(i * 22.5), math.radians(i * 22.5 + 9)
        doc.add(svg.path(poly([(512, 512), (512 + 720 * math.cos(a0), 512 + 720 * math.sin(a0)),
                               (512 + 720 * math.cos(a1), 512 + 720 * math.sin(a1))]),
                         doc.radial([(0, "#ffffff", 0.7), (1, "#fff3c9", 0)], 512, 512, 512, user=True)))
    save("light_rays", doc)
    doc = new(64, 64)
    doc.add(svg.path("M32,2 Q34,30 62,32 Q34,34 32,62 Q30,34 2,32 Q30,30 32,2 Z", "#ffffff", "#ffd86b", 2))
    save("sparkle", doc)
    for k, c in enumerate(("#ff4f8b", "#ffd23f", "#1fc7c1", "#8f5bff")):
        doc = new(40, 24)
        doc.add(svg.rect(2, 2, 36, 20, c, 5, svg.line_of(c), 2))
        save("confetti_%d" % (k + 1), doc)

    doc = new(512, 512)
    doc.add(svg.rect(16, 16, 480, 480, doc.grad([(0, "#ffb3d1"), (0.55, "#ff7fae"), (1, "#9b6bf0")], 0, 0, 1, 1), 110,
                     "#ffffff", 12))
    doc.add(svg.ellipse(200, 110, 150, 50, "#ffffff", extra=' fill-opacity="0.3"'))
    doc.add('<g transform="translate(96 90) scale(3.2)">%s</g>' % symbols.symbol(1, "#ffffff", 3.2))
    for x, y, r in ((390, 130, 38), (130, 390, 24), (400, 380, 18)):
        doc.add(svg.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(fmt(v) for v in (
            x, y - r, x, y, x + r, y, x, y, x, y + r, x, y, x - r, y, x, y, x, y - r)), "#fff6b0"))
    save("logo", doc)

    doc = svg.Doc((-60, -70, 420, 210), (900, 450))
    word(doc, "Mirel", 0, 0, 30, doc.grad([(0, "#ff7fae"), (1, "#9b6bf0")], 0, 0, 1, 0, ), sizes=(34, 24, 15))
    for x, y, r in ((-28, -20, 18), (330, 10, 22), (300, 118, 12)):
        doc.add(svg.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(fmt(v) for v in (
            x, y - r, x, y, x + r, y, x, y, x, y + r, x, y, x - r, y, x, y, x, y - r)), "#ffd23f", INK, 3))
    reg.picture("Mirel", reg.svg("ui/Mirel.svg", doc), (900, 450), group="UI")
    reg.picture("Mirel", "ui/Mirel.svg", (900, 450))
