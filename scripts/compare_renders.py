#!/usr/bin/env python3
"""Renders the same played-level moments with two builds of frosting-tool and compares the
pictures pixel for pixel, so a change to how things are drawn can show it changed nothing.

    scripts/compare_renders.py OLD_TOOL OLD_ASSETS NEW_TOOL NEW_ASSETS OUT_DIR \
        L01:flat:0.7 C02:flat:0.5:Honey ...

Each moment is LEVEL:MOMENT[:PROGRESS[:SKIN]]. Prints, per moment, the differing pixels and the
largest difference of a channel; exits 1 when any moment differs or cannot be rendered."""
import struct
import subprocess
import sys
import zlib
from pathlib import Path


def unfilter(raw, width, height, bpp):
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return rows


def load_png(path):
    """(width, height, bytes per pixel, rows) of an 8-bit RGB or RGBA PNG."""
    data = Path(path).read_bytes()
    pos, idat = 8, b""
    width = height = bpp = 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError(f"{path}: only 8-bit RGB or RGBA")
            bpp = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    return width, height, bpp, unfilter(zlib.decompress(idat), width, height, bpp)


def compare(old_path, new_path):
    """(differing pixels, largest channel difference) of two pictures of one size."""
    wa, ha, ba, old = load_png(old_path)
    wb, hb, bb, new = load_png(new_path)
    if (wa, ha, ba) != (wb, hb, bb):
        raise ValueError(f"{old_path} and {new_path} differ in size")
    differing, largest = 0, 0
    for row_a, row_b in zip(old, new):
        if row_a == row_b:
            continue
        for x in range(wa):
            p, q = row_a[x * ba:(x + 1) * ba], row_b[x * ba:(x + 1) * ba]
            if p != q:
                differing += 1
                largest = max(largest, max(abs(i - j) for i, j in zip(p, q)))
    return differing, largest


def render(tool, assets, moment, out):
    level, kind, *rest = moment.split(":")
    command = [tool, "render", level, str(out), "--moment", kind, "--assets", assets]
    if rest:
        command += ["--progress", rest[0]]
    if len(rest) > 1:
        command += ["--skin", rest[1]]
    return subprocess.run(command, capture_output=True).returncode == 0


def main(argv):
    if len(argv) < 7:
        print(__doc__, file=sys.stderr)
        return 2
    old_tool, old_assets, new_tool, new_assets, out_dir = argv[1:6]
    Path(out_dir).mkdir(parents=True, exist_ok=True)
    status = 0
    for moment in argv[6:]:
        name = moment.replace(":", "-")
        old, new = Path(out_dir) / f"old-{name}.png", Path(out_dir) / f"new-{name}.png"
        if not (render(old_tool, old_assets, moment, old) and
                render(new_tool, new_assets, moment, new)):
            print(f"{moment}: could not be rendered")
            status = 1
            continue
        differing, largest = compare(old, new)
        print(f"{moment}: {differing} pixels differ, largest difference {largest}/255")
        status = status or int(differing > 0)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
