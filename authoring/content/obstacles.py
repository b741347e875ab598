"""Obstacle meshes and objects: cherries, candles, chocolate pieces, macarons, strawberries and
candy balls, with the motions the game offers (patrol, rotate, tick-tock, spin)."""
import math

import meshes
from space import bend, r

# Depth of an obstacle's centre out of its face, and the radius of its trigger.
DEPTH = -0.14
TRIGGER = 0.17

MATERIAL = "Materials/Obstacles/"


def obstacle_meshes():
    """Every obstacle mesh, by resource path."""
    m = {}
    m["Meshes/Obstacles/Cherry"] = meshes.sphere(0.15, squash=0.92)
    stem = meshes.cylinder(0.012, 0.17, 8)
    m["Meshes/Obstacles/Stem"] = stem
    m["Meshes/Obstacles/Candle"] = meshes.cylinder(0.065, 0.32, 20)
    m["Meshes/Obstacles/Flame"] = meshes.sphere(0.04, 6, 10, squash=1.8)
    m["Meshes/Obstacles/Chocolate"] = meshes.cake_tier(0.16, 0.07, 0, "square", bevel=0.025)
    m["Meshes/Obstacles/ChocolateMark"] = meshes.cake_tier(0.1, 0.1, 0, "square", bevel=0.02)
    shell = [(0.16, 0, 1, -0.3, 0), (0.17, 0.02, 1, 0.2, 0.3), (0.15, 0.05, 0.8, 0.6, 0.6),
             (0.09, 0.075, 0.4, 0.9, 0.8), (0.001, 0.082, 0, 1, 1)]
    m["Meshes/Obstacles/MacaronShell"] = meshes.lathe(shell, "round", 28, cap=False)
    m["Meshes/Obstacles/MacaronFilling"] = meshes.cylinder(0.145, 0.05, 28)
    berry = []
    for i in range(9):
        t = i / 8
        a = math.pi * t
        berry.append((max(0.001, 0.15 * math.sin(a) * (0.55 + 0.45 * t)), -0.16 * math.cos(a) + 0.16 - 0.02,
                      math.sin(a), -math.cos(a), t))
    m["Meshes/Obstacles/Strawberry"] = meshes.lathe(berry, "round", 20, cap=False)
    m["Meshes/Obstacles/Leaves"] = meshes.cake_tier(0.1, 0.02, 0, "square", bevel=0.008)
    return m


def _part(name, mesh, material, position=(0, 0, 0), rotation=(0, 0, 0), scale=None):
    o = {"name": name, "position": r(position), "rotation": r(rotation),
         "components": [{"type": "MeshFilter", "mesh": mesh},
                        {"type": "MeshRenderer", "materials": [MATERIAL + material]}]}
    if scale:
        o["scale"] = r(scale)
    return o


def visual(kind, colour):
    """The parts of an obstacle, standing on y = 0 with y up; the first part flashes."""
    if kind == "cherry":
        return [_part("Cherry", "Meshes/Obstacles/Cherry", "Cherry", (0, 0.14, 0)),
                _part("Stem", "Meshes/Obstacles/Stem", "Stem", (0.01, 0.25, 0), (0, 0, -18))]
    if kind == "candle":
        return [_part("Candle", "Meshes/Obstacles/Candle", "Candle" + colour),
                _part("Flame", "Meshes/Obstacles/Flame", "Flame", (0, 0.39, 0))]
    if kind == "chocolate":
        return [_part("Chocolate", "Meshes/Obstacles/Chocolate", "Chocolate", (0, 0, 0), (0, 45, 0)),
                _part("Mark", "Meshes/Obstacles/ChocolateMark", "Chocolate", (0, 0, 0), (0, 45, 0))]
    if kind == "macaron":
        return [_part("Top", "Meshes/Obstacles/MacaronShell", "Macaron" + colour, (0, 0.095, 0)),
                _part("Filling", "Meshes/Obstacles/MacaronFilling", "Filling", (0, 0.05, 0)),
                _part("Bottom", "Meshes/Obstacles/MacaronShell", "Macaron" + colour, (0, 0.05, 0), (180, 0, 0))]
    if kind == "strawberry":
        return [_part("Berry", "Meshes/Obstacles/Strawberry", "Strawberry", (0, 0.3, 0), (180, 0, 0)),
                _part("Leaves", "Meshes/Obstacles/Leaves", "Stem", (0, 0.29, 0), (0, 20, 0))]
    if kind == "candy":
        return [{"name": "Ball", "position": [0, 0.15, 0], "scale": [0.3, 0.3, 0.3],
                 "components": [{"type": "MeshFilter", "mesh": "Builtin/Sphere"},
                                {"type": "MeshRenderer", "materials": ["Materials/Obstacle"]}]}]
    raise ValueError(f"unknown obstacle {kind!r}")


# Colours of the parts that come in several flavours.
FLAVOURS = {"candle": ["Pink", "Blue", "Yellow"], "macaron": ["Pink", "Mint", "Lemon", "Lilac"]}


def obstacle(source, index, base, top, radius):
    """The object of obstacle `index` of a face at path `base` (top: a top face; radius: the
    face's cylinder radius, 0 for flat)."""
    kind = source.get("kind", "cherry")
    flavours = FLAVOURS.get(kind, [""])
    colour = source.get("flavour", flavours[index % len(flavours)])
    name = f"Obstacle{index + 1}"
    at = source["at"]
    arm = float(source.get("arm", 0))
    moving_pivot = arm > 0
    place = lambda x, y: bend(x, y, DEPTH, radius)

    # Standing things stand up out of a top face; on a side they face the viewer.
    holder = {"name": "Visual", "position": [0, 0, -DEPTH] if top else [0, -0.14, 0],
              "rotation": [-90, 0, 0] if top else [0, 0, 0], "children": visual(kind, colour)}
    first = holder["children"][0]["name"]
    path = f"{base}/Pivot{index + 1}/{name}" if moving_pivot else f"{base}/{name}"
    # A kinematic body lets the moving trigger meet the bag's trigger.
    components = [{"type": "SphereCollider", "isTrigger": True, "radius": TRIGGER},
                  {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                  {"type": "Obstacle", "collider": {"ref": path},
                   "meshRenderer": {"ref": f"{path}/Visual/{first}"}}]
    motion = []
    if "patrol" in source:
        motion.append({"type": "PatrolBehavior", "Destination": r(place(*source["patrol"])),
                       "duration": source.get("duration", 2)})
    if "rotate" in source:
        motion.append({"type": "RotateBehavior", "duration": source.get("duration", 2),
                       "from": source["rotate"][0], "to": source["rotate"][1]})
    if "tiktok" in source:
        motion.append({"type": "TikTokBehavior", "segmentCount": source["tiktok"],
                       "duration": source.get("duration", 0.3), "delay": source.get("delay", 0.5)})
    if "spin" in source:
        motion.append({"type": "Rotate", "speed": [0, 0, source["spin"]]})
    if not moving_pivot:
        return {"name": name, "position": r(place(*at)), "components": components + motion,
                "children": [holder]}
    if radius > 0:
        raise ValueError(f"obstacle {index + 1}: arms turn on flat faces only")
    child = {"name": name, "position": r([arm, 0, 0]), "rotation": [0, 0, 0],
             "components": components, "children": [holder]}
    return {"name": f"Pivot{index + 1}", "position": r(place(*at)), "components": motion,
            "children": [child]}
