"""Compiles a level source (cake, faces, paths as SVG path data, obstacles) into the level
prefab the game loads from "Levels/<id>". The path outlines arrive already encoded by the
geometry library's parser (see build.py), so the game reads exactly what the designer drew."""
import copy
import json
import math
from pathlib import Path

import obstacles
import tips
from space import Frame, r

# Height of the plate the cake stands on (the plate mesh of the cake renderer template).
PLATE_HEIGHT = 0.08
ASSETS = Path(__file__).resolve().parents[2] / "assets"

SPONGES = {"vanilla": "Textures/Sponge", "crumb": "Textures/Cake/Crumb", "layers": "Textures/Cake/Layers",
           "stripes": "Textures/Cake/Stripes", "dots": "Textures/Cake/Dots"}
TOPPINGS = {"drip": "Textures/Cake/Drip", "glaze": "Textures/Cake/Glaze", "scallop": "Textures/Cake/Scallop",
            "splash": "Textures/Cake/Splash", "full": "Textures/Cake/Full"}
SPRINKLES = ("Dots", "Rods", "Stars", "Hearts", "Party")


class BadSource(Exception):
    pass


def colour(value):
    """#RRGGBB or [r, g, b] (0–255) as an opaque colour."""
    if isinstance(value, str) and value.startswith("#") and len(value) == 7:
        rgb = [int(value[i:i + 2], 16) for i in (1, 3, 5)]
    elif isinstance(value, list) and len(value) == 3:
        rgb = value
    else:
        raise BadSource(f"not a colour: {value!r}")
    return [round(c / 255, 4) for c in rgb] + [1]


def constant_curve(value):
    key = lambda t: {"time": t, "value": value, "inTangent": 0, "outTangent": 0}
    return {"keys": [key(0), key(1)]}


def gradient(colours):
    keys = [{"color": colour(c), "time": round(i / max(1, len(colours) - 1), 4)} for i, c in enumerate(colours)]
    return {"colorKeys": keys, "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 1, "time": 1}], "mode": 1}


def cake_mesh_name(cake):
    size = lambda v: f"{int(round(v * 100)):03d}"
    if cake["shape"] == "tiers":
        return f"Meshes/Cakes/Tiers{size(cake['radius'])}x{size(cake['height'])}_{size(cake['radius2'])}x{size(cake['height2'])}"
    prefix = "Square" if cake["shape"] == "square" else "Round"
    return f"Meshes/Cakes/{prefix}{size(cake['radius'])}x{size(cake['height'])}"


def normalise_cake(src):
    cake = dict(src)
    cake.setdefault("shape", "round")
    if cake["shape"] not in ("round", "square", "tiers"):
        raise BadSource(f"unknown cake shape {cake['shape']!r}")
    cake.setdefault("radius", 1.4 if cake["shape"] != "square" else 1.15)
    cake.setdefault("height", 1.05 if cake["shape"] != "tiers" else 0.75)
    if cake["shape"] == "tiers":
        cake.setdefault("radius2", 0.95)
        cake.setdefault("height2", 0.7)
    return cake


class LevelCompiler:
    def __init__(self, level_id, source, outlines):
        self.id = level_id
        self.src = source
        self.outlines = outlines  # path data -> {"points", "commands"}
        self.cake = normalise_cake(source.get("cake", {}))
        self.tips = set()

    # --- faces -------------------------------------------------------------------------------

    def face_geometry(self, face):
        """(base position, Euler angles, radius, flat top?, pivot turn) of a face."""
        c = self.cake
        kind = face.get("face", "top")
        turn = float(face.get("turn", 0))
        low_top = PLATE_HEIGHT + c["height"]
        if kind == "top":
            height = low_top + (c["height2"] if c["shape"] == "tiers" else 0)
            return [0, height, 0], [90, 0, 0], 0.0, True, 0.0
        if kind == "ring":
            if c["shape"] != "tiers":
                raise BadSource("a ring face needs a two-tier cake")
            return [0, low_top, 0], [90, 0, 0], 0.0, True, 0.0
        if kind == "side":
            if c["shape"] == "square":
                return [0, PLATE_HEIGHT, -c["radius"]], [0, 0, 0], 0.0, False, turn
            return [0, PLATE_HEIGHT, -c["radius"]], [0, 0, 0], c["radius"], False, turn
        if kind == "side2":
            if c["shape"] != "tiers":
                raise BadSource("an upper side needs a two-tier cake")
            return [0, low_top, -c["radius2"]], [0, 0, 0], c["radius2"], False, turn
        raise BadSource(f"unknown face {kind!r}")

    def default_camera(self, face, position, turn):
        kind = face.get("face", "top")
        c = self.cake
        if kind == "top":
            return [0, position[1] + 3.85, -2.9]
        if kind == "ring":
            return [0, position[1] + 3.3, -3.7]
        height = c["height2"] if kind == "side2" else c["height"]
        local = [0, position[1] + height * 0.5 + 0.9, position[2] - 4.0]
        a = math.radians(turn)
        return [local[0] * math.cos(a) + local[2] * math.sin(a), local[1],
                -local[0] * math.sin(a) + local[2] * math.cos(a)]

    def default_light(self, face, turn):
        if face.get("face", "top") in ("top", "ring"):
            return [62, -20, 0]
        return [35, turn - 30, 0]

    def face(self, face, refs):
        name = face["name"]
        position, angles, radius, top, turn = self.face_geometry(face)
        pivot = Frame().then([0, 0, 0], [0, turn, 0])
        world = pivot.then(position, angles)
        base = f"Cake/Pivot_{name}/{name}"
        refs.append({"ref": base})
        camera = face.get("camera") or self.default_camera(face, position, turn)
        children = [{"name": "Setting", "position": r(world.to_local(camera)),
                     "rotation": r(face.get("light") or self.default_light(face, turn))}]
        made = []
        for index, p in enumerate(face.get("paths", [])):
            brush = p["brush"]
            if brush not in made:
                children.append(self.decorator(brush, f"{base}/Brush_{brush}"))
                made.append(brush)
            children.append(self.path(p, f"{base}/Brush_{brush}", index + 1))
        for index, o in enumerate(face.get("obstacles", [])):
            children.append(obstacles.obstacle(o, index, base, top, radius))
        surface = {"name": name, "position": r(position), "rotation": r(angles),
                   "components": [{"type": "CakeSurface", "surfaceType": 1 if radius > 0 else 0,
                                   "setting": {"ref": base + "/Setting"}},
                                  {"type": self.draw_surface(face)}],
                   "children": children}
        return {"name": f"Pivot_{name}", "rotation": [0, r(turn), 0], "children": [surface]}

    def draw_surface(self, face):
        """The academy's draw surface kind for a face: the shape the player draws on."""
        kind = face.get("face", "top")
        if kind == "ring":
            return "DonutSurface"
        if kind == "top":
            return "RectangleSurface" if self.cake["shape"] == "square" else "CircleSurface"
        return "RectangleSurface"  # a side is a band, straight or bent round the cake

    def path(self, p, decorator, index):
        outline = self.outlines.get(p["d"])
        if outline is None or "error" in outline:
            raise BadSource(f"path {index}: {outline['error'] if outline else 'not encoded'}")
        pts = outline["points"]
        return {"name": f"Path{index}",
                "components": [{"type": "BezierPath", "decorator": {"ref": decorator},
                                "svgPoints": [{"x": pts[i], "y": pts[i + 1]} for i in range(0, len(pts), 2)],
                                "svgCommands": outline["commands"]}]}

    # --- decorators --------------------------------------------------------------------------

    def decorator(self, brush_id, path):
        source = self.src["brushes"].get(brush_id)
        if source is None:
            raise BadSource(f"no brush {brush_id!r}")
        kind = source.get("type", "Brush")
        if kind in ("Brush", "TwistBrush"):
            tip = source.get("tip", "round")
            self.tips.add(tip)
            c = {"type": kind, "tip": {"ref": "Tools/Tip_" + tip},
                 "size": constant_curve(source.get("size", 0.15)), "color": colour(source["color"])}
            if kind == "TwistBrush":
                c["twist"] = source.get("twist", 2)
            return {"name": "Brush_" + brush_id, "components": [c]}
        if kind == "Sprinkles":
            return self.sprinkles(brush_id, source, path)
        raise BadSource(f"brush {brush_id}: unknown type {kind}")

    def sprinkles(self, brush_id, source, path):
        """A sprinkles decorator from the shipped template, with this level's colours."""
        template_name = source.get("kind", "Rods")
        if template_name not in SPRINKLES:
            raise BadSource(f"brush {brush_id}: unknown sprinkles {template_name!r}")
        template = json.loads((ASSETS / "Sprinkles" / f"{template_name}.json").read_text())
        decorator = copy.deepcopy(template["components"][0])
        for ref in decorator["objects"]:
            ref["ref"] = f"{path}/{ref['ref']}"
        if "colors" in source:
            decorator["color"] = gradient(source["colors"])
        for key in ("spacing", "radius", "count"):
            if key in source:
                decorator[key] = source[key]
        return {"name": "Brush_" + brush_id, "components": [decorator],
                "children": copy.deepcopy(template["children"])}

    # --- the level ---------------------------------------------------------------------------

    def compile(self):
        faces = self.src.get("faces", [])
        if not faces:
            raise BadSource("a level needs at least one face")
        refs = []
        surfaces = [self.face(f, refs) for f in faces]
        c = self.cake
        cake_mesh = cake_mesh_name(c)
        topping = c.get("topping", "drip")
        sponge = c.get("sponge", "vanilla")
        if topping not in TOPPINGS or sponge not in SPONGES:
            raise BadSource(f"unknown sponge {sponge!r} or topping {topping!r}")
        around = 4 if c["shape"] == "square" else 3
        default_camera = [0, 3.9, -7.0] if c["shape"] == "tiers" else [0, 3.3, -6.4]
        cake = {"name": "Cake", "components": [{
            "type": "Cake", "surfaces": refs, "cameraPosition": c.get("camera", default_camera),
            "size": r(c["radius"] * 2), "cakeMesh": cake_mesh, "shadowMesh": "Meshes/ShadowR140",
            "colliderMesh": cake_mesh, "cakeTexture": SPONGES[sponge], "cakeTextureScale": [around, 1],
            "cakeColor": colour(c["color"]), "toppingTexture": TOPPINGS[topping],
            "toppingTextureScale": [around * (2 if topping == "drip" else 1), 1],
            "toppingColor": colour(c["toppingColor"]), "diskColor": colour(c.get("plate", "#FFFFFF"))}],
            "children": surfaces}
        tools = {"name": "Tools", "children": [tips.tip_object(t) for t in sorted(self.tips)]}
        children = [tools]
        if "tablecloth" in self.src:
            children.append({"name": "Tablecloth", "position": [0, 0.002, 0], "components": [
                {"type": "MeshFilter", "mesh": "Meshes/Doily"},
                {"type": "MeshRenderer", "materials": ["Materials/Tablecloth/" + self.src["tablecloth"]],
                 "castShadows": False}]})
        children.append(cake)
        return {"name": self.src.get("name", self.id),
                "components": [{"type": "Level", "backgroundColor": colour(self.src["background"])}],
                "children": children}


def path_data(source):
    """Every SVG path text of a source, for encoding."""
    return [p["d"] for f in source.get("faces", []) for p in f.get("paths", [])]
