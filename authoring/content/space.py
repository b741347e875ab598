"""Small 3D helpers in the game's space: left-handed, y up, Euler angles in degrees applied z,
then x, then y (so R = Ry * Rx * Rz), a positive turn about y taking +z towards +x."""
import math


def rot_x(a):
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    return [[1, 0, 0], [0, c, -s], [0, s, c]]


def rot_y(a):
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    return [[c, 0, s], [0, 1, 0], [-s, 0, c]]


def rot_z(a):
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    return [[c, -s, 0], [s, c, 0], [0, 0, 1]]


def mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def apply(m, v):
    return [sum(m[i][k] * v[k] for k in range(3)) for i in range(3)]


def transpose(m):
    return [[m[j][i] for j in range(3)] for i in range(3)]


def euler(e):
    """Rotation matrix of Euler angles (x, y, z) in degrees."""
    return mul(rot_y(e[1]), mul(rot_x(e[0]), rot_z(e[2])))


class Frame:
    """A rigid placement: world = rotation * local + origin."""

    def __init__(self, rotation=None, origin=(0, 0, 0)):
        self.rotation = rotation or [[1, 0, 0], [0, 1, 0], [0, 0, 1]]
        self.origin = list(origin)

    def then(self, position, angles):
        """The frame of a child at local `position` with local Euler `angles`."""
        o = [a + b for a, b in zip(self.origin, apply(self.rotation, position))]
        return Frame(mul(self.rotation, euler(angles)), o)

    def to_local(self, world):
        d = [w - o for w, o in zip(world, self.origin)]
        return apply(transpose(self.rotation), d)

    def to_world(self, local):
        return [a + b for a, b in zip(self.origin, apply(self.rotation, local))]


def bend(x, y, depth, radius):
    """A plane point of a round face bent around its cylinder, as the game places drawings."""
    if radius <= 0:
        return [x, y, depth]
    phi = x / radius * 0.5
    return [x * math.cos(phi) - depth * math.sin(phi), y, x * math.sin(phi) + depth * math.cos(phi)]


def r(v, digits=4):
    """Rounds numbers (and lists of them) for compact, stable JSON."""
    if isinstance(v, (list, tuple)):
        return [r(x, digits) for x in v]
    out = round(float(v), digits)
    return 0.0 if out == 0 else out
