"""Trimmings that the menus share."""

from kit import *


def ribbon(width, height, colour, sag=10):
    """A banner with swallow tails, about the origin. Its front is `width` wide, and it dips by `sag`."""
    x, y = width / 2, height / 2
    front = path(f"M0,{sag - y} Q{x / 2},{sag - y} {x},{-y} V{y} Q{x / 2},{sag + y} 0,{sag + y}").symmetric()
    tail = path("M-.6,-.3 Q0,-.3 .62,-.5 L.36,.08 L.7,.5 Q0,.76 -.6,.8Z").at(x, 0, height)
    fold = polygon([(x - 0.6 * height, y), (x, y), (x - 0.6 * height, 0.8 * height)])
    end = group(solid(tail, darker(colour, 0.14), depth=4), fill(fold, darker(colour, 0.6)))
    hem = path(f"M{-x},0 Q{-x / 2},{sag} 0,{sag} Q{x / 2},{sag} {x},0")
    trim = (stroke(hem.moved(0, side * (y - 5)), BUTTER, 2.2) for side in (-1, 1))
    return group(end, end.mirrored(), solid(front, colour, trim, depth=7, shine=0.3))


def flourish(colour=GOLD):
    """A gilded scroll 90 long that grows rightwards from the origin."""
    stem = path("M0,0 C20,-14 40,10 64,8 C92,4 92,-26 72,-26 C58,-26 58,-8 70,-10")
    sprig = path("M14,-4 C26,-26 48,-26 46,-14 C45,-8 37,-9 38,-14")
    curls = taper(stem, (3, 8, 7, 5, 3)), taper(sprig, (2, 6, 4, 2.5))
    return group(
        (stroke(each, darker(colour, 0.7), 3) for each in curls),
        (fill(each, linear(lighter(colour, 0.6), colour)) for each in curls),
    )


def butterfly(spread=1, colour=ROSE):
    """Flying leftwards, about 120 across. `spread` is how far its wings are open, up to 1."""
    fore = path("M0,0 C-22,-20 -26,-58 -2,-64 C22,-68 34,-46 24,-28 C18,-16 8,-6 0,0Z")
    hind = path("M0,0 C12,-22 38,-42 52,-28 C66,-12 46,10 26,8 C14,8 6,4 0,0Z")

    def wing(shape, tone, spots):
        heart_glow = fill(shape.scaled(0.72), linear(lighter(tone, 0.75), BUTTER))
        dots = (fill(ellipse(*spot), WHITE, 0.95) for spot in spots)
        return solid(shape, tone, heart_glow, dots, line=2.6, depth=0)

    wings = group(
        wing(hind, LILAC, ((48, -20, 4), (47, -7, 3.2), (39, 1, 2.4))),
        wing(fore, colour, ((-6, -54, 4), (7, -56, 4.4), (19, -48, 3.2))),
    ).scaled(1, spread)
    feelers = path("M-24,-2 C-30,-14 -36,-22 -44,-22 M-26,0 C-36,-6 -44,-10 -52,-6")
    return group(
        wings.scaled(0.95, -0.72).moved(0, 5),
        wings,
        stroke(feelers, PLUM, 2),
        (pearl(x, y, 3.4, GOLD) for x, y in ((-44, -22), (-52, -6))),
        solid(taper(path("M-18,3 Q6,2 32,12"), (9, 12, 9, 3)), VIOLET, line=2, depth=0),
        pearl(-22, 3, 9, VIOLET),
    ).turned(18)
