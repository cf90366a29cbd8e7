#!/usr/bin/env python3
"""Every block of words in every language's pictures fits its place, as the renderer lays it out.

    check_words_fit.py --english DIR --translated DIR

DIR for English holds the committed sources; the translated DIR holds one
folder per language of the table, as the build generates them. Each <text>
of a picture is measured with librsvg (the library rsvg-convert renders the
pictures with), through its own layout of the text in the font it resolves,
outline included, and must lie:

  - inside the area the generator gave it (data-area),
  - at least MARGIN pixels inside its picture,
  - clear of every other block of words, and of the window's button and
    progress bar, on each screen as the window stacks it.

Also: each font the pictures name is installed, since fontconfig would
otherwise draw the words in whatever font it finds, and each language has all
the pictures with words. Needs Debian's python3-gi and gir1.2-rsvg-2.0.
"""

import argparse
import pathlib
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

import gi

gi.require_version("Rsvg", "2.0")
from gi.repository import Rsvg  # noqa: E402

sys.dont_write_bytecode = True
TOOLS = pathlib.Path(__file__).resolve().parents[2] / "tools"
sys.path.insert(0, str(TOOLS / "pictures"))
sys.path.insert(0, str(TOOLS / "translations"))
import words as word_table  # noqa: E402
from contact_sheet import BACKDROP, STACKS  # noqa: E402
from make_pictures import (CATALOGUE, PICTURES_OF_EACH_LANGUAGE, PROGRESS_BAR, load_button_widths,  # noqa: E402
                           update_button)

MARGIN = 3  # px between the words and their picture's edge
GAP = 2  # px between two blocks of words, or words and a control
SVG = "{http://www.w3.org/2000/svg}"


def text_blocks(path):
    """[(id, area, ink rectangle)] of each <text> in the SVG, in the picture's pixels."""
    root = ElementTree.parse(path).getroot()
    width, height = float(root.get("width")), float(root.get("height"))
    handle = Rsvg.Handle.new_from_file(str(path))
    viewport = Rsvg.Rectangle()
    viewport.x, viewport.y, viewport.width, viewport.height = 0, 0, width, height
    blocks = []
    for element in root.iter(f"{SVG}text"):
        block_id = element.get("id")
        area = tuple(float(v) for v in element.get("data-area", "").split()) or None
        found, ink, _ = handle.get_geometry_for_layer(f"#{block_id}", viewport) if block_id else (False, None, None)
        blocks.append((block_id, area, (ink.x, ink.y, ink.x + ink.width, ink.y + ink.height) if found else None,
                       element.get("font-family")))
    return (width, height), blocks


def inside(inner, outer):
    return (inner[0] >= outer[0] and inner[1] >= outer[1] and inner[2] <= outer[2] and inner[3] <= outer[3])


def overlap(a, b, gap):
    return a[0] < b[2] + gap and b[0] < a[2] + gap and a[1] < b[3] + gap and b[1] < a[3] + gap


def box(left, top, width, height):
    return (left, top, left + width, top + height)


def shown(rect):
    return "(" + ", ".join(f"{v:.1f}" for v in rect) + ")"


def font_installed(family):
    matched = subprocess.run(["fc-match", "-f", "%{family}", f"{family}:bold"], capture_output=True,
                             text=True).stdout
    return family in matched.split(",")


def check_language(language, folder, faults, button_widths):
    """Faults of one language's pictures; returns the number of blocks measured."""
    placed = {}  # picture name -> [(label, rectangle in window coordinates)]
    fonts = set()
    measured = 0
    for name, (left, top, _, _) in CATALOGUE.items():
        path = folder / f"{name}.svg"
        if not path.exists():
            continue
        (width, height), blocks = text_blocks(path)
        for block_id, area, ink, family in blocks:
            label = f"{language} {name} {block_id or '<text without id>'}"
            fonts.add(family)
            if ink is None or area is None:
                faults.append(f"{label}: no id or no data-area, so it cannot be measured")
                continue
            measured += 1
            if not inside(ink, box(*area)):
                faults.append(f"{label}: the words {shown(ink)} run out of their area {shown(box(*area))}")
            if not inside(ink, (MARGIN, MARGIN, width - MARGIN, height - MARGIN)):
                faults.append(f"{label}: the words {shown(ink)} come within {MARGIN} px of the picture's edge")
            placed.setdefault(name, []).append(
                (label, (ink[0] + left, ink[1] + top, ink[2] + left, ink[3] + top)))
    for family in sorted(f for f in fonts if f):
        if not font_installed(family):
            faults.append(f"{language}: the font {family!r} is not installed; install the fonts of tools/packages.sh")

    for _, screen, caption, button, progress in STACKS:
        things = [*placed.get(BACKDROP, []), *placed.get(screen, []), *placed.get(caption, [])]
        controls = []
        if button:
            controls.append(("the Update button", box(*update_button(language, button_widths))))
        if progress is not None:
            controls.append(("the progress bar", box(*PROGRESS_BAR)))
        for i, (label, rect) in enumerate(things):
            for other_label, other in things[i + 1:] + controls:
                if overlap(rect, other, GAP):
                    faults.append(f"{label} on the {screen} screen: overlaps {other_label}")
    return measured


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--english", type=pathlib.Path, required=True)
    parser.add_argument("--translated", type=pathlib.Path, required=True)
    parser.add_argument("--button-widths", type=pathlib.Path, required=True,
                        help="the Update button's width in each language, as the build measured it")
    args = parser.parse_args()
    button_widths = load_button_widths(args.button_widths)

    words = word_table.load()
    english_with_words = sorted(p.name for p in args.english.glob("*.svg") if "<text " in p.read_text())
    of_each_language = sorted({*english_with_words, *PICTURES_OF_EACH_LANGUAGE})
    faults = []
    measured = check_language(word_table.SOURCE_LANGUAGE, args.english, faults, button_widths)
    for language in words.languages:
        folder = args.translated / language
        present = sorted(p.name for p in folder.glob("*.svg"))
        if present != of_each_language:
            faults.append(f"{language}: has {present}, expected the pictures of each language {of_each_language}")
        measured += check_language(language, folder, faults, button_widths)

    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{measured} blocks of words measured in {1 + len(words.languages)} languages, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
