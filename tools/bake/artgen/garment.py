"""Garment geometry fitted to the model: necklines, bodices, sleeves, skirts and trousers.

Outlines are lists of points (dx from the axis, y); `figure.side` and `svg.sym` turn them into
canvas points. The drawing helpers give every piece the house look (soft fill, clear outline).
"""
import math

import figure as F
import svg
from svg import fmt, smooth, sym

X0 = F.X0


def A(pts):
    """Right-half points (dx, y) to canvas points."""
    return F.side(pts, 1)


def full(half):
    return sym(A(half), X0)


def wave_edge(x1, x2, y, n, amp, dy=0.0):
    """Points along a hem from x1 to x2 (dx), bulging down by amp at n scallops."""
    out = []
    for i in range(n * 2 + 1):
        t = i / (n * 2)
        x = x1 + (x2 - x1) * t
        yy = y + dy * math.sin(math.pi * t) + (amp if i % 2 else 0)
        out.append((x, yy, "c") if i % 2 == 0 else (x, yy))
    return out


def zigzag_edge(x1, x2, y, n, amp):
    out = []
    for i in range(n * 2 + 1):
        t = i / (n * 2)
        out.append((x1 + (x2 - x1) * t, y + (amp if i % 2 else 0), "c"))
    return out


# Necklines: the right half of the top edge, from the centre front to the shoulder point.
def neckline(kind):
    if kind == "crew":
        return [(0, 362), (12, 360), (22, 352, "c"), (28, 349)]
    if kind == "scoop":
        return [(0, 405), (22, 394), (34, 370), (38, 356, "c")]
    if kind == "v":
        return [(0, 425, "c"), (27, 351, "c")]
    if kind == "boat":
        return [(0, 358), (36, 356), (58, 359, "c")]
    if kind == "high":
        return [(0, 312), (14, 311), (23, 313, "c"), (25, 340)]
    if kind == "square":
        return [(0, 420, "c"), (40, 420, "c"), (42, 356, "c")]
    raise ValueError(kind)


def bodice(neck="crew", hem=680, ease=4, shoulder=True, top=None, flare=0.0):
    """Right half of a top or a dress's upper part, from the centre front down to the hem.

    top: for strapless or strap tops, the y of the straight top edge at the side (no shoulders).
    """
    if top is not None:
        pts = [(0, top + 14), (30, top), (64, top + 2), (F.torso_x(top + 8) + ease, top + 8, "c")]
        start = top + 30
    else:
        pts = list(neckline(neck))
        if shoulder:
            pts += [(70, 361 - 1), (95 + ease, 372, "c"), (99 + ease, 392), (88 + ease, 418)]
        start = 440
    y = start
    while y < hem - 20:
        pts.append((F.torso_x(y) + ease + flare * max(0, y - 575) / 100, y))
        y += 40
    pts.append((F.torso_x(hem) + ease + flare * max(0, hem - 575) / 100, hem, "c"))
    pts.append((0, hem + 4))
    return pts


def sleeve(end, ease=4, flare=0.0, puff=0.0, cap_only=False, s=1):
    """One sleeve from the shoulder seam to `end` (y), as canvas points."""
    pts = [(84, 366), (98 + ease + puff * 0.6, 374), (108 + ease + puff, 396)]
    y = 420
    while y < end - 10:
        bulge = puff * max(0, 1 - (y - 400) / 90)
        pts.append((F.arm_out_x(y) + ease + bulge, y))
        y += 40
    pts.append((F.arm_out_x(end) + ease + flare, end, "c"))
    pts.append((F.arm_in_x(end) - ease - flare * 0.6, end + (2 if flare else 0), "c"))
    y = end - 40
    while y > 430:
        pts.append((F.arm_in_x(y) - ease, y))
        y -= 50
    pts.append((78, 420))
    pts.append((74, 384))
    return F.side(pts, s)


def skirt(top, hem, width, kind="aline", ease=5, dip=8, hem_edge=None):
    """Right half of a skirt from the centre at `top` to the centre of the hem."""
    tx = F.torso_x(top) + ease
    pts = [(0, top), (tx, top, "c")]
    hip = max(F.torso_x(F.HIP_Y), 84) + ease
    if kind == "pencil":
        pts += [(F.torso_x(640) + ease, 640), (hip, F.HIP_Y)]
        # hugs the hips and thighs, then falls straight from the knee
        pts += [(max(F.leg_out_x(y) + ease + 6, 70 + (width - 70) * max(0, y - F.KNEE_Y) / max(1, hem - F.KNEE_Y)), y)
                for y in range(760, int(hem) - 20, 80)]
        pts.append((width, hem, "c"))
    elif kind == "aline":
        if top < 640:
            pts.append((F.torso_x(640) + ease + 2, 640))
        mid = (max(top, 640) + hem) / 2
        pts.append((hip + (width - hip) * 0.45, mid))
        pts.append((width, hem, "c"))
    elif kind == "flare":
        if top < 630:
            pts.append((F.torso_x(625) + ease + 4, 625))
        pts.append((hip + 10, F.HIP_Y))
        pts.append((hip + (width - hip) * 0.55, (F.HIP_Y + hem) / 2 + 30))
        pts.append((width, hem, "c"))
    elif kind == "ball":
        pts.append((F.torso_x(610) + ease + 14, 610))
        pts.append((width * 0.62, 720))
        pts.append((width * 0.9, 900))
        pts.append((width * 0.99, 1150))
        pts.append((width, hem, "c"))
    elif kind == "mermaid":
        pts += [(F.torso_x(640) + ease, 640), (hip, F.HIP_Y)]
        pts += [(F.leg_out_x(y) + ease + 6, y) for y in (800, 900, 980)]
        pts.append((F.leg_out_x(1060) + ease + 18, 1060))
        pts.append((width * 0.8, (1060 + hem) / 2 + 60))
        pts.append((width, hem, "c"))
    else:
        raise ValueError(kind)
    if hem_edge == "ruffle":
        n = max(3, int(width / 26))
        pts += [(x, y) + tuple(r) for x, y, *r in wave_edge(width, 0, hem, n, 9, dip)][1:]
    elif hem_edge == "zigzag":
        n = max(3, int(width / 14))
        pts += zigzag_edge(width, 0, hem, n, 16)[1:]
    elif hem_edge == "scallop":
        n = max(3, int(width / 30))
        pts += [(x, y) + tuple(r) for x, y, *r in wave_edge(width, 0, hem, n, 12, dip)][1:]
    else:
        pts.append((width * 0.5, hem + dip * 0.8))
        pts.append((0, hem + dip))
    return pts


def trousers(waist, hem, ease=5, flare=0.0, baggy=0.0, rise=745, cuff=0.0):
    """Right half of trousers or shorts from the centre of the waist round to the crotch."""
    pts = [(0, waist), (F.torso_x(waist) + ease, waist, "c")]
    pts.append((F.torso_x(640) + ease + baggy * 0.4, 640))
    pts.append((max(84, F.torso_x(F.HIP_Y)) + ease + baggy * 0.6, F.HIP_Y))
    ys = [y for y in range(780, int(hem) - 30, 90)]
    for y in ys:
        t = (y - 700) / max(1, hem - 700)
        pts.append((F.leg_out_x(y) + ease + baggy + flare * t * t, y))
    pts.append((F.leg_out_x(hem) + ease + baggy + flare + cuff, hem, "c"))
    pts.append((max(1.5, F.leg_in_x(hem) - ease - baggy * 0.5 - flare * 0.5 - cuff), hem, "c"))
    for y in reversed(ys):
        t = (y - 700) / max(1, hem - 700)
        pts.append((max(1.5, F.leg_in_x(y) - ease - baggy * 0.5 - flare * 0.5 * t * t), y))
    pts.append((0, rise))
    return pts


# Drawing

def union_parts(doc, parts, colour, pattern=None, sw=F.SW, stroke=None, wrap="", fill=None):
    """Draws closed outlines (canvas points lists or path data) as one piece."""
    ds = [p if isinstance(p, str) else smooth(p) for p in parts]
    body = svg.union(doc, ds, colour, sw, pattern, stroke, fill=fill)
    return "<g%s>%s</g>" % (wrap, body)


def masked(doc):
    return ' mask="%s"' % F.not_arms_mask(doc)


def folds(lines, colour, sw=1.6, opacity=0.45):
    out = []
    for pts in lines:
        out.append(svg.path(smooth(pts, closed=False), "none", colour, sw, ' stroke-opacity="%s"' % fmt(opacity)))
    return "".join(out)


def skirt_folds(top, hem, width, n=4, colour="#000000", opacity=0.18, sw=1.6):
    lines = []
    for i in range(1, n + 1):
        f = i / (n + 1)
        for s in (1, -1):
            x_top = F.torso_x(top) * f * 0.9
            x_hem = width * f * 0.95
            lines.append([(X0 + s * x_top, top + 30), (X0 + s * (x_top + x_hem) / 2, (top + hem) / 2),
                          (X0 + s * x_hem, hem - 6)])
    return folds(lines, colour, sw, opacity)


def seam(pts, colour, sw=1.6, opacity=0.6, dash=None):
    extra = ' stroke-opacity="%s"' % fmt(opacity)
    if dash:
        extra += ' stroke-dasharray="%s"' % dash
    return svg.path(smooth(pts, closed=False), "none", colour, sw, extra)


def buttons(xs_ys, colour, r=4.0):
    return "".join(svg.circle(x, y, r, colour, svg.line_of(colour), 1.3) +
                   svg.circle(x - r * 0.3, y - r * 0.3, r * 0.35, "#ffffff", extra=' fill-opacity="0.8"')
                   for x, y in xs_ys)


def bow(cx, cy, s, colour):
    l = smooth([(cx, cy), (cx - s * 1.2, cy - s * 0.8), (cx - s * 1.3, cy + s * 0.7)])
    r = smooth([(cx, cy), (cx + s * 1.2, cy - s * 0.8), (cx + s * 1.3, cy + s * 0.7)])
    tails = smooth([(cx - s * 0.2, cy), (cx - s * 0.7, cy + s * 1.6, "c"), (cx - s * 0.2, cy + s * 1.3),
                    (cx + s * 0.2, cy + s * 1.3), (cx + s * 0.7, cy + s * 1.6, "c"), (cx + s * 0.2, cy)])
    return (svg.path(tails, colour, svg.line_of(colour), 1.6) + svg.path(l, colour, svg.line_of(colour), 1.6) +
            svg.path(r, colour, svg.line_of(colour), 1.6) +
            svg.ellipse(cx, cy, s * 0.35, s * 0.4, svg.light(colour, 0.2), svg.line_of(colour), 1.4))
