"""Procedural textures of the cakes, obstacles and table covers (grey or white, tinted by
the material or cake colours). On a cake's side the first PNG row lands at its top edge and the
last at the plate, so toppings are opaque in their first rows."""
import math
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from make_textures import write_png  # noqa: E402


def crumb(x, y, rnd=random.Random(7), cache={}):
    # Naked sponge: open crumb of soft holes.
    if not cache:
        for _ in range(220):
            cache[(rnd.randrange(128), rnd.randrange(128))] = rnd.uniform(1.5, 3.5)
    v = 238 + 6 * math.sin(x * 0.8) * math.sin(y * 0.6)
    for (cx, cy), rad in cache.items():
        dx, dy = min(abs(x - cx), 128 - abs(x - cx)), min(abs(y - cy), 128 - abs(y - cy))
        if dx < 4 and dy < 4 and dx * dx + dy * dy < rad * rad:
            v -= 34 * (1 - (dx * dx + dy * dy) / (rad * rad))
    return (v, v - 6, v - 16, 255)


def layers(x, y):
    # Three sponge layers with two cream fillings between them.
    t = y / 128.0
    wave = 0.012 * math.sin(x / 128.0 * math.pi * 6)
    cream = any(abs(t - c - wave) < 0.045 for c in (0.33, 0.62))
    if cream:
        return (255, 255, 252, 255)
    n = 7 * math.sin(x * 1.3 + y * 0.4) * math.sin(y * 1.1)
    v = 226 + n
    return (v, v - 10, v - 22, 255)


def stripes(x, y):
    # Piped vertical stripes of two shades.
    s = 0.5 + 0.5 * math.cos(x / 128.0 * math.pi * 16)
    v = 212 + 43 * s ** 0.6
    return (v, v, v, 255)


def dots(x, y):
    # Fondant with polka dots.
    cx, cy = (x % 32) - 16, (y % 32) - 16
    if (y // 32) % 2:
        cx = ((x + 16) % 32) - 16
    inside = cx * cx + cy * cy < 36
    return (255, 255, 255, 255) if inside else (222, 222, 222, 255)


def _cover(edge_of):
    def pixel(x, y):
        v = 1 - y / 63.0
        return (255, 255, 255, 255 if v > edge_of(x / 64.0) else 0)
    return pixel


drip = _cover(lambda u: 0.82 - 0.06 * math.sin(u * math.pi * 8) - 0.05 * math.sin(u * math.pi * 3 + 1))
glaze = _cover(lambda u: 0.9 - 0.02 * math.sin(u * math.pi * 10))
scallop = _cover(lambda u: 0.8 + 0.08 * abs(math.sin(u * math.pi * 6)))
splash = _cover(lambda u: 0.78 - 0.3 * max(0, math.sin(u * math.pi * 5)) ** 6
                - 0.14 * max(0, math.sin(u * math.pi * 7 + 2)) ** 8)


def full(x, y):
    # Fondant all over: the topping colour covers the whole cake, with a soft seam band.
    v = 246 + 9 * (1 if (y // 2) % 30 == 0 else 0)
    return (v, v, v, 255)


def candle_stripes(x, y):
    s = ((x + y) // 8) % 2
    return (255, 255, 255, 255) if s else (238, 170, 190, 255)


def lace(x, y):
    # A paper doily: rings of small holes around the middle.
    u, v = x / 127.5 - 1, y / 127.5 - 1
    d = math.hypot(u, v)
    a = math.atan2(v, u)
    ring = (d * 14) % 1
    hole = d > 0.55 and ring > 0.35 and ring < 0.75 and (a * 18 / math.pi) % 2 < 1
    vein = abs(math.sin(a * 24)) > 0.97 and d > 0.3
    return (226, 226, 226, 255) if hole or vein else (255, 255, 255, 255)


def textures():
    """(relative path, width, height, pixel function) of every texture this builder makes."""
    return [("Textures/Cake/Crumb.png", 128, 128, crumb), ("Textures/Cake/Layers.png", 128, 128, layers),
            ("Textures/Cake/Stripes.png", 128, 32, stripes), ("Textures/Cake/Dots.png", 128, 128, dots),
            ("Textures/Cake/Drip.png", 64, 64, drip), ("Textures/Cake/Glaze.png", 64, 64, glaze), ("Textures/Cake/Scallop.png", 64, 64, scallop),
            ("Textures/Cake/Splash.png", 64, 64, splash), ("Textures/Cake/Full.png", 64, 64, full),
            ("Textures/Obstacles/CandleStripes.png", 32, 32, candle_stripes),
            ("Textures/Lace.png", 256, 256, lace)]


def write_all(root, every):
    for rel, w, h, pixel in every:
        path = Path(root) / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        write_png(path, w, h, pixel)
