"""Render materials of the obstacles and table covers ("Materials/…", *.material.json)."""


def _lit(color, gloss, specular=0.4, texture=None, rim=0.12):
    props = {"_Color": color + [1], "_SpecColor": [specular, specular, specular, 1], "_Glossiness": gloss,
             "_RimColor": [rim, rim, rim, 1]}
    if texture:
        props["_MainTex"] = {"texture": texture}
    return {"shader": "Frosting/Lit Shadowed", "properties": props}


def _icing(*args, **kwargs):
    """An icing tube's material: lit from both sides (the brush winds its tubes inwards)."""
    material = _lit(*args, **kwargs)
    material["shader"] = "Frosting/Icing Shadowed"
    return material


def _hex(value):
    return [round(int(value[i:i + 2], 16) / 255, 3) for i in (1, 3, 5)]


TABLECLOTHS = {"White": "#FFFFFF", "Pink": "#FFD3E0", "Mint": "#CDEFDD", "Sky": "#CFE6FA",
               "Butter": "#FFF0B8", "Lilac": "#E4D6F7", "Peach": "#FFD9C2", "Cocoa": "#D9BFA9"}


def materials():
    m = {
        "Materials/Obstacles/Cherry": _lit(_hex("#D3102E"), 70, 0.8),
        "Materials/Obstacles/Stem": _lit(_hex("#5E8A2E"), 10, 0.1),
        "Materials/Obstacles/Chocolate": _lit(_hex("#5A321E"), 45, 0.45),
        "Materials/Obstacles/Filling": _lit(_hex("#FFF6E6"), 8, 0.1),
        "Materials/Obstacles/Strawberry": _lit(_hex("#E8283C"), 40, 0.5),
        "Materials/Obstacles/Flame": {"shader": "Frosting/Unlit Color",
                                      "properties": {"_Color": [1, 0.8, 0.3, 1]}},
    }
    for name, value in {"Pink": "#FF9EC0", "Blue": "#8CC8FF", "Yellow": "#FFE07A"}.items():
        m["Materials/Obstacles/Candle" + name] = _lit(_hex(value), 20, 0.2, "Textures/Obstacles/CandleStripes")
    for name, value in {"Pink": "#F7A8C4", "Mint": "#A8E6C8", "Lemon": "#FBE38E", "Lilac": "#CDB6F2"}.items():
        m["Materials/Obstacles/Macaron" + name] = _lit(_hex(value), 6, 0.08)
    for name, value in TABLECLOTHS.items():
        m["Materials/Tablecloth/" + name] = _lit(_hex(value), 4, 0.04, "Textures/Lace", rim=0.05)
    return m
