"""Motifs as SVG path data: hearts, stars, swirls, waves, zigzags, flowers, letters, rosettes,
loops and garlands. Curves are written as cubic Bezier segments (C), corners as lines (L), so the
sources stay readable and any vector editor can open them. Units are the face's length units;
y runs up the face (on a top face, away from the viewer)."""
import math


def _n(v):
    s = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def _pt(p):
    return f"{_n(p[0])} {_n(p[1])}"


def curve(f, t0, t1, pieces):
    """A parametric curve f(t) -> (x, y) as cubic segments with Hermite tangents."""
    h = 1e-4

    def d(t):
        a, b = f(t - h), f(t + h)
        return ((b[0] - a[0]) / (2 * h), (b[1] - a[1]) / (2 * h))

    out = "M " + _pt(f(t0))
    for i in range(pieces):
        a = t0 + (t1 - t0) * i / pieces
        b = t0 + (t1 - t0) * (i + 1) / pieces
        pa, pb, da, db = f(a), f(b), d(a), d(b)
        k = (b - a) / 3
        c1 = (pa[0] + da[0] * k, pa[1] + da[1] * k)
        c2 = (pb[0] - db[0] * k, pb[1] - db[1] * k)
        out += f" C {_pt(c1)} {_pt(c2)} {_pt(pb)}"
    return out


def polyline(points, close=False):
    return "M " + " L ".join(_pt(p) for p in points) + (" Z" if close else "")


def heart(cx, cy, size, rotate=0):
    """A closed heart, drawn from its bottom point up the left lobe and back."""
    def f(t):
        a = t * 2 * math.pi
        x = 16 * math.sin(a) ** 3
        y = 13 * math.cos(a) - 5 * math.cos(2 * a) - 2 * math.cos(3 * a) - math.cos(4 * a)
        return _turn(x / 17 * size, y / 17 * size, rotate, cx, cy)
    return curve(lambda t: f(0.5 + t), 0, 1, 16)


def star(cx, cy, outer, inner, points=5, rotate=90):
    pts = []
    for i in range(points * 2 + 1):
        a = math.radians(rotate) + math.pi * i / points
        rad = outer if i % 2 == 0 else inner
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return polyline(pts)


def circle(cx, cy, rad, start=-90, sweep=360, pieces=None):
    a0 = math.radians(start)
    a1 = a0 + math.radians(sweep)
    return curve(lambda t: (cx + rad * math.cos(t), cy + rad * math.sin(t)), a0, a1,
                 pieces or max(2, int(abs(sweep) / 45)))


def ellipse_arc(cx, cy, rx, ry, start, sweep):
    a0 = math.radians(start)
    a1 = a0 + math.radians(sweep)
    return curve(lambda t: (cx + rx * math.cos(t), cy + ry * math.sin(t)), a0, a1, max(2, int(abs(sweep) / 45)))


def spiral(cx, cy, r0, r1, turns, start=0, clockwise=False):
    sign = -1 if clockwise else 1

    def f(t):
        a = math.radians(start) + sign * t * turns * 2 * math.pi
        rad = r0 + (r1 - r0) * t
        return (cx + rad * math.cos(a), cy + rad * math.sin(a))
    return curve(f, 0, 1, max(4, int(turns * 8)))


def wave(x0, x1, y, amplitude, waves, phase=0):
    return curve(lambda t: (x0 + (x1 - x0) * t, y + amplitude * math.sin(phase + t * waves * 2 * math.pi)),
                 0, 1, max(2, int(waves * 4)))


def zigzag(x0, x1, y, amplitude, teeth):
    pts = [(x0 + (x1 - x0) * i / (teeth * 2), y + (amplitude if i % 2 else -amplitude)) for i in range(teeth * 2 + 1)]
    return polyline(pts)


def line(x0, y0, x1, y1):
    return polyline([(x0, y0), (x1, y1)])


def loops(x0, x1, y, rad, count):
    """A row of little loops, like piped cursive e's (a prolate cycloid)."""
    length = x1 - x0
    step = length / count

    def f(t):
        a = t * count * 2 * math.pi
        return (x0 + step * t * count - rad * math.sin(a) * 1.2, y - rad * math.cos(a) + rad)
    return curve(f, 0, 1, count * 4)


def garland(x0, x1, y, depth, swags):
    """Hanging swags from point to point along a side."""
    step = (x1 - x0) / swags
    out = f"M {_pt((x0, y))}"
    for i in range(swags):
        a, b = x0 + step * i, x0 + step * (i + 1)
        out += f" C {_pt((a + step * 0.2, y - depth))} {_pt((b - step * 0.2, y - depth))} {_pt((b, y))}"
    return out


def ring_loops(cx, cy, rad, loop, count, start=-90):
    """Loops around a circle: a rope border for the rim of a top face."""
    def f(t):
        a = math.radians(start) + t * 2 * math.pi
        b = t * count * 2 * math.pi
        rr = rad + loop * math.cos(b)
        # The sideways swing outruns the travel around the circle, so each loop closes
        # (a swing equal to the travel would leave cusps where the bag turns on the spot).
        return (cx + rr * math.cos(a) + loop * 1.6 * math.sin(b) * -math.sin(a),
                cy + rr * math.sin(a) + loop * 1.6 * math.sin(b) * math.cos(a))
    return curve(f, 0, 1, count * 4)


def scallops(cx, cy, rad, depth, count, start=-90, sweep=360):
    """Bumps around a circle (or an arc of it)."""
    def f(t):
        a = math.radians(start) + t * math.radians(sweep)
        rr = rad + depth * abs(math.sin(t * count * math.pi))
        return (cx + rr * math.cos(a), cy + rr * math.sin(a))
    return curve(f, 0, 1, count * 3)


def flower(cx, cy, rad, petals, rotate=0):
    """A rose curve with `petals` petals (odd counts draw each petal once)."""
    k = petals if petals % 2 else petals / 2
    span = math.pi if petals % 2 else 2 * math.pi

    def f(t):
        a = t + math.radians(rotate)
        rr = rad * math.cos(k * t)
        return (cx + rr * math.cos(a), cy + rr * math.sin(a))
    return curve(f, 0, span, petals * 6)


def rosette(cx, cy, rad):
    """A small piped rosette: a tight spiral out from the centre."""
    return spiral(cx, cy, rad * 0.15, rad, 1.75, start=90)


def _turn(x, y, degrees, cx, cy):
    a = math.radians(degrees)
    return (cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a))


# Letters drawn in one stroke each, in a box of width w and height h from (x, y) at the
# bottom left.
LETTERS = {
    "C": lambda x, y, w, h: ellipse_arc(x + w / 2, y + h / 2, w / 2, h / 2, 45, 270),
    "O": lambda x, y, w, h: ellipse_arc(x + w / 2, y + h / 2, w / 2, h / 2, 90, 360),
    "L": lambda x, y, w, h: polyline([(x, y + h), (x, y), (x + w, y)]),
    "V": lambda x, y, w, h: polyline([(x, y + h), (x + w / 2, y), (x + w, y + h)]),
    "W": lambda x, y, w, h: polyline([(x, y + h), (x + w * 0.25, y), (x + w / 2, y + h * 0.6),
                                      (x + w * 0.75, y), (x + w, y + h)]),
    "M": lambda x, y, w, h: polyline([(x, y), (x, y + h), (x + w / 2, y + h * 0.4), (x + w, y + h), (x + w, y)]),
    "N": lambda x, y, w, h: polyline([(x, y), (x, y + h), (x + w, y), (x + w, y + h)]),
    "Z": lambda x, y, w, h: polyline([(x, y + h), (x + w, y + h), (x, y), (x + w, y)]),
    "U": lambda x, y, w, h: f"M {_pt((x, y + h))} L {_pt((x, y + h * 0.4))} C {_pt((x, y - h * 0.12))} "
                            f"{_pt((x + w, y - h * 0.12))} {_pt((x + w, y + h * 0.4))} L {_pt((x + w, y + h))}",
    "S": lambda x, y, w, h: f"M {_pt((x + w, y + h * 0.85))} C {_pt((x + w * 0.6, y + h * 1.1))} "
                            f"{_pt((x - w * 0.1, y + h * 0.85))} {_pt((x + w * 0.1, y + h * 0.62))} "
                            f"C {_pt((x + w * 0.35, y + h * 0.42))} {_pt((x + w * 1.1, y + h * 0.5))} "
                            f"{_pt((x + w * 0.9, y + h * 0.15))} C {_pt((x + w * 0.7, y - h * 0.1))} "
                            f"{_pt((x + w * 0.1, y - h * 0.05))} {_pt((x, y + h * 0.15))}",
    # Letters that would go back over their own line are drawn in several strokes: the
    # piping bag turns on the spot badly.
    "E": lambda x, y, w, h: [polyline([(x + w, y + h), (x, y + h), (x, y), (x + w, y)]),
                             line(x, y + h / 2, x + w * 0.8, y + h / 2)],
    "Y": lambda x, y, w, h: [polyline([(x, y + h), (x + w / 2, y + h / 2), (x + w / 2, y)]),
                             line(x + w, y + h, x + w / 2 + 0.02, y + h / 2 + 0.02)],
    "J": lambda x, y, w, h: f"M {_pt((x + w, y + h))} L {_pt((x + w, y + h * 0.35))} C {_pt((x + w, y - h * 0.1))} "
                            f"{_pt((x, y - h * 0.1))} {_pt((x, y + h * 0.3))}",
    "I": lambda x, y, w, h: polyline([(x + w / 2, y + h), (x + w / 2, y)]),
    "H": lambda x, y, w, h: [line(x, y + h, x, y), line(x + w, y + h, x + w, y),
                             line(x, y + h / 2, x + w, y + h / 2)],
    "A": lambda x, y, w, h: [polyline([(x, y), (x + w / 2, y + h), (x + w, y)]),
                             line(x + w * 0.25, y + h * 0.45, x + w * 0.75, y + h * 0.45)],
    "T": lambda x, y, w, h: [line(x, y + h, x + w, y + h), line(x + w / 2, y + h, x + w / 2, y)],
    "2": lambda x, y, w, h: f"M {_pt((x, y + h * 0.75))} C {_pt((x + w * 0.1, y + h * 1.1))} "
                            f"{_pt((x + w * 1.05, y + h * 1.05))} {_pt((x + w * 0.85, y + h * 0.6))} "
                            f"L {_pt((x, y))} L {_pt((x + w, y))}",
}


def word(text, x, y, height, spacing=0.18, width=None):
    """One path per letter, laid left to right from (x, y)."""
    w = width or height * 0.62
    out = []
    for ch in text:
        if ch != " ":
            strokes = LETTERS[ch](x, y, w, height)
            out += strokes if isinstance(strokes, list) else [strokes]
        x += w + spacing
    return out


def word_width(text, height, spacing=0.18, width=None):
    w = width or height * 0.62
    return len(text) * w + (len(text) - 1) * spacing
