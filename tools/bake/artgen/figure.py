"""The model: canvases, body landmarks, the bare body and the bare face.

Body canvas: 800 x 1500 body units, one pixel per unit; every body piece is drawn on it, so pieces
align at the layer origin (the canvas centre). The face canvases are windows of the same space
centred on the face position (-52.4, 512.6 from the body centre, y up) and drawn at four pixels per
unit: HEAD for makeup, eyes and the bare face, HAIR (taller) for hair.
"""
import math

import svg
from svg import fmt, smooth, sym

X0 = 400 - 52.4          # the figure's axis
FY = 750 - 512.6         # the face position, in canvas pixels (y down)

BODY_VB, BODY_SIZE = (0, 0, 800, 1500), (800, 1500)
HEAD_VB, HEAD_SIZE = (X0 - 128, FY - 128, 256, 256), (1024, 1024)
HAIR_VB, HAIR_SIZE = (X0 - 200, FY - 340, 400, 680), (1600, 2720)
# The face and the hair lay out at four times their view, and the game draws them at a quarter of
# that: they are stored at the size they are drawn at.
MODEL_DRAWN_SCALE = 0.25

SKIN = "#fcd8c4"
SKIN_LINE = "#b0726a"
SW = 2.4                 # outline width, body units


def P(dx, y):
    return (X0 + dx, y)


def side(points, s):
    """Points given as (dx, y[, 'c']) for the right side; s = -1 mirrors them to the left."""
    return [(X0 + s * p[0], p[1]) + tuple(p[2:]) for p in points]


def interp(table, y):
    """x offset at height y along an edge given as [(dx, y), ...] sorted by y."""
    if y <= table[0][1]:
        return table[0][0]
    for (x1, y1), (x2, y2) in zip(table, table[1:]):
        if y1 <= y <= y2:
            t = (y - y1) / (y2 - y1) if y2 > y1 else 0
            # a smoothstep keeps curves through the table points soft
            t = t * t * (3 - 2 * t) * 0.35 + t * 0.65
            return x1 + (x2 - x1) * t
    return table[-1][0]


# Edges of the body, right side, as (dx from the axis, y).
TORSO = [(20, 300), (21, 332), (34, 350), (70, 361), (92, 372), (97, 392), (86, 418), (81, 450), (80, 470),
         (72, 505), (61, 545), (56, 575), (62, 615), (76, 660), (84, 695), (85, 715)]
ARM_OUT = [(86, 365), (101, 378), (109, 402), (113, 450), (116, 520), (118, 585), (122, 650), (125, 720),
           (126, 768)]
ARM_IN = [(82, 418), (82, 450), (84, 520), (88, 588), (94, 650), (99, 720), (103, 772)]
LEG_OUT = [(84, 690), (83, 760), (76, 860), (66, 960), (61, 1010), (62, 1060), (58, 1140), (47, 1250),
           (38, 1325)]
LEG_IN = [(3, 742), (6, 800), (9, 860), (12, 960), (14, 1010), (16, 1060), (19, 1140), (19, 1250), (16, 1325)]

NECK_Y, SHOULDER_Y, BUST_Y, WAIST_Y, HIP_Y, CROTCH_Y = 350, 372, 470, 575, 695, 742
KNEE_Y, ANKLE_Y, TOE_Y = 1010, 1325, 1428
WRIST_Y = 770


def torso_x(y):
    return interp([(x, yy) for x, yy in TORSO], y)


def arm_out_x(y):
    return interp(ARM_OUT, y)


def arm_in_x(y):
    return interp(ARM_IN, y)


def leg_out_x(y):
    return interp(LEG_OUT, y)


def leg_in_x(y):
    return interp(LEG_IN, y)


def arm_outline(s):
    hand = [(130, 792), (133, 822), (129, 850), (121, 863), (112, 859), (108, 841), (104, 812)]
    pts = ARM_OUT + hand + ARM_IN[::-1][:-1] + [(80, 410)]
    return side(pts, s)


def leg_outline(s):
    foot = [(37, 1345), (33, 1390), (26, 1420), (18, 1430), (11, 1424), (9, 1395), (12, 1350)]
    pts = LEG_OUT + foot + LEG_IN[::-1] + [(40, 700)]
    return side(pts, s)


def torso_outline():
    half = [(0, 296)] + TORSO + [(70, 735), (30, 745), (0, 746)]
    return sym(side(half, 1), X0)


def head_outline():
    half = [(0, 150), (30, 153), (50, 166), (60, 192), (62, 225), (60, 252), (55, 276), (45, 298), (30, 313),
            (14, 321), (0, 323)]
    return sym(side(half, 1), X0)


def ear_outline(s):
    return side([(56, 232), (63, 226), (69, 232), (70, 248), (66, 264), (60, 274), (54, 272)], s)


def neck_outline():
    return sym(side([(0, 280), (19, 282), (20, 300), (21, 332), (30, 348), (0, 350)], 1), X0)


def body_silhouette_d():
    """Torso, arms and legs as separate closed paths (for masks)."""
    return [smooth(torso_outline()), smooth(arm_outline(1)), smooth(arm_outline(-1)), smooth(leg_outline(1)),
            smooth(leg_outline(-1))]


def arms_d():
    return [smooth(arm_outline(1)), smooth(arm_outline(-1))]


def head_d():
    return smooth(head_outline())


def not_arms_mask(doc, extra_width=3.0):
    """A mask that hides a piece where the arms are, so the arms show in front of it."""
    body = svg.rect(-2000, -2000, 5000, 5000, "#ffffff")
    for d in arms_d():
        body += svg.path(d, "#000000", "#000000", extra_width)
    return doc.mask(body)


def skin_fill(doc):
    return doc.grad([(0, "#fde6d8"), (0.6, SKIN), (1, "#f3c3ad")], 0, 0, 1, 1)


def draw_body(doc):
    """The bare body: neck, torso, arms, legs and simple underwear (no head)."""
    parts = [smooth(leg_outline(1)), smooth(leg_outline(-1)), smooth(torso_outline()), smooth(neck_outline())]
    arms = arms_d()
    fill = skin_fill(doc)
    out = []
    for d in parts:
        out.append(svg.path(d, "none", SKIN_LINE, SW * 2))
    for d in parts:
        out.append(svg.path(d, fill))
    # soft shading: collar shadow under the chin, knees, a hint of the collarbones
    out.append(svg.path(smooth([P(-20, 300), P(0, 318), P(20, 300), P(21, 322), P(0, 336), P(-21, 322)]),
                        "#e9ad98", extra=' opacity="0.55"'))
    for s in (1, -1):
        out.append(svg.path(smooth([P(s * 12, 362), P(s * 38, 358), P(s * 62, 364)], closed=False), "none",
                            "#d99a88", 1.6))
        out.append(svg.path(smooth([P(s * 28, 1000), P(s * 40, 1012), P(s * 52, 1002)], closed=False), "none",
                            "#dfa593", 1.6))
    out.append(svg.path(smooth([P(0, 588), P(2, 600), P(0, 612)], closed=False), "none", "#dfa593", 1.4))
    # arms in front of the torso
    for d in arms:
        out.append(svg.path(d, fill, SKIN_LINE, SW))
    for s in (1, -1):
        out.append(svg.path(smooth([P(s * 108, 822), P(s * 113, 838), P(s * 118, 846)], closed=False), "none",
                            SKIN_LINE, 1.5))
        out.append(svg.path(smooth([P(s * 100, 585), P(s * 106, 592)], closed=False), "none", "#dfa593", 1.4))
    # underwear: a soft lilac set, always covered by the default clothes
    uw = "#d9c8f2"
    bra = []
    for s in (1, -1):
        bra.append(smooth(side([(2, 440), (30, 428), (66, 440), (78, 468), (70, 492), (40, 496), (4, 480)], s)))
    out.append(svg.union(doc, bra, uw, 1.8))
    brief = smooth(sym(side([(0, 655), (62, 650), (80, 690), (84, 710), (60, 728), (30, 744), (0, 748)], 1), X0))
    out.append(svg.shape(doc, brief, uw, 1.8))
    doc.add("".join(out))


def draw_ears(doc, skin=SKIN, line=SKIN_LINE):
    for s in (1, -1):
        d = smooth(ear_outline(s))
        doc.add(svg.path(d, skin, line, SW))
        doc.add(svg.path(smooth(side([(59, 240), (64, 236), (66, 248), (62, 260)], s), closed=False), "none",
                         svg.mix(line, skin, 0.4), 1.6))


def draw_face(doc, skin=SKIN, line=SKIN_LINE):
    """The bare head: skin, ears, nose and a soft neck shadow. Eyes, brows, lashes and lips are
    wardrobe layers of their own, so nothing of them is drawn here."""
    draw_ears(doc, skin, line)
    fill = doc.grad([(0, svg.light(skin, 0.4)), (0.55, skin), (1, svg.dark(skin, 0.06))], 0.2, 0, 0.8, 1)
    doc.add(svg.path(head_d(), fill, line, SW))
    # cheeks: a faint warmth so the bare face is not flat
    for s in (1, -1):
        doc.add(svg.ellipse(X0 + s * 36, 281, 15, 9, doc.radial([(0, "#f7a9a0", 0.35), (1, "#f7a9a0", 0)])))
    # nose
    doc.add(svg.path(smooth([P(-2, 262), P(-4, 276), P(-1, 284)], closed=False), "none", svg.mix(line, skin, 0.35),
                     1.5))
    doc.add(svg.path("M%s,%s q%s,%s %s,0" % (fmt(X0 - 6), fmt(285), fmt(6), fmt(3.5), fmt(12)), "none",
                     svg.mix(line, skin, 0.25), 1.6))
    # eye sockets: a hint of shadow where the eye layers sit
    for s in (1, -1):
        doc.add(svg.ellipse(X0 + s * 26, 245, 21, 13, doc.radial([(0, svg.dark(skin, 0.08), 0.5),
                                                                 (1, svg.dark(skin, 0.08), 0)])))


# Facial feature anchors, used by the makeup layers.
EYE_Y = 247
EYE_DX = 26
BROW_Y = 224
MOUTH_Y = 301
CHEEK_Y = 281
