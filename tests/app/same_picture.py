#!/usr/bin/env python3
"""Launches of the game playing the same frames draw byte-identical pictures: the draw order
comes from the scene, not from where each launch's allocator put things."""
import argparse
import subprocess
import sys
import tempfile
from pathlib import Path

LAUNCHES = 3  # one odd launch among them is what an address-dependent order gives
TIMEOUT = 300


def picture(game: str, assets: str, work: Path, launch: int) -> bytes:
    shot = work / f"launch-{launch}.png"
    run = subprocess.run(
        [game, "--headless", "--autoplay", "--frames", "120", "--window", "360x640",
         "--assets", assets, "--data-dir", str(work / f"data-{launch}"), "--screenshot",
         str(shot)],
        capture_output=True, text=True, timeout=TIMEOUT)
    if run.returncode != 0 or not shot.exists():
        sys.exit(f"launch {launch} failed ({run.returncode}):\n{run.stderr}")
    return shot.read_bytes()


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
