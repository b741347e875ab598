"""The box collection's and the gift scene's props: the shelf unit with its three places and
its animator (an idle clip, and "stop" closing its doors), the coin gem, the gift box, the
dark backdrop and the shine behind a won skin."""
import boxes
import meshes
from materials import _hex, _lit

SHELF_WIDTH = 1.9   # outside width of the unit
SHELF_HEIGHT = 0.9
SHELF_DEPTH = 0.6
BOARD = 0.06
PLACE_Y = 0.42      # top of the middle board, where the boxes stand
PLACES = [-0.6, 0.0, 0.6]
DOOR_OPEN = 110     # degrees a door stands open


def materials():
    unlit = lambda colour, texture=None: {
        "shader": "Frosting/Unlit Transparent",
        "properties": {"_Color": colour, **({"_MainTex": {"texture": texture}} if texture else {})}}
    return {"Materials/Rewards/Wood": _lit(_hex("#C98B5A"), 20, 0.15),
            "Materials/Rewards/WoodDark": _lit(_hex("#9A6440"), 15, 0.1),
            "Materials/Rewards/Gem": _lit(_hex("#FFC83D"), 95, 1.0, rim=0.5),
            "Materials/Rewards/Paper": boxes.finish(_hex("#FF7A93")),
            "Materials/Rewards/Ribbon": boxes.finish(_hex("#FFE26B")),
            "Materials/Rewards/Dark": unlit([0, 0, 0, 0]),
            "Materials/Rewards/Shine": unlit([1, 1, 1, 0], "Sprites/Rewards/shine")}


def gem_mesh():
    """A cut coin gem: a six-sided double cone."""
    return meshes.sphere(0.09, rings=2, segments=6, squash=0.8)


GIFT_HALF = 0.9
GIFT_HEIGHT = 1.55
GIFT_LID_HALF = 0.94
GIFT_LID_HEIGHT = 0.3
GIFT_TOP = GIFT_HEIGHT + GIFT_LID_HEIGHT
RIBBON_WIDTH = 0.3
RIBBON_LIFT = 0.01  # how far a ribbon stands off what it is tied round


def gift_meshes():
    """The gift's body and lid are made as the cake boxes' are; its bow as round loops."""
    body, lid = boxes.body_and_lid(GIFT_HALF, GIFT_HEIGHT, GIFT_LID_HALF, GIFT_LID_HEIGHT)
    return {"Meshes/Rewards/GiftBody": body, "Meshes/Rewards/GiftLid": lid,
            "Meshes/Rewards/GiftBow": meshes.sphere(0.5)}


def meshes_():
    return {"Meshes/Rewards/Gem": gem_mesh(), **gift_meshes()}


def _cube(name, position, size, material, rotation=None):
    obj = {"name": name, "position": position, "scale": size,
           "components": [{"type": "MeshFilter", "mesh": "Builtin/Cube"},
                          {"type": "MeshRenderer", "materials": [material]}]}
    if rotation:
        obj["rotation"] = rotation
    return obj


def _door(side):
    """A door hinged at one outer edge; its panel hangs towards the middle."""
    sign = -1 if side == "Left" else 1
    half = SHELF_WIDTH / 2
    panel = _cube("Panel", [-sign * half / 2, SHELF_HEIGHT / 2, 0], [half, SHELF_HEIGHT, BOARD],
                  "Materials/Rewards/WoodDark")
    knob = _cube("Knob", [-sign * (half - 0.12), SHELF_HEIGHT / 2, -BOARD], [0.06, 0.06, 0.06],
                 "Materials/Rewards/Ribbon")
    return {"name": "Door" + side, "position": [sign * half, 0, -SHELF_DEPTH / 2 - BOARD],
            "rotation": [0, -sign * DOOR_OPEN, 0], "children": [panel, knob]}


def _keys(*pairs):
    return [{"time": t, "value": v} for t, v in pairs]


def shelf():
    half = SHELF_WIDTH / 2
    wood = "Materials/Rewards/Wood"
    boards = [_cube("Back", [0, SHELF_HEIGHT / 2, SHELF_DEPTH / 2], [SHELF_WIDTH, SHELF_HEIGHT, BOARD], wood),
              _cube("SideLeft", [-half, SHELF_HEIGHT / 2, 0], [BOARD, SHELF_HEIGHT, SHELF_DEPTH], wood),
              _cube("SideRight", [half, SHELF_HEIGHT / 2, 0], [BOARD, SHELF_HEIGHT, SHELF_DEPTH], wood),
              _cube("Top", [0, SHELF_HEIGHT, 0], [SHELF_WIDTH + BOARD, BOARD, SHELF_DEPTH + BOARD], wood),
              _cube("Bottom", [0, 0, 0], [SHELF_WIDTH + BOARD, BOARD, SHELF_DEPTH + BOARD], wood),
              _cube("Board", [0, PLACE_Y - BOARD / 2, 0], [SHELF_WIDTH, BOARD, SHELF_DEPTH], wood)]
    places = [{"name": f"Place{i}", "position": [x, PLACE_Y, -0.05]} for i, x in enumerate(PLACES)]
    door = lambda side, sign: {"target": {"ref": "Door" + side}, "property": 1, "keys": _keys(
        (0, [0, -sign * DOOR_OPEN, 0]), (0.35, [0, -sign * 8, 0]), (0.45, [0, 0, 0]))}
    idle = {"name": "idle", "loop": True, "tracks": [
        {"target": {"ref": ""}, "property": 2,
         "keys": _keys((0, [1, 1, 1]), (1, [1.015, 0.985, 1.015]), (2, [1, 1, 1]))}]}
    close = {"name": "close", "tracks": [door("Left", -1), door("Right", 1),
                                         {"target": {"ref": ""}, "property": 2, "keys": _keys(
                                             (0, [1, 1, 1]), (0.35, [1, 1, 1]), (0.42, [1.06, 0.94, 1.06]),
                                             (0.5, [1, 1, 1]))}]}
    return {"name": "Shelf",
            "components": [{"type": "Animator", "defaultClip": "idle",
                            "triggers": [{"trigger": "stop", "clip": "close"}], "clips": [idle, close]}],
            "children": boards + places + [_door("Left"), _door("Right")]}


def gem():
    return {"name": "Gem", "components": [{"type": "MeshFilter", "mesh": "Meshes/Rewards/Gem"},
                                          {"type": "MeshRenderer", "materials": ["Materials/Rewards/Gem"]}]}


def _part(name, mesh, material, position, scale, rotation):
    return {"name": name, "position": position, "rotation": rotation, "scale": scale,
            "components": [{"type": "MeshFilter", "mesh": "Meshes/Rewards/" + mesh},
                           {"type": "MeshRenderer", "materials": [material]}]}


def _ribbon(axis, lift):
    """The ribbon tied round the gift across `axis` ("X" or "Z"): a strip down the body and one
    over the lid, each lying on what it covers; `lift` raises one ribbon over the other where
    they cross."""
    ribbon = "Materials/Rewards/Ribbon"
    strips = []
    for part, half, bottom, top in (("Body", GIFT_HALF, 0, GIFT_HEIGHT), ("Lid", GIFT_LID_HALF, GIFT_HEIGHT, GIFT_TOP)):
        length = 2 * (half + RIBBON_LIFT + lift)
        height = top - bottom + RIBBON_LIFT + lift
        size = [RIBBON_WIDTH, height, length] if axis == "X" else [length, height, RIBBON_WIDTH]
        strips.append(_cube("Ribbon" + axis + part, [0, bottom + height / 2, 0], size, ribbon))
    return strips


def gift_box():
    """A wrapped present two units wide; the scene shows it at half size."""
    paper, ribbon = "Materials/Rewards/Paper", "Materials/Rewards/Ribbon"
    none = [0, 0, 0]
    bow = GIFT_TOP + RIBBON_LIFT
    return {"name": "GiftBox", "children": [
        _part("Box", "GiftBody", paper, none, [1, 1, 1], none),
        _part("Lid", "GiftLid", paper, none, [1, 1, 1], none),
        *_ribbon("X", 0), *_ribbon("Z", 0.004),
        _part("BowLeft", "GiftBow", ribbon, [-0.24, bow + 0.09, 0], [0.5, 0.22, 0.2], [0, 0, 25]),
        _part("BowRight", "GiftBow", ribbon, [0.24, bow + 0.09, 0], [0.5, 0.22, 0.2], [0, 0, -25]),
        _part("Knot", "GiftBow", ribbon, [0, bow + 0.03, 0], [0.18, 0.14, 0.18], none)]}


def quad(name, material):
    return {"name": name, "components": [{"type": "MeshFilter", "mesh": "Builtin/Quad"},
                                         {"type": "MeshRenderer", "materials": [material], "castShadows": False}]}


def prefabs():
    return {"Rewards/Shelf": shelf(), "Rewards/Gem": gem(), "Rewards/GiftBox": gift_box(),
            "Rewards/Dark": quad("Dark", "Materials/Rewards/Dark"),
            "Rewards/Shine": quad("Shine", "Materials/Rewards/Shine")}
