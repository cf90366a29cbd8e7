#!/usr/bin/env python3
"""Renders every picture source and checks it against the window's catalogue.

    check_pictures.py --sources DIR --catalogue catalogue.json --work DIR [--rsvg PATH]

Checks, at 1x and 2x: the size of each picture as the catalogue places it
(resources/pictures/catalogue.json, from which the build makes the window's
table); that the background is opaque and every other picture has
transparent parts; that the screens keep the title at the top left of the
backdrop visible; that the two re-plug guide frames are the same picture.
"""

import argparse
import json
import pathlib
import subprocess
import sys

REPLUG_FRAMES = ("replug-guide-1", "replug-guide-2")
# The backdrop's title, as long as a translation may make it; a screen drawn
# over it must leave it readable (left, top, right, bottom).
TITLE_AREA = (20, 14, 492, 58)
MOST_TITLE_ALPHA = 24  # of 255: a faint glow at most


class Picture:
    def __init__(self, path):
        size = subprocess.run(["identify", "-format", "%w %h", str(path)], check=True,
                              capture_output=True, text=True).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.rgba = subprocess.run(["convert", str(path), "-depth", "8", "rgba:-"], check=True,
                                   capture_output=True).stdout
        self.alpha = self.rgba[3::4]

    def alpha_in(self, left, top, right, bottom):
        return max(max(self.alpha[y * self.width + left:y * self.width + right]) for y in range(top, bottom))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sources", type=pathlib.Path, required=True)
    parser.add_argument("--catalogue", type=pathlib.Path, required=True)
    parser.add_argument("--work", type=pathlib.Path, required=True)
    parser.add_argument("--rsvg", default="rsvg-convert")
    args = parser.parse_args()
    args.work.mkdir(parents=True, exist_ok=True)

    catalogue = json.loads(args.catalogue.read_text(encoding="utf-8"))
    window = tuple(catalogue["window"])
    faults = []
    rendered = {}
    for entry in catalogue["pictures"]:
        name, kind = entry["name"], entry["kind"]
        _, _, width, height = entry["place"]
        source = args.sources / f"{name}.svg"
        if not source.exists():
            faults.append(f"{name}: no source {source}")
            continue
        for zoom in (1, 2):
            out = args.work / f"{name}{'@2x' if zoom == 2 else ''}.png"
            result = subprocess.run([args.rsvg, f"--zoom={zoom}", f"--output={out}", str(source)],
                                    capture_output=True, text=True)
            label = f"{name} at {zoom}x"
            if result.returncode != 0:
                faults.append(f"{label}: rsvg-convert failed: {result.stderr.strip()}")
                continue
            picture = Picture(out)
            rendered[(name, zoom)] = picture
            if (picture.width, picture.height) != (width * zoom, height * zoom):
                faults.append(f"{label}: {picture.width} x {picture.height}, "
                              f"expected {width * zoom} x {height * zoom}")
                continue
            if kind == "background":
                if min(picture.alpha) != 255:
                    faults.append(f"{label}: the background has transparent pixels")
            elif min(picture.alpha) == 255:
                faults.append(f"{label}: no transparent parts, the pictures below would not show")
            elif (width, height) == window:
                left, top, right, bottom = (v * zoom for v in TITLE_AREA)
                if picture.alpha_in(left, top, right, bottom) > MOST_TITLE_ALPHA:
                    faults.append(f"{label}: covers the title at the top left")

    for zoom in (1, 2):
        a, b = (rendered.get((frame, zoom)) for frame in REPLUG_FRAMES)
        if a and b and a.rgba != b.rgba:
            faults.append(f"{' and '.join(REPLUG_FRAMES)} at {zoom}x: not the same picture")

    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{len(rendered)} renderings checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
