#!/usr/bin/env python3
"""Renders every picture source and checks it against the window's catalogue.

    check_pictures.py --sources DIR --header Pictures.h --work DIR [--rsvg PATH]

Checks, at 1x and 2x: the size of each picture; that Image1 is opaque and every
other picture has transparent parts; that the screens keep the title at the
top left of the backdrop visible; that Image18 and Image19 are the same
picture. Also checks that the table in Pictures.h, from which the window
places the pictures, says the same as this catalogue.
"""

import argparse
import pathlib
import re
import subprocess
import sys

# number -> (left, top, width, height), as the window lays them out
CATALOGUE = {
    1: (0, 0, 640, 480), 2: (0, 0, 640, 480), 3: (0, 0, 640, 480), 4: (0, 0, 640, 480),
    5: (0, 0, 640, 480), 6: (0, 0, 640, 480), 7: (0, 0, 640, 480), 8: (0, 0, 640, 480),
    9: (0, 0, 640, 480), 10: (0, 0, 640, 480), 11: (0, 0, 640, 480), 12: (0, 0, 640, 480),
    14: (0, 415, 640, 36), 15: (160, 420, 366, 43), 16: (200, 395, 242, 55), 17: (232, 407, 184, 55),
    18: (0, 0, 640, 480), 19: (0, 0, 640, 480),
}
# The backdrop's title; a screen drawn over it must leave it readable (left, top, right, bottom).
TITLE_AREA = (20, 14, 330, 58)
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


def header_table(header):
    rows = re.findall(r"\{(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*PictureKind::\w+\}", header.read_text())
    return {int(r[0]): tuple(int(v) for v in r[1:]) for r in rows}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sources", type=pathlib.Path, required=True)
    parser.add_argument("--header", type=pathlib.Path, required=True)
    parser.add_argument("--work", type=pathlib.Path, required=True)
    parser.add_argument("--rsvg", default="rsvg-convert")
    args = parser.parse_args()
    args.work.mkdir(parents=True, exist_ok=True)

    faults = []
    if header_table(args.header) != CATALOGUE:
        faults.append(f"{args.header.name}: the picture table differs from the catalogue")

    rendered = {}
    for n, (_, _, width, height) in CATALOGUE.items():
        source = args.sources / f"Image{n}.svg"
        if not source.exists():
            faults.append(f"Image{n}: no source {source}")
            continue
        for zoom in (1, 2):
            out = args.work / f"Image{n}{'@2x' if zoom == 2 else ''}.png"
            result = subprocess.run([args.rsvg, f"--zoom={zoom}", f"--output={out}", str(source)],
                                    capture_output=True, text=True)
            if result.returncode != 0:
                faults.append(f"Image{n} at {zoom}x: rsvg-convert failed: {result.stderr.strip()}")
                continue
            picture = Picture(out)
            rendered[(n, zoom)] = picture
            name = f"Image{n} at {zoom}x"
            if (picture.width, picture.height) != (width * zoom, height * zoom):
                faults.append(f"{name}: {picture.width} x {picture.height}, "
                              f"expected {width * zoom} x {height * zoom}")
                continue
            if n == 1:
                if min(picture.alpha) != 255:
                    faults.append(f"{name}: the backdrop has transparent pixels")
            elif min(picture.alpha) == 255:
                faults.append(f"{name}: no transparent parts, the pictures below would not show")
            elif (width, height) == (640, 480):
                left, top, right, bottom = (v * zoom for v in TITLE_AREA)
                if picture.alpha_in(left, top, right, bottom) > MOST_TITLE_ALPHA:
                    faults.append(f"{name}: covers the title at the top left")

    for zoom in (1, 2):
        a, b = rendered.get((18, zoom)), rendered.get((19, zoom))
        if a and b and a.rgba != b.rgba:
            faults.append(f"Image18 and Image19 at {zoom}x: not the same picture")

    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{len(rendered)} renderings checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
