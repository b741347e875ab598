#!/usr/bin/env python3
"""Launches of the game playing the same frames draw byte-identical pictures: the draw order
comes from the scene, not from where each launch's allocator put things."""
import argparse
import sys
import tempfile
from pathlib import Path

from game_picture import screenshot

LAUNCHES = 3  # one odd launch among them is what an address-dependent order gives


def picture(game: str, assets: str, work: Path, launch: int) -> bytes:
    return screenshot(game, assets, work, f"launch-{launch}",
                      ["--autoplay", "--frames", "120", "--window", "360x640"])[0]


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--assets", required=True)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        pictures = [picture(args.game, args.assets, work, i) for i in range(LAUNCHES)]
    odd = [i for i, p in enumerate(pictures) if p != pictures[0]]
    if odd:
        print(f"launches {odd} drew a different picture from launch 0")
        return 1
    print(f"{LAUNCHES} launches drew the same picture")
    return 0


if __name__ == "__main__":
    sys.exit(main())
