#!/usr/bin/env python3
"""Lays every window picture, and each screen as the window stacks it, into one PNG.

    contact_sheet.py --pictures DIR --out SHEET.png
    contact_sheet.py --pictures DIR --language-pictures LANGDIR --language LANG --out SHEET.png

DIR holds the rendered <name>.png and receiver-updater-<size>.png files (the
build writes them to <build>/resources/pictures); LANGDIR holds one
language's own pictures (<build>/resources/pictures/<lang>), which replace the
English ones on that language's sheet, as the window shows them. Next to
SHEET.png a folder SHEET-screens/ receives each stacked screen at full size.
The window's button (as wide as its label makes it, with the label in the
language) and progress bar are drawn as simple stand-ins at their places, so
that one can see what they cover. Needs ImageMagick's convert and montage.
"""

import argparse
import pathlib
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from make_pictures import (CATALOGUE, FONT, PROGRESS_BAR, SCRIPT_FONTS, load_button_widths,  # noqa: E402
                           update_button)
import words as word_table  # noqa: E402

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)

BACKDROP = "backdrop"

# label, screen picture, caption picture or None, button shown, progress (0..1) or None
STACKS = [
    ("Plug-in guide 1", "plug-in-guide-1", None, False, None),
    ("Plug-in guide 2", "plug-in-guide-2", None, False, None),
    ("Plug-in guide 3", "plug-in-guide-3", None, False, None),
    ("Plug-in guide 4", "plug-in-guide-4", None, False, None),
    ("Ready", "ready", "ready-caption", True, None),
    ("Updating 1", "updating-1", "updating-caption", True, 0.1),
    ("Updating 2", "updating-2", "updating-caption", True, 0.35),
    ("Updating 3", "updating-3", "updating-caption", True, 0.6),
    ("Updating 4", "updating-4", "updating-caption", True, 0.85),
    ("Success", "success", "success-caption", False, None),
    ("Failure", "failure", "failure-caption", False, None),
    ("Re-plug guide", "replug-guide-1", None, False, None),
]


def run(*args):
    subprocess.run([str(a) for a in args], check=True)


def button_label(language):
    """The Update button's label in `language`, and the file of a font that has its characters."""
    label = word_table.load().translate("AccessibleTexts", "Update", language)
    family = SCRIPT_FONTS.get(language, FONT)
    font = subprocess.run(["fc-match", "--format=%{file}", family], check=True, capture_output=True, text=True).stdout
    return label, font


def controls(button, progress, language, button_widths):
    """ImageMagick draw commands for the stand-ins of the button, as wide as the
    window makes it for its label in `language`, and of the progress bar."""
    draw = []
    if progress is not None:
        x, y, w, h = PROGRESS_BAR
        draw += ["-fill", "#e6e6e6", "-stroke", "#7a7a7a", "-draw", f"rectangle {x},{y} {x + w - 1},{y + h - 1}",
                 "-fill", "#2fb344", "-stroke", "none",
                 "-draw", f"rectangle {x + 2},{y + 2} {x + 2 + int((w - 5) * progress)},{y + h - 3}"]
    if button:
        x, y, w, h = update_button(language, button_widths)
        label, font = button_label(language)
        draw += ["-fill", "#e1e1e1", "-stroke", "#707070",
                 "-draw", f"roundrectangle {x},{y} {x + w - 1},{y + h - 1} 3,3",
                 "-fill", "black", "-stroke", "none", "-font", font, "-pointsize", "11",
                 "-gravity", "NorthWest", "-annotate", f"+{x + 8}+{y + 6}", label]
    return draw


class PictureFolders:
    """A language's picture where it has one, the English one otherwise."""

    def __init__(self, english, language=None):
        self.english = english
        self.language = language

    def __truediv__(self, file_name):
        if self.language is not None and (self.language / file_name).exists():
            return self.language / file_name
        return self.english / file_name


def stack(pictures, out, screen, caption, button, progress, language, button_widths):
    args = ["convert", pictures / f"{BACKDROP}.png", pictures / f"{screen}.png", "-composite"]
    if caption is not None:
        left, top, _, _ = CATALOGUE[caption]
        args += [pictures / f"{caption}.png", "-geometry", f"+{left}+{top}", "-composite"]
    args += controls(button, progress, language, button_widths)
    args.append(out)
    run(*args)


def on_checkerboard(src, out):
    """A picture with transparency, over a grey checkerboard so its clear parts show."""
    w, h = CATALOGUE[src.stem][2:]
    run("convert", "-size", f"{w}x{h}", "pattern:checkerboard", "-fill", "#5a5a5a", "-colorize", "60%",
        src, "-composite", out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pictures", type=pathlib.Path, required=True)
    parser.add_argument("--language-pictures", type=pathlib.Path)
    parser.add_argument("--language", default="en", help="named in the sheet's title")
    parser.add_argument("--out", type=pathlib.Path, required=True)
    parser.add_argument("--button-widths", type=pathlib.Path,
                        help="the Update button's width in each language, as the build measured it")
    args = parser.parse_args()
    button_widths = load_button_widths(args.button_widths)
    args.pictures = PictureFolders(args.pictures, args.language_pictures)

    screens_dir = args.out.with_name(args.out.stem + "-screens")
    screens_dir.mkdir(parents=True, exist_ok=True)
    # Screens written under names that have since changed would otherwise linger.
    for old in screens_dir.glob("*.png"):
        old.unlink()
    tiles = []
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        for i, (label, screen, caption, button, progress) in enumerate(STACKS):
            out = screens_dir / f"{i + 1:02d}-{screen}.png"
            stack(args.pictures, out, screen, caption, button, progress, args.language, button_widths)
            parts = screen if caption is None else f"{screen} + {caption}"
            tiles += ["-label", f"{label} ({parts})", out]
        for name in CATALOGUE:
            src = args.pictures / f"{name}.png"
            if name == BACKDROP:
                tiles += ["-label", name, src]
                continue
            shown = tmp / f"{name}.png"
            on_checkerboard(src, shown)
            tiles += ["-label", name, shown]
        icons = tmp / "icons.png"
        run("montage", "-background", "#3a3a3a", *[args.pictures / f"receiver-updater-{s}.png" for s in ICON_SIZES],
            "-tile", "x1", "-geometry", "+6+6", icons)
        tiles += ["-label", "Window icon, " + ", ".join(map(str, ICON_SIZES)), icons]
        run("montage", "-background", "#202020", "-fill", "#f0f0f0", "-font", "DejaVu-Sans", "-pointsize", "16",
            "-title", f"receiver-updater pictures: {args.language}",
            *tiles, "-tile", "4x", "-geometry", "640x480>+10+10", args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
