#!/bin/sh
# Rasterises the box, reward and shop sprites: box_X.svg -> assets/Sprites/Boxes/X.png,
# reward_X.svg -> assets/Sprites/Rewards/X.png, shop_X.svg -> assets/Sprites/Shop/X.png.
# The skin pictures are the skins themselves, rendered by `frosting-tool skins
# assets/Sprites/Skins` (under a display, e.g. Xvfb).
# Usage: authoring/sprites/content/build.sh   (needs rsvg-convert)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../../assets/Sprites"
for kind in box:Boxes reward:Rewards shop:Shop; do
    prefix=${kind%%:*}
    folder=${kind#*:}
    mkdir -p "$out/$folder"
    for svg in "$here/${prefix}_"*.svg; do
        name=$(basename "$svg" .svg)
        rsvg-convert -w 256 -h 256 -o "$out/$folder/${name#${prefix}_}.png" "$svg"
    done
done
