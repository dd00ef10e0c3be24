"""The house style: every material lit from the top left, with one shade, one highlight and its own outline."""

import math

from .art import fill, group, linear, radial, stroke
from .colour import GOLD, LEAF, PLUM, WHITE, darker, ink, lighter
from .shape import ellipse, path, polygon, rect, star


def rim(shape, dx, dy, colour, opacity, softness=0):
    """The crescent of the shape that a copy of it moved by (dx, dy) leaves uncovered."""
    box = shape.box.grown(abs(dx) + abs(dy) + 3 * softness + 2)
    crescent = fill(rect(*box[:2], box.width, box.height) + shape.moved(dx, dy), colour, opacity, holes=True)
    return (crescent.blurred(softness) if softness >= 0.5 else crescent).clipped(shape)


def solid(shape, colour, *details, line=2.2, depth=None, shine=0.55):
    """A rounded, shaded body. `details` (folds, patterns) lie inside it, under its shade and outline.

    `depth` is how far the shade reaches in; by default it suits the shape's size.
    """
    box = shape.box
    depth = min(0.13 * min(box.width, box.height), 26) if depth is None else depth
    base = linear(lighter(colour, 0.3), colour, darker(colour, 0.1), start=(0.25, 0), end=(0.7, 1))
    return group(
        fill(shape, base),
        group(details).clipped(shape) if details else None,
        rim(shape, -0.7 * depth, -depth, darker(colour, 0.42), 0.42, 0.22 * depth) if depth else None,
        rim(shape, 0.4 * depth, 0.55 * depth, lighter(colour, 0.85), shine, 0.2 * depth) if depth else None,
        stroke(shape, ink(colour), line) if line else None,
    )


def glow(x, y, rx, ry=None, colour=WHITE, opacity=0.8):
    """A soft spot: light, blush or shadow. Far cheaper than a blur."""
    fading = radial(
        (0, colour, opacity), (0.45, colour, 0.62 * opacity), (0.8, colour, 0.12 * opacity), (1, colour, 0)
    )
    return fill(ellipse(x, y, rx, ry), fading)


def ground_shadow(x, y, rx, ry=None, opacity=0.32):
    return glow(x, y, rx, ry or rx / 4, PLUM, opacity)


def with_shadow(art, dx=2, dy=4, softness=3, opacity=0.3):
    return group(art.silhouette(PLUM).blurred(softness).faded(opacity).moved(dx, dy), art)


def sparkle(x, y, radius, colour=WHITE):
    return fill(
        path("M0,-1 Q.12,-.12 1,0 Q.12,.12 0,1 Q-.12,.12 -1,0 Q-.12,-.12 0,-1Z").at(x, y, radius), colour
    )


def pearl(x, y, radius, colour="#fff3f6"):
    ball = ellipse(x, y, radius)
    return group(
        fill(
            ball, radial(lighter(colour, 0.7), colour, darker(colour, 0.32), centre=(0.35, 0.3), radius=0.8)
        ),
        stroke(ball, darker(colour, 0.5), min(1.6, radius / 5)),
        fill(ellipse(x - 0.33 * radius, y - 0.38 * radius, 0.24 * radius), WHITE, 0.9),
    )


def gem(shape, colour):
    """A cut stone in any outline."""
    box = shape.box
    (x, y), size = box.centre, min(box.width, box.height)
    table = shape.scaled(0.55, about=(x, y))
    lit = polygon([(x, y), (box.left - size, y), (x, box.top - size)])
    shaded = polygon([(x, y), (box.right + size, y), (x, box.bottom + size)])
    return group(
        fill(shape, colour),
        group(fill(lit, WHITE, 0.45), fill(shaded, darker(colour, 0.5), 0.55)).clipped(shape),
        fill(table, linear(lighter(colour, 0.55), colour, end=(1, 1))),
        stroke(shape, ink(colour), min(2, size / 12)),
        sparkle(x - 0.17 * size, y - 0.2 * size, 0.2 * size),
    )


def leaf(x, y, length, turn=0, colour=LEAF):
    """A leaf that grows from (x, y), pointing up before it is turned."""
    blade = path("M0,0 C-.36,-.2 -.3,-.72 .04,-1 C.32,-.68 .34,-.22 0,0Z").at(x, y, length, turn)
    vein = path("M0,-.04 Q-.03,-.4 .02,-.76").at(x, y, length, turn)
    line = min(1.8, length / 22)
    return group(
        fill(blade, linear(lighter(colour, 0.3), darker(colour, 0.14), end=(1, 1))),
        stroke(vein, darker(colour, 0.35), line),
        stroke(blade, darker(colour, 0.5), line),
    )


def flower(x, y, radius, colour, petals=5, heart_colour=GOLD):
    spread = min(0.62, 3.1 / petals)
    petal = path(f"M0,0 C{-spread},-.45 {-spread},-1 0,-1 C{spread},-1 {spread},-.45 0,0Z")
    shapes = [petal.at(x, y, radius, 12 + i * 360 / petals) for i in range(petals)]
    line = min(1.8, radius / 12)
    return group(
        ((fill(each, lighter(colour, 0.2)), stroke(each, darker(colour, 0.42), line)) for each in shapes),
        glow(x, y, 0.75 * radius, colour=darker(colour, 0.3)),
        pearl(x, y, 0.27 * radius, heart_colour),
    )


def rose(x, y, radius, colour):
    line = min(1.6, radius / 11)

    def whorl(size, count, turn, tone):
        for i in range(count):
            angle = turn + i * 2 * math.pi / count
            petal = ellipse(x + 0.48 * size * math.cos(angle), y + 0.48 * size * math.sin(angle), 0.54 * size)
            yield fill(petal, linear(lighter(tone, 0.3), tone, end=(1, 1)))
            yield stroke(petal, darker(colour, 0.45), line)

    curl = path("M.02,.02 C.16,-.04 .06,-.2 -.08,-.14 C-.26,-.04 -.14,.24 .1,.2").at(x, y, radius)
    return group(
        whorl(radius, 5, 0.3, lighter(colour, 0.15)),
        whorl(0.66 * radius, 3, 1.2, colour),
        fill(ellipse(x, y, 0.32 * radius), darker(colour, 0.16)),
        stroke(curl, darker(colour, 0.55), line),
    )


def gold_star(x, y, radius, colour=GOLD):
    return solid(star(x, y, radius, inner=0.54), colour, line=min(2.2, radius / 9))
