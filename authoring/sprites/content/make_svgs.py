#!/usr/bin/env python3
"""Writes the SVG sources of the box and reward sprites (one file each, next to this script)
from a few shared drawings with per-item colours; build.sh rasterises them. Edit the tables
here (or an SVG by hand) and run both. The skin pictures are rendered from the skins themselves
(`frosting-tool skins assets/Sprites/Skins`)."""
import math
from pathlib import Path

HERE = Path(__file__).resolve().parent

# box name: (body, lid, strap)
BOXES = {
    "Rose": ("#F7B5CA", "#FFFFFF", "#E8506E"),
    "Mint": ("#BFEBD6", "#FFFFFF", "#3FAE7E"),
    "Sky": ("#BFDDFB", "#FFFFFF", "#3F7FD6"),
    "Lemon": ("#FFEB99", "#FFFFFF", "#F2A516"),
    "Lilac": ("#DCCBF7", "#FFFFFF", "#8A63D2"),
    "Peach": ("#FFD0B5", "#FFFFFF", "#F2705B"),
}


def svg(body, size=256):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 256 256">\n{body}\n</svg>\n')


def box_icon(body, lid, strap):
    return svg(f'''<ellipse cx="128" cy="226" rx="96" ry="14" fill="#00000022"/>
<path d="M44 104 L212 104 L204 220 L52 220 Z" fill="{body}"/>
<path d="M160 104 L212 104 L204 220 L170 220 Z" fill="#00000014"/>
<path d="M112 104 L144 104 L144 220 L112 220 Z" fill="{strap}"/>
<path d="M32 78 L224 78 L224 112 L32 112 Z" fill="{lid}" stroke="#0000001c" stroke-width="4"/>
<path d="M112 78 L144 78 L144 112 L112 112 Z" fill="{strap}"/>
<path d="M128 80 C96 40 70 56 86 76 C94 86 112 84 128 80 Z" fill="{strap}"/>
<path d="M128 80 C160 40 186 56 170 76 C162 86 144 84 128 80 Z" fill="{strap}"/>
<circle cx="128" cy="80" r="10" fill="{strap}" stroke="#00000022" stroke-width="3"/>''')


REWARDS = {
    "chest_closed": '''<ellipse cx="128" cy="222" rx="100" ry="14" fill="#00000022"/>
<path d="M36 112 L220 112 L212 214 L44 214 Z" fill="#B5651D"/>
<path d="M36 112 Q128 28 220 112 Z" fill="#D98A3A"/>
<path d="M36 112 L220 112 L220 132 L36 132 Z" fill="#8C4A1C"/>
<path d="M60 66 L76 214 M196 66 L180 214" stroke="#FFD24A" stroke-width="14"/>
<rect x="108" y="116" width="40" height="48" rx="8" fill="#FFD24A" stroke="#C89A20" stroke-width="4"/>
<circle cx="128" cy="136" r="6" fill="#5A321E"/>''',
    "chest_open": '''<ellipse cx="128" cy="222" rx="100" ry="14" fill="#00000022"/>
<path d="M52 96 Q128 30 204 96 L196 120 L60 120 Z" fill="#8C4A1C"/>
<circle cx="128" cy="112" r="52" fill="#FFF3A8" opacity="0.8"/>
<circle cx="100" cy="118" r="16" fill="#FFD24A" stroke="#E8A520" stroke-width="4"/>
<circle cx="150" cy="112" r="16" fill="#FFD24A" stroke="#E8A520" stroke-width="4"/>
<circle cx="126" cy="104" r="16" fill="#FFE27A" stroke="#E8A520" stroke-width="4"/>
<path d="M36 124 L220 124 L212 214 L44 214 Z" fill="#B5651D"/>
<path d="M36 124 L220 124 L220 142 L36 142 Z" fill="#8C4A1C"/>
<path d="M66 124 L78 214 M190 124 L178 214" stroke="#FFD24A" stroke-width="14"/>''',
    "gift": '''<ellipse cx="128" cy="226" rx="92" ry="12" fill="#00000022"/>
<rect x="48" y="112" width="160" height="108" rx="8" fill="#FF8FB1"/>
<rect x="36" y="84" width="184" height="36" rx="8" fill="#FFB3C7"/>
<rect x="114" y="84" width="28" height="136" fill="#FFD24A"/>
<path d="M128 86 C92 30 58 58 84 80 C96 90 112 88 128 86 Z" fill="#FFD24A"/>
<path d="M128 86 C164 30 198 58 172 80 C160 90 144 88 128 86 Z" fill="#FFD24A"/>''',
    "gem": '''<path d="M72 72 L184 72 L224 116 L128 220 L32 116 Z" fill="#7CC8FF"/>
<path d="M72 72 L104 116 L32 116 Z M184 72 L152 116 L224 116 Z" fill="#A9DDFF"/>
<path d="M104 116 L152 116 L128 220 Z" fill="#5FA4E8"/>
<path d="M72 72 L184 72 L152 116 L104 116 Z" fill="#CFEFFF"/>''',
    "coin_pile": '''<ellipse cx="128" cy="220" rx="100" ry="16" fill="#00000022"/>
<ellipse cx="92" cy="190" rx="52" ry="18" fill="#E8A520"/><rect x="40" y="150" width="104" height="40" fill="#E8A520"/>
<ellipse cx="92" cy="150" rx="52" ry="18" fill="#FFD24A"/>
<ellipse cx="168" cy="196" rx="52" ry="18" fill="#E8A520"/><rect x="116" y="120" width="104" height="76" fill="#E8A520"/>
<ellipse cx="168" cy="120" rx="52" ry="18" fill="#FFE27A"/>
<ellipse cx="124" cy="100" rx="52" ry="18" fill="#E8A520"/><rect x="72" y="60" width="104" height="40" fill="#E8A520"/>
<ellipse cx="124" cy="60" rx="52" ry="18" fill="#FFD24A"/>''',
    # The rays fade out inside the picture, so that no edge of the sprite cuts them.
    "shine": '''<defs><radialGradient id="g"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.95"/>
<stop offset="1" stop-color="#FFF3A8" stop-opacity="0"/></radialGradient>
<radialGradient id="r" gradientUnits="userSpaceOnUse" cx="128" cy="128" r="120">
<stop offset="0.3" stop-color="#FFF3A8" stop-opacity="0.7"/>
<stop offset="1" stop-color="#FFF3A8" stop-opacity="0"/></radialGradient></defs>
<g fill="url(#r)">''' + "".join(
        f'<path d="M128 128 L{128 + 118 * math.cos(a):.1f} {128 + 118 * math.sin(a):.1f} '
        f'L{128 + 118 * math.cos(a + 0.2):.1f} {128 + 118 * math.sin(a + 0.2):.1f} Z"/>'
        for a in [i * 0.5236 for i in range(12)]) + '''</g>
<circle cx="128" cy="128" r="96" fill="url(#g)"/>''',
    # The star badge on the frame is a widget of its own, drawn over the prize's picture.
    "best_frame": '''<path d="M8 96 L40 96 L40 176 L8 176 L24 136 Z" fill="#E8506E"/>
<path d="M248 96 L216 96 L216 176 L248 176 L232 136 Z" fill="#E8506E"/>
<rect x="28" y="40" width="200" height="176" rx="28" fill="#FFF4E6" stroke="#FFC83D" stroke-width="12"/>
<rect x="44" y="56" width="168" height="144" rx="18" fill="none" stroke="#FFE27A" stroke-width="4" stroke-dasharray="10 8"/>''',
    "skin_locked": '''<circle cx="128" cy="128" r="120" fill="#E9E2EE"/>
<path d="M54 36 L202 36 L148 168 L108 168 Z" fill="#C9BFD4"/>
<path d="M104 166 L152 166 L142 196 L114 196 Z" fill="#B5AAC2"/>
<text x="128" y="124" font-family="sans-serif" font-size="96" font-weight="bold" text-anchor="middle" fill="#FFFFFF">?</text>''',
}


def main():
    for name, colours in BOXES.items():
        (HERE / f"box_{name}.svg").write_text(box_icon(*colours))
    for name, body in REWARDS.items():
        (HERE / f"reward_{name}.svg").write_text(svg(body))


if __name__ == "__main__":
    main()
