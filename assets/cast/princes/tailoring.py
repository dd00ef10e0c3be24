"""The trimmings and folds that the princes' garments share."""

from kit import *

NAVY = mix(ROYAL, "#2b2f8f", 0.55)
CRIMSON = darker(CHERRY, 0.16)
EMERALD = darker(mix(LEAF, TEAL, 0.35), 0.22)
LINEN = mix(CREAM, WHITE, 0.5)
STEEL = mix(SKY, ROYAL, 0.25)


def both(thing):
    """The shape or drawing together with its mirror image."""
    return thing + thing.mirrored() if isinstance(thing, Shape) else group(thing.mirrored(), thing)


def pair(shape, colour, *details, **style):
    """Two mirrored pieces, each lit from the top left."""
    inside = group(details)
    return group(
        solid(shape.mirrored(), colour, *([inside.mirrored()] if details else []), **style),
        solid(shape, colour, *details, **style),
    )


def braid(line, colour=GOLD, width=5):
    return group(
        stroke(line, ink(colour), width + 2.4),
        stroke(line, colour, width),
        stroke(line.moved(-0.15 * width, -0.15 * width), lighter(colour, 0.7), width / 3, 0.9),
    )


def cord(line, colour=GOLD, width=5):
    return group(braid(line, colour, width), stroke(line, darker(colour, 0.45), width / 2, 0.7, "0.5 6"))


def stitches(line, colour):
    return stroke(line, colour, 1.5, 0.9, "4 5")


def folds(lines, colour, width=5):
    """A crease, with the light catching its edge, along each contour of the shape."""
    creases = [taper(Shape([contour]), (0.3, width, 0.3)) for contour in lines.contours]
    return group(
        (
            fill(crease.moved(-0.7 * width, -1), lighter(colour, 0.6), 0.3),
            fill(crease, darker(colour, 0.5), 0.5),
        )
        for crease in creases
    )


def beads(line, count, radius=5, colour=GOLD):
    return group(pearl(x, y, radius, colour) for x, y, _ in line.along(count))


def jewel(x, y, radius, colour, setting=GOLD):
    return group(
        solid(ellipse(x, y, radius + 3.2), setting, line=1.5, depth=2), gem(ellipse(x, y, radius), colour)
    )


def lozenge(x, y, rx, ry):
    return polygon([(x, y - ry), (x + rx, y), (x, y + ry), (x - rx, y)])


def fleur(x, y, size):
    half = path(
        "M0,-1 C.34,-.6 .3,-.25 .14,.05 C.4,-.5 1,-.4 .86,.1 C.78,.34 .52,.3 .56,.1 "
        "C.4,.02 .3,.2 .3,.36 L.14,.42 C.3,.6 .2,.8 0,.95"
    )
    return half.symmetric().at(x, y, size)


def scrollwork(line, count, size, colour=GOLD):
    """An embroidered vine along the line."""
    curl = path("M-1,0 C-.3,.05 .5,-.1 .55,-.55 C.55,-.95 0,-.95 .02,-.6 C.05,-.42 .25,-.42 .28,-.55")
    bud = path("M-.5,0 Q-.45,.55 .15,.55 Q0,.05 -.5,0Z")
    places = [(x, y, heading, (-1) ** i) for i, (x, y, heading) in enumerate(line.along(count))]
    return group(
        stroke(line, colour, size / 7),
        (
            (
                stroke(curl.scaled(1, side).at(x, y, size, heading), colour, size / 7),
                fill(bud.scaled(1, side).at(x, y, size, heading), colour),
            )
            for x, y, heading, side in places
        ),
    )


def repeat(box, step_x, step_y):
    """The points of a staggered pattern that covers the box, symmetric about x = 0."""
    for row in range(int(box.height // step_y) + 2):
        for column in range(int(box.left // step_x) - 1, int(box.right // step_x) + 2):
            yield (column + row % 2 / 2) * step_x, box.top + row * step_y


def fur(outline, lobes, colour=LINEN, spots=()):
    """A fluffy edge. `spots` are where the dark tips of ermine go."""
    tip = path("M0,-6 C4,-1 4,5 0,7 C-4,5 -4,-1 0,-6Z")
    tips = (fill(tip.moved(x, y), mix(PLUM, VIOLET, 0.25)) for x, y, *_ in spots)
    return solid(scalloped(outline, lobes, 0.3), colour, tips, depth=6, line=1.8)


def bow(x, y, size, colour):
    loop = path("M0,0 C.3,-.5 .85,-.7 1,-.45 C1.1,-.15 1.1,.2 1,.45 C.85,.7 .3,.45 0,0Z")
    crease = path("M.2,0 L.6,-.14 M.2,.04 L.58,.16")
    return group(
        (solid(loop.scaled(side, 1).at(x, y, size), colour, line=1.6) for side in (-1, 1)),
        stroke(both(crease).at(x, y, size), darker(colour, 0.45), 1.3),
        solid(ellipse(x, y, 0.22 * size, 0.28 * size), colour, line=1.6),
    )


def tassel(x, y, length, colour=GOLD):
    skirt = path("M0,0 C.2,.1 .26,.6 .3,1 Q0,1.12 -.3,1 C-.26,.6 -.2,.1 0,0Z").at(x, y, length)
    threads = path("M0,.3 V1.04 M-.08,.3 L-.15,1 M.08,.3 L.15,1").at(x, y, length)
    return group(
        solid(skirt, colour, stroke(threads, darker(colour, 0.4), 1), line=1.4),
        pearl(x, y, 0.17 * length, colour),
    )


def buckle(x, y, width, height, colour=GOLD):
    frame = rect(x - width / 2, y - height / 2, width, height, 4)
    return group(braid(frame, colour, 3.6), braid(path(f"M{x - width / 2},{y} H{x + 2}"), colour, 2))


def feather(spine, width, colour):
    """A soft plume along the spine."""
    vane = taper(spine, (0.15 * width, 0.75 * width, width, 0.85 * width, 0.1 * width))
    barbs = (
        stroke(
            polygon([(x, y), polar(width, heading + side * 38, (x, y))], False), darker(colour, 0.3), 1.1, 0.7
        )
        for x, y, heading in spine.along(9)
        for side in (-1, 1)
    )
    return group(
        solid(vane, colour, barbs, line=1.6, depth=width / 7), stroke(spine, lighter(colour, 0.7), 1.8)
    )
