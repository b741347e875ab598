#!/usr/bin/env python3
"""Renders the same played-level moments with two builds of frosting-tool and compares the
pictures pixel for pixel, so a change to how things are drawn can show it changed nothing.

    authoring/previews/compare_renders.py OLD_TOOL OLD_ASSETS NEW_TOOL NEW_ASSETS OUT_DIR \
        L01:flat:0.7 C02:flat:0.5:Honey ...

Each moment is LEVEL:MOMENT[:PROGRESS[:SKIN]]. Prints, per moment, the differing pixels and the
largest difference of a channel; exits 1 when any moment differs or cannot be rendered."""
import subprocess
import sys
from pathlib import Path

from contact_sheet import read_png


def compare(old_path, new_path):
    """(differing pixels, largest channel difference) of two pictures of one size."""
    wa, ha, ba, old = read_png(old_path)
    wb, hb, bb, new = read_png(new_path)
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
