"""Tip shapes (cross-sections of the icing tube): segments of points, normals and texture
coordinates in tip units, x across the path, y out of the surface."""
import math

from space import r


def _segment(points, normals):
    n = len(points)
    return {"points": [r(p) for p in points], "normals": [r(q) for q in normals],
            "uvs": [r(i / (n - 1)) for i in range(n)]}


def _arc(radius_of, count, squash=0.9):
    points, normals = [], []
    for i in range(count):
        a = math.pi * i / (count - 1)
        rad = radius_of(a)
        points.append([math.cos(a) * rad, math.sin(a) * rad * squash])
        normals.append([math.cos(a), math.sin(a)])
    return [_segment(points, normals)]


def round_tip():
    return _arc(lambda a: 0.5, 13)


def star_tip():
    # Six ridges: the radius dips between the points of the nozzle.
    return _arc(lambda a: 0.5 * (0.82 + 0.18 * math.cos(a * 12)), 25)


def flat_tip():
    """A ribbon: a wide, thin band with a slight crown and rolled edges."""
    points, normals = [], []
    count = 15
    for i in range(count):
        t = -1 + 2 * i / (count - 1)
        points.append([-0.5 * t, 0.04 + 0.09 * (1 - t * t)])
        slope = -0.18 * t
        length = math.hypot(slope, 1)
        normals.append([-slope / length * -1, 1 / length])
    return [_segment(points, normals)]


def leaf_tip():
    """A leaf: two concave flanks meeting in a sharp central vein."""
    flanks = []
    for side in (1, -1):
        points, normals = [], []
        for i in range(9):
            t = i / 8
            x = side * 0.5 * (1 - t)
            y = 0.42 * t ** 1.4
            points.append([x, y])
            normals.append([side * 0.55, 0.85])
        flanks.append(_segment(points, normals))
    return flanks


def rope_tip():
    """A whole five-ridged star resting on the surface: twisted about its centre it makes a
    rope (a half section would sweep its open side up out of the icing)."""
    points, normals = [], []
    count = 41
    for i in range(count):
        a = -math.pi / 2 + 2 * math.pi * i / (count - 1)
        rad = 0.5 * (0.8 + 0.2 * math.cos((a + math.pi / 2) * 5))
        points.append([math.cos(a) * rad, 0.5 + math.sin(a) * rad])
        normals.append([math.cos(a), math.sin(a)])
    return [_segment(points, normals)]


TIPS = {"round": round_tip, "star": star_tip, "flat": flat_tip, "leaf": leaf_tip, "rope": rope_tip}


def tip_object(kind):
    if kind not in TIPS:
        raise ValueError(f"unknown tip {kind!r} (round, star, flat, leaf, rope)")
    return {"name": "Tip_" + kind, "components": [{"type": "BrushTip", "segments": TIPS[kind]()}]}
