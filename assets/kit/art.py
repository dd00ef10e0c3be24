"""Pieces of SVG that know their own extent, and the plain ways of making them."""

import hashlib
from xml.sax.saxutils import escape

from .shape import Box, Movable, apply

TITLE_FONT = "Leckerli One"
TEXT_FONT = "Comic Neue"


class Art(Movable):
    """A finished piece of drawing. `box` is None while it is empty."""

    def __init__(self, svg="", box=None, definitions=()):
        self.svg = svg
        self.box = box
        self.definitions = frozenset(definitions)

    def _wrapped(self, attributes, box, definitions=()):
        return Art(f"<g {attributes}>{self.svg}</g>", box, self.definitions.union(definitions))

    def transformed(self, matrix):
        box = self.box and Box.around([apply(matrix, corner) for corner in self.box.corners])
        return self._wrapped(f'transform="matrix({" ".join(f"{n:.5f}" for n in matrix)})"', box)

    def faded(self, opacity):
        return self._wrapped(f'opacity="{opacity:.3f}"', self.box)

    def clipped(self, shape):
        if not self.box:
            return self
        url, definition = define("clipPath", "", f'<path d="{shape.d}"/>')
        inner, outer = self.box, shape.box
        box = Box(*map(max, inner[:2], outer[:2]), *map(min, inner[2:], outer[2:]))
        return self._wrapped(f'clip-path="{url}"', box, [definition])

    def without(self, shape):
        """With a hole cut in it."""
        box = self.box.grown(2)
        body = f'<rect {_area(box)} fill="#fff"/><path d="{shape.d}"/>'
        url, definition = define("mask", f'maskUnits="userSpaceOnUse" {_area(box)}', body)
        return self._wrapped(f'mask="{url}"', self.box, [definition])

    def filtered(self, primitives, reach=0):
        """Through SVG filter primitives that spread it by at most `reach`."""
        box = self.box.grown(reach)
        attributes = f'filterUnits="userSpaceOnUse" color-interpolation-filters="sRGB" {_area(box.grown(1))}'
        url, definition = define("filter", attributes, primitives)
        return self._wrapped(f'filter="{url}"', box, [definition])

    def blurred(self, radius):
        return self.filtered(f'<feGaussianBlur stdDeviation="{radius:.2f}"/>', 2.5 * radius)

    def silhouette(self, colour):
        return self.filtered(
            f'<feFlood flood-color="{colour}"/><feComposite in2="SourceAlpha" operator="in"/>'
        )

    def document(self, width, height, view=None):
        """A whole SVG file of that size in pixels, showing the box `view` (by default, the same size)."""
        view = view or Box(0, 0, width, height)
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{view.left} {view.top} {view.width} {view.height}" preserveAspectRatio="none">'
            f'<defs>{"".join(sorted(self.definitions))}</defs>{self.svg}</svg>'
        )


def _area(box):
    return f'x="{box.left:.1f}" y="{box.top:.1f}" width="{box.width:.1f}" height="{box.height:.1f}"'


def define(tag, attributes, body):
    """An SVG definition named after its content, so that drawings combine freely. Returns (url, element)."""
    name = "d" + hashlib.sha1(f"{tag}{attributes}{body}".encode()).hexdigest()[:12]
    return f"url(#{name})", f'<{tag} id="{name}" {attributes}>{body}</{tag}>'


def group(*layers):
    """Layers from back to front. Lists and generators are flattened, and None is skipped."""
    pieces = [each if isinstance(each, Art) else group(*each) for each in layers if each is not None]
    corners = [corner for piece in pieces if piece.box for corner in (piece.box[:2], piece.box[2:])]
    return Art(
        "".join(piece.svg for piece in pieces),
        Box.around(corners) if corners else None,
        frozenset().union(*(piece.definitions for piece in pieces)),
    )


def _stops(stops):
    def stop(index, given):
        spread = index / (len(stops) - 1)
        offset, colour, opacity = (spread, given, 1) if isinstance(given, str) else (*given, 1)[:3]
        return f'<stop offset="{offset:.3f}" stop-color="{colour}" stop-opacity="{opacity}"/>'

    return "".join(stop(index, given) for index, given in enumerate(stops))


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A gradient across the painted shape's box, or between points of the drawing if `absolute`.

    A stop is a colour, (offset, colour) or (offset, colour, opacity).
    """
    units = ' gradientUnits="userSpaceOnUse"' if absolute else ""
    attributes = f'x1="{start[0]}" y1="{start[1]}" x2="{end[0]}" y2="{end[1]}"{units}'
    return define("linearGradient", attributes, _stops(stops))


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', _stops(stops))


def _paint(paint):
    return (paint, []) if isinstance(paint, str) else (paint[0], [paint[1]])


def fill(shape, paint, opacity=1, holes=False):
    """The shape in a colour or a gradient. With `holes`, inner contours cut holes."""
    value, definitions = _paint(paint)
    rule = ' fill-rule="evenodd"' if holes else ""
    return Art(f'<path d="{shape.d}" fill="{value}" fill-opacity="{opacity}"{rule}/>', shape.box, definitions)


def stroke(shape, paint, width=2, opacity=1, dashes=None):
    value, definitions = _paint(paint)
    pattern = f' stroke-dasharray="{dashes}"' if dashes else ""
    return Art(
        f'<path d="{shape.d}" fill="none" stroke="{value}" stroke-width="{width:.2f}" '
        f'stroke-opacity="{opacity}" stroke-linecap="round" stroke-linejoin="round"{pattern}/>',
        shape.box.grown(width / 2),
        definitions,
    )


def text(words, x, y, size, paint, font=TEXT_FONT, bold=True, outline=None, anchor="middle"):
    """One line on the baseline `y`, with an optional outline of (colour, width). Its box is an estimate."""
    value, definitions = _paint(paint)
    style = f'font-family="{font}" font-size="{size}" font-weight="{"bold" if bold else "normal"}"'
    looks = [f'fill="{value}"']
    if outline:
        looks.insert(0, f'fill="none" stroke="{outline[0]}" stroke-width="{2 * outline[1]}"')
    svg = "".join(
        f'<text x="{x}" y="{y}" {style} text-anchor="{anchor}" stroke-linejoin="round" {look}>'
        f"{escape(words)}</text>"
        for look in looks
    )
    width = size * (0.62 * len(words) + 0.4)
    left = x - width * {"start": 0, "middle": 0.5, "end": 1}[anchor]
    box = Box(left, y - size, left + width, y + 0.4 * size)
    return Art(svg, box.grown(outline[1] if outline else 0), definitions)
