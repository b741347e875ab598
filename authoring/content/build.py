#!/usr/bin/env python3
"""Builds the shipped content from its sources: every level under levels/*.level.json becomes
assets/Levels/<id>.json; the cake, plate-cover and obstacle meshes, their materials and textures
are written beside them; lists.json gives the order of "LevelList" and "NewLevelList"; the skins,
their brush materials and the shop catalogue come from catalogue.py, the cake boxes, "BoxData"
and "BoxFx" from boxes.py, the box collection's and gift scene's props from rewards.py, the
shop's sample cake from shop.py, the shipped cross-promotion list from xpromo.py (its clips come
from authoring/xpromo/make_clips.sh).

    authoring/content/build.py            # regenerate
    authoring/content/build.py --check    # exit 1 when a committed file is out of date

Path outlines are encoded by `frosting-tool svg encode` (the geometry library's own parser), so
set FROSTING_TOOL or pass --tool when the tool is not at build/dev/frosting-tool."""
import argparse
import io
import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
sys.path.insert(0, str(HERE))

import boxes  # noqa: E402
import catalogue  # noqa: E402
import levels  # noqa: E402
import materials  # noqa: E402
import meshes  # noqa: E402
import obstacles  # noqa: E402
import rewards  # noqa: E402
import shop  # noqa: E402
import textures  # noqa: E402
import xpromo  # noqa: E402


def encode(tool, texts):
    """SVG path data -> outline arrays, through the tool."""
    unique = sorted(set(texts))
    for t in unique:
        if "\n" in t:
            raise levels.BadSource("path data must be on one line")
    run = subprocess.run([tool, "svg", "encode"], input="\n".join(unique) + "\n", text=True,
                         capture_output=True)
    lines = run.stdout.splitlines()
    if len(lines) != len(unique):
        raise SystemExit(f"content: {tool} svg encode failed: {run.stderr.strip()}")
    return {t: json.loads(line) for t, line in zip(unique, lines)}


def dump(doc, compact=False):
    if compact:
        return json.dumps(doc, separators=(",", ":")) + "\n"
    return json.dumps(doc, indent=1, ensure_ascii=False) + "\n"


def level_list(ids, notes):
    out = io.StringIO()
    out.write("Level,Note\n")
    for i in ids:
        out.write(f"{i},{notes.get(i, '')}\n")
    return out.getvalue()


def outputs(tool):
    """Every generated text file, by path relative to the repository."""
    files = {}
    sources = {p.name.split(".")[0]: json.loads(p.read_text()) for p in sorted((HERE / "levels").glob("*.level.json"))}
    outlines = encode(tool, [d for s in sources.values() for d in levels.path_data(s)] + boxes.path_data()
                      + shop.path_data())
    cakes = {}
    for level_id, source in sources.items():
        try:
            compiler = levels.LevelCompiler(level_id, source, outlines)
            files[f"assets/Levels/{level_id}.json"] = dump(compiler.compile())
        except (levels.BadSource, KeyError, ValueError) as e:
            raise SystemExit(f"content: levels/{level_id}.level.json: {e}")
        cakes[levels.cake_mesh_name(compiler.cake)] = compiler.cake
    for name, cake in cakes.items():
        files[f"assets/{name}.mesh.json"] = dump(meshes.cake_body(cake, levels.PLATE_HEIGHT).doc(), True)
    files["assets/Meshes/Doily.mesh.json"] = dump(meshes.doily(2.35).doc(), True)
    for name, mesh in obstacles.obstacle_meshes().items():
        files[f"assets/{name}.mesh.json"] = dump(mesh.doc(), True)
    for name, mesh in boxes.box_meshes().items():
        files[f"assets/{name}.mesh.json"] = dump(mesh.doc(), True)
    for name, mesh in rewards.meshes_().items():
        files[f"assets/{name}.mesh.json"] = dump(mesh.doc(), True)
    for name, mesh in shop.meshes_().items():
        files[f"assets/{name}.mesh.json"] = dump(mesh.doc(), True)
    every_material = {**materials.materials(), **catalogue.materials(), **boxes.materials(),
                      **rewards.materials(), **shop.materials()}
    for name, material in every_material.items():
        files[f"assets/{name}.material.json"] = dump(material)
    for name, skin in catalogue.skins().items():
        files[f"assets/{name}.json"] = dump(skin)
    files["assets/ShopData.json"] = dump(catalogue.shop_data())
    for name in boxes.BOXES:
        files[f"assets/Boxes/{name}.json"] = dump(boxes.box(name, outlines))
    files["assets/BoxData.json"] = dump(boxes.box_data())
    files["assets/BoxFx.json"] = dump(boxes.box_fx())
    for name, prefab in rewards.prefabs().items():
        files[f"assets/{name}.json"] = dump(prefab)
    files["assets/Shop/Sample.json"] = dump(shop.sample(outlines))
    files["assets/XPromo/Mini/Config.json"] = dump(xpromo.config())
    lists = json.loads((HERE / "lists.json").read_text())
    notes = {i: s.get("name", "") for i, s in sources.items()}
    for list_name, ids in lists.items():
        missing = [i for i in ids if i not in sources and not (ROOT / "assets/Levels" / f"{i}.json").exists()]
        if missing:
            raise SystemExit(f"content: lists.json: {list_name} names missing levels {missing}")
        files[f"assets/{list_name}.csv"] = level_list(ids, notes)
    return files


def texture_files():
    every = textures.textures() + catalogue.textures()
    with tempfile.TemporaryDirectory() as tmp:
        textures.write_all(tmp, every)
        return {f"assets/{rel}": (Path(tmp) / rel).read_bytes() for rel, *_ in every}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    parser.add_argument("--tool", default=os.environ.get("FROSTING_TOOL", str(ROOT / "build/dev/frosting-tool")))
    args = parser.parse_args()
    files = {k: v.encode() for k, v in outputs(args.tool).items()}
    files.update(texture_files())
    stale = [rel for rel, data in files.items()
             if not (ROOT / rel).exists() or (ROOT / rel).read_bytes() != data]
    if args.check:
        for rel in stale:
            print(f"content: {rel} is not what its source builds; run authoring/content/build.py")
        return 1 if stale else 0
    for rel in stale:
        (ROOT / rel).parent.mkdir(parents=True, exist_ok=True)
        (ROOT / rel).write_bytes(files[rel])
    print(f"content: {len(files)} files, {len(stale)} written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
