"""The cross-promotion list that ships with the game ("XPromo/Mini/Config", version 2): our
studio's other games, each with a clip under assets/XPromo/Mini/ made by
authoring/xpromo/make_clips.sh. The ad network's house ads (assets/Ads/HouseAds.json) play the
same clips."""

VERSION = 2

GAMES = [
    ("SprinkleTown", "Sprinkle Town", "com.orvo.sprinkletown", "Build a candy town. Free!"),
    ("DonutDrop", "Donut Drop", "com.orvo.donutdrop", "Stack them high. Free!"),
    ("TeaPartyTiles", "Tea Party Tiles", "com.orvo.teapartytiles", "Match the cups. Free!"),
]


def config():
    items = []
    for clip, title, package, incentive in GAMES:
        items.append({
            "id": clip.lower(),
            "packageName": package,
            "storeUrl": f"market://details?id={package}",
            "file": clip,
            "videoUrl": "",
            "title": title,
            "incentiveText": incentive,
            "version": 1,
        })
    return {"version": VERSION, "items": items}
