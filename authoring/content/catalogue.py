"""The piping-bag skins ("PastrySkins/<name>"), their brush materials and render materials, and
the shop catalogue ("ShopData"). Default, Pencil (hard) and Cloth (soft) come from the bag's own
assets; the others are built here from the same lathe parts."""
import copy
import json
import math
from pathlib import Path

import tips
from materials import _hex, _icing, _lit

ASSETS = Path(__file__).resolve().parents[2] / "assets"

# Catalogue order matters: 0 is "Default", 4 the box decoration brush (the pencil), 5 the first
# box-set gift. id: (skin name, sample colour)
CATALOGUE = [("Default", "#FFFFFF"), ("Chocolate", "#7A4A2E"), ("Candy", "#FF5A7E"), ("Star", "#8CC8FF"),
             ("Pencil", "#F2705B"), ("Ribbon", "#C9B6F2"), ("Glitter", "#FF8FD0"), ("Cloth", "#FFF6EE"),
             ("Rope", "#7FD6B0"), ("Honey", "#F2A516"), ("Rainbow", "#FFFFFF"), ("Leaf", "#8CC23C"),
             ("Mint", "#7FD6B0")]
SHIPPED_WITH_THE_BAG = {"Default", "Pencil", "Cloth"}

# name: (body width, nozzle material, nozzle ridges, band material or None, brush variant,
#        icing material, shaping brush: (kind, tip, twist) or None)
SKINS = {
    "Chocolate": (1.0, "Copper", 8, "BandCocoa", "Liquid", "Chocolate", None),
    "Candy": (0.95, "CandyStripes", 10, "BandPink", "Candy", "CandyStripes", None),
    "Star": (1.05, "Gold", 6, "BandSky", "BrushMaterial", "Cream", ("Brush", "star", 0)),
    "Ribbon": (0.9, "Metal", 0, "BandLilac", "BrushMaterial", "Satin", ("Brush", "flat", 0)),
    "Glitter": (1.0, "Gold", 8, "BandGold", "Candy", "Glitter", None),
    "Rope": (1.1, "Metal", 8, "BandMint", "BrushMaterial", "Cream", ("TwistBrush", "rope", 1.6)),
    "Honey": (1.15, "Gold", 0, "BandGold", "Liquid", "Honey", None),
    "Rainbow": (1.0, "Pearl", 8, "BandPink", "Paint", "Rainbow", None),
    "Leaf": (0.95, "Metal", 2, "BandMint", "BrushMaterial", "Cream", ("Brush", "leaf", 0)),
    "Mint": (1.0, "Pearl", 12, "BandMint", "Candy", "MintStripes", None),
}


def _base_skin():
    return json.loads((ASSETS / "PastrySkins" / "Default.json").read_text())


def _part(skin, name):
    return next(c for c in skin["children"] if c["name"] == name)


def _shape(part):
    return next(c for c in part["components"] if c["type"] == "ShapeMesh")


def _renderer(part):
    return next(c for c in part["components"] if c["type"] == "MeshRenderer")


def skin(name):
    width, nozzle, ridges, band, variant, icing, shaper = SKINS[name]
    s = _base_skin()
    s["name"] = name
    body = _part(s, "Body")
    _shape(body)["points"] = [[round(r * width, 4), z] for r, z in _shape(body)["points"]]
    for part in ("Nozzle", "Collar"):
        _renderer(_part(s, part))["materials"] = ["Materials/PastryBag/" + nozzle]
    _shape(_part(s, "Nozzle"))["ridges"] = ridges
    if not ridges:
        _shape(_part(s, "Nozzle")).pop("ridgeDepth", None)
    children = [c for c in s["children"] if c["name"] != "BrushMaterial"]
    if band:
        # A ring of colour round the bag that keeps its own colour while the bag is tinted.
        children.append({"name": "Band", "components": [
            {"type": "MeshFilter"}, {"type": "MeshRenderer", "materials": ["Materials/PastryBag/" + band]},
            {"type": "ShapeMesh", "kind": 0, "segments": 36, "points": [
                [round(0.316 * width, 4), -0.93], [round(0.336 * width, 4), -0.95],
                [round(0.34 * width, 4), -0.99], [round(0.322 * width, 4), -1.01]]}]})
    brush = {"name": "BrushMaterial", "components": [{"type": variant, "material": "Materials/Icing/" + icing}]}
    if shaper:
        kind, tip, twist = shaper
        shaping = {"type": kind, "tip": {"ref": "BrushMaterial/Shaper"}}
        if kind == "TwistBrush":
            shaping["twist"] = twist
        brush["components"][0]["brush"] = {"ref": "BrushMaterial/Shaper"}
        brush["children"] = [{"name": "Shaper", "components": [
            shaping, {"type": "BrushTip", "segments": tips.TIPS[tip]()}]}]
    children.append(brush)
    s["children"] = children
    return s


def skins():
    return {f"PastrySkins/{name}": skin(name) for name in SKINS}


def shop_data():
    records = [{"id": skin_id, "image": f"Skins/{skin_id}", "brushMaterial": f"PastrySkins/{skin_id}",
                "name": skin_id, "color": _hex(colour) + [1]} for skin_id, colour in CATALOGUE]
    return {"name": "ShopData", "components": [{"type": "ShopData", "characterSkins": records}]}


def materials():
    m = {"Materials/PastryBag/Gold": _lit(_hex("#F2C14E"), 80, 0.9),
         "Materials/PastryBag/Copper": _lit(_hex("#D98A5A"), 70, 0.8),
         "Materials/PastryBag/Pearl": _lit(_hex("#F6F0F4"), 60, 0.7, rim=0.3),
         "Materials/PastryBag/CandyStripes": _lit([1, 1, 1], 50, 0.5, "Textures/Icing/Stripes")}
    for name, value in {"Cocoa": "#6B3A1F", "Pink": "#FF8FB1", "Sky": "#7CC8FF", "Lilac": "#B497E8",
                        "Gold": "#F2C14E", "Mint": "#6FD3A8"}.items():
        m["Materials/PastryBag/Band" + name] = _lit(_hex(value), 30, 0.3)
    m["Materials/Icing/Chocolate"] = _icing([1, 1, 1], 70, 0.7, "Textures/Icing/Sheen")
    m["Materials/Icing/Honey"] = _icing([1, 1, 1], 80, 0.8, "Textures/Icing/Sheen")
    m["Materials/Icing/CandyStripes"] = _icing([1, 1, 1], 55, 0.5, "Textures/Icing/Stripes")
    m["Materials/Icing/MintStripes"] = _icing([1, 1, 1], 40, 0.4, "Textures/Icing/Stripes")
    m["Materials/Icing/Glitter"] = _icing([1, 1, 1], 90, 1.0, "Textures/Icing/Glitter", rim=0.35)
    m["Materials/Icing/Rainbow"] = _icing([1, 1, 1], 20, 0.2, "Textures/Icing/Rainbow")
    m["Materials/Icing/Satin"] = _icing([1, 1, 1], 45, 0.45, rim=0.25)
    return m


def _stripes(x, y):
    # Diagonal bands: along the tube (u, one unit per repeat) and across it (v).
    return (255, 255, 255, 255) if ((x + y) // 16) % 2 else (228, 200, 210, 255)


def _sheen(x, y):
    v = 205 + 50 * (0.5 + 0.5 * math.cos(y / 64 * math.pi * 2)) ** 3
    return (v, v, v, 255)


def _glitter(x, y):
    h = (x * 73856093 ^ y * 19349663) & 0xFFFF
    spark = 255 if h % 23 == 0 else 235 if h % 7 == 0 else 214
    return (spark, spark, spark, 255)


def _rainbow(x, y):
    bands = [(255, 107, 107), (255, 184, 74), (255, 224, 102), (124, 224, 163), (92, 200, 255), (180, 151, 232)]
    r, g, b = bands[(x * len(bands)) // 64]
    return (r, g, b, 255)


def textures():
    return [("Textures/Icing/Stripes.png", 64, 64, _stripes), ("Textures/Icing/Sheen.png", 8, 64, _sheen),
            ("Textures/Icing/Glitter.png", 64, 64, _glitter), ("Textures/Icing/Rainbow.png", 64, 8, _rainbow)]


def skin_ids():
    return [skin_id for skin_id, _ in CATALOGUE]


def bag_skin(name):
    """A skin that ships with the bag's assets, untouched."""
    return copy.deepcopy(json.loads((ASSETS / "PastrySkins" / f"{name}.json").read_text()))
