"""Clear glass, what is poured into it, and the canvases of pictures that are laid over one another."""

from kit import *

GLASS_EDGE = "#7f9fd6"
WATER = "#7fd0f5"


def glass(shape, *details, line=2.4, tint=SKY):
    """A see-through vessel: whatever lies behind it shows."""
    depth = 0.09 * min(shape.box.width, shape.box.height)
    return group(
        fill(shape, lighter(tint, 0.7), 0.16),
        rim(shape, -depth, -0.7 * depth, tint, 0.42, 0.3 * depth),
        rim(shape, 0.6 * depth, 0.4 * depth, WHITE, 0.7, 0.2 * depth),
        group(details).clipped(shape) if details else None,
        stroke(shape, GLASS_EDGE, line),
    )


def glint(curve, width, opacity=0.85):
    return fill(taper(path(curve), [0.2 * width, width, 0.15 * width]), WHITE, opacity)


def bubble(x, y, radius):
    ball = ellipse(x, y, radius)
    return group(
        fill(ball, WHITE, 0.3),
        stroke(ball, WHITE, max(1, radius / 6), 0.8),
        fill(ellipse(x - 0.35 * radius, y - 0.35 * radius, 0.25 * radius), WHITE),
    )


def liquid(vessel, level, colour, *floating):
    """Fills the vessel up to the height `level`. White liquid is tinted by the game."""
    box = vessel.box
    body = rect(box.left, level, box.width, box.bottom - level)
    deep = "#c9c4d6" if colour == WHITE else darker(colour, 0.18)
    return group(
        fill(body, linear(lighter(colour, 0.22), colour, deep, start=(0.3, 0), end=(0.6, 1))),
        fill(ellipse(box.centre[0], level, box.width / 2, box.width / 18), lighter(colour, 0.5)),
        floating,
    ).clipped(vessel)


def droplet(x, y, radius):
    return path("M0,-1.75 C.3,-1.1 1,-.55 1,.1 C1,.68 .55,1.05 0,1.05").symmetric().at(x, y, radius)


def ribbon_bow(x, y, size, colour):
    loop = path("M0,0 C-.3,-.6 -1,-.75 -1,-.1 C-1,.5 -.35,.4 0,0Z").at(x, y, size)
    tail = path("M-.05,0 C-.3,.3 -.55,.6 -.7,.95 L-.42,.85 L-.3,1.1 C-.15,.7 0,.4 .08,0Z").at(x, y, size)
    crease = stroke(path("M0,0 Q-.3,-.2 -.6,-.12").at(x, y, size), darker(colour, 0.4), size / 14)
    line = min(2, size / 11)
    half = group(solid(tail, darker(colour, 0.1), line=line), solid(loop, colour, crease, line=line))
    return group(half, half.mirrored(x), solid(ellipse(x, y, 0.2 * size, 0.24 * size), colour, line=line))


def picture_about(name, art, x=0, y=0, stretch=1):
    """The smallest picture of the drawing whose centre is the point (x, y).

    With a `stretch`, it is squashed for a sprite that has no 0.8 above it.
    """
    art = art.moved(-x, -y).scaled(1, 1 / stretch)
    return centred_picture(name, *art.box.grown(1).centred_canvas, art)
