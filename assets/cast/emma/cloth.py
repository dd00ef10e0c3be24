"""The dressmaker's toolkit: skirts as draped surfaces, bodices, sleeves and trimmings, in figure space."""

import math

from kit import *

SEAM = 1.6


class Skirt:
    """Cloth hung from the waist. `profile` is the path data of its right edge, from the waist to the hem.

    A place on it is (across, down): -1 to 1 from left to right, and 0 to 1 from the waist to the hem.
    """

    def __init__(self, profile, folds=7, sag=34, ripple=9):
        self.edge = [place[:2] for place in path(profile).along(41)]
        self.folds, self.sag, self.ripple = folds, sag, ripple

    def point(self, across, down):
        place = min(max(down, 0), 1) * 39.999
        x, y = between(self.edge[int(place)], self.edge[int(place) + 1], place % 1)
        fullness = x / self.edge[-1][0]
        wave = -math.cos(math.pi * self.folds * (across + 1)) * (1 - across**8)
        bulge = math.cos(across * math.pi / 2)
        spread = 0.45 * across + 0.55 * math.sin(across * math.pi / 2)
        return x * spread, y + self.sag * fullness * bulge + self.ripple * down**2 * wave / 2

    def row(self, down, start=-1, end=1):
        """The points of a line across it; `down` may be a function of `across`."""
        depth = down if callable(down) else lambda across: down
        count = max(4, round(4 * self.folds * abs(end - start)))
        places = (start + (end - start) * i / count for i in range(count + 1))
        return [self.point(across, depth(across)) for across in places]

    def column(self, across, start=0, end=1):
        """The points of a line down it; `across` may be a function of `down`."""
        offset = across if callable(across) else lambda down: across
        places = (start + (end - start) * i / 10 for i in range(11))
        return [self.point(offset(down), down) for down in places]

    def line(self, down, start=-1, end=1):
        return smooth(self.row(down, start, end), closed=False)

    @staticmethod
    def _spans(top, bottom):
        """How far down two lines across it meet its left edge, and its right edge."""
        return [[line(side) if callable(line) else line for line in (top, bottom)] for side in (-1, 1)]

    def band(self, top=0, bottom=1):
        """The outline of the cloth between two lines across it."""
        left, right = self._spans(top, bottom)
        return patch(
            self.row(top), self.column(1, *right), self.row(bottom, 1, -1), self.column(-1, *left[::-1])
        )

    def gore(self, left, right):
        """The outline of the cloth between two lines down it."""
        return patch(
            self.row(0, left, right), self.column(right), self.row(1, right, left), self.column(left, 1, 0)
        )

    def creases(self, colour, top=0, bottom=1):
        """The shaded valley and the lit ridge of each fold."""
        reach = self.point(1, bottom)[0] / self.folds
        for i in range(self.folds):
            valley, ridge = 2 * i / self.folds - 1, (2 * i + 0.85) / self.folds - 1
            start = top + (bottom - top) * (0.04, 0.26, 0.12)[i % 3]
            if i:
                crease = smooth(self.column(valley, start, bottom), closed=False)
                yield fill(taper(crease, [0, 0.2 * reach, 0.5 * reach, 0.8 * reach]), shade_of(colour), 0.45)
                yield fill(taper(crease, [0, 0.7, 1.5, 2.2]), shade_of(colour, 0.5), 0.55)
            light = smooth(self.column(ridge, start + 0.04, bottom - 0.03), closed=False)
            yield fill(taper(light, [0, 0.2 * reach, 0.42 * reach, 0]), lighter(colour, 0.7), 0.4)

    def drawn(self, colour, *details, top=0, bottom=1):
        return fabric(self.band(top, bottom), colour, self.creases(colour, top, bottom), details)

    def frill(self, colour, top, bottom, lobes=22):
        """A gathered ruffle that hangs between two lines across it."""
        left, right = self._spans(top, bottom)
        shape = joined(
            self.line(top),
            smooth(self.column(1, *right), closed=False),
            scalloped(self.line(bottom, 1, -1), lobes, 0.42),
            smooth(self.column(-1, *left[::-1]), closed=False),
        )
        roots = self.line(top, 1, -1).along(lobes + 1)
        pleats = (
            polygon([between(root[:2], end[:2], 0.25), end[:2]], closed=False)
            for root, end in zip(roots, self.line(bottom, 1, -1).along(lobes + 1))
        )
        creases = (fill(taper(pleat, [0, 2, 4]), shade_of(colour, 0.4), 0.6) for pleat in pleats)
        return fabric(shape, colour, creases, depth=4)

    def scattered(self, rows, per_row, top=0.2, bottom=0.9):
        """(x, y, size) for a pattern in staggered rows, smaller where the cloth is gathered."""
        for i in range(rows):
            down = top + (bottom - top) * i / (rows - 1)
            for j in range(per_row - i % 2):
                yield *self.point((2 * j + 1 + i % 2) / per_row - 1, down), 0.5 + 0.5 * down


def patch(*edges):
    """A closed outline from lists of points that follow one another, with a corner where they meet."""
    return smooth([point for edge in edges for point in ((*edge[0], 0), *edge[1:-1])])


def joined(*curves):
    """A closed outline from open curves, each joined to the next by a straight line."""
    points = list(curves[0].contours[0][0])
    for curve in curves[1:]:
        following = curve.contours[0][0]
        points += [points[-1], following[0], *following]
    return Shape([(points, True)])


def both(art):
    """With its mirror image."""
    return group(art.mirrored(), art)


def shade_of(colour, amount=0.25):
    """Pale cloth turns grey under `darker` alone, so its shade borrows some lilac."""
    paleness = min(int(colour[i : i + 2], 16) for i in (1, 3, 5)) / 255
    return mix(darker(colour, amount * (1.3 - paleness)), mix(LILAC, ROSE, 0.3), amount * paleness**3)


def fabric(shape, colour, *details, depth=None):
    """Like `solid`, but shaded from the side, as cloth that hangs round her is."""
    box = shape.box
    depth = min(0.12 * min(box.width, box.height), 22) if depth is None else depth
    tones = linear(lighter(colour, 0.32), colour, shade_of(colour, 0.14), start=(0.2, 0), end=(0.8, 1))
    return group(
        fill(shape, tones),
        group(details).clipped(shape) if details else None,
        rim(shape, -depth, -0.2 * depth, shade_of(colour, 0.5), 0.4, 0.3 * depth) if depth else None,
        stroke(shape, ink(colour), SEAM),
    )


def piping(line, colour=GOLD, width=3):
    return group(
        stroke(line, ink(colour), width + 1.5),
        stroke(line, colour, width),
        stroke(line.moved(-0.15 * width, -0.2 * width), lighter(colour, 0.7), 0.35 * width),
    )


def beads(line, count, radius, colour=CREAM):
    return group(pearl(x, y, radius, colour) for x, y, _ in line.along(count))


def lace(line, count, radius, colour=WHITE):
    """A row of eyelet scallops, to lie half under an edge."""
    places = line.along(count)
    return group(
        (stroke(ellipse(x, y, radius), darker(colour, 0.4), 1.8) for x, y, _ in places),
        (fill(ellipse(x, y, radius), colour) for x, y, _ in places),
        (fill(ellipse(x, y, 0.3 * radius), darker(colour, 0.25)) for x, y, _ in places),
    )


def bow(x, y, size, colour, tails=1):
    """A ribbon bow that reaches `size` to each side; `tails` is the length of its ends."""
    line = min(SEAM, size / 11)
    loop = path("M0,0 C.25,-.5 .8,-.75 .98,-.42 C1.08,-.1 1,.3 .82,.42 C.55,.5 .25,.25 0,0Z").scaled(size)
    tail = path("M0,0 C.3,.2 .55,.6 .72,1 L.44,.92 L.3,1.2 C.2,.8 .05,.5 -.08,.1Z").scaled(size, size * tails)
    hollow = path("M.1,0 Q.4,-.26 .66,-.16 Q.45,.08 .1,0Z").scaled(size)
    half = group(
        solid(tail, darker(colour, 0.08), line=line, depth=0) if tails else None,
        solid(loop, colour, fill(hollow, darker(colour, 0.35), 0.7), line=line, depth=0),
        glow(0.66 * size, -0.38 * size, 0.24 * size, 0.12 * size),
    )
    knot = rect(-0.18 * size, -0.22 * size, 0.36 * size, 0.44 * size, 0.14 * size)
    return group(both(half), solid(knot, colour, line=line, depth=0)).moved(x, y)


def posy(x, y, radius, colour):
    """A rose between two leaves."""
    return group((leaf(x, y, 2 * radius, turn) for turn in (-110, 110)), rose(x, y, radius, colour))


# The right half of each neckline, from the middle to the armpit.
NECKLINES = {
    "sweetheart": "M0,-594 C8,-610 32,-614 45,-604",
    "straight": "M0,-602 C14,-602 32,-604 45,-607",
    "scoop": "M0,-598 C20,-598 33,-614 35,-643 L45,-640 C43,-626 43,-614 45,-604",
    "vee": "M0,-586 C12,-602 26,-620 33,-644 L45,-640 C43,-626 43,-614 45,-604",
    "high": "M0,-618 C10,-624 20,-634 24,-649 L45,-640 C43,-626 43,-614 45,-604",
    "square": "M0,-601 L29,-603 L33,-644 L45,-640 C43,-626 43,-614 45,-604",
}


def neckline(cut):
    """From one shoulder to the other."""
    half = path(NECKLINES[cut].split(" L45")[0]).contours[0][0]
    return Shape([([(-x, y) for x, y in half[:0:-1]] + half, False)])


def bodice(colour, cut, *details, point=14):
    """Down to the waist, where it dips by `point` in the middle."""
    sides = f" C49,-578 35,-550 31,-514 C22,-512 10,{-512 + 0.7 * point} 0,{-510 + point}"
    seam = taper(path("M24,-596 C26,-570 16,-545 13,-510"), [0, 1.4, 1])
    sheen = glow(-15, -572, 17, 44, lighter(colour, 0.7), 0.45)
    shape = path(NECKLINES[cut] + sides).symmetric()
    return fabric(shape, colour, sheen, fill(seam + seam.mirrored(), darker(colour, 0.35), 0.6), details)


def puff_sleeves(colour, cuff=WHITE, size=1):
    """Round about the shoulder joint, so that the arm can swing inside."""
    puff = path(
        "M40,-636 C52,-650 80,-642 83,-618 C84,-606 78,-599 70,-597 "
        "Q59,-591 47,-591 C36,-598 34,-625 40,-636Z"
    )
    gathers = (
        "M42,-634 C50,-626 53,-610 52,-594",
        "M47,-639 C62,-630 66,-614 61,-595",
        "M60,-641 C76,-630 78,-612 68,-598",
    )
    creases = (fill(taper(path(each), [0, 2.4, 0.6]), shade_of(colour, 0.4), 0.6) for each in gathers)
    sleeve = group(
        lace(path("M47,-590 Q60,-589 70,-596"), 5, 3.8, cuff),
        fabric(puff, colour, glow(56, -630, 14, 10, WHITE, 0.5), creases, depth=7),
    )
    return both(sleeve.scaled(size, about=(44, -618)))


def flutter_sleeves(colour, size=1):
    """Loose capes of cloth over the tops of her arms."""
    cape = path(
        "M37,-642 C62,-646 76,-626 88,-596 C80,-598 78,-588 69,-591 "
        "C62,-584 54,-592 46,-588 C42,-606 37,-622 37,-642Z"
    )
    folds = (
        taper(path(each), [0, 2, 3]) for each in ("M44,-638 Q62,-620 69,-591", "M41,-636 Q52,-614 55,-588")
    )
    sleeve = fabric(cape, colour, (fill(fold, shade_of(colour, 0.4), 0.6) for fold in folds))
    return both(sleeve.scaled(size**0.5, size, about=(38, -642)))


def shoulder_ruffle(colour):
    """A flounce that runs round both arms below her bare shoulders."""
    return Skirt("M66,-622 C74,-612 78,-604 82,-594", folds=2, sag=17, ripple=0).frill(colour, 0, 1, 11)


def shoulder_wrap(colour):
    """A soft band from her breast round each arm."""
    band = path("M0,-600 C20,-612 46,-616 65,-628 C74,-622 77,-610 75,-600 C52,-586 22,-584 0,-590Z")
    folds = (taper(path(f"M4,-595 Q40,{y + 12} 74,{y}"), [0, 2.6, 0.4]) for y in (-619, -608))
    return both(fabric(band, colour, (fill(fold, shade_of(colour, 0.45), 0.7) for fold in folds)))


def sash(colour, width=14):
    top, flare = -511 - width, 32 + width / 7
    return fabric(path(f"M{-flare},{top} Q0,{top + 7} {flare},{top} L33,-510 Q0,-501 -33,-510Z"), colour)
