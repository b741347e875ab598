#!/usr/bin/env python3
"""Kills the real game (headless autoplay) with SIGKILL at random moments, again and again on
one data folder, and checks after each kill that the save decodes, settings.json parses, no
file was set aside as damaged, the temporaries of earlier kills are gone and the level never
goes backwards."""
import argparse
import json
import random
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

DECODE_SECONDS = 120  # generous: the machine may be shared


def saved_level(tool: str, data: Path):
    save = data / "save.dat"
    if not save.exists():
        return None
    try:
        run = subprocess.run([tool, "save", "decode", str(save)], capture_output=True, text=True,
                             timeout=DECODE_SECONDS)
    except subprocess.TimeoutExpired:
        raise AssertionError(f"save decode did not finish in {DECODE_SECONDS} s")
    if run.returncode != 0:
        raise AssertionError(f"save.dat does not decode: {run.stdout}{run.stderr}")
    return json.loads(run.stdout)["level"]


def check_settings(data: Path) -> None:
    settings = data / "settings.json"
    if settings.exists() and not isinstance(json.loads(settings.read_text()), dict):
        raise AssertionError("settings.json is not a JSON object")


def temporaries(data: Path) -> set:
    return {p.name for p in data.iterdir() if ".tmp-" in p.name}


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True)
    parser.add_argument("--tool", required=True)
    parser.add_argument("--kills", type=int, default=20)
    parser.add_argument("--longest", type=float, default=2.0, help="seconds before a kill, at most")
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()
    chance = random.Random(args.seed)
    started = time.monotonic()
    best = 0
    with tempfile.TemporaryDirectory(prefix="frosting-kill-") as temp:
        data = Path(temp)
        earlier = set()
        mid_write = 0  # kills that left a temporary: they struck during a write
        for kill in range(1, args.kills + 1):
            launched = time.time()
            game = subprocess.Popen(
                [args.game, "--headless", "--autoplay", "--data-dir", str(data)],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(chance.uniform(0.3, args.longest))
            game.send_signal(signal.SIGKILL)
            game.wait()
            try:
                level = saved_level(args.tool, data)
                check_settings(data)
                damaged = [p.name for p in data.iterdir() if ".damaged-" in p.name]
                if damaged:
                    raise AssertionError(f"a file was set aside as damaged: {damaged}")
                if level is not None and level < best:
                    raise AssertionError(f"the level went back from {best} to {level}")
                # A run that got as far as its log (opened after the data folder is set up)
                # removed what earlier kills left.
                log = data / "frosting.log"
                reached_log = log.exists() and log.stat().st_mtime >= launched
                if reached_log and earlier & temporaries(data):
                    raise AssertionError(f"temporaries left: {sorted(earlier & temporaries(data))}")
            except (AssertionError, ValueError, KeyError) as fault:
                print(f"kill {kill}: {fault}")
                return 1
            best = max(best, level or 0)
            mid_write += bool(temporaries(data) - earlier)
            earlier = temporaries(data)
    print(f"{args.kills} kills ({mid_write} during a write) in {time.monotonic() - started:.1f} s: "
          f"the save always decoded, the level reached {best} and never went back")
    return 0


if __name__ == "__main__":
    sys.exit(main())
