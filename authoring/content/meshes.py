"""Mesh documents in the engine's format ({"vertices", "normals", "uv", "colors", "indices"}),
built from lathes and sweeps: cake bodies, the plate doily, obstacles and box parts."""
import math

from space import r


class Mesh:
    def __init__(self):
        self.vertices, self.normals, self.uv, self.colors, self.indices = [], [], [], [], []

    def add(self, p, n, t, color=None):
        length = math.sqrt(sum(c * c for c in n)) or 1
        self.vertices.append(p)
        self.normals.append([c / length for c in n])
        self.uv.append(t)
        self.colors.append(color or [1, 1, 1, 1])
        return len(self.vertices) - 1

    def triangle(self, a, b, c, outward):
        va, vb, vc = self.vertices[a], self.vertices[b], self.vertices[c]
        e1 = [vb[i] - va[i] for i in range(3)]
        e2 = [vc[i] - va[i] for i in range(3)]
        n = [e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]]
        # Front faces: the cross product of the two edges points outwards.
        if sum(n[i] * outward[i] for i in range(3)) < 0:
            b, c = c, b
        self.indices += [a, b, c]

    def append(self, other):
        base = len(self.vertices)
        self.vertices += other.vertices
        self.normals += other.normals
        self.uv += other.uv
        self.colors += other.colors
        self.indices += [i + base for i in other.indices]
        return self

    def doc(self):
        flat = lambda rows, digits: [x for row in rows for x in r(row, digits)]
        out = {"vertices": flat(self.vertices, 4), "normals": flat(self.normals, 3),
               "uv": flat(self.uv, 4), "indices": self.indices}
        if any(c != [1, 1, 1, 1] for c in self.colors):
            out["colors"] = flat(self.colors, 3)
        return out


def ring_points(shape, segments):
    """Unit outline of a cross-section as (x, z, nx, nz, u) around the axis, closed."""
    pts = []
    for s in range(segments + 1):
        u = s / segments
        a = 2 * math.pi * u
        if shape == "round":
            pts.append((math.cos(a), math.sin(a), math.cos(a), math.sin(a), u))
        else:
            # A square with rounded corners (superellipse), normals from its gradient.
            e = 8.0
            c, sn = math.cos(a), math.sin(a)
            x = math.copysign(abs(c) ** (2 / e), c)
            z = math.copysign(abs(sn) ** (2 / e), sn)
            nx = math.copysign(abs(x) ** (e - 1), x)
            nz = math.copysign(abs(z) ** (e - 1), z)
            pts.append((x, z, nx, nz, u))
    return pts


def lathe(profile, shape="round", segments=64, cap=True, color=None):
    """Sweeps a profile of (radius, height, normal_r, normal_y, v) around the y axis; a flat
    cap closes the last ring."""
    m = Mesh()
    ring = ring_points(shape, segments)
    stride = len(ring)
    for rad, y, nr, ny, v in profile:
        for x, z, nx, nz, u in ring:
            m.add([x * rad, y, z * rad], [nx * nr, ny, nz * nr], [u, v], color)
    for row in range(len(profile) - 1):
        for s in range(stride - 1):
            a = row * stride + s
            out = [m.normals[a][i] + m.normals[a + stride + 1][i] for i in range(3)]
            m.triangle(a, a + stride, a + stride + 1, out)
            m.triangle(a, a + stride + 1, a + 1, out)
    if cap:
        rad, y, _, _, v = profile[-1]
        centre = m.add([0, y, 0], [0, 1 if y >= profile[0][1] else -1, 0], [0.5, v], color)
        up = m.normals[centre]
        for x, z, _, _, u in ring:
            m.add([x * rad, y, z * rad], up, [u, v], color)
        for s in range(stride - 1):
            m.triangle(centre, centre + 1 + s, centre + 2 + s, up)
    return m


TOP_V = 1 - 0.5 / 64  # the procedural cake textures are 64 texels high


def cake_tier(radius, height, base, shape, bevel=0.09):
    """One tier: straight sides from `base` up, a soft rounded top edge, a flat top; texture v
    runs 0 to 1 up the side."""
    b = min(bevel, height * 0.15)
    profile = [(radius, base, 1, 0, 0)]
    for i in range(5):
        a = math.pi / 2 * i / 4
        rad = radius - b + b * math.cos(a)
        y = base + height - b + b * math.sin(a)
        # The top stays half a texel below v = 1, where a repeating topping texture wraps
        # round to its uncovered bottom row and would show the sponge through the top.
        profile.append((rad, y, math.cos(a), math.sin(a), min((y - base) / height, TOP_V)))
    return lathe(profile, shape, 72 if shape == "round" else 96)


def cake_body(cake, plate_height):
    """The whole body of a cake description: one or two tiers."""
    shape = "square" if cake["shape"] == "square" else "round"
    body = cake_tier(cake["radius"], cake["height"], plate_height, shape)
    if cake["shape"] == "tiers":
        body.append(cake_tier(cake["radius2"], cake["height2"], plate_height + cake["height"], "round"))
    return body


def doily(radius, scallops=24):
    """A lace mat under the plate: a flat disc with a scalloped rim."""
    m = Mesh()
    up = [0, 1, 0]
    centre = m.add([0, 0, 0], up, [0.5, 0.5])
    steps = scallops * 6
    for s in range(steps + 1):
        a = 2 * math.pi * s / steps
        rad = radius * (0.94 + 0.06 * abs(math.cos(a * scallops / 2)))
        m.add([math.cos(a) * rad, 0, math.sin(a) * rad], up,
              [0.5 + 0.5 * math.cos(a) * rad / radius, 0.5 + 0.5 * math.sin(a) * rad / radius])
    for s in range(steps):
        m.triangle(centre, centre + 1 + s, centre + 2 + s, up)
    return m


def shadow_quad(size):
    m = Mesh()
    h = size / 2
    up = [0, 1, 0]
    a = m.add([-h, 0, -h], up, [0, 0])
    b = m.add([h, 0, -h], up, [1, 0])
    c = m.add([h, 0, h], up, [1, 1])
    d = m.add([-h, 0, h], up, [0, 1])
    m.triangle(a, b, c, up)
    m.triangle(a, c, d, up)
    return m


def sphere(radius, rings=10, segments=16, squash=1.0, color=None):
    profile = []
    for i in range(rings + 1):
        a = -math.pi / 2 + math.pi * i / rings
        profile.append((max(radius * math.cos(a), 1e-4), radius * math.sin(a) * squash,
                        math.cos(a), math.sin(a) / squash, i / rings))
    return lathe(profile, "round", segments, cap=False, color=color)


def cylinder(radius, height, segments=20, base=0.0, color=None):
    """An upright cylinder closed at the top (it always stands on something)."""
    return lathe([(radius, base, 1, 0, 0), (radius, base + height, 1, 0, 1)], "round", segments, color=color)
