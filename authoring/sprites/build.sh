#!/bin/sh
# Rasterises the screens' SVG sprites into assets/Sprites/ at their shipped pixel sizes.
# Usage: authoring/sprites/build.sh   (needs rsvg-convert)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../assets/Sprites"
mkdir -p "$out"

# name width height
while read -r name width height; do
    [ -z "$name" ] && continue
    rsvg-convert -w "$width" -h "$height" -o "$out/$name.png" "$here/$name.svg"
done <<LIST
button 128 128
round 192 192
panel 192 192
pill 128 96
bar 96 48
ribbon 256 128
coin 128 128
key 128 128
gear 128 128
shop 128 128
academy 128 128
star 128 128
star_empty 128 128
close 128 128
check 128 128
sound_on 128 128
sound_off 128 128
music_on 128 128
music_off 128 128
vibration_on 128 128
vibration_off 128 128
switch_on 176 96
switch_off 176 96
spinner 128 128
social 128 128
restart 128 128
badge 96 96
ring 128 128
next 128 128
video 128 128
cake 256 256
backdrop 1080 1920
splash 1080 1920
LIST
