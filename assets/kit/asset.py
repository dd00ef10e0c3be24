"""What a source module hands to the build: files, and how each is rendered."""

import errno
import inspect
import os
import shutil
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from .shape import Box

WINDOW_STRETCH = 1.25  # how much taller than wide a design unit is in a 3:5 window


@dataclass(frozen=True)
class Asset:
    """One file of the game. `render(path, *arguments)`, a module-level function, writes it.

    It is rendered again when the arguments' repr, the module of `render` or a file in `inputs` changes.
    """

    name: str
    render: Callable
    arguments: tuple = ()
    inputs: tuple = ()

    @property
    def sources(self):
        return [Path(inspect.getsourcefile(self.render)), *map(Path, self.inputs)]


def run_tool(*command, feed=None):
    """Runs a program and returns its output; its complaint becomes the error if it fails."""
    result = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    complaint = result.stderr.decode(errors="replace").strip()
    if result.returncode and os.strerror(errno.ENOSPC) in complaint:
        raise OSError(errno.ENOSPC, f"{command[0]}: {complaint}")  # a full disk, not a broken source
    if result.returncode:
        raise RuntimeError(f"{command[0]}: {complaint}")
    return result.stdout


def render_svg(path, svg):
    image = run_tool("rsvg-convert", "--unlimited", feed=svg.encode())
    if Path(path).suffix == ".jpg":
        image = run_tool("pnmtojpeg", "--quality=92", feed=run_tool("pngtopnm", feed=image))
    Path(path).write_bytes(image)


def _write_text(path, content):
    path.write_text(content, encoding="utf-8")


def _copy(path, source):
    shutil.copyfile(source, path)


def picture(name, width, height, art):
    """A sprite in true proportion, drawn on the canvas from (0, 0) to (width, height)."""
    return Asset(name, render_svg, (art.document(width, height),))


def centred_picture(name, width, height, art):
    """A sprite drawn about the origin, which becomes its centre."""
    return picture(name, width, height, art.moved(width / 2, height / 2))


def backdrop(name, art, width=768, height=1024, stretch=WINDOW_STRETCH):
    """A picture that the window stretches: drawn `stretch` times as tall (768 x 1280) and squashed."""
    return Asset(name, render_svg, (art.document(width, height, Box(0, 0, width, height * stretch)),))


def text_file(name, content):
    return Asset(name, _write_text, (content,))


def copied(name, source):
    return Asset(name, _copy, (str(source),), inputs=(source,))
