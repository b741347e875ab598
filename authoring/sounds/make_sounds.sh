#!/usr/bin/env bash
# Regenerates the game's sound effects and music loop under assets/Audio/ with sox.
# Every sound is synthesised from tones, so the script is the source: edit the notes here and
# run it again (authoring/sounds/make_sounds.sh). Output: mono Ogg Vorbis, 44.1 kHz.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
OUT="$ROOT/assets/Audio"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

RATE=44100
SOX=(sox -q -D -R)  # quiet, no dither, repeatable output

# note NAME -> frequency in Hz (equal temperament, A4 = 440).
freq() {
    local name=$1
    local -A steps=([C]=-9 [Cs]=-8 [D]=-7 [Ds]=-6 [E]=-5 [F]=-4 [Fs]=-3 [G]=-2 [Gs]=-1 [A]=0 [As]=1 [B]=2)
    local letter=${name%[0-9]}
    local octave=${name: -1}
    awk -v s="${steps[$letter]}" -v o="$octave" 'BEGIN { printf "%.3f", 440 * 2 ^ ((s + 12 * (o - 4)) / 12) }'
}

# tone FILE DURATION WAVE NOTE GAIN_DB: one note with a short attack and a decaying tail.
tone() {
    local file=$1 dur=$2 wave=$3 note=$4 gain=$5
    "${SOX[@]}" -n -r $RATE -c 1 "$file" synth "$dur" "$wave" "$(freq "$note")" \
        fade q 0.005 "$dur" "$(awk -v d="$dur" 'BEGIN { print d * 0.8 }')" gain "$gain"
}

# bell FILE DURATION NOTE GAIN_DB: a sine with a quieter octave and twelfth, like a glockenspiel.
bell() {
    local file=$1 dur=$2 note=$3 gain=$4
    local f
    f=$(freq "$note")
    "${SOX[@]}" -n -r $RATE -c 1 "$file" synth "$dur" sine "$f" sine "$(awk -v f="$f" 'BEGIN { print f * 2 }')" \
        sine "$(awk -v f="$f" 'BEGIN { print f * 3 }')" remix 1v0.6,2v0.25,3v0.12 \
        fade q 0.003 "$dur" "$(awk -v d="$dur" 'BEGIN { print d * 0.95 }')" gain "$gain"
}

# sequence OUT STEP FILE...: places each file STEP seconds after the previous one and mixes.
sequence() {
    local out=$1 step=$2
    shift 2
    local inputs=() i=0
    for f in "$@"; do
        local padded="$WORK/seq_$i.wav"
        "${SOX[@]}" "$f" "$padded" pad "$(awk -v s="$step" -v i=$i 'BEGIN { print s * i }')" 0
        inputs+=(-v 0.5 "$padded")
        i=$((i + 1))
    done
    "${SOX[@]}" -m "${inputs[@]}" "$out"
}

# finish IN KEY: reverb tail, loudness, then Ogg Vorbis as assets/Audio/KEY.ogg.
finish() {
    local in=$1 key=$2 reverb=${3:-30}
    local length
    length=$(awk -v l="$(soxi -D "$in")" 'BEGIN { print l + 0.3 }')
    "${SOX[@]}" "$in" -C 4 "$OUT/$key.ogg" pad 0 0.3 gain -6 reverb "$reverb" 50 60 gain -n -3 \
        fade q 0 "$length" 0.12
}

# coin_collect: two bright notes a fourth apart, the classic "ka-ching".
tone "$WORK/c1.wav" 0.09 square B5 -14
bell "$WORK/c2.wav" 0.35 E6 -4
sequence "$WORK/coin.wav" 0.07 "$WORK/c1.wav" "$WORK/c2.wav"
finish "$WORK/coin.wav" coin_collect 20

# success: a rising major arpeggio that lands on a chord.
notes=(C5 E5 G5 C6)
files=()
for i in "${!notes[@]}"; do
    bell "$WORK/s$i.wav" 0.9 "${notes[$i]}" -6
    files+=("$WORK/s$i.wav")
done
bell "$WORK/s_top.wav" 1.2 E6 -9
files+=("$WORK/s_top.wav")
sequence "$WORK/success.wav" 0.11 "${files[@]}"
finish "$WORK/success.wav" success 40

# game_over: a slow falling "wah-wah" on a soft triangle, the last note held and wobbling.
notes=(G4 Fs4 F4)
files=()
for i in "${!notes[@]}"; do
    tone "$WORK/g$i.wav" 0.32 triangle "${notes[$i]}" -4
    files+=("$WORK/g$i.wav")
done
"${SOX[@]}" -n -r $RATE -c 1 "$WORK/g_last.wav" synth 0.9 triangle "$(freq E4)" \
    tremolo 6 40 fade q 0.01 0.9 0.6 gain -4
files+=("$WORK/g_last.wav")
sequence "$WORK/over.wav" 0.3 "${files[@]}"
finish "$WORK/over.wav" game_over 30

# equip: a quick upward swoop and a click-like chime.
"${SOX[@]}" -n -r $RATE -c 1 "$WORK/e1.wav" synth 0.14 sine 500:1400 fade q 0.005 0.14 0.08 gain -6
bell "$WORK/e2.wav" 0.3 A6 -10
sequence "$WORK/equip.wav" 0.1 "$WORK/e1.wav" "$WORK/e2.wav"
finish "$WORK/equip.wav" equip 20

# choose_award: a sparkling run up a pentatonic scale with a shimmer on top.
notes=(C6 D6 E6 G6 A6 C7)
files=()
for i in "${!notes[@]}"; do
    bell "$WORK/a$i.wav" 0.5 "${notes[$i]}" -9
    files+=("$WORK/a$i.wav")
done
"${SOX[@]}" -n -r $RATE -c 1 "$WORK/a_shimmer.wav" synth 0.9 sine 2093 sine 2637 remix 1v0.5,2v0.5 \
    tremolo 18 70 fade q 0.02 0.9 0.7 gain -14
files+=("$WORK/a_shimmer.wav")
sequence "$WORK/award.wav" 0.06 "${files[@]}"
finish "$WORK/award.wav" choose_award 45

# music: four bars at 112 bpm over C - Am - F - G, a plucked melody on a soft bass, twice
# through with a small variation; the loop ends where it starts so it repeats seamlessly.
BEAT=$(awk 'BEGIN { print 60 / 112 }')
EIGHTH=$(awk -v b="$BEAT" 'BEGIN { print b / 2 }')
bass=(C3 C3 A2 A2 F2 F2 G2 G2 C3 C3 A2 A2 F2 F2 G2 G2)
melody=(E5 G5 C6 G5 E5 G5 A5 G5 C5 E5 A5 E5 C5 E5 G5 E5
        A4 C5 F5 C5 A4 C5 D5 C5 B4 D5 G5 D5 B4 D5 F5 D5
        E5 G5 C6 D6 E6 D6 C6 G5 C5 E5 A5 B5 C6 B5 A5 E5
        F5 A5 C6 A5 F5 A5 D6 C6 D5 G5 B5 D6 B5 G5 F5 D5)
files=()
for i in "${!bass[@]}"; do
    "${SOX[@]}" -n -r $RATE -c 1 "$WORK/b$i.wav" synth "$(awk -v b="$BEAT" 'BEGIN { print b * 1.9 }')" \
        sine "$(freq "${bass[$i]}")" sine "$(awk -v f="$(freq "${bass[$i]}")" 'BEGIN { print f * 2 }')" \
        remix 1v0.8,2v0.2 fade q 0.01 0 0.3 gain -6
    files+=("$WORK/b$i.wav")
done
sequence "$WORK/bass.wav" "$(awk -v b="$BEAT" 'BEGIN { print b * 2 }')" "${files[@]}"
files=()
for i in "${!melody[@]}"; do
    "${SOX[@]}" -n -r $RATE -c 1 "$WORK/m$i.wav" synth "$(awk -v e="$EIGHTH" 'BEGIN { print e * 1.6 }')" \
        pluck "$(freq "${melody[$i]}")" lowpass 3200 fade q 0.002 0 0.1 gain -10
    files+=("$WORK/m$i.wav")
done
sequence "$WORK/melody.wav" "$EIGHTH" "${files[@]}"
LOOP=$(awk -v b="$BEAT" 'BEGIN { printf "%.5f", b * 32 }')
"${SOX[@]}" -m -v 0.7 "$WORK/bass.wav" -v 0.7 "$WORK/melody.wav" "$WORK/music_raw.wav"
# Fold the tail that rings past the loop's end back onto its start, so the seam is inaudible.
"${SOX[@]}" "$WORK/music_raw.wav" "$WORK/head.wav" trim 0 "$LOOP"
"${SOX[@]}" "$WORK/music_raw.wav" "$WORK/tail.wav" trim "$LOOP"
"${SOX[@]}" -m -v 1 "$WORK/head.wav" -v 1 "$WORK/tail.wav" "$WORK/music.wav" trim 0 "$LOOP"
"${SOX[@]}" "$WORK/music.wav" -C 3 "$OUT/music.ogg" gain -n -6

ls -l "$OUT"
