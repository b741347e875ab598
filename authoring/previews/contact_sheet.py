#!/usr/bin/env python3
"""Renders every level of "LevelList" and "NewLevelList" as its finished preview with
`frosting-tool render` and lays the pictures out in one contact sheet (default docs/levels.png),
each tile marked with the level's name, in list order.

    authoring/previews/contact_sheet.py [--out docs/levels.png] [--tool build/dev/frosting-tool]
                                        [--columns 10] [--jobs 6] [--levels C01 C02 …]"""
import argparse
import concurrent.futures
import os
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
RENDER_W, RENDER_H = 360, 640  # a phone screen
TILE_W, TILE_H = 180, 200      # its upper part, where the cake stands, at half size
CROP = 0.625
GAP = 6
BACKGROUND = (250, 244, 240)

# 3x5 digits and letters for the tile labels.
GLYPHS = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
    "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001001001001",
    "8": "111101111101111", "9": "111101111001111", "C": "111100100100111", "N": "101111111101101",
    "L": "100100100100111", " ": "000000000000000",
}


def read_png(path):
    data = Path(path).read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, width, height, channels = 8, b"", 0, 0, 4
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), f"{path}: unsupported PNG"
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_bytes(png)


def level_lists():
    out = []
    for name in ("LevelList", "NewLevelList"):
        lines = (ROOT / "assets" / f"{name}.csv").read_text().splitlines()
        column = lines[0].split(",").index("Level")
        out.append((name, [line.split(",")[column] for line in lines[1:] if line.strip()]))
    return out


def new_design_assets(folder):
    """The shipped assets with "NewLevelList" as the level list, for rendering its levels."""
    assets = Path(folder) / "new-design"
    assets.mkdir()
    for entry in (ROOT / "assets").iterdir():
        if entry.name != "LevelList.csv":
            (assets / entry.name).symlink_to(entry)
    (assets / "LevelList.csv").symlink_to(ROOT / "assets" / "NewLevelList.csv")
    return assets


def render(tool, level, folder, new_design):
    out = Path(folder) / f"{level}.png"
    command = [tool, "render", level, str(out), "--size", f"{RENDER_W}x{RENDER_H}"]
    if new_design:
        command += ["--assets", str(Path(folder) / "new-design")]
    run = subprocess.run(command, capture_output=True, text=True)
    if run.returncode != 0 or not out.exists():
        raise SystemExit(f"contact sheet: {level}: {run.stderr.strip().splitlines()[-1:]}")
    return out


def label(sheet, x0, y0, text):
    scale = 3
    for k, ch in enumerate(text):
        glyph = GLYPHS.get(ch, GLYPHS[" "])
        for i, bit in enumerate(glyph):
            if bit == "1":
                for dy in range(scale):
                    for dx in range(scale):
                        x = x0 + k * 4 * scale + (i % 3) * scale + dx
                        y = y0 + (i // 3) * scale + dy
                        sheet[y][x * 3:x * 3 + 3] = b"\x40\x30\x38"


def main():
    parser = argparse.ArgumentParser(description="Contact sheet of every level's preview")
    parser.add_argument("--out", default=str(ROOT / "docs" / "levels.png"))
    parser.add_argument("--tool", default=os.environ.get("FROSTING_TOOL", str(ROOT / "build/dev/frosting-tool")))
    parser.add_argument("--columns", type=int, default=10)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--levels", nargs="*", help="only these levels")
    args = parser.parse_args()
    tiles = [(name == "NewLevelList", level) for name, levels in level_lists() for level in levels
             if not args.levels or level in args.levels]
    with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        new_design_assets(folder)
        pictures = list(pool.map(lambda t: render(args.tool, t[1], folder, t[0]), tiles))
        columns = min(args.columns, len(tiles))
        rows_count = (len(tiles) + columns - 1) // columns
        width = columns * (TILE_W + GAP) + GAP
        height = rows_count * (TILE_H + GAP) + GAP
        sheet = [bytearray(bytes(BACKGROUND) * width) for _ in range(height)]
        for index, ((_, level), picture) in enumerate(zip(tiles, pictures)):
            w, h, ch, src = read_png(picture)
            x0 = GAP + (index % columns) * (TILE_W + GAP)
            y0 = GAP + (index // columns) * (TILE_H + GAP)
            for y in range(TILE_H):
                line = src[min(h - 1, int(y * h * CROP) // TILE_H)]
                row = sheet[y0 + y]
                for x in range(TILE_W):
                    s = min(w - 1, x * w // TILE_W) * ch
                    row[(x0 + x) * 3:(x0 + x) * 3 + 3] = line[s:s + 3]
            label(sheet, x0 + 6, y0 + 6, level)
    write_png(args.out, width, height, sheet)
    print(f"contact sheet: {len(tiles)} levels -> {args.out}")


if __name__ == "__main__":
    sys.exit(main())
