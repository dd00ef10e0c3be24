"""Draws pictures for judging the art: a contact sheet of built pictures, or frames of animations."""

import argparse
import base64
import math
import sys
from pathlib import Path

from build import ROOT, load, modules_defining
from kit import PLUM, Art, Box, fill, group, rect, render_svg, run_tool, text

PAPER = "#d8d2e4"
CAPTION = 18


def embedded(file):
    reader = "jpegtopnm" if file.suffix == ".jpg" else "pngtopnm"
    width, height = map(int, run_tool(reader, file).split(maxsplit=3)[1:3])
    kind = "jpeg" if file.suffix == ".jpg" else "png"
    data = base64.b64encode(file.read_bytes()).decode()
    image = f'<image width="{width}" height="{height}" href="data:image/{kind};base64,{data}"/>'
    return Art(image, Box(0, 0, width, height))


def write_grid(output, cells, columns, width, height):
    """Cells are (caption, drawing on a canvas of width x height)."""
    rows = math.ceil(len(cells) / columns)
    size = round(columns * width), round(rows * (height + CAPTION))
    placed = (
        group(art, text(caption, width / 2, height + 12, 12, PLUM, font="Noto Sans", bold=False)).moved(
            i % columns * width, i // columns * (height + CAPTION)
        )
        for i, (caption, art) in enumerate(cells)
    )
    render_svg(output, group(fill(rect(0, 0, *size), PAPER), placed).document(*size))


def sheet(options):
    files = [file for pattern in options.patterns for file in sorted(options.folder.glob(pattern))]
    pictures = [(file.name, embedded(file)) for file in files if file.suffix in (".png", ".jpg")]
    if not pictures:
        sys.exit("no picture matches")
    width = min(options.cell, max(art.box.width for _, art in pictures) + 8)
    height = min(
        options.cell * 5 / 3, max(art.box.height * min(1, width / art.box.width) for _, art in pictures)
    )

    def framed(art):
        art = group(fill(rect(0, 0, art.box.width, art.box.height), "#e6e1ee"), art)
        room = min(width - 8, art.box.width), min(height, art.box.height)
        return art.fitted((width - room[0]) / 2, (height - room[1]) / 2, *room)

    columns = min(len(pictures), max(1, int(1800 // width)))
    write_grid(options.output, [(name, framed(art)) for name, art in pictures], columns, width, height)


def strip(options):
    rigs = {rig.name: rig for rig in (load(file).rig() for file in modules_defining("rig"))}
    if options.skeleton not in rigs:
        sys.exit(f"the skeletons are: {', '.join(rigs)}")
    rig = rigs[options.skeleton]
    alphas = {**dict.fromkeys(options.hide, 0), **dict.fromkeys(options.show, 1)}
    poses = [
        (f"{name} {time:.2f}", rig.posed(name, time, alphas))
        for name in options.animations or rig.animations
        for time in (rig.animations[name].duration * i / options.frames for i in range(options.frames))
    ]
    box = group(art for _, art in poses).box
    width = 1800 / options.frames
    scale = width / box.width
    cells = [(caption, art.moved(-box.left, -box.top).scaled(scale)) for caption, art in poses]
    write_grid(options.output, cells, options.frames, width, box.height * scale)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(required=True)

    command = commands.add_parser("sheet", help="a contact sheet of the pictures that match the patterns")
    command.add_argument("output", type=Path)
    command.add_argument("patterns", nargs="+")
    command.add_argument("--cell", type=int, default=220, help="the widest a picture is shown")
    command.add_argument("--folder", type=Path, default=ROOT.parent / "build" / "assets")
    command.set_defaults(run=sheet)

    command = commands.add_parser("strip", help="a row of frames for each animation (by default, all)")
    command.add_argument("output", type=Path)
    command.add_argument("skeleton")
    command.add_argument("animations", nargs="*")
    command.add_argument("--frames", type=int, default=8)
    command.add_argument("--show", nargs="*", default=[], metavar="SLOT")
    command.add_argument("--hide", nargs="*", default=[], metavar="SLOT")
    command.set_defaults(run=strip)

    options = parser.parse_args()
    options.run(options)


if __name__ == "__main__":
    main()
