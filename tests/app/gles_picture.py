#!/usr/bin/env python3
"""The game draws the same pictures on a strict OpenGL ES 3.0 context (Mesa told to offer no
more, as a phone's driver may) as on desktop OpenGL, byte for byte: the home screen, a level
being played and what follows it."""
import argparse
import os
import sys
import tempfile
from pathlib import Path

from game_picture import screenshot

# (name, extra arguments): the moments compared.
MOMENTS = [
    ("home", ["--frames", "90"]),
    ("level", ["--autoplay", "--frames", "150"]),  # the bag halfway along the second path
    ("result", ["--autoplay", "--frames", "300"]),
]
APIS = ("desktop", "es")


def picture(game: str, assets: str, work: Path, moment: str, extra, api: str) -> bytes:
    env = dict(os.environ, MESA_GLES_VERSION_OVERRIDE="3.0", LIBGL_ALWAYS_SOFTWARE="1")
    shot, output = screenshot(game, assets, work, f"{moment}-{api}",
                              ["--window", "540x960", "--gl", api, *extra], env)
    # The log names the context made; an ES run that fell back to desktop GL proves nothing.
    context = next((line for line in output.splitlines()
                    if "DISPLAY: " in line and " video driver" in line), "")
    if ("DISPLAY: OpenGL ES 3.0 " in context) != (api == "es"):
        sys.exit(f"{moment} on {api}: the context made was {context!r}")
    return shot


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--assets", required=True)
    args = parser.parse_args()
    differing = []
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        for moment, extra in MOMENTS:
            shots = {api: picture(args.game, args.assets, work, moment, extra, api)
                     for api in APIS}
            if shots["desktop"] != shots["es"]:
                differing.append(moment)
    if differing:
        print(f"OpenGL ES 3.0 drew other pictures than desktop GL: {differing}")
        return 1
    print(f"OpenGL ES 3.0 and desktop GL drew the same {len(MOMENTS)} pictures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
