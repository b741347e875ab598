#!/usr/bin/env python3
"""The real game and frosting-tool over copies of the shipped assets with one fault each: a
level that cannot load or play is skipped with one error, a game without any playable level
says so and exits non-zero instead of spinning, a reward screen that cannot be built sends the
player home, and `levels check` reports what would break."""
import argparse
import json
import shutil
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

TIMEOUT = 120  # seconds; a stranded game would spin until killed
NO_LEVEL = "No level of the game can be loaded"


def damaged_copy(assets: Path, work: Path, name: str) -> Path:
    copy = work / name
    shutil.copytree(assets, copy)
    return copy


def write_list(folder: Path, text: str) -> None:
    (folder / "LevelList.csv").write_text(text)


def play(game: str, folder: Path, work: Path, levels: int = 1) -> subprocess.CompletedProcess:
    data = work / (folder.name + "-data")
    return subprocess.run(
        [game, "--headless", "--autoplay", "--levels", str(levels), "--assets", str(folder),
         "--data-dir", str(data)],
        capture_output=True, text=True, timeout=TIMEOUT)


def errors(run: subprocess.CompletedProcess) -> list:
    return [line for line in run.stderr.splitlines() if line.startswith("[error]")]


def check(failures: list, what: str, ok: bool, run=None) -> None:
    if not ok:
        detail = "" if run is None else f"\n--- stdout\n{run.stdout}\n--- stderr\n{run.stderr}"
        failures.append(f"{what}{detail}")


def skipped_level_cases(game: str, assets: Path, work: Path, failures: list) -> None:
    truncated = damaged_copy(assets, work, "truncated")
    level = (truncated / "Levels" / "C01.json").read_text()
    (truncated / "Levels" / "C01.json").write_text(level[: len(level) // 2])
    write_list(truncated, "Level,Note\nC01,cut\nC02,next\nC03,after\n")
    missing = damaged_copy(assets, work, "missing")
    write_list(missing, "Level,Note\nGone,missing\nC02,next\nC03,after\n")
    for folder, culprit in ((truncated, "Levels/C01"), (missing, "Levels/Gone")):
        run = play(game, folder, work)
        what = f"{folder.name} level"
        check(failures, f"{what}: exit code {run.returncode}", run.returncode == 0, run)
        check(failures, f"{what}: the next level plays", "level 2 C02 won" in run.stdout, run)
        lines = errors(run)
        check(failures, f"{what}: one error naming {culprit}: {lines}",
              len(lines) == 1 and culprit in lines[0], run)


def edit_json(path: Path, change) -> None:
    doc = json.loads(path.read_text())
    change(doc)
    path.write_text(json.dumps(doc))


def find_component(node: dict, kind: str) -> dict:
    for component in node.get("components", []):
        if component.get("type") == kind:
            return component
    for child in node.get("children", []):
        found = find_component(child, kind)
        if found:
            return found
    return {}


def set_faces(level: Path, faces: list) -> None:
    edit_json(level, lambda doc: find_component(doc, "Cake").update(surfaces=faces))


def unresolved_face_cases(game: str, assets: Path, work: Path, failures: list) -> None:
    # C05 has two faces; each case renames the target of some of them.
    gone = {"ref": "Cake/Renamed/Top"}
    cases = {
        "one-face-gone": ([gone, {"ref": "Cake/Pivot_Front/Front"}], "level 1 C05 won"),
        "all-faces-gone": ([gone, {"ref": "Nowhere"}], "level 2 C02 won"),
    }
    for name, (faces, shown) in cases.items():
        folder = damaged_copy(assets, work, name)
        set_faces(folder / "Levels" / "C05.json", faces)
        write_list(folder, "Level,Note\nC05,faces\nC02,next\nC03,after\n")
        run = play(game, folder, work, levels=2)
        check(failures, f"{name}: exit code {run.returncode}", run.returncode == 0, run)
        check(failures, f"{name}: {shown}", shown in run.stdout, run)
        lines = errors(run)
        playable = name == "one-face-gone"
        expected = [] if playable else ["Levels/C05"]
        check(failures, f"{name}: errors {lines}, expected {expected}",
              len(lines) == len(expected) and all(e in l for e, l in zip(expected, lines)), run)


def saved_text(tool: str, work: Path, folder: Path) -> str:
    texts = []
    for file in (work / (folder.name + "-data")).rglob("*"):
        decoded = subprocess.run([tool, "save", "decode", str(file)], capture_output=True,
                                 text=True, timeout=60) if file.is_file() else None
        if decoded and decoded.returncode == 0:
            texts.append(decoded.stdout)
    return "\n".join(texts)


def reward_screen_cases(game: str, tool: str, assets: Path, work: Path, failures: list) -> None:
    # Level 7 earns the first box: its packing, then the box collection.
    shelf = damaged_copy(assets, work, "no-shelf")
    (shelf / "Rewards" / "Shelf.json").unlink()
    faceless = damaged_copy(assets, work, "faceless-box")
    edit_json(faceless / "Boxes" / "Rose.json",
              lambda doc: find_component(doc, "CakeBox").pop("surface"))
    for folder, culprit in ((shelf, "Rewards/Shelf"), (faceless, "Boxes/Rose")):
        try:
            run = play(game, folder, work, levels=8)
        except subprocess.TimeoutExpired:
            failures.append(f"{folder.name}: still running after {TIMEOUT} s")
            continue
        what = folder.name
        check(failures, f"{what}: exit code {run.returncode}", run.returncode == 0, run)
        check(failures, f"{what}: the level after the box plays", "level 8 " in run.stdout, run)
        lines = errors(run)
        check(failures, f"{what}: one error naming {culprit}: {lines}",
              len(lines) == 1 and culprit in lines[0], run)
        check(failures, f"{what}: the box is kept", "Rose" in saved_text(tool, work, folder), run)


def no_level_cases(game: str, assets: Path, work: Path, failures: list) -> None:
    cases = {
        "empty-list": "",
        "header-only": "Level,Note\n",
        "all-missing": "Level,Note\nGone1,x\nGone2,y\n",
    }
    for name, text in cases.items():
        folder = damaged_copy(assets, work, name)
        write_list(folder, text)
        try:
            run = play(game, folder, work)
        except subprocess.TimeoutExpired:
            failures.append(f"{name}: still running after {TIMEOUT} s")
            continue
        check(failures, f"{name}: exit code {run.returncode}", run.returncode == 1, run)
        check(failures, f"{name}: the player is told", NO_LEVEL in run.stderr, run)


def huge_png(like: bytes, side: int) -> bytes:
    # The same file with a header that declares side x side pixels.
    return like[:16] + struct.pack(">II", side, side) + like[24:]


def content_check_cases(tool: str, assets: Path, work: Path, failures: list) -> None:
    folder = damaged_copy(assets, work, "content")
    level = folder / "Levels" / "C01.json"
    prefab = json.loads(level.read_text())
    prefab["name"] = 101
    level.write_text(json.dumps(prefab))
    edit_json(folder / "Rewards" / "Shelf.json", lambda doc: [
        child.update(name="Shelf1") for child in doc["children"] if child["name"] == "Place1"])
    (folder / "Rewards" / "GiftBox.json").unlink()
    sprite = folder / "Sprites" / "Skins" / "Default.png"
    sprite.write_bytes(huge_png(sprite.read_bytes(), 16384))
    run = subprocess.run([tool, "levels", "check", "--assets", str(folder)], capture_output=True,
                         text=True, timeout=600)
    check(failures, f"levels check: exit code {run.returncode}", run.returncode == 1, run)
    check(failures, "levels check: the name of the wrong type",
          "assets/Levels/C01.json: RESOURCE: Levels/C01: field 'name' should be" in run.stdout, run)
    check(failures, "levels check: the shelf unit without its second shelf",
          'assets/Rewards/Shelf.json: no shelf "Place1"' in run.stdout, run)
    check(failures, "levels check: the missing gift box",
          "assets/Rewards/GiftBox.json: missing resource Rewards/GiftBox" in run.stdout, run)
    check(failures, "levels check: the huge picture",
          "assets/Sprites/Skins/Default.png: the game refuses this picture: 16384x16384" in
          run.stdout, run)


def house_ads_check_cases(tool: str, assets: Path, work: Path, failures: list) -> None:
    folder = damaged_copy(assets, work, "house-ads")
    (folder / "Ads" / "HouseAds.json").write_text(
        '{"ads": [{"title": 5}, {"title": "Gone", "clip": "XPromo/Mini/Gone"}]}')
    run = subprocess.run([tool, "levels", "check", "--assets", str(folder)], capture_output=True,
                         text=True, timeout=600)
    check(failures, f"levels check: exit code {run.returncode}", run.returncode == 1, run)
    check(failures, "levels check: the house ad title of the wrong type",
          "assets/Ads/HouseAds.json: RESOURCE: Ads/HouseAds: field 'ads[0].title' should be" in
          run.stdout, run)
    check(failures, "levels check: the house ad clip that is not shipped",
          "assets/Ads/HouseAds.json: \"Gone\" plays XPromo/Mini/Gone, which is not shipped" in
          run.stdout, run)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True)
    parser.add_argument("--tool", required=True)
    parser.add_argument("--assets", required=True, type=Path)
    args = parser.parse_args()
    failures = []
    with tempfile.TemporaryDirectory(prefix="frosting-damaged-") as temp:
        work = Path(temp)
        skipped_level_cases(args.game, args.assets, work, failures)
        unresolved_face_cases(args.game, args.assets, work, failures)
        reward_screen_cases(args.game, args.tool, args.assets, work, failures)
        no_level_cases(args.game, args.assets, work, failures)
        content_check_cases(args.tool, args.assets, work, failures)
        house_ads_check_cases(args.tool, args.assets, work, failures)
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
