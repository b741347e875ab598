"""The six cake boxes ("Boxes/<name>"), their meshes and materials, the box list ("BoxData")
and the box upgrade effect ("BoxFx"). Each box has a lid, a strap and a body (the first three
mesh renderers, in that order, under its first child, which spins on an upgrade) and a flat
front face with paths the player decorates with the pencil, under the same child so that the
piping turns with the box."""
import meshes
import motifs as m
import tips
from materials import _hex, _lit
from space import r

HALF = 1.75        # half the width of the body
HEIGHT = 1.5
LID_HALF = 1.85
LID_HEIGHT = 0.3
FACE_BOTTOM = 0.25  # the decorated face starts this far up the body

# name: (body, lid, strap, upgrade material, decoration colour, designs of the front face)
BOXES = {
    "Rose": ("#F7B5CA", "#FFFFFF", "#E8506E", "Gold", "#E8506E", ["heart", "wave"]),
    "Mint": ("#BFEBD6", "#FFFFFF", "#3FAE7E", "Silver", "#2E8A60", ["star", "zigzag"]),
    "Sky": ("#BFDDFB", "#FFFFFF", "#3F7FD6", "Pearl", "#3F7FD6", ["flower", "wave"]),
    "Lemon": ("#FFEB99", "#FFFFFF", "#F2A516", "Rainbow", "#E07A10", ["spiral", "zigzag"]),
    "Lilac": ("#DCCBF7", "#FFFFFF", "#8A63D2", "Velvet", "#7048C0", ["hearts", "wave"]),
    "Peach": ("#FFD0B5", "#FFFFFF", "#F2705B", "Glitter", "#D94C36", ["word", "loops"]),
}
UPGRADES = {"Gold": _lit(_hex("#F2C14E"), 80, 0.9, rim=0.3), "Silver": _lit(_hex("#D5DAE2"), 85, 0.95, rim=0.3),
            "Pearl": _lit(_hex("#F7EEF3"), 60, 0.7, rim=0.45), "Velvet": _lit(_hex("#8E2A52"), 12, 0.15, rim=0.35),
            "Rainbow": _lit([1, 1, 1], 40, 0.5, "Textures/Icing/Rainbow"),
            "Glitter": _lit(_hex("#FFC6E8"), 90, 1.0, "Textures/Icing/Glitter", rim=0.35)}


def body_and_lid(half, height, lid_half, lid_height):
    """A rounded square body and the lid that sits on its top."""
    return (meshes.cake_tier(half, height, 0, "square", bevel=0.08),
            meshes.cake_tier(lid_half, lid_height, height, "square", bevel=0.06))


def band(half, width, base):
    """A band round a body of half width `half`, `width` high from `base`."""
    return meshes.cake_tier(half, width, base, "square", bevel=0.02)


def finish(colour):
    """The boxes' plain look: lit, with no shadows drawn on it."""
    return {"shader": "Frosting/Lit", "properties": {"_Color": colour + [1]}}


def box_meshes():
    body, lid = body_and_lid(HALF, HEIGHT, LID_HALF, LID_HEIGHT)
    return {"Meshes/Box/Body": body, "Meshes/Box/Lid": lid, "Meshes/Box/Strap": band(HALF + 0.03, 0.24, 0.62)}


def face_paths(design):
    """Paths of the front face, in face units (x across, y up from FACE_BOTTOM)."""
    if design == "heart":
        return [m.heart(-0.55, 0.55, 0.42)]
    if design == "star":
        return [m.star(-0.55, 0.55, 0.45, 0.2, 5)]
    if design == "flower":
        return [m.flower(-0.55, 0.55, 0.42, 5, rotate=90)]
    if design == "spiral":
        return [m.spiral(-0.55, 0.55, 0.06, 0.42, 2, start=90)]
    if design == "hearts":
        return [m.heart(-0.8, 0.55, 0.26, rotate=12), m.heart(-0.25, 0.55, 0.26, rotate=-12)]
    if design == "word":
        return m.word("YUM", -1.2, 0.3, 0.5, 0.12)
    if design == "wave":
        return [m.wave(0.1, 1.35, 0.55, 0.22, 2)]
    if design == "zigzag":
        return [m.zigzag(0.1, 1.35, 0.55, 0.2, 3)]
    if design == "loops":
        return [m.loops(0.2, 1.35, 0.4, 0.12, 3)]
    raise ValueError(design)


def box(name, outlines):
    body, lid, strap, upgrade, ink, designs = BOXES[name]
    base = "Spin/Surface"
    paths = []
    for i, d in enumerate(d for design in designs for d in face_paths(design)):
        o = outlines[d]
        pts = o["points"]
        paths.append({"name": f"Path{i + 1}", "components": [{
            "type": "BezierPath", "decorator": {"ref": base + "/Brush_pencil"},
            "svgPoints": [{"x": pts[k], "y": pts[k + 1]} for k in range(0, len(pts), 2)],
            "svgCommands": o["commands"]}]})
    part = lambda n, mesh: {"name": n, "components": [{"type": "MeshFilter", "mesh": mesh},
                                                     {"type": "MeshRenderer", "materials": ["Materials/Box"]}]}
    surface = {"name": "Surface", "position": r([0, FACE_BOTTOM, -HALF - 0.005]),
               "components": [{"type": "CakeSurface", "surfaceType": 0, "setting": {"ref": base + "/Setting"}}],
               "children": [{"name": "Setting", "position": r([0, 4.7 - FACE_BOTTOM, -10.5 + HALF]),
                             "rotation": [35, -20, 0]},
                            {"name": "Brush_pencil", "components": [{
                                "type": "Brush", "tip": {"ref": "Tools/Tip_round"},
                                "size": {"keys": [{"time": 0, "value": 0.13, "inTangent": 0, "outTangent": 0},
                                                  {"time": 1, "value": 0.13, "inTangent": 0, "outTangent": 0}]},
                                "color": _hex(ink) + [1]}]}] + paths}
    # The box waits beside the table and slides in under the cake.
    return {"name": "Box" + name, "position": [6, 0, 0],
            "components": [{"type": "CakeBox", "strapColor": _hex(strap) + [1], "capColor": _hex(lid) + [1],
                            "color": _hex(body) + [1], "upgrade": "Materials/Boxes/" + upgrade,
                            "cap": {"ref": "Spin/Lid"}, "surface": {"ref": base}}],
            "children": [{"name": "Spin", "children": [part("Lid", "Meshes/Box/Lid"), part("Strap", "Meshes/Box/Strap"),
                                                       part("Body", "Meshes/Box/Body"), surface]},
                         {"name": "Tools", "children": [tips.tip_object("round")]}]}


def path_data():
    return [d for name in BOXES for design in BOXES[name][5] for d in face_paths(design)]


def box_data():
    return {"boxes": list(BOXES)}


def box_fx():
    """Confetti and sparkles that burst when a box is upgraded (started by the box sequence)."""
    def burst(name, colour, size, speed, count, life):
        return {"name": name, "components": [{
            "type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.4,
            "startLifetime": life, "startSpeed": speed, "startSize": size, "startColor": colour,
            "rateOverTime": count / 0.4, "shapeAngle": 70, "maxParticles": count, "material": "Materials/Confetti"}]}
    return {"name": "BoxFx", "children": [burst("Confetti", [1, 0.55, 0.7, 1], 0.09, 4.5, 60, 1.2),
                                          burst("Sparkles", [1, 0.92, 0.5, 1], 0.05, 2.5, 40, 0.8)]}


def materials():
    # The plain look is tinted per box by the game.
    return {"Materials/Box": finish([1, 1, 1]), **{f"Materials/Boxes/{k}": v for k, v in UPGRADES.items()}}
