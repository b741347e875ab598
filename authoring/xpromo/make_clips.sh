#!/usr/bin/env bash
# Makes the cross-promotion clips of our other games under assets/XPromo/Mini/ with the ffmpeg
# CLI: 292x330 (half the widget's 584x660 layout), 5 s at 30 fps, H.264 main profile yuv420p
# in MP4 with the index up front -- what Android decodes in hardware and FFmpeg here. Each is
# drawn by expressions (no input files), with the game's title in the game's own font.
#   SprinkleTown   sprinkles raining on a row of pastel houses
#   DonutDrop      glazed donuts dropping onto a stack
#   TeaPartyTiles  a board of tiles turning over in waves
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
OUT="$ROOT/assets/XPromo/Mini"
FONT="$ROOT/assets/Fonts/NotoSans-Bold.ttf"
mkdir -p "$OUT"
SIZE=292x330
# Same bytes on every run: one thread, no version strings or dates in the file.
REPEATABLE=(-threads 1 -filter_threads 1 -fflags +bitexact -flags:v +bitexact -map_metadata -1
            -movflags +faststart)
ENCODE=(-c:v libx264 -profile:v main -pix_fmt yuv420p -crf 27 -g 30 -an)

title() {
    echo "drawtext=fontfile=$FONT:text='$1':x=(w-text_w)/2:y=22:fontsize=34:fontcolor=white:borderw=3:bordercolor=0x5b3a29"
}

# clip NAME TITLE RED GREEN BLUE: each channel is a geq expression of X, Y and T.
clip() {
    local name="$1" filter="geq=r='$3':g='$4':b='$5',$(title "$2")"
    ffmpeg -hide_banner -loglevel error -y -f lavfi -i "color=c=black:s=$SIZE:r=30:d=5" \
        -vf "format=gbrp,$filter,format=yuv420p" "${ENCODE[@]}" "${REPEATABLE[@]}" "$OUT/$name.mp4"
}

# Sprinkles fall through 24-unit cells, one in a hash-chosen colour per cell, over pink; the
# houses are boxes with roofs drawn as bands.
SPRINKLE="between(mod(X,24),10,14)*between(mod(Y+10000-T*90,24),5,19)"
CELL="mod(floor(X/24)*7+floor((Y+10000-T*90)/24)*3,5)"
HOUSE="gt(Y,240)*lt(mod(X,73),60)"
clip SprinkleTown 'Sprinkle Town' \
    "if($HOUSE,if(eq(mod(floor(X/73),2),0),250,150),if($SPRINKLE,if(lt($CELL,2),255,if(lt($CELL,4),90,250)),255-Y/6))" \
    "if($HOUSE,if(eq(mod(floor(X/73),2),0),220,210),if($SPRINKLE,if(eq($CELL,0),80,if(lt($CELL,3),230,200)),190-Y/8))" \
    "if($HOUSE,if(eq(mod(floor(X/73),2),0),150,250),if($SPRINKLE,if(eq($CELL,1),240,if(eq($CELL,4),60,200)),215-Y/10))"

# One donut falls at a time (a new one every 1.25 s from a new column) onto a stack of three.
DY="(mod(T,1.25)*260-40)"
DX="(70+mod(floor(T/1.25)*61,150))"
RING="between(hypot(X-$DX,Y-$DY),16,42)"
STACK="between(hypot((X-146)/1.6,mod(Y-222,36)-18),8,30)*gt(Y,222)"
# The glaze (inside the ring's middle, or on the stack) or the dough, over a blue sky.
donut() {
    echo "if($RING+$STACK,if(lt(hypot(X-$DX,Y-$DY),30)+gt(Y,222),$1,$2),$3)"
}
clip DonutDrop 'Donut Drop' "$(donut 255 200 150+Y/5)" "$(donut 120 140 210+Y/10)" \
    "$(donut 170 90 250)"

# A 4 x 4 board; a wave runs across it and each tile it passes turns to the next colour.
TILE="mod(floor(X/73)+floor((Y-70)/65)*2+floor(T*2-floor(X/73)*0.25),4)"
EDGE="gt(mod(X,73),6)*gt(mod(Y-70,65),6)*gt(Y,70)"
# A tile's colour by its state, or the board's grout.
tiles() {
    echo "if($EDGE,if(eq($TILE,0),$1,if(eq($TILE,1),$2,if(eq($TILE,2),$3,$4))),$5)"
}
clip TeaPartyTiles 'Tea Party Tiles' "$(tiles 250 120 255 180 110)" "$(tiles 200 200 230 140 70)" \
    "$(tiles 210 230 150 230 60)"

ls -l "$OUT"/*.mp4
