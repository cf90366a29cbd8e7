#!/usr/bin/env python3
"""Composes the window's picture sources (SVG) from shared drawing elements.

Every picture of the window is built here from the same few elements (the
tower, the desktop PC, the receiver stick, the arrows, the link bar, the type),
so a change to one element's look is one change and every picture follows.

    make_pictures.py                  writes the English sources into resources/pictures/
    make_pictures.py --out DIR        writes them into DIR
    make_pictures.py --check          exits 1 if the committed sources differ from
                                      what this script makes
    make_pictures.py --lang LANG --out DIR
                                      writes the pictures that change with the
                                      language, with the words in LANG (the build
                                      does this for every language of the table)
    make_pictures.py --list-of-language
                                      names those pictures (and the ready screen,
                                      whose arrow follows the Update button's
                                      width in the language), for the build

The words come from the table resources/translations/words.json (context
"Pictures"); each language's are set in a font that covers its script. Every
block of words has an area it must stay inside (data-area on its <text>); the
type is made smaller, or a caption broken into two lines, so that the
translation fits, and tests/pictures/check_words_fit.py measures the result
with the renderer. Standard library only; the output is rendered by
rsvg-convert at build time.
Light falls from the top left in every drawing: highlights on upper left
edges, shadows cast down and to the right.
"""

import argparse
import json
import math
import pathlib
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "translations"))
import words as word_table  # noqa: E402

# The pictures' places and the controls', one file for the window, the
# build and this script.
CATALOGUE_FILE = pathlib.Path(__file__).resolve().parents[2] / "resources" / "pictures" / "catalogue.json"
_catalogue = json.loads(CATALOGUE_FILE.read_text(encoding="utf-8"))
WIDTH, HEIGHT = _catalogue["window"]
FONT = "DejaVu Sans"
# The font of each language whose script DejaVu Sans does not cover (fonts-noto-cjk).
SCRIPT_FONTS = {
    "ja": "Noto Sans CJK JP",
    "ko": "Noto Sans CJK KR",
    "zh_CN": "Noto Sans CJK SC",
    "zh_TW": "Noto Sans CJK TC",
}

# Places of the window's own controls and of the captions, which the screens
# keep their important content clear of (left, top, width, height).
BUTTON = tuple(_catalogue["controls"]["updateButton"])
PROGRESS_BAR = tuple(_catalogue["controls"]["progressBar"])

FULL_WINDOW = (0, 0, WIDTH, HEIGHT)

# picture name -> (left, top, width, height), in the window's paint order
CATALOGUE = {picture["name"]: tuple(picture["place"]) for picture in _catalogue["pictures"]}

YELLOW = "#ffd21a"
INK = "#08152e"  # the dark outline colour of light type
LED_OFF = "#4a525e"


def fmt(v):
    """A coordinate with at most two decimals and no trailing zeros."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


# --------------------------------------------------------------------------
# Shared definitions: gradients and filters used by the elements.

DEFS = """\
<linearGradient id="backdrop" x1="0" y1="0" x2="0.35" y2="1">
  <stop offset="0" stop-color="#123a78"/>
  <stop offset="0.55" stop-color="#0a2456"/>
  <stop offset="1" stop-color="#040f2a"/>
</linearGradient>
<radialGradient id="backdropGlow" cx="0.78" cy="0.18" r="0.7">
  <stop offset="0" stop-color="#2f74c8" stop-opacity="0.55"/>
  <stop offset="1" stop-color="#2f74c8" stop-opacity="0"/>
</radialGradient>
<linearGradient id="iconTile" x1="0" y1="0" x2="0.3" y2="1">
  <stop offset="0" stop-color="#3d8be6"/>
  <stop offset="1" stop-color="#0c2d6b"/>
</linearGradient>
<radialGradient id="stageGlow" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#5ea8ff" stop-opacity="0.22"/>
  <stop offset="1" stop-color="#5ea8ff" stop-opacity="0"/>
</radialGradient>
<linearGradient id="curveFade" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#bfe0ff" stop-opacity="0"/>
  <stop offset="0.45" stop-color="#bfe0ff" stop-opacity="1"/>
  <stop offset="1" stop-color="#bfe0ff" stop-opacity="0.1"/>
</linearGradient>
<linearGradient id="titleRule" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#ffd21a"/>
  <stop offset="1" stop-color="#ffd21a" stop-opacity="0"/>
</linearGradient>
<linearGradient id="caseFront" x1="0" y1="0" x2="1" y2="0.25">
  <stop offset="0" stop-color="#5d6878"/>
  <stop offset="0.5" stop-color="#3e4756"/>
  <stop offset="1" stop-color="#2c333f"/>
</linearGradient>
<linearGradient id="caseTop" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#8c98aa"/>
  <stop offset="1" stop-color="#66717f"/>
</linearGradient>
<linearGradient id="caseSide" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#262c36"/>
  <stop offset="1" stop-color="#161a21"/>
</linearGradient>
<linearGradient id="panel" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#2a313c"/>
  <stop offset="1" stop-color="#1d222a"/>
</linearGradient>
<linearGradient id="stickBody" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#5a6272"/>
  <stop offset="0.35" stop-color="#2e333d"/>
  <stop offset="1" stop-color="#14171c"/>
</linearGradient>
<linearGradient id="stickGloss" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#ffffff" stop-opacity="0.38"/>
  <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
</linearGradient>
<linearGradient id="metal" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#fbfcfd"/>
  <stop offset="0.3" stop-color="#c9cfd6"/>
  <stop offset="0.55" stop-color="#eef1f4"/>
  <stop offset="1" stop-color="#8a939d"/>
</linearGradient>
<linearGradient id="buttonOff" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#9aa3ae"/>
  <stop offset="1" stop-color="#59616c"/>
</linearGradient>
<linearGradient id="buttonLit" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#fff6b0"/>
  <stop offset="1" stop-color="#ffc400"/>
</linearGradient>
<radialGradient id="litHalo" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#ffe14a" stop-opacity="0.95"/>
  <stop offset="0.4" stop-color="#ffd21a" stop-opacity="0.55"/>
  <stop offset="1" stop-color="#ffd21a" stop-opacity="0"/>
</radialGradient>
<radialGradient id="portHalo" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#ffffff" stop-opacity="0.85"/>
  <stop offset="0.45" stop-color="#bfe3ff" stop-opacity="0.4"/>
  <stop offset="1" stop-color="#bfe3ff" stop-opacity="0"/>
</radialGradient>
<linearGradient id="screen" x1="0" y1="0" x2="0.6" y2="1">
  <stop offset="0" stop-color="#3f8fe0"/>
  <stop offset="0.6" stop-color="#1c5aa8"/>
  <stop offset="1" stop-color="#123f7d"/>
</linearGradient>
<linearGradient id="screenSheen" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#ffffff" stop-opacity="0.28"/>
  <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
</linearGradient>
<linearGradient id="bezel" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#4a5362"/>
  <stop offset="1" stop-color="#252a33"/>
</linearGradient>
<linearGradient id="keyboard" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#565f6e"/>
  <stop offset="1" stop-color="#2f3540"/>
</linearGradient>
<linearGradient id="track" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#060c18"/>
  <stop offset="1" stop-color="#1b2a44"/>
</linearGradient>
<linearGradient id="trackRim" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#8fa6c8"/>
  <stop offset="1" stop-color="#3b4d6a"/>
</linearGradient>
<linearGradient id="segment" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#b6f59a"/>
  <stop offset="0.45" stop-color="#4fd24a"/>
  <stop offset="1" stop-color="#178a2e"/>
</linearGradient>
<linearGradient id="arrowYellow" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#fff07a"/>
  <stop offset="1" stop-color="#f5b300"/>
</linearGradient>
<linearGradient id="arrowWhite" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#ffffff"/>
  <stop offset="1" stop-color="#c9d6e6"/>
</linearGradient>
<linearGradient id="checkGreen" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#8df07a"/>
  <stop offset="1" stop-color="#1f9d3a"/>
</linearGradient>
<linearGradient id="crossRed" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#ff8a7a"/>
  <stop offset="1" stop-color="#d11f1f"/>
</linearGradient>
<radialGradient id="badgeGreen" cx="0.4" cy="0.35" r="0.7">
  <stop offset="0" stop-color="#2f9e48" stop-opacity="0.45"/>
  <stop offset="1" stop-color="#0d3f1e" stop-opacity="0.25"/>
</radialGradient>
<radialGradient id="badgeRed" cx="0.4" cy="0.35" r="0.7">
  <stop offset="0" stop-color="#b83232" stop-opacity="0.45"/>
  <stop offset="1" stop-color="#4a0d0d" stop-opacity="0.25"/>
</radialGradient>
<linearGradient id="plate" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#1a2438" stop-opacity="0.92"/>
  <stop offset="1" stop-color="#070b14" stop-opacity="0.92"/>
</linearGradient>
<linearGradient id="skin" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#ffd9bb"/>
  <stop offset="0.55" stop-color="#f0b48c"/>
  <stop offset="1" stop-color="#c98357"/>
</linearGradient>
<linearGradient id="nail" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#fff1ea"/>
  <stop offset="1" stop-color="#f2c3b3"/>
</linearGradient>
<linearGradient id="fadeDown" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0.6" stop-color="#ffffff"/>
  <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
</linearGradient>
<mask id="fingerFade" maskContentUnits="userSpaceOnUse">
  <rect x="-40" y="-20" width="80" height="110" fill="url(#fadeDown)"/>
</mask>
<filter id="shadow" x="-20%" y="-20%" width="150%" height="150%">
  <feGaussianBlur in="SourceAlpha" stdDeviation="4"/>
  <feOffset dx="3" dy="5" result="blur"/>
  <feComponentTransfer><feFuncA type="linear" slope="0.55"/></feComponentTransfer>
  <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>
<filter id="softShadow" x="-20%" y="-20%" width="150%" height="150%">
  <feGaussianBlur in="SourceAlpha" stdDeviation="2"/>
  <feOffset dx="1.5" dy="2.5"/>
  <feComponentTransfer><feFuncA type="linear" slope="0.6"/></feComponentTransfer>
  <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>
<filter id="blur6" x="-50%" y="-50%" width="200%" height="200%">
  <feGaussianBlur stdDeviation="6"/>
</filter>
"""


def svg(width, height, body, title):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">\n'
        f"<title>{title}</title>\n"
        f"<defs>\n{DEFS}</defs>\n{body}</svg>\n"
    )


def group(inner, x=0, y=0, scale=1.0, flip=False, extra=""):
    t = f"translate({fmt(x)} {fmt(y)})"
    if scale != 1.0:
        t += f" scale({fmt(scale)})"
    if flip:
        t += " scale(-1 1)"
    return f'<g transform="{t}"{extra}>\n{inner}</g>\n'


class Placed:
    """An element's markup and the window coordinates of its named points."""

    def __init__(self, markup, anchors):
        self.markup = markup
        self.anchors = anchors

    def __getitem__(self, name):
        return self.anchors[name]


def place(markup, local_anchors, x, y, scale=1.0, flip=False):
    sx = -scale if flip else scale
    anchors = {k: (x + sx * ax, y + scale * ay) for k, (ax, ay) in local_anchors.items()}
    return Placed(group(markup, x, y, scale, flip), anchors)


# --------------------------------------------------------------------------
# Type


class Lettering:
    """The words of one language, and the font that covers its script."""

    def __init__(self, words, language, button_widths=None):
        self.words = words
        self.language = language
        self.button_widths = button_widths or {}
        self.font = SCRIPT_FONTS.get(language, FONT)

    def __call__(self, source):
        return self.words.translate(word_table.PICTURES_CONTEXT, source, self.language)


# How wide a character is, in ems, at most, in the bold type of either font;
# a little generous, so that the renderer's measure comes out smaller.
NARROW = set(" iljtfrI.,:;!|()[]'-")
WIDE = set("mwMWЖШЩЫЮжшщыю")


def char_ems(ch):
    code = ord(ch)
    if code >= 0x1100 and (0x1100 <= code <= 0x11FF or 0x2E80 <= code <= 0x9FFF or 0xAC00 <= code <= 0xD7AF
                           or 0xF900 <= code <= 0xFAFF or 0xFF00 <= code <= 0xFFEF):
        return 1.0  # CJK, kana, hangul and full-width forms are square
    if ch in NARROW:
        return 0.40
    if ch in WIDE:
        return 1.0
    if 0x0400 <= code <= 0x04FF:
        return 0.90 if ch.isupper() else 0.78
    return 0.80 if ch.isupper() else 0.70


def ems(runs):
    return sum(char_ems(ch) for _, words in runs for ch in words)


# Heights in ems above and below the baseline, accented capitals included.
ASCENT, DESCENT = 1.0, 0.26
# Characters a line should not start with, or end with (CJK punctuation).
NO_LINE_START = set("、。，．！？：；）」』〉》")
NO_LINE_END = set("（「『〈《")


def parse_markup(markup):
    """'a <hl>b</hl>' -> [(None, 'a '), ('hl', 'b')]: runs of words and their style."""
    runs, style = [], None
    for part in re.split(r"(</?\w+>)", markup):
        tag = re.fullmatch(r"<(/?)(\w+)>", part)
        if tag:
            style = None if tag.group(1) else tag.group(2)
        elif part:
            runs.append((style, part))
    return runs


def split_runs(runs, at, skip):
    """The runs before plain-text index `at`, and after it less `skip` characters."""
    before, after, seen = [], [], 0
    for style, words in runs:
        start, end = seen, seen + len(words)
        if end <= at:
            before.append((style, words))
        elif start >= at + skip:
            after.append((style, words))
        else:
            if at > start:
                before.append((style, words[:at - start]))
            if end > at + skip:
                after.append((style, words[max(at + skip - start, 0):]))
        seen = end
    return before, after


def two_lines(runs):
    """The break into two lines that makes the wider line narrowest, or None."""
    plain = "".join(words for _, words in runs)
    if " " in plain:
        breaks = [(i, 1) for i, ch in enumerate(plain) if ch == " "]
    else:
        breaks = [(i, 0) for i in range(1, len(plain))
                  if plain[i] not in NO_LINE_START and plain[i - 1] not in NO_LINE_END]
    best = None
    for at, skip in breaks:
        lines = split_runs(runs, at, skip)
        widest = max(ems(line) for line in lines)
        if best is None or widest < best[0]:
            best = (widest, lines)
    return None if best is None else list(best[1])


def fitting_size(lines, area, size, line_step, outline_width):
    """The largest type size up to `size` at which the lines fit the area."""
    _, _, width, height = area
    widest = max(ems(line) for line in lines)
    by_width = (width - outline_width) / widest
    by_height = (height - outline_width) / (ASCENT + DESCENT + (len(lines) - 1) * line_step)
    return math.floor(min(size, by_width, by_height) * 4) / 4


def words_block(lettering, source, area, size, block_id, fill="#ffffff", anchor="middle",
                line_step=1.2, max_lines=1, outline=None, outline_width=0.0, extra=""):
    """A block of words in `area` (left, top, width, height) of its picture.

    The translation's own line breaks are kept; a text without them is broken
    into two lines when `max_lines` allows and one line would need much
    smaller type. The type shrinks from `size` until the block fits.
    """
    markup = lettering(source)
    lines = [parse_markup(line) for line in markup.split("\n")]
    chosen = fitting_size(lines, area, size, line_step, outline_width)
    if len(lines) == 1 and max_lines >= 2:
        broken = two_lines(lines[0])
        if broken:
            broken_size = fitting_size(broken, area, size, line_step, outline_width)
            if chosen < 0.85 * broken_size:
                lines, chosen = broken, broken_size
    left, top, width, height = area
    block = (ASCENT + DESCENT + (len(lines) - 1) * line_step) * chosen
    first_baseline = top + (height - block) / 2 + ASCENT * chosen
    x = left + width / 2 if anchor == "middle" else left + outline_width / 2
    spans = []
    for i, line in enumerate(lines):
        parts = []
        for style, words in line:
            words = words.replace("&", "&amp;").replace("<", "&lt;")
            if style == "hl":
                parts.append(f'<tspan fill="{YELLOW}">{words}</tspan>')
            elif style == "thin":
                parts.append(f'<tspan font-weight="normal">{words}</tspan>')
            else:
                parts.append(words)
        y = first_baseline + i * line_step * chosen
        spans.append(f'<tspan x="{fmt(x)}" y="{fmt(y)}">{"".join(parts)}</tspan>')
    stroke = ""
    if outline:
        stroke = (f' stroke="{outline}" stroke-width="{fmt(outline_width)}" '
                  f'stroke-linejoin="round" paint-order="stroke"')
    return (f'<text id="words-{block_id}" data-area="{" ".join(fmt(v) for v in area)}" '
            f'font-family="{lettering.font}" font-size="{fmt(chosen)}" font-weight="bold" '
            f'text-anchor="{anchor}" fill="{fill}"{stroke}{extra}>{"".join(spans)}</text>\n')


INSTRUCTION = "Press and hold the <hl>Reset</hl> button <thin>(underside)</thin>\nwhile plugging it into a USB port"
# Below the drawings of the guides, above the floor of the window's controls.
INSTRUCTION_AREA = (12, 327, 616, 58)


def instruction(lettering):
    """The reset instruction below the plug-in and re-plug guides."""
    return words_block(lettering, INSTRUCTION, INSTRUCTION_AREA, 19, "instruction", line_step=1.37,
                       outline=INK, outline_width=4, extra=' filter="url(#softShadow)"')


# --------------------------------------------------------------------------
# Elements


def tower_markup(port_glow=False):
    """A PC tower seen from the front left: 132 x 272, front USB ports at the top."""
    parts = [
        '<ellipse cx="70" cy="268" rx="74" ry="7" fill="#000" opacity="0.35" filter="url(#blur6)"/>',
        # top and side faces give it depth; light comes from the top left
        '<polygon points="0,12 22,0 132,0 110,12" fill="url(#caseTop)"/>',
        '<polygon points="110,12 132,0 132,256 110,268" fill="url(#caseSide)"/>',
        '<rect x="0" y="12" width="110" height="256" rx="5" fill="url(#caseFront)"/>',
        '<rect x="0.5" y="12.5" width="109" height="255" rx="5" fill="none" '
        'stroke="#9aa6b8" stroke-opacity="0.45"/>',
        # front panel with drive bay, ports and power button
        '<rect x="10" y="24" width="90" height="232" rx="4" fill="url(#panel)"/>',
        '<rect x="10.5" y="24.5" width="89" height="231" rx="4" fill="none" stroke="#000" stroke-opacity="0.5"/>',
        '<rect x="18" y="34" width="74" height="20" rx="2" fill="#3a4350"/>',
        '<rect x="24" y="43" width="62" height="3" rx="1.5" fill="#12161c"/>',
        '<circle cx="82" cy="49" r="1.6" fill="#6bd16b"/>',
    ]
    # two USB ports side by side, the left one is where the receiver goes
    for px in (22, 56):
        parts += [
            f'<rect x="{px}" y="68" width="32" height="14" rx="2" fill="#0b0e13" stroke="#7a8595" stroke-width="1.5"/>',
            f'<rect x="{px + 4}" y="71" width="24" height="5" rx="1" fill="#2a6fd6"/>',
        ]
    if port_glow:
        parts.insert(0, '<circle cx="38" cy="75" r="34" fill="url(#portHalo)"/>')
        parts.append('<rect x="22" y="68" width="32" height="14" rx="2" fill="none" '
                     'stroke="#ffffff" stroke-width="2.5"/>')
    parts += [
        '<circle cx="34" cy="100" r="4" fill="#0b0e13" stroke="#6fb3ff" stroke-width="1.5"/>',
        '<circle cx="48" cy="100" r="4" fill="#0b0e13" stroke="#ff8fb0" stroke-width="1.5"/>',
        # power button with its blue ring
        '<circle cx="55" cy="136" r="13" fill="#1a1f27" stroke="#4aa3ff" stroke-width="2.5"/>',
        '<path d="M55 129 v7 M50.2 131.6 a7 7 0 1 0 9.6 0" fill="none" stroke="#9fd0ff" '
        'stroke-width="2" stroke-linecap="round"/>',
    ]
    for i in range(7):
        y = 176 + i * 10
        parts.append(f'<rect x="22" y="{y}" width="66" height="4" rx="2" fill="#0e1116" opacity="0.9"/>')
    parts.append('<rect x="4" y="16" width="3" height="240" rx="1.5" fill="#ffffff" opacity="0.12"/>')
    return "\n".join(parts) + "\n"


TOWER_ANCHORS = {"port": (38, 75), "top": (66, 0)}


def tower(x, y, scale=1.0, port_glow=False):
    return place(tower_markup(port_glow), TOWER_ANCHORS, x, y, scale)


def gamepad_glyph(cx, cy, s, fill):
    """A small game controller, the receiver's emblem."""
    return (
        f'<g transform="translate({fmt(cx)} {fmt(cy)}) scale({fmt(s)})" fill="{fill}">'
        '<path d="M-9 -7 h18 c6 0 9 4 11 10 l2 6 c1 4 -3 6 -6 3 l-4 -4 h-24 l-4 4 '
        'c-3 3 -7 1 -6 -3 l2 -6 c2 -6 5 -10 11 -10 z"/>'
        '<rect x="-15" y="-2" width="8" height="2.4" fill="#1d2129"/>'
        '<rect x="-12.2" y="-4.8" width="2.4" height="8" fill="#1d2129"/>'
        '<circle cx="9" cy="-3" r="1.7" fill="#1d2129"/><circle cx="13" cy="0.5" r="1.7" fill="#1d2129"/>'
        "</g>"
    )


def receiver_markup(button="off", led="#7dff7a"):
    """The receiver stick, plug pointing right: 200 x 66, reset button under the body.

    `button`: "off", or "lit" (glowing yellow, as when held pressed).
    `led`: the colour of its status light.
    """
    parts = ['<ellipse cx="100" cy="68" rx="96" ry="5" fill="#000" opacity="0.35" filter="url(#blur6)"/>']
    if button == "lit":
        parts.append('<circle cx="46" cy="58" r="30" fill="url(#litHalo)"/>')
    fill = "url(#buttonLit)" if button == "lit" else "url(#buttonOff)"
    stroke = "#8a6a00" if button == "lit" else "#2b3038"
    parts += [
        # reset button on the underside, peeking out below the body
        f'<rect x="33" y="42" width="26" height="20" rx="5" fill="{fill}" stroke="{stroke}" stroke-width="1.2"/>',
        '<rect x="37" y="54" width="18" height="2" rx="1" fill="#ffffff" opacity="0.35"/>',
        # the metal USB plug with its two holes
        '<rect x="128" y="14" width="70" height="30" rx="2.5" fill="url(#metal)" stroke="#5d6670" stroke-width="1"/>',
        '<rect x="168" y="20" width="9" height="7" rx="1" fill="#3b424b"/>',
        '<rect x="168" y="31" width="9" height="7" rx="1" fill="#3b424b"/>',
        '<rect x="130" y="16" width="66" height="3" rx="1.5" fill="#ffffff" opacity="0.8"/>',
        # the body, its collar and its gloss
        '<path d="M20 6 H124 a6 6 0 0 1 6 6 V46 a6 6 0 0 1 -6 6 H20 a18 18 0 0 1 -18 -18 V24 '
        'a18 18 0 0 1 18 -18 z" fill="url(#stickBody)" stroke="#0b0d11" stroke-width="1.2"/>',
        '<rect x="116" y="9" width="14" height="40" rx="3" fill="#1b1f26" stroke="#0b0d11" stroke-width="1"/>',
        '<path d="M22 9 H112 a4 4 0 0 1 4 4 V22 H8 a14 14 0 0 1 14 -13 z" fill="url(#stickGloss)"/>',
        f'<circle cx="103" cy="17" r="2.6" fill="{led}"/>',
    ]
    if led != LED_OFF:
        parts.append(f'<circle cx="103" cy="17" r="5" fill="{led}" opacity="0.3"/>')
    parts.append(gamepad_glyph(56, 30, 1.05, "#c9d1dc"))
    parts.append('<path d="M80 24 a8 8 0 0 1 0 12 M85 20 a13 13 0 0 1 0 20" fill="none" '
                 'stroke="#c9d1dc" stroke-width="2" stroke-linecap="round"/>')
    return "\n".join(parts) + "\n"


RECEIVER_ANCHORS = {"plug": (198, 29), "button": (46, 62), "body": (66, 29), "tail": (2, 29)}


def receiver(x, y, scale=1.0, button="off", flip=False, led="#7dff7a"):
    return place(receiver_markup(button, led), RECEIVER_ANCHORS, x, y, scale, flip)


def finger(tip_x, tip_y, scale=1.0, angle=12):
    """A fingertip pressing up from below, its pad at (tip_x, tip_y); fades out downwards."""
    return (
        f'<g transform="translate({fmt(tip_x)} {fmt(tip_y)}) rotate({fmt(angle)}) scale({fmt(scale)})" '
        f'mask="url(#fingerFade)" filter="url(#softShadow)">\n'
        '<path d="M-15 12 C-15 -2 -8 -6 0 -6 C8 -6 15 -2 15 12 V90 H-15 Z" fill="url(#skin)" '
        'stroke="#9a5f3c" stroke-width="1.2"/>\n'
        '<path d="M2 -2 C8 -2 11 3 11 10 V24 C11 27 9 28 6 28 H2 C0 28 -1 27 -1 24 V3 C-1 0 0 -2 2 -2 Z" '
        'fill="url(#nail)" stroke="#c98d74" stroke-width="0.8"/>\n'
        '<path d="M-12 48 q6 3 12 0" fill="none" stroke="#b97b55" stroke-width="1.4" stroke-linecap="round"/>\n'
        '<path d="M-11 -1 C-7 -4 -3 -5 0 -5" fill="none" stroke="#ffe6d2" stroke-width="2" '
        'stroke-linecap="round" opacity="0.8"/>\n'
        "</g>\n"
    )


def desktop_markup():
    """Tower, monitor and keyboard: local box -84..230 x -24..236."""
    parts = [
        '<ellipse cx="70" cy="232" rx="170" ry="10" fill="#000" opacity="0.3" filter="url(#blur6)"/>',
        group(tower_markup(), -84, -24, 0.78),
        # monitor stand, then the monitor
        '<path d="M98 150 h28 l6 30 h-40 z" fill="url(#bezel)"/>',
        '<ellipse cx="112" cy="184" rx="46" ry="7" fill="url(#caseTop)"/>',
        '<rect x="0" y="0" width="224" height="154" rx="10" fill="url(#bezel)" stroke="#11151b" stroke-width="1.5"/>',
        '<rect x="10" y="10" width="204" height="128" rx="3" fill="url(#screen)"/>',
        '<path d="M10 10 h120 l-70 128 h-50 z" fill="url(#screenSheen)"/>',
        '<circle cx="112" cy="146" r="2" fill="#6bd16b"/>',
        # a window on the screen with a chip, the firmware
        '<rect x="62" y="40" width="100" height="66" rx="4" fill="#eaf3ff" opacity="0.92"/>',
        '<rect x="62" y="40" width="100" height="11" rx="4" fill="#9cc3f0"/>',
        '<rect x="96" y="60" width="32" height="32" rx="3" fill="#2b3341"/>',
    ]
    for i in range(4):
        for side in (0, 1):
            x = 92 if side == 0 else 128
            parts.append(f'<rect x="{x}" y="{64 + i * 7}" width="4" height="3" fill="#8b96a6"/>')
        parts.append(f'<rect x="{100 + i * 7}" y="56" width="3" height="4" fill="#8b96a6"/>')
        parts.append(f'<rect x="{100 + i * 7}" y="92" width="3" height="4" fill="#8b96a6"/>')
    parts += [
        '<rect x="103" y="67" width="18" height="18" rx="2" fill="#ffd21a"/>',
        # keyboard in front
        '<path d="M20 200 H204 L222 234 H2 Z" fill="url(#keyboard)" stroke="#14181e" stroke-width="1.2"/>',
    ]
    for row in range(4):
        y0 = 204 + row * 7.5
        inset = 19 - row * 4.1
        x_left, x_right = 6 + inset, 218 - inset
        keys = 14
        step = (x_right - x_left) / keys
        for k in range(keys):
            parts.append(f'<rect x="{fmt(x_left + k * step + 0.8)}" y="{fmt(y0)}" '
                         f'width="{fmt(step - 1.6)}" height="5" rx="1" fill="#c3cad4" opacity="0.75"/>')
    return "\n".join(parts) + "\n"


DESKTOP_ANCHORS = {"right": (236, 120), "screen": (112, 74)}


def desktop(x, y, scale=1.0):
    return place(desktop_markup(), DESKTOP_ANCHORS, x, y, scale)


def link_bar(x, y, width, lit, segments=4):
    """The link between PC and receiver: a recessed track of `segments` cells, `lit` of them green."""
    h = 30
    parts = [
        f'<rect x="{fmt(x - 3)}" y="{fmt(y - 3)}" width="{fmt(width + 6)}" height="{h + 6}" rx="{(h + 6) / 2}" '
        f'fill="url(#trackRim)" filter="url(#softShadow)"/>',
        f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(width)}" height="{h}" rx="{h / 2}" fill="url(#track)"/>',
    ]
    gap = 5
    inner_x, inner_w = x + 6, width - 12
    cell = (inner_w - gap * (segments - 1)) / segments
    for i in range(segments):
        cx = inner_x + i * (cell + gap)
        if i < lit:
            parts.append(f'<rect x="{fmt(cx)}" y="{y + 5}" width="{fmt(cell)}" height="{h - 10}" rx="5" '
                         f'fill="url(#segment)"/>')
            parts.append(f'<rect x="{fmt(cx + 3)}" y="{y + 7}" width="{fmt(cell - 6)}" height="5" rx="2.5" '
                         f'fill="#ffffff" opacity="0.45"/>')
        else:
            parts.append(f'<rect x="{fmt(cx)}" y="{y + 5}" width="{fmt(cell)}" height="{h - 10}" rx="5" '
                         f'fill="#0d1626" stroke="#30425f" stroke-width="1"/>')
    if lit:
        glow_w = (cell + gap) * lit
        parts.insert(0, f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(glow_w)}" height="{h}" rx="{h / 2}" '
                        f'fill="#5cff5c" opacity="0.35" filter="url(#blur6)"/>')
    return "\n".join(parts) + "\n"


def fat_arrow(start, control, end, width, head_length, head_width, fill):
    """A filled arrow along the quadratic curve start-control-end, the tip at `end`."""
    def at(t):
        u = 1 - t
        return (u * u * start[0] + 2 * u * t * control[0] + t * t * end[0],
                u * u * start[1] + 2 * u * t * control[1] + t * t * end[1])

    steps = 60
    samples = [at(i / steps) for i in range(steps + 1)]
    lengths = [0.0]
    for a, b in zip(samples, samples[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    neck = lengths[-1] - head_length
    shaft = [p for p, s in zip(samples, lengths) if s <= neck]
    if len(shaft) < 2:
        shaft = samples[:2]

    def normal(i, points):
        a = points[max(i - 1, 0)]
        b = points[min(i + 1, len(points) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy) or 1.0
        return -dy / n, dx / n

    left, right = [], []
    for i, p in enumerate(shaft):
        nx, ny = normal(i, shaft)
        # the tail is a little narrower, so the arrow reads as moving forward
        w = width * (0.7 + 0.3 * i / (len(shaft) - 1)) / 2
        left.append((p[0] + nx * w, p[1] + ny * w))
        right.append((p[0] - nx * w, p[1] - ny * w))
    base = shaft[-1]
    dx, dy = end[0] - base[0], end[1] - base[1]
    n = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / n, dx / n
    head_left = (base[0] + nx * head_width / 2, base[1] + ny * head_width / 2)
    head_right = (base[0] - nx * head_width / 2, base[1] - ny * head_width / 2)
    outline = left + [head_left, end, head_right] + right[::-1]
    return (f'<polygon points="{pts(outline)}" fill="{fill}" stroke="{INK}" stroke-width="2.5" '
            f'stroke-linejoin="round" filter="url(#shadow)"/>\n')


def yellow_arrow(start, control, end, size=1.0):
    return fat_arrow(start, control, end, 16 * size, 30 * size, 40 * size, "url(#arrowYellow)")


def white_arrow(start, control, end, size=1.0):
    return fat_arrow(start, control, end, 16 * size, 30 * size, 40 * size, "url(#arrowWhite)")


def check_mark(cx, cy, size):
    """A large green check mark on a soft round badge."""
    s = size / 100
    path = (f"M{fmt(cx - 34 * s)} {fmt(cy + 2 * s)} L{fmt(cx - 10 * s)} {fmt(cy + 26 * s)} "
            f"L{fmt(cx + 38 * s)} {fmt(cy - 28 * s)}")
    return _badge(cx, cy, size, "url(#badgeGreen)", "#7ef07a", path, "url(#checkGreen)")


def cross_mark(cx, cy, size):
    """A large red cross on a soft round badge."""
    s = size / 100
    a = 28 * s
    path = (f"M{fmt(cx - a)} {fmt(cy - a)} L{fmt(cx + a)} {fmt(cy + a)} "
            f"M{fmt(cx + a)} {fmt(cy - a)} L{fmt(cx - a)} {fmt(cy + a)}")
    return _badge(cx, cy, size, "url(#badgeRed)", "#ff7a6a", path, "url(#crossRed)")


def _badge(cx, cy, size, ground, ring, path, paint):
    s = size / 100
    r = 50 * s
    return (
        f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r * 1.15)}" fill="{ring}" opacity="0.25" filter="url(#blur6)"/>\n'
        f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{ground}" stroke="{ring}" '
        f'stroke-opacity="0.7" stroke-width="{fmt(3 * s)}"/>\n'
        f'<g filter="url(#shadow)">\n'
        f'<path d="{path}" fill="none" stroke="{INK}" stroke-width="{fmt(26 * s)}" '
        f'stroke-linecap="round" stroke-linejoin="round"/>\n'
        f'<path d="{path}" fill="none" stroke="{paint}" stroke-width="{fmt(20 * s)}" '
        f'stroke-linecap="round" stroke-linejoin="round"/>\n'
        f"</g>\n"
    )


def stage_glow(cx, cy, rx, ry):
    """A faint pool of light that lifts the drawing off the backdrop."""
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" '
            f'fill="url(#stageGlow)"/>\n')


# --------------------------------------------------------------------------
# Pictures


# Right of the chip emblem, clear of every screen's drawing (check_pictures.py
# keeps the screens off it).
TITLE_AREA = (68, 14, 420, 40)


def backdrop(lettering):
    parts = [
        '<rect width="640" height="480" fill="url(#backdrop)"/>',
        '<rect width="640" height="480" fill="url(#backdropGlow)"/>',
        # broad soft swoosh, then thin light curves sweeping across
        '<path d="M-20 330 C140 250 330 420 660 250 L660 300 C360 460 150 300 -20 380 Z" '
        'fill="#6fb6ff" opacity="0.07"/>',
        '<path d="M-20 140 C180 60 380 210 660 90 L660 120 C400 240 170 100 -20 180 Z" '
        'fill="#6fb6ff" opacity="0.05"/>',
    ]
    curves = [
        ("M-20 352 C150 270 340 430 660 262", 2.2, 0.55),
        ("M-20 372 C160 300 350 450 660 290", 1.2, 0.35),
        ("M-20 392 C170 330 360 470 660 320", 0.8, 0.25),
        ("M-20 160 C170 80 390 230 660 104", 1.6, 0.32),
        ("M-20 176 C190 110 400 250 660 132", 0.8, 0.2),
        ("M200 -20 C300 120 520 60 660 200", 1.0, 0.18),
    ]
    for d, w, o in curves:
        parts.append(f'<path d="{d}" fill="none" stroke="url(#curveFade)" stroke-width="{w}" opacity="{o}"/>')
    # a few points of light along the curves
    for cx, cy, r in ((470, 312, 2.2), (212, 330, 1.6), (560, 150, 1.8), (330, 176, 1.3)):
        parts.append(f'<circle cx="{cx}" cy="{cy}" r="{r * 3}" fill="#bfe0ff" opacity="0.15"/>')
        parts.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#e8f4ff" opacity="0.8"/>')
    parts += [
        # a darker floor under the controls at the bottom edge
        '<rect y="404" width="640" height="76" fill="#020817" opacity="0.35"/>',
        '<rect y="404" width="640" height="1" fill="#9cc8ff" opacity="0.25"/>',
        # title with a small chip emblem and an accent rule
        '<g transform="translate(24 20)">',
        '<rect x="0" y="0" width="30" height="30" rx="5" fill="#ffd21a"/>',
        '<rect x="7" y="7" width="16" height="16" rx="2" fill="#0a2456"/>',
    ]
    for i in range(3):
        o = 9 + i * 5
        parts += [
            f'<rect x="{o}" y="-4" width="2" height="4" fill="#ffd21a"/>',
            f'<rect x="{o}" y="30" width="2" height="4" fill="#ffd21a"/>',
            f'<rect x="-4" y="{o}" width="4" height="2" fill="#ffd21a"/>',
            f'<rect x="30" y="{o}" width="4" height="2" fill="#ffd21a"/>',
        ]
    parts += [
        '</g>',
        words_block(lettering, "Firmware Update", TITLE_AREA, 27, "title", anchor="start", outline=INK,
                    outline_width=3, extra=' filter="url(#softShadow)"').rstrip(),
        '<rect x="68" y="54" width="220" height="3" rx="1.5" fill="url(#titleRule)"/>',
    ]
    return svg(WIDTH, HEIGHT, "\n".join(parts) + "\n", "backdrop: the title over light curves")


def plug_in_guide(lettering, frame):
    """Frames 1 to 4: tower and receiver; arrow at the reset button; button held and lit; arrow to the port."""
    parts = [stage_glow(300, 210, 300, 160)]
    t = tower(420, 62, 0.98, port_glow=(frame == 4))
    # unplugged, so its light is off
    stick = receiver(90, 170, 1.3, button="lit" if frame >= 3 else "off", led=LED_OFF)
    bx, by = stick["button"]
    parts += [t.markup]
    if frame >= 3:
        parts.append(finger(bx + 2, by + 6, 1.0, angle=10))
    parts.append(stick.markup)
    if frame >= 2:
        parts.append(yellow_arrow((bx - 84, by + 52), (bx - 64, by + 4), (bx - 18, by - 4), 1.0))
    if frame >= 4:
        px, py = stick["plug"]
        tx, ty = t["port"]
        parts.append(white_arrow((px + 8, py - 10), (px + 34, ty - 14), (tx - 22, ty + 4), 1.0))
    parts.append(instruction(lettering))
    return svg(WIDTH, HEIGHT, "".join(parts), f"plug-in-guide-{frame}: plug-in guide, frame {frame}")


def link_scene(lit):
    """Desktop PC on the left, link bar in the middle, receiver on the right."""
    pc = desktop(112, 116, 0.82)
    # the boot-loader receiver shows an amber light
    stick = receiver(628, pc["right"][1] - 29 * 0.8, 0.8, flip=True, led="#ffb21a")
    bar_x = pc["right"][0] + 10
    bar_w = stick["plug"][0] - bar_x - 12
    bar_y = pc["right"][1] - 15
    parts = [stage_glow(330, 210, 320, 170), pc.markup, link_bar(bar_x, bar_y, bar_w, lit), stick.markup]
    return parts, pc, stick


def load_button_widths(path):
    """The Update button's width in each language, as the build measured it
    with the window's own rule (ui/UpdateButton.h, measure-update-button): the
    window sizes the button to its label, and the ready screen's arrow points
    at its middle. An empty table without a file: BUTTON's width throughout."""
    return json.loads(pathlib.Path(path).read_text(encoding="utf-8")) if path else {}


def update_button(language, widths):
    """The Update button's place (left, top, width, height) in `language`,
    `widths` as load_button_widths gives them."""
    x, y, w, h = BUTTON
    return x, y, widths.get(language, w), h


def ready_screen(lettering):
    parts, _, _ = link_scene(0)
    # points down at the middle of the window's Update button as wide as it is
    # drawn in this language, the one thing to press now
    x, y, w, _ = update_button(lettering.language, lettering.button_widths)
    parts.append(yellow_arrow((x + w / 2 + 26, y - 78), (x + w / 2 + 22, y - 40), (x + w / 2, y - 6), 0.7))
    return svg(WIDTH, HEIGHT, "".join(parts), "ready: ready to update")


def updating_screen(lit):
    parts, _, _ = link_scene(lit)
    return svg(WIDTH, HEIGHT, "".join(parts), f"updating-{lit}: updating, {lit} of 4")


def result_screen(success):
    parts = [stage_glow(320, 230, 260, 150)]
    stick = receiver(150, 210, 1.55, led="#7dff7a" if success else "#ff5a4a")
    parts.append(stick.markup)
    if success:
        parts.append(check_mark(470, 160, 150))
        title = "success: update worked"
    else:
        parts.append(cross_mark(470, 160, 150))
        title = "failure: update failed"
    return svg(WIDTH, HEIGHT, "".join(parts), title)


def replug_glyph(cx, cy, r):
    """Two arrows chasing round a circle: take it out and plug it in again."""
    parts = []
    for start in (200, 20):
        a0, a1 = math.radians(start), math.radians(start + 130)
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        # the head points along the circle at the arc's end
        tx, ty = -math.sin(a1), math.cos(a1)
        nx, ny = math.cos(a1), math.sin(a1)
        h = r * 0.55
        head = [(x1 + nx * h * 0.6, y1 + ny * h * 0.6), (x1 + tx * h, y1 + ty * h), (x1 - nx * h * 0.6, y1 - ny * h * 0.6)]
        arc = f"M{fmt(x0)} {fmt(y0)} A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x1)} {fmt(y1)}"
        parts += [
            f'<path d="{arc}" fill="none" stroke="{INK}" stroke-width="{fmt(r * 0.42)}" stroke-linecap="round"/>',
            f'<polygon points="{pts(head)}" fill="{INK}" stroke="{INK}" stroke-width="{fmt(r * 0.2)}" '
            'stroke-linejoin="round"/>',
            f'<path d="{arc}" fill="none" stroke="url(#arrowWhite)" stroke-width="{fmt(r * 0.24)}" '
            'stroke-linecap="round"/>',
            f'<polygon points="{pts(head)}" fill="url(#arrowWhite)"/>',
        ]
    return f'<g filter="url(#softShadow)">\n' + "\n".join(parts) + "\n</g>\n"


def replug_guide(lettering, frame):
    """The normal-mode receiver is in: hold its reset button and plug it in again.

    The window shows the two frames in turn; they are the same drawing.
    """
    pc = desktop(100, 96, 0.72)
    stick = receiver(626, pc["right"][1] - 29, 1.0, flip=True)
    bar_x = pc["right"][0] + 10
    bar_w = stick["plug"][0] - bar_x - 12
    parts = [stage_glow(320, 200, 320, 160), pc.markup, link_bar(bar_x, pc["right"][1] - 15, bar_w, 4),
             stick.markup]
    px, py = stick["plug"]
    parts.append(replug_glyph(px + 18, py - 62, 20))
    bx, by = stick["button"]
    parts.append(yellow_arrow((bx - 56, by + 60), (bx - 36, by + 14), (bx - 6, by + 8), 0.9))
    # under the receiver, centred a little left of the button, above the instruction
    label_half_width = WIDTH - 12 - (bx - 70)
    label_area = (bx - 70 - label_half_width, by + 68, 2 * label_half_width,
                  INSTRUCTION_AREA[1] - 4 - (by + 68))
    parts.append(words_block(lettering, "<hl>Reset button</hl> (underside)", label_area, 16, "label",
                             max_lines=2, line_step=1.15, outline=INK, outline_width=3.5))
    parts.append(instruction(lettering))
    return svg(WIDTH, HEIGHT, "".join(parts), f"replug-guide-{frame}: re-plug guide, frame {frame}")


# The part of each caption picture that its words may take (left, top, width,
# height): the ready caption runs under the window's Update button, so its
# words stay clear of it; the updating caption's plate has round ends.
CAPTION_AREAS = {
    "ready-caption": (BUTTON[0] + BUTTON[2] + 8, 2, WIDTH - 2 * (BUTTON[0] + BUTTON[2] + 8), 32),
    "updating-caption": (18, 4, 330, 35),
    "success-caption": (6, 3, 230, 49),
    "failure-caption": (6, 3, 172, 49),
}


def caption(lettering, name, source, size, fill, plate=False, outline=INK, outline_width=4.0):
    """A line of type in its own small picture, which the window lays over a screen."""
    _, _, w, h = CATALOGUE[name]
    parts = []
    if plate:
        parts.append(f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="{(h - 2) / 2}" fill="url(#plate)" '
                     f'stroke="{fill}" stroke-opacity="0.55" stroke-width="1.5"/>')
    parts.append(words_block(lettering, source, CAPTION_AREAS[name], size, "caption", fill=fill, max_lines=2,
                             line_step=1.1, outline=outline, outline_width=outline_width if outline else 0.0))
    return svg(w, h, "\n".join(parts) + "\n", f"{name}: {lettering(source)}")


def icon():
    """The window icon: the receiver stick, drawn large on a rounded tile."""
    body = [
        '<rect x="4" y="4" width="248" height="248" rx="52" fill="url(#iconTile)"/>',
        '<rect x="4" y="4" width="248" height="248" rx="52" fill="url(#backdropGlow)"/>',
        '<path d="M4 170 C80 120 170 220 252 150 V200 C170 260 80 170 4 215 Z" fill="#bfe0ff" opacity="0.12"/>',
        '<rect x="5.5" y="5.5" width="245" height="245" rx="50.5" fill="none" stroke="#bfe0ff" '
        'stroke-opacity="0.6" stroke-width="3"/>',
        '<g transform="translate(118 126) rotate(-38) scale(1.26) translate(-100 -32)">',
        receiver_markup().rstrip(),
        "</g>",
        fat_arrow((196, 236), (198, 214), (200, 168), 24, 36, 54, "url(#arrowYellow)").rstrip(),
    ]
    return svg(256, 256, "\n".join(body) + "\n", "receiver-updater icon")


def pictures(lettering):
    """Every source file's name and text, with the words in the lettering's language."""
    out = {"backdrop.svg": backdrop(lettering)}
    for frame in range(1, 5):
        out[f"plug-in-guide-{frame}.svg"] = plug_in_guide(lettering, frame)
    out["ready.svg"] = ready_screen(lettering)
    for lit in range(1, 5):
        out[f"updating-{lit}.svg"] = updating_screen(lit)
    out["success.svg"] = result_screen(True)
    out["failure.svg"] = result_screen(False)
    out["ready-caption.svg"] = caption(lettering, "ready-caption", "Ready to update firmware", 22, "#ffffff")
    out["updating-caption.svg"] = caption(lettering, "updating-caption", "Updating. Do not remove the receiver.", 15,
                                          YELLOW, plate=True, outline=None)
    out["success-caption.svg"] = caption(lettering, "success-caption", "Update successful", 22, "#5ee85a",
                                         outline_width=4.5)
    out["failure-caption.svg"] = caption(lettering, "failure-caption", "Update failed", 23, "#ff4a3d",
                                         outline_width=4.5)
    for frame in (1, 2):
        out[f"replug-guide-{frame}.svg"] = replug_guide(lettering, frame)
    out["receiver-updater.svg"] = icon()
    return out


# Pictures without words that change with the language all the same.
PICTURES_OF_EACH_LANGUAGE = ("ready.svg",)


def pictures_of_language(lettering):
    """The pictures that change with the language: those with words, and the
    ready screen, whose arrow points at the Update button as wide as the
    language's label makes it. Each language's set holds only these, the rest
    come from the English set."""
    return {name: content for name, content in pictures(lettering).items()
            if "<text " in content or name in PICTURES_OF_EACH_LANGUAGE}


def main():
    repo = pathlib.Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, default=repo / "resources" / "pictures")
    parser.add_argument("--check", action="store_true",
                        help="compare with the sources in --out instead of writing them")
    parser.add_argument("--lang", default=word_table.SOURCE_LANGUAGE,
                        help="the language of the words; other than English, only the pictures that change with the language")
    parser.add_argument("--button-widths", type=pathlib.Path,
                        help="the Update button's width in each language, as the build measured it (JSON)")
    parser.add_argument("--list-of-language", action="store_true",
                        help="print the names of the pictures that change with the language, one a line, "
                             "and write nothing")
    args = parser.parse_args()

    lettering = Lettering(word_table.load(), args.lang, load_button_widths(args.button_widths))
    if args.list_of_language:
        print("\n".join(name.removesuffix(".svg") for name in pictures_of_language(lettering)))
        return 0
    made = pictures(lettering) if args.lang == word_table.SOURCE_LANGUAGE else pictures_of_language(lettering)
    args.out.mkdir(parents=True, exist_ok=True)
    stale = []
    for name, content in made.items():
        path = args.out / name
        if args.check:
            if not path.exists() or path.read_text(encoding="utf-8") != content:
                stale.append(name)
        else:
            path.write_text(content, encoding="utf-8")
    if stale:
        print("out of date, run tools/pictures/make_pictures.py: " + " ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
