#!/usr/bin/env python3
"""Writes the gameplay scene's small procedural textures into assets/Textures/."""
import math
import struct
import sys
import zlib
from pathlib import Path


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(max(0, min(255, int(round(c)))) for c in pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    Path(path).write_bytes(png)


def gingham(x, y):
    # Two-tone woven check, tinted by the level colour in the material.
    a = (x // 16) % 2
    b = (y // 16) % 2
    v = 255 if a + b == 0 else 222 if a + b == 1 else 186
    grain = 6 * math.sin(x * 0.9) * math.sin(y * 0.7)
    return (v + grain, v + grain, v + grain, 255)


def guideline(x, y):
    # Soft white dots, four per texture repeat; v is constant along the strip.
    t = (x % 16) - 7.5
    a = max(0.0, 1 - (t / 5.0) ** 2)
    return (255, 255, 255, 255 * a)


def blob_shadow(x, y):
    d = math.hypot(x - 31.5, y - 31.5) / 32.0
    a = max(0.0, 1 - d) ** 1.6
    return (20, 10, 20, 200 * a)


def sponge(x, y):
    # Cake body: cream with faint horizontal layers.
    layer = 0.5 + 0.5 * math.sin(y / 128.0 * math.pi * 6)
    n = 8 * math.sin(x * 1.7 + y * 0.3) * math.sin(y * 1.3)
    v = 236 + 14 * layer + n
    return (v, v - 8, v - 18, 255)


def drip(x, y):
    # Topping: a glaze over the top rim that drips a little down the side (alpha = cover).
    edge = 0.82 - 0.06 * math.sin(x / 64.0 * math.pi * 8) - 0.05 * math.sin(x / 64.0 * math.pi * 3 + 1)
    v = 1 - y / 63.0  # rows run top down; the glaze sits at the top of the side
    a = 1.0 if v > edge else 0.0
    return (255, 255, 255, 255 * a)


def main(out):
    out = Path(out)
    write_png(out / "Tablecloth.png", 64, 64, gingham)
    write_png(out / "Guideline.png", 64, 4, guideline)
    write_png(out / "BlobShadow.png", 64, 64, blob_shadow)
    write_png(out / "Sponge.png", 128, 128, sponge)
    write_png(out / "Drip.png", 64, 64, drip)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "Textures")
