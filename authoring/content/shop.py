"""The shop's sample ("Shop/Sample"): a small cake whose top carries one wavy path, piped by
itself with the skin in use while the shop is open. Everything is on the brush-preview layer,
which only the shop's sample camera draws."""
import meshes
import motifs
import tips
from materials import _hex, _lit

BRUSH_PREVIEW_LAYER = 12
CAKE_RADIUS = 1.25
CAKE_HEIGHT = 0.5
STROKE = motifs.wave(-0.95, 0.95, 0.0, 0.32, 2)


def path_data():
    return [STROKE]


def meshes_():
    return {"Meshes/Shop/SampleCake": meshes.cylinder(CAKE_RADIUS, CAKE_HEIGHT, 48)}


def materials():
    return {"Materials/Shop/SampleCake": _lit(_hex("#F0C9A0"), 8, 0.1, rim=0.1)}


def _layered(node):
    node["layer"] = BRUSH_PREVIEW_LAYER
    for child in node.get("children", []):
        _layered(child)
    return node


def sample(outlines):
    base = "Surface"
    o = outlines[STROKE]
    pts = o["points"]
    path = {"name": "Path1", "components": [{
        "type": "BezierPath", "decorator": {"ref": base + "/Brush_sample"},
        "svgPoints": [{"x": pts[k], "y": pts[k + 1]} for k in range(0, len(pts), 2)],
        "svgCommands": o["commands"]}]}
    size = {"keys": [{"time": t, "value": 0.16, "inTangent": 0, "outTangent": 0} for t in (0, 1)]}
    brush = {"name": "Brush_sample", "components": [{
        "type": "Brush", "tip": {"ref": "Tools/Tip_round"}, "size": size, "color": [1, 1, 1, 1]}]}
    surface = {"name": "Surface", "position": [0, CAKE_HEIGHT + 0.002, 0], "rotation": [90, 0, 0],
               "components": [{"type": "CakeSurface", "surfaceType": 0, "setting": {"ref": base + "/Setting"}}],
               "children": [{"name": "Setting", "position": [0, 3.0, -3.0], "rotation": [62, -20, 0]},
                            brush, path]}
    cake = {"name": "Cake", "components": [{"type": "MeshFilter", "mesh": "Meshes/Shop/SampleCake"},
                                          {"type": "MeshRenderer", "materials": ["Materials/Shop/SampleCake"]}]}
    return _layered({"name": "ShopSample",
                     "children": [{"name": "Tools", "children": [tips.tip_object("round")]}, cake, surface]})
