#!/usr/bin/env python3
"""Runs the game the way an Android package does, on the desktop.

pack:    the assets packed into one file and served from it alone: `levels check` and two
         autoplay levels pass, and an open/fopen shim preloaded into both shows that no file
         of the assets folder was opened by path (a control run shows the shim sees such opens).
library: the game's shared library loaded with dlopen, as an SDL activity loads libmain.so,
         plays two autoplay levels through SDL_main.
"""
import argparse
import os
import subprocess
import sys
import tempfile
from pathlib import Path

RUN_SECONDS = 600  # generous: sanitized builds on a shared machine


def run(command, env=None, cwd=None):
    done = subprocess.run(command, capture_output=True, text=True, env=env, cwd=cwd,
                          timeout=RUN_SECONDS)
    if done.returncode != 0:
        raise AssertionError(f"{command[0]} exited {done.returncode}:\n{done.stdout}{done.stderr}")
    return done.stdout


def autoplay_args(data: Path):
    return ["--headless", "--autoplay", "--levels", "2", "--seed", "1", "--data-dir", str(data)]


def check_two_levels(output: str) -> None:
    played = [line for line in output.splitlines() if line.startswith("level ")]
    if len(played) != 2:
        raise AssertionError(f"expected two levels played, got:\n{output}")


def opened_inside(log: Path, folder: Path, cwd: Path):
    if not log.exists():
        return []
    inside = []
    for line in log.read_text().splitlines():
        path = (cwd / line).resolve()
        if path == folder or folder in path.parents:
            inside.append(line)
    return inside


def check_pack(args, temp: Path) -> None:
    assets = Path(args.assets).resolve()
    pack = temp / "frosting.pack"
    run([args.tool, "assets", "pack", str(pack), "--assets", str(assets)])
    log = temp / "opens.log"
    env = dict(os.environ, LD_PRELOAD=args.shim, OPEN_LOG=str(log), FROSTING_ASSETS=str(pack))
    # The shim comes before the sanitizer's runtime in the load order.
    env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"

    run([args.tool, "csv", str(assets / "LevelList.csv")], env=env, cwd=temp)
    if not opened_inside(log, assets, temp):
        raise AssertionError("the shim saw no open of an asset by path in the control run")
    log.unlink()

    checked = run([args.tool, "levels", "check"], env=env, cwd=temp)
    if ", 0 faults" not in checked:
        raise AssertionError(f"levels check over the pack:\n{checked}")
    check_two_levels(run([args.game] + autoplay_args(temp / "data"), env=env, cwd=temp))
    if str(pack) not in log.read_text().splitlines():
        raise AssertionError("the pack was never opened: the shim logged nothing of the reader")
    inside = opened_inside(log, assets, temp)
    if inside:
        raise AssertionError("opened by path from the assets folder:\n" + "\n".join(inside))


def check_library(args, temp: Path) -> None:
    output = run([args.loader, args.library, "--assets", args.assets] +
                 autoplay_args(temp / "data"))
    check_two_levels(output)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("mode", choices=["pack", "library"])
    parser.add_argument("--assets", required=True)
    parser.add_argument("--game")
    parser.add_argument("--tool")
    parser.add_argument("--shim")
    parser.add_argument("--loader")
    parser.add_argument("--library")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="frosting-packaged-") as temp:
        try:
            (check_pack if args.mode == "pack" else check_library)(args, Path(temp))
        except AssertionError as failure:
            print(f"packaged run ({args.mode}): {failure}")
            return 1
    print(f"packaged run ({args.mode}): passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
