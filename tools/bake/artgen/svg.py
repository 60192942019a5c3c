"""Small SVG writing toolkit: documents, colours, smooth outlines, gradients and patterns.

Everything is drawn in body units (the full-body model canvas); a document's viewBox picks the
part of that space a picture shows, so the face canvas is the same drawing seen through a smaller
window at four times the pixel density.
"""
import math

OUTLINE = "#4a3048"


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*[ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


def dark(c, t=0.25):
    return mix(c, "#2a1830", t)


def line_of(c):
    """The outline colour of a fill: a deep, slightly purple shade of it."""
    return mix(c, OUTLINE, 0.62)


def fmt(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y, *_ in points)


def smooth(points, closed=True, k=1.0):
    """A path through the points, rounded with Catmull-Rom curves.

    A point given as (x, y, 'c') is a corner: the curve arrives and leaves it straight.
    """
    n = len(points)
    if n < 2:
        return ""
    P = [(p[0], p[1]) for p in points]
    corner = [len(p) > 2 and p[2] == "c" for p in points]

    def at(i):
        if closed:
            return P[i % n]
        return P[max(0, min(n - 1, i))]

    out = ["M%s,%s" % (fmt(P[0][0]), fmt(P[0][1]))]
    segs = n if closed else n - 1
    for i in range(segs):
        p0, p1, p2, p3 = at(i - 1), at(i), at(i + 1), at(i + 2)
        c1 = p1 if corner[i % n] else (p1[0] + (p2[0] - p0[0]) / 6 * k, p1[1] + (p2[1] - p0[1]) / 6 * k)
        j = (i + 1) % n
        c2 = p2 if corner[j] else (p2[0] - (p3[0] - p1[0]) / 6 * k, p2[1] - (p3[1] - p1[1]) / 6 * k)
        if not closed and i == 0 and not corner[0]:
            c1 = p1 if n == 2 else c1
        out.append("C%s,%s %s,%s %s,%s" % tuple(fmt(v) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])))
    if closed:
        out.append("Z")
    return " ".join(out)


def poly(points, closed=True):
    d = "M" + " L".join("%s,%s" % (fmt(p[0]), fmt(p[1])) for p in points)
    return d + (" Z" if closed else "")


def mirror_x(points, axis):
    return [(2 * axis - p[0], p[1]) + tuple(p[2:]) for p in points]


def sym(half, axis):
    """A closed outline from its right half, given from the top centre down to the bottom centre."""
    left = mirror_x(half[1:-1], axis)[::-1]
    return list(half) + left


def ellipse_pts(cx, cy, rx, ry, n=16, start=0.0):
    return [(cx + rx * math.cos(start + 2 * math.pi * i / n), cy + ry * math.sin(start + 2 * math.pi * i / n))
            for i in range(n)]


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * i / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a), "c"))
    return out


def rounded_rect_d(x, y, w, h, r):
    return ("M%s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s Z" %
            tuple(fmt(v) for v in (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h, x + r,
                                   r, r, x, y + h - r, y + r, r, r, x + r, y)))


def heart_d(cx, cy, s):
    """A heart centred near (cx, cy), about 2s wide."""
    return ("M{x},{y1} C{a},{b} {c},{d} {x},{e} C{f},{d} {g},{b} {x},{y1} Z").format(
        x=fmt(cx), y1=fmt(cy - 0.45 * s), a=fmt(cx - 0.2 * s), b=fmt(cy - 1.25 * s), c=fmt(cx - 1.45 * s),
        d=fmt(cy - 0.35 * s), e=fmt(cy + 0.95 * s), f=fmt(cx + 1.45 * s), g=fmt(cx + 0.2 * s))


class Doc:
    """One SVG file. Ids are unique within the document."""

    def __init__(self, viewbox, size):
        self.vb = viewbox
        self.size = size
        self.defs = []
        self.items = []
        self._n = 0

    def uid(self, prefix):
        self._n += 1
        return "%s%d" % (prefix, self._n)

    def add(self, text):
        self.items.append(text)

    def grad(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        gid = self.uid("g")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            fmt(o), c, (' stop-opacity="%s"' % fmt(a)) if a < 1 else "") for o, c, a in _stops(stops))
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>' % (
            gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), units, s))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self.uid("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        foc = ""
        if fx is not None:
            foc = ' fx="%s" fy="%s"' % (fmt(fx), fmt(fy))
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            fmt(o), c, (' stop-opacity="%s"' % fmt(a)) if a < 1 else "") for o, c, a in _stops(stops))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>' % (
            gid, fmt(cx), fmt(cy), fmt(r), foc, units, s))
        return "url(#%s)" % gid

    def soft(self, c, angle=True):
        """The house fill: light from the top left, the base colour, a little shade at the far side."""
        if angle:
            return self.grad([(0, light(c, 0.38)), (0.55, c), (1, dark(c, 0.12))], 0, 0, 1, 1)
        return self.grad([(0, light(c, 0.3)), (0.6, c), (1, dark(c, 0.1))], 0, 0, 0, 1)

    def pattern(self, body, w, h, transform=None):
        pid = self.uid("p")
        tr = ' patternTransform="%s"' % transform if transform else ""
        self.defs.append('<pattern id="%s" patternUnits="userSpaceOnUse" width="%s" height="%s"%s>%s</pattern>' % (
            pid, fmt(w), fmt(h), tr, body))
        return "url(#%s)" % pid

    def clip(self, d, rule="nonzero"):
        cid = self.uid("c")
        self.defs.append('<clipPath id="%s"><path d="%s" clip-rule="%s"/></clipPath>' % (cid, d, rule))
        return "url(#%s)" % cid

    def mask(self, body):
        mid = self.uid("m")
        x, y, w, h = self.vb
        self.defs.append('<mask id="%s" maskUnits="userSpaceOnUse" x="%s" y="%s" width="%s" height="%s">%s</mask>' % (
            mid, fmt(x - 2000), fmt(y - 2000), fmt(w + 4000), fmt(h + 4000), body))
        return "url(#%s)" % mid

    def text(self):
        x, y, w, h = self.vb
        return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s %s %s %s" width="%d" height="%d">'
                "<defs>%s</defs>%s</svg>\n") % (fmt(x), fmt(y), fmt(w), fmt(h), self.size[0], self.size[1],
                                                "".join(self.defs), "".join(self.items))


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], 1.0
        else:
            yield s


def path(d, fill="none", stroke=None, sw=2.4, extra=""):
    s = '<path d="%s" fill="%s"' % (d, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, fmt(sw))
    return s + extra + "/>"


def group(items, extra=""):
    return "<g%s>%s</g>" % (extra, "".join(items))


def circle(cx, cy, r, fill, stroke=None, sw=2.0, extra=""):
    s = '<circle cx="%s" cy="%s" r="%s" fill="%s"' % (fmt(cx), fmt(cy), fmt(r), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, fmt(sw))
    return s + extra + "/>"


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=2.0, extra=""):
    s = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (fmt(cx), fmt(cy), fmt(rx), fmt(ry), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, fmt(sw))
    return s + extra + "/>"


def rect(x, y, w, h, fill, rx=0, stroke=None, sw=2.0, extra=""):
    s = '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"' % (fmt(x), fmt(y), fmt(w), fmt(h), fmt(rx),
                                                                         fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, fmt(sw))
    return s + extra + "/>"


def shape(doc, d, colour, sw=2.4, pattern=None, flat=False, stroke=None, extra=""):
    """A filled piece with the house look: soft gradient, optional pattern, clear outline."""
    fill = colour if flat else doc.soft(colour)
    out = [path(d, fill, stroke or line_of(colour), sw, extra)]
    if pattern:
        out.append(path(d, pattern, extra=extra))
        out.append(path(d, "none", stroke or line_of(colour), sw, extra))
    return "".join(out)


def union(doc, parts, colour, sw=2.4, pattern=None, stroke=None, extra="", fill=None):
    """Several paths that read as one piece: one outline around all, then the fills over it."""
    st = stroke or line_of(colour)
    fill = fill or doc.soft(colour)
    out = [path(d, "none", st, sw * 2, extra) for d in parts]
    out += [path(d, fill, extra=extra) for d in parts]
    if pattern:
        out += [path(d, pattern, extra=extra) for d in parts]
    return "".join(out)


# Patterns, drawn in body units.

def dots(doc, colour, r=3.0, step=16, opacity=1.0):
    body = (circle(step / 4, step / 4, r, colour, extra=' fill-opacity="%s"' % fmt(opacity)) +
            circle(3 * step / 4, 3 * step / 4, r, colour, extra=' fill-opacity="%s"' % fmt(opacity)))
    return doc.pattern(body, step, step)


def stripes(doc, colour, width=6, step=16, angle=0, opacity=1.0):
    body = rect(0, 0, step, width, colour, extra=' fill-opacity="%s"' % fmt(opacity))
    return doc.pattern(body, step, step, "rotate(%s)" % fmt(angle) if angle else None)


def checks(doc, a, b, step=24, opacity=0.6):
    body = (rect(0, 0, step, step / 3, a, extra=' fill-opacity="%s"' % fmt(opacity)) +
            rect(0, 0, step / 3, step, b, extra=' fill-opacity="%s"' % fmt(opacity)) +
            rect(0, step * 0.62, step, 2, a, extra=' fill-opacity="%s"' % fmt(opacity * 0.8)))
    return doc.pattern(body, step, step, "rotate(8)")


def sparkle_pts(doc, colour, step=14, opacity=0.85):
    """Sequins: small bright dots on an offset grid."""
    body = (circle(step * 0.25, step * 0.3, step * 0.16, colour, extra=' fill-opacity="%s"' % fmt(opacity)) +
            circle(step * 0.75, step * 0.8, step * 0.16, colour, extra=' fill-opacity="%s"' % fmt(opacity)) +
            circle(step * 0.75, step * 0.3, step * 0.07, "#ffffff", extra=' fill-opacity="0.9"'))
    return doc.pattern(body, step, step)


def flowers(doc, petal, centre, step=34, r=5.0, opacity=1.0):
    def flower(cx, cy, rr):
        out = []
        for i in range(5):
            a = math.radians(i * 72 - 90)
            out.append(circle(cx + rr * 0.9 * math.cos(a), cy + rr * 0.9 * math.sin(a), rr * 0.62, petal,
                              extra=' fill-opacity="%s"' % fmt(opacity)))
        out.append(circle(cx, cy, rr * 0.45, centre))
        return "".join(out)
    body = flower(step * 0.3, step * 0.3, r) + flower(step * 0.8, step * 0.78, r * 0.75)
    return doc.pattern(body, step, step)


def stars_pat(doc, colour, step=30, r=4.5, opacity=1.0):
    body = (path(poly(star_pts(step * 0.3, step * 0.3, r, r * 0.45)), colour,
                 extra=' fill-opacity="%s"' % fmt(opacity)) +
            path(poly(star_pts(step * 0.78, step * 0.75, r * 0.6, r * 0.27)), colour,
                 extra=' fill-opacity="%s"' % fmt(opacity)) +
            circle(step * 0.8, step * 0.2, 1.1, colour))
    return doc.pattern(body, step, step)


def leaves(doc, colour, accent, step=48, opacity=0.9):
    def leaf(cx, cy, s, a):
        d = "M%s,%s q%s,%s %s,%s q%s,%s %s,%s z" % (fmt(cx), fmt(cy), fmt(s * 0.6), fmt(-s * 0.5), fmt(s * 1.4),
                                                   fmt(0), fmt(-s * 0.8), fmt(s * 0.5), fmt(-s * 1.4), fmt(0))
        return path(d, colour, extra=' fill-opacity="%s" transform="rotate(%s %s %s)"' % (fmt(opacity), a, fmt(cx),
                                                                                          fmt(cy)))
    body = leaf(6, 14, 14, -30) + leaf(26, 36, 16, 40) + circle(36, 12, 5, accent) + circle(12, 40, 3.5, accent)
    return doc.pattern(body, step, step)


def waves_pat(doc, colour, step=20, opacity=0.8):
    d = "M0,10 q5,-6 10,0 t10,0"
    body = path(d, "none", colour, 2.2, ' stroke-opacity="%s"' % fmt(opacity))
    return doc.pattern(body, step, step * 0.8)


def knit(doc, colour, step=14, opacity=0.5):
    d = "M0,0 l%s,%s l%s,%s M%s,0 l%s,%s" % (fmt(step / 2), fmt(step / 2), fmt(step / 2), fmt(-step / 2),
                                            fmt(0), fmt(0), fmt(0))
    body = path("M1,1 L%s,%s L%s,1" % (fmt(step / 2), fmt(step * 0.7), fmt(step - 1)), "none", colour, 2.0,
                ' stroke-opacity="%s"' % fmt(opacity))
    return doc.pattern(body, step, step * 0.7)
