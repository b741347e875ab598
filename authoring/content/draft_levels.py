#!/usr/bin/env python3
"""Drafts the level sources levels/C01–C60 ("LevelList") and N01–N30 ("NewLevelList") from a
table of themes and face designs, following the difficulty curve: short single-face levels
first, then more faces, longer and curvier paths, twist and sprinkles, obstacles from the third
level on, more and faster later. The drafts are ordinary sources: designers edit them by hand
afterwards (run with --force to redraft a level that was edited)."""
import argparse
import json
import math
import random
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import motifs as m  # noqa: E402

# name, background, cake, topping colour, plate, tablecloth, sponge, topping, three icing colours
THEMES = [
    ("Vanilla Cloud", "#FFE2EA", "#FFEED4", "#FFFBF6", "#E2ACC7", "Pink", "vanilla", "drip", ["#FFFAEE", "#FF96BA", "#FFD76A"]),
    ("Strawberry Shortcake", "#FFECCC", "#FACCD6", "#E83E68", "#FFFFFF", "White", "layers", "drip", ["#FFFAF5", "#CD2046", "#FFB3C7"]),
    ("Mint Chip", "#D0EEE0", "#704632", "#A8E8C4", "#FAFAF5", "Mint", "crumb", "glaze", ["#96E4BC", "#5C3424", "#FFFFFF"]),
    ("Lemon Drizzle", "#FFF4C4", "#FFEAA8", "#FFD648", "#A0D2F0", "Sky", "vanilla", "splash", ["#FFFCF0", "#FFE250", "#8CCB5E"]),
    ("Blueberry Cheesecake", "#DCE6FF", "#FFF6E4", "#5B6FD6", "#FFFFFF", "Sky", "crumb", "scallop", ["#FFFFFF", "#4152B8", "#A9B8FF"]),
    ("Red Velvet", "#FFE0D6", "#B3263A", "#FFF7F0", "#FFFFFF", "White", "layers", "full", ["#FFF7F0", "#D9344F", "#FFD0D8"]),
    ("Matcha Latte", "#E6F2D5", "#B9D58C", "#F6F1E1", "#8A6A4C", "Cocoa", "crumb", "drip", ["#F6F1E1", "#6E9A3A", "#E8C7A0"]),
    ("Salted Caramel", "#FFE9CF", "#E9B47A", "#A8642C", "#FFFFFF", "Peach", "vanilla", "drip", ["#FFF3E0", "#8C4A1C", "#F4C27A"]),
    ("Black Forest", "#F3DCE0", "#4A2A1E", "#FFFFFF", "#F5D6DC", "Pink", "layers", "scallop", ["#FFFFFF", "#C8102E", "#6B3A26"]),
    ("Lavender Honey", "#EEE4FA", "#F4EEFF", "#B497E8", "#FFE7A0", "Lilac", "stripes", "glaze", ["#FFFFFF", "#9A78E0", "#FFC94A"]),
    ("Peach Melba", "#FFE4D4", "#FFD2B0", "#FF8A66", "#FFFFFF", "Peach", "vanilla", "splash", ["#FFF6EE", "#E8505B", "#FFB38A"]),
    ("Pistachio Dream", "#E9F5DC", "#D8EAB4", "#9BC46A", "#F2D4E0", "Mint", "dots", "full", ["#FFFFFF", "#7CA94A", "#F7A8C4"]),
    ("Tiramisu", "#F1E6D8", "#F3E2C6", "#6B4429", "#FFFFFF", "Cocoa", "layers", "full", ["#FFF8EC", "#5A3620", "#C9A27A"]),
    ("Cotton Candy", "#FFE3F4", "#FFD6EE", "#9ED8FF", "#FFFFFF", "Sky", "stripes", "scallop", ["#FFFFFF", "#FF7EC4", "#7CC8FF"]),
    ("Orange Sherbet", "#FFEBD1", "#FFC68A", "#FF9A3C", "#FFFFFF", "Butter", "vanilla", "drip", ["#FFF5E8", "#FF7A1A", "#FFE066"]),
    ("Coconut Snow", "#E4F4FA", "#FFFFFF", "#F1F1F1", "#8FD0E8", "Sky", "dots", "full", ["#FFFFFF", "#6CC2E0", "#F8D86A"]),
    ("Raspberry Ripple", "#FFE1EA", "#FFF1F4", "#D2325E", "#FFFFFF", "Pink", "stripes", "splash", ["#FFFFFF", "#B81E4C", "#FF99B6"]),
    ("Banana Split", "#FFF6D2", "#FFF0A8", "#6B3E22", "#FFD6E0", "Butter", "crumb", "drip", ["#FFFDF2", "#FF5A7E", "#6B3E22"]),
    ("Blackberry Jam", "#ECE0F2", "#F5EAF5", "#5E2A6E", "#FFFFFF", "Lilac", "layers", "scallop", ["#FFFFFF", "#6A2C80", "#D7A6E8"]),
    ("Birthday Confetti", "#E0F0FF", "#FFFFFF", "#FFE680", "#FF9EC0", "White", "dots", "glaze", ["#FFFFFF", "#FF6FA8", "#5CC8FF"]),
    ("Chocolate Fudge", "#F4E4D6", "#5C3421", "#3A1E12", "#FFFFFF", "Cocoa", "crumb", "splash", ["#F5E6D3", "#7A4A2E", "#FFC857"]),
    ("Rose Lychee", "#FFE6EC", "#FFF4F6", "#F4A6B8", "#FFFFFF", "Pink", "vanilla", "full", ["#FFFFFF", "#E9678A", "#B5DDA4"]),
    ("Mango Tango", "#FFF0CC", "#FFD84D", "#FF8C42", "#7ED3B2", "Butter", "stripes", "drip", ["#FFF9E6", "#FF6B35", "#2EC4B6"]),
    ("Neapolitan", "#FBEBDF", "#F6C6CF", "#7A4B32", "#FFFFFF", "Peach", "layers", "glaze", ["#FFF8EE", "#F28DA5", "#7A4B32"]),
    ("Cookies and Cream", "#EDEDED", "#F8F8F4", "#2F2A28", "#FFFFFF", "White", "dots", "drip", ["#FFFFFF", "#2F2A28", "#B7B1AC"]),
    ("Cherry Blossom", "#FBE7F0", "#FFF0F5", "#FFB7CE", "#C9E7C0", "Pink", "stripes", "scallop", ["#FFFFFF", "#FF8FB1", "#8BC28C"]),
    ("Key Lime", "#EAF8D8", "#F4FAD9", "#B6E35A", "#FFFFFF", "Mint", "crumb", "glaze", ["#FFFFFF", "#7CC242", "#FFE26A"]),
    ("Hazelnut Praline", "#F2E6D9", "#D9B48F", "#8B5A34", "#FFFFFF", "Cocoa", "vanilla", "drip", ["#FFF6EA", "#6E4324", "#E8C39E"]),
    ("Bubblegum Pop", "#FFE0F7", "#FFC4EC", "#7DE2FC", "#FFFFFF", "Lilac", "dots", "splash", ["#FFFFFF", "#FF4FB8", "#7DE2FC"]),
    ("Caramel Apple", "#FDEBD8", "#F3D28C", "#C8102E", "#8B5A34", "Butter", "crumb", "scallop", ["#FFF4DF", "#B5651D", "#7DBB42"]),
]

SPRINKLE_KINDS = ["Rods", "Dots", "Stars", "Hearts", "Party"]


def contrast(colour, against):
    """Smallest distance (RGB, 0-1) from `colour` to any of the `against` colours."""
    rgb = lambda h: [int(h[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    return min(math.dist(rgb(colour), rgb(a)) for a in against)


def on_curve(d):
    """The end points of the segments of a path written by motifs (M, L, C, absolute)."""
    tokens = re.findall(r"[MLCZ]|-?\d*\.?\d+(?:e-?\d+)?", d)
    pts, i = [], 0
    while i < len(tokens):
        t = tokens[i]
        if t in "ML":
            pts.append((float(tokens[i + 1]), float(tokens[i + 2])))
            i += 3
        elif t == "C":
            pts.append((float(tokens[i + 5]), float(tokens[i + 6])))
            i += 7
        else:
            i += 1
    return pts


def path_frame(d, fraction):
    """A point on the path about `fraction` along it, with the unit normal there."""
    pts = on_curve(d)
    lengths = [0]
    for a, b in zip(pts, pts[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    target = lengths[-1] * fraction
    for i in range(1, len(pts)):
        if lengths[i] >= target:
            a, b = pts[i - 1], pts[i]
            seg = max(1e-6, math.dist(a, b))
            t = (target - lengths[i - 1]) / seg
            p = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
            return p, (-(b[1] - a[1]) / seg, (b[0] - a[0]) / seg)
    return pts[-1], (0, 1)


# --- face designs: each returns a list of (brush role, path data) ---------------------------

def top_design(kind, rng, size):
    s = size
    if kind == "heart":
        return [("main", m.heart(0, -0.05, 0.85 * s))]
    if kind == "star":
        return [("main", m.star(0, 0, 0.95 * s, 0.42 * s, 5))]
    if kind == "spiral":
        return [("main", m.spiral(0, 0, 0.12 * s, 0.95 * s, 2.25, start=rng.choice([0, 90, 180])))]
    if kind == "flower":
        return [("main", m.flower(0, 0, 0.95 * s, rng.choice([3, 5]), rotate=90))]
    if kind == "swirls":
        return [("main", m.spiral(-0.45 * s, 0, 0.08, 0.42 * s, 1.5, start=0)),
                ("accent", m.spiral(0.45 * s, 0, 0.08, 0.42 * s, 1.5, start=180))]
    if kind == "hearts":
        return [("main", m.heart(-0.42 * s, 0, 0.42 * s, rotate=12)), ("accent", m.heart(0.42 * s, 0, 0.42 * s, rotate=-12))]
    if kind == "border":
        return [("main", m.ring_loops(0, 0, 1.0 * s, 0.09, 14)), ("accent", m.heart(0, -0.05, 0.45 * s))]
    if kind == "scallops":
        return [("main", m.scallops(0, 0, 0.95 * s, 0.12, 10)), ("accent", m.star(0, 0, 0.5 * s, 0.22 * s, 5))]
    if kind == "rosettes":
        out = []
        for k in range(5):
            a = math.radians(90 + k * 72)
            out.append(("main" if k % 2 == 0 else "accent", m.rosette(0.62 * s * math.cos(a), 0.62 * s * math.sin(a), 0.25 * s)))
        return out
    if kind == "waves":
        return [("main", m.wave(-0.9 * s, 0.9 * s, 0.4 * s, 0.14, 2.5)), ("accent", m.wave(-0.9 * s, 0.9 * s, -0.3 * s, 0.14, 2.5, math.pi))]
    if kind == "zigzag":
        return [("main", m.zigzag(-0.85 * s, 0.85 * s, 0.35 * s, 0.15, 5)), ("accent", m.zigzag(-0.85 * s, 0.85 * s, -0.35 * s, 0.15, 5))]
    if kind == "rings":
        return [("main", m.circle(0, 0, 0.95 * s)), ("accent", m.circle(0, 0, 0.5 * s, start=90))]
    if kind == "word":
        text = rng.choice(["LOVE", "YUM", "WOW", "JOY", "HAY", "ZEN"])
        h = 0.55 * s
        wdt = m.word_width(text, h, 0.14)
        return [("main", d) for d in m.word(text, -wdt / 2, -h / 2, h, 0.14)]
    raise ValueError(kind)


def side_design(kind, rng, width, height):
    """Paths across a side of half-width `width` and height `height`."""
    x0, x1 = -width, width
    mid = height * 0.5
    if kind == "wave":
        return [("main", m.wave(x0, x1, mid, height * 0.22, rng.choice([2, 2.5, 3])))]
    if kind == "zigzag":
        return [("main", m.zigzag(x0, x1, mid, height * 0.2, rng.choice([4, 5, 6])))]
    if kind == "garland":
        return [("main", m.garland(x0, x1, height * 0.78, height * 0.3, rng.choice([3, 4]))),
                ("rope", m.line(x0, height * 0.3, x1, height * 0.3))]
    if kind == "loops":
        return [("main", m.loops(x0, x1, height * 0.38, height * 0.14, rng.choice([5, 6, 7])))]
    if kind == "rope":
        return [("rope", m.line(x0, height * 0.3, x1, height * 0.3)), ("rope", m.line(x1, height * 0.75, x0, height * 0.75))]
    if kind == "double":
        return [("main", m.wave(x0, x1, height * 0.68, height * 0.1, 3)), ("accent", m.zigzag(x0, x1, height * 0.3, height * 0.1, 6))]
    if kind == "hearts":
        out = []
        n = 3
        for k in range(n):
            x = x0 + (x1 - x0) * (k + 0.5) / n
            out.append(("main" if k % 2 == 0 else "accent", m.heart(x, mid, height * 0.32)))
        return out
    if kind == "stars":
        out = []
        n = 3
        for k in range(n):
            x = x0 + (x1 - x0) * (k + 0.5) / n
            out.append(("accent" if k % 2 else "main", m.star(x, mid, height * 0.34, height * 0.15, 5)))
        return out
    if kind == "word":
        text = rng.choice(["YUM", "WOW", "LOVE", "JOY"])
        h = height * 0.55
        wdt = m.word_width(text, h, 0.12)
        return [("main", d) for d in m.word(text, -wdt / 2, height * 0.22, h, 0.12)]
    raise ValueError(kind)


def ring_design(kind, rad):
    if kind == "scallops":
        return [("main", m.scallops(0, 0, rad, 0.08, 6, start=-160, sweep=140))]
    return [("main", m.ellipse_arc(0, 0, rad, rad, -160, 140))]


# --- obstacles ------------------------------------------------------------------------------

# Designs whose lines run straight enough for a turning arm to cut across them.
ARM_DESIGNS = {"waves", "zigzag", "word", "hearts", "star", "scallops", "flower"}
# Side designs with one low line that an obstacle coming up from the plate can cross, and how
# far up the face (a fraction of its height) the obstacle comes.
CROSSED_SIDES = {"wave": 0.5, "rope": 0.5, "garland": 0.45}


def spread_points(paths, count, rng):
    """Up to `count` points on the brush paths, well inside them and apart from each other."""
    brush_paths = [d for role, d in paths if role != "sprinkles"]
    chosen = []
    for attempt in range(40):
        if len(chosen) >= count or not brush_paths:
            break
        d = brush_paths[(len(chosen) + attempt) % len(brush_paths)]
        p, n = path_frame(d, 0.3 + 0.4 * rng.random())
        if all(math.dist(p, q) > 1.1 for q, _ in chosen):
            chosen.append((p, n))
    return chosen


def obstacles_for(face, count, level, rng, kinds, height):
    """`count` obstacles that cut across the face's paths; faster later."""
    speed = max(0.6, 1.0 - level * 0.007)
    out = []
    top = face["face"] == "top"
    for k, (p, n) in enumerate(spread_points(face["paths"], count, rng)):
        kind = kinds[k % len(kinds)]
        if not top:
            # Up from the plate across the lowest line, and back down.
            reach = CROSSED_SIDES[face["design"]] * height
            out.append({"kind": kind, "at": [round(p[0], 3), -0.25], "patrol": [round(p[0], 3), round(reach, 3)],
                        "duration": round(2.4 * speed + rng.random() * 0.3, 2)})
            continue
        style = "patrol"
        if level >= 12 and face.get("design") in ARM_DESIGNS:
            style = ["patrol", "rotate", "tiktok", "spin"][(level + k + rng.randrange(4)) % 4]
        if style == "patrol":
            reach = 0.45
            out.append({"kind": kind, "at": [round(p[0] + n[0] * reach, 3), round(p[1] + n[1] * reach, 3)],
                        "patrol": [round(p[0] - n[0] * reach, 3), round(p[1] - n[1] * reach, 3)],
                        "duration": round(2.2 * speed + rng.random() * 0.4, 2)})
            continue
        arm = 0.42
        o = {"kind": kind, "at": [round(p[0] + n[0] * arm * 0.7, 3), round(p[1] + n[1] * arm * 0.7, 3)], "arm": arm}
        if style == "rotate":
            o.update({"rotate": [0, 360], "duration": round(3.6 * speed, 2)})
        elif style == "tiktok":
            o.update({"tiktok": 4, "duration": 0.3, "delay": round(0.9 * speed + 0.3, 2)})
        else:
            o.update({"spin": round(90 / speed)})
        out.append(o)
    return out


# --- the plan -------------------------------------------------------------------------------

TOP_KINDS = ["heart", "star", "spiral", "flower", "swirls", "hearts", "border", "scallops", "rosettes",
             "waves", "zigzag", "rings", "word"]
SIDE_KINDS = ["wave", "zigzag", "garland", "loops", "rope", "double", "hearts", "stars", "word"]
OBSTACLE_SETS = [["cherry"], ["macaron"], ["chocolate"], ["strawberry"], ["candle", "cherry"],
                 ["macaron", "chocolate"], ["candy"], ["cherry", "strawberry"]]


def level_source(number, rng, theme, new_design=False):
    name, bg, cake_col, top_col, plate, cloth, sponge, topping, icing = theme
    # Shape: round first; square cakes from level 13, two tiers from level 20.
    if new_design:
        shape = ["square", "round", "tiers"][number % 3]
    elif number < 13:
        shape = "round"
    elif number < 20:
        shape = "square" if number % 3 == 1 else "round"
    else:
        shape = ["round", "square", "tiers", "round", "square"][number % 5]
    cake = {"shape": shape, "color": cake_col, "toppingColor": top_col, "plate": plate,
            "sponge": sponge, "topping": topping}
    if shape == "square":
        cake.update({"radius": 1.1, "height": 1.0})
    elif shape == "tiers":
        cake.update({"radius": 1.45, "height": 0.75, "radius2": 0.95, "height2": 0.7})
    else:
        cake.update({"radius": 1.4, "height": rng.choice([1.0, 1.05, 1.1])})

    # Faces: one face for the first levels, then two, three and four.
    if number <= 4:
        face_count = 1
    elif number <= 18:
        face_count = 2
    elif number <= 40:
        face_count = 3
    else:
        face_count = 3 + (number % 2)
    twist = number >= 8
    sprinkles = number >= 10
    obstacle_count = 0 if number < 3 else 1 if number < 10 else 2 if number < 30 else 3

    # The strongest contrast against the cake and its topping pipes the main lines.
    icing = sorted(icing, key=lambda c: -contrast(c, [top_col, cake_col]))
    brushes = {
        "main": {"type": "Brush", "tip": rng.choice(["star", "star", "round", "leaf"] if number > 5 else ["star", "round"]),
                 "size": round(0.2 - min(number, 50) * 0.0009, 3), "color": icing[0]},
        "accent": {"type": "Brush", "tip": rng.choice(["round", "flat", "star", "leaf"]) if number > 6 else "round",
                   "size": 0.14, "color": icing[1]},
    }
    if twist:
        brushes["rope"] = {"type": "TwistBrush", "tip": "star", "size": 0.16, "color": icing[2],
                           "twist": round(2 + (number % 4) * 0.5, 1)}
    else:
        brushes["rope"] = {"type": "Brush", "tip": "round", "size": 0.14, "color": icing[2]}
    if sprinkles:
        brushes["sprinkles"] = {"type": "Sprinkles", "kind": SPRINKLE_KINDS[number % len(SPRINKLE_KINDS)],
                                "colors": [icing[1], icing[2], "#FFFFFF"], "spacing": 0.2, "radius": 0.16, "count": 5}

    faces = []
    size = 1.0 + min(number, 40) * 0.004
    top_scale = {"round": 1.0, "square": 0.85, "tiers": 0.62}[shape] * size
    top_kind = TOP_KINDS[(number * 5 + (7 if new_design else 0)) % len(TOP_KINDS)]
    faces.append({"name": "Top", "face": "top", "design": top_kind,
                  "paths": top_design(top_kind, rng, min(top_scale, 1.08))})
    side_width = {"round": 1.15, "square": 0.88, "tiers": 1.15}[shape]
    turns = [0, -75, 75, 180] if shape != "square" else [0, -90, 90, 180]
    for k in range(1, face_count):
        if shape == "tiers" and k == 1:
            faces.append({"name": "Ring", "face": "ring", "paths": ring_design(["scallops", "arc"][number % 2], 1.2)})
            continue
        if shape == "tiers" and k == 3:
            faces.append({"name": "UpperFront", "face": "side2",
                          "paths": side_design(SIDE_KINDS[(number + 2) % len(SIDE_KINDS)], rng, 0.75, 0.7)})
            continue
        side_kind = SIDE_KINDS[(number * 3 + k * 2 + (4 if new_design else 0)) % len(SIDE_KINDS)]
        turn = turns[(k - 1) % len(turns)] if shape != "tiers" else 0
        faces.append({"name": ["Front", "Left", "Right"][k - 1] if shape != "tiers" else "Front", "face": "side",
                      "turn": turn, "design": side_kind,
                      "paths": side_design(side_kind, rng, side_width, cake["height"])})
    if sprinkles:
        target = faces[-1] if number % 2 else faces[0]
        if target["face"] in ("top",):
            target["paths"].append(("sprinkles", m.circle(0, 0, 0.3 * top_scale, start=rng.choice([0, 90]))))
        else:
            h = cake["height"] if target["face"] == "side" else 0.5
            target["paths"].append(("sprinkles", m.line(-0.6, h * 0.82, 0.6, h * 0.82)))
    # Faces in the order the camera visits them: top last on bigger cakes looks best.
    if face_count > 1 and number % 3 == 0:
        faces.append(faces.pop(0))

    kinds = OBSTACLE_SETS[(number + (3 if new_design else 0)) % len(OBSTACLE_SETS)]
    placed = 0
    for f in faces:
        if placed >= obstacle_count or f["face"] == "ring":
            continue
        if f["face"] != "top" and f.get("design") not in CROSSED_SIDES:
            continue
        # The small top of a two-tier cake has room for one obstacle only.
        roomy = f["face"] == "top" and shape != "tiers"
        per_face = 2 if obstacle_count >= 3 and roomy else 1
        face_kinds = [k for k in kinds if k != "candle"] if f["face"] != "top" else kinds
        height = cake["height"] if f["face"] == "side" else cake.get("height2", 0.7)
        obs = obstacles_for(f, min(per_face, obstacle_count - placed), number, rng,
                            face_kinds or ["cherry"], height)
        if obs:
            f["obstacles"] = obs
            placed += len(obs)

    source = {"name": name, "background": bg, "tablecloth": cloth, "cake": cake,
              "brushes": {k: v for k, v in brushes.items() if any(role == k for f in faces for role, _ in f["paths"])},
              "faces": []}
    for f in faces:
        face = {k: v for k, v in f.items() if k not in ("paths", "design")}
        face["paths"] = [{"brush": role, "d": d} for role, d in f["paths"]]
        source["faces"].append(face)
    return source


def main():
    parser = argparse.ArgumentParser(description="Draft the level sources")
    parser.add_argument("--force", action="store_true", help="redraft levels that already exist")
    parser.add_argument("--redraft", nargs="*", default=[], help="levels to draw again with a new salt")
    args = parser.parse_args()
    salts_file = HERE / "draft_salts.json"
    salts = json.loads(salts_file.read_text()) if salts_file.exists() else {}
    for level_id in args.redraft:
        salts[level_id] = salts.get(level_id, 0) + 1
    if args.redraft:
        salts_file.write_text(json.dumps(salts, indent=1, sort_keys=True) + "\n")
    out = HERE / "levels"
    out.mkdir(exist_ok=True)
    plan = [(f"C{i:02d}", i, THEMES[(i - 1) % len(THEMES)], False) for i in range(1, 61)]
    plan += [(f"N{i:02d}", i * 2, THEMES[(i * 7 + 3) % len(THEMES)], True) for i in range(1, 31)]
    written = 0
    for level_id, number, theme, new_design in plan:
        path = out / f"{level_id}.level.json"
        if path.exists() and not args.force and level_id not in args.redraft:
            continue
        salt = salts.get(level_id, 0)
        rng = random.Random(level_id if salt == 0 else f"{level_id}/{salt}")
        source = level_source(number, rng, theme, new_design)
        path.write_text(json.dumps(source, indent=1, ensure_ascii=False) + "\n")
        written += 1
    print(f"drafted {written} level sources")


if __name__ == "__main__":
    main()
