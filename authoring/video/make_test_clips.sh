#!/usr/bin/env bash
# Regenerates the video player's test clips under tests/fixtures/video/ with the ffmpeg CLI,
# as H.264 yuv420p in MP4 (what Android decodes in hardware):
#   tiny.mp4    64x48, 10 frames at 10 fps, baseline. Frame k has its top half in colour k of
#               the table below (tests/engine/video/ keeps the same table) and its bottom half
#               black, so a test sees both which frame it got and which way up it is.
#   widget.mp4  584x660 (the cross-promotion widget's size), 30 frames at 30 fps, main profile
#               with B-frames, a moving test pattern: what the benchmark decodes.
#   wide.mp4    2080x16, one frame: wider than the player accepts.
#   huge.mp4    8000x8000, one grey frame: a picture whose decoding alone would take 100 MB.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
OUT="$ROOT/tests/fixtures/video"
mkdir -p "$OUT"
# Same bytes on every run: one encoder thread, no version strings or dates in the file.
REPEATABLE=(-threads 1 -fflags +bitexact -flags:v +bitexact -map_metadata -1 -movflags +faststart)

python3 - <<'PY' |
import sys
colours = [(230, 30, 30), (30, 200, 40), (30, 40, 220), (240, 220, 30), (220, 30, 200),
           (30, 210, 220), (240, 240, 240), (240, 130, 20), (120, 30, 160), (120, 120, 120)]
width, height = 64, 48
for colour in colours:
    top = bytes(colour) * (width * height // 2)
    bottom = bytes(3) * (width * height // 2)
    sys.stdout.buffer.write(top + bottom)
PY
ffmpeg -hide_banner -loglevel error -y -f rawvideo -pixel_format rgb24 -video_size 64x48 \
    -framerate 10 -i - -c:v libx264 -profile:v baseline -pix_fmt yuv420p -crf 10 -g 10 \
    "${REPEATABLE[@]}" "$OUT/tiny.mp4"

ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc2=size=584x660:rate=30:duration=1 \
    -c:v libx264 -profile:v main -pix_fmt yuv420p -crf 30 "${REPEATABLE[@]}" "$OUT/widget.mp4"

ffmpeg -hide_banner -loglevel error -y -f lavfi -i color=c=gray:size=2080x16:rate=1:duration=1 \
    -c:v libx264 -profile:v baseline -pix_fmt yuv420p "${REPEATABLE[@]}" "$OUT/wide.mp4"

ffmpeg -hide_banner -loglevel error -y -f lavfi -i color=c=gray:size=8000x8000:rate=1:duration=1 \
    -c:v libx264 -profile:v high -pix_fmt yuv420p "${REPEATABLE[@]}" "$OUT/huge.mp4"

ls -l "$OUT"/*.mp4
