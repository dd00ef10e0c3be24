"""Trees, bushes and flowers."""

import itertools
import random

from kit import *

from .land import daisy

BLOSSOM = "#ffc6de"


def foliage(x, y, rx, ry, colour=LEAF, seed=1):
    """One rounded mass of leaves, lit from the top left."""
    chance = random.Random(seed)
    corners = [polar(chance.uniform(0.92, 1.05), angle) for angle in range(0, 360, 45)]
    outline = smooth(corners).turned(chance.uniform(0, 45)).scaled(rx, ry).moved(x, y)
    body = scalloped(outline, 11, 0.42)
    lit = scalloped(outline.scaled(0.74, about=(x - 0.55 * rx, y - 0.75 * ry)), 9, 0.45)
    sunny = mix(lighter(colour, 0.35), BUTTER, 0.2)
    curls = (
        path("M-1,0 q.5,.7 1,.1 q.5,.6 1,-.2").at(*polar(0.52 * ry, angle, (x, y)), 0.15 * rx, -10)
        for angle in (chance.uniform(0, 40), chance.uniform(100, 140), chance.uniform(220, 270))
    )
    return group(
        fill(body, linear(colour, darker(colour, 0.22), start=(0.3, 0.2), end=(0.7, 1))),
        fill(lit, linear((0, sunny, 1), (1, sunny, 0.25), start=(0.2, 0), end=(0.7, 1))),
        (stroke(each, darker(colour, 0.25), min(2, rx / 22), 0.55) for each in curls),
        stroke(body, darker(colour, 0.4), min(2, rx / 20)),
    )


def trunk(colour=WOOD):
    body = path(
        "M-34,2 C-16,-8 -13,-30 -14,-62 C-15,-84 -30,-102 -50,-122 L-38,-132 C-24,-118 -10,-108 -4,-98 "
        "C-2,-114 -4,-130 -6,-146 H10 C12,-130 12,-116 13,-104 C22,-112 32,-122 40,-134 L50,-124 "
        "C34,-102 16,-86 15,-60 C14,-30 18,-8 36,2 C24,6 14,2 8,0 C2,8 -8,6 -12,1 C-18,5 -28,5 -34,2Z"
    )
    bark = path("M-4,-14 C0,-30 -6,-46 -3,-66 M6,-34 C8,-46 5,-58 7,-78")
    return group(
        fill(body, linear((0.3, lighter(colour, 0.2)), (0.7, darker(colour, 0.3)), end=(1, 0))),
        stroke(bark, darker(colour, 0.4), 1.8, 0.6),
        stroke(body, ink(colour), 2),
    )


def tree(colour=LEAF, fruit=None, seed=1):
    """A round tree about 230 wide and 270 tall. `fruit` is the colour of its apples."""
    masses = [(0, -140, 70, 40, 0.18), (-60, -140, 48, 40, 0.05), (62, -142, 47, 40, 0.1)]
    masses += [(0, -218, 58, 46, 0), (44, -184, 52, 42, 0.03), (-40, -182, 54, 42, 0)]
    apples = [(-70, -134), (-30, -170), (8, -226), (56, -188), (72, -132), (10, -132), (-58, -196)]
    return group(
        trunk(),
        (foliage(*mass, darker(colour, 0.6 * shade), seed + i) for i, (*mass, shade) in enumerate(masses)),
        (pearl(x, y, 10, fruit) for x, y in apples) if fruit else None,
    )


def blossom_tree(seed=1):
    chance = random.Random(seed)
    flowers = (polar(chance.uniform(25, 85), angle) for angle in range(0, 360, 20))
    return group(tree(BLOSSOM, seed=seed), (daisy(x, 0.72 * y - 176, 7) for x, y in flowers))


def cypress(colour=mix(LEAF, TEAL, 0.35)):
    """A slim tree 160 tall."""
    body = path("M0,-160 C14,-140 30,-84 28,-46 C27,-20 14,-10 0,-10").symmetric()
    curls = path("M-14,-92 q5,7 10,1 q5,6 10,-1 M-4,-58 q5,7 10,1 q5,6 10,-1 M-20,-40 q5,7 10,1")
    return group(
        fill(rect(-4, -14, 8, 14), darker(WOOD, 0.2)),
        fill(body, linear(mix(lighter(colour), BUTTER, 0.2), colour, darker(colour, 0.25), end=(1, 0.2))),
        stroke(curls, darker(colour, 0.3), 1.6, 0.6),
        stroke(body, darker(colour, 0.4), 1.8),
    )


def bush(colour=LEAF, blooms=None, seed=1):
    """A bush about 170 wide and 90 tall. `blooms` is the colour of its roses."""
    masses = [(0, -50, 48, 36), (-48, -26, 36, 26), (48, -26, 36, 26), (0, -20, 40, 21)]
    roses = [(-56, -30, 11), (-18, -58, 13), (22, -62, 10), (54, -32, 12), (2, -22, 12)]
    return group(
        ground_shadow(4, 0, 100, 16, 0.22),
        (foliage(*mass, colour, seed + i) for i, mass in enumerate(masses)),
        (rose(*each, blooms) for each in roses) if blooms else None,
    )


def tulip(x, y, height, colour=ROSE, lean=0):
    cup = path("M0,-66 C-15,-66 -17,-86 -13,-100 L-6,-92 L0,-102 L6,-92 L13,-100 C17,-86 15,-66 0,-66Z")
    return group(
        stroke(path("M0,0 Q-4,-34 0,-68"), darker(LEAF, 0.2), 3.4),
        leaf(-1, 0, 52, -24),
        leaf(0, 0, 44, 28),
        fill(cup, linear(lighter(colour, 0.45), colour, darker(colour, 0.15), end=(0.6, 1))),
        stroke(cup + path("M-6,-92 Q3,-82 1,-67 M6,-92 Q2,-88 0,-84"), darker(colour, 0.45), 1.5),
    ).at(x, y, height / 100, lean)


def lupin(x, y, height, colour=LILAC, lean=0):
    bells = (
        pearl(side * (2 + 0.95 * row), -96 + 7.5 * row, 3.4 + 0.42 * row, colour)
        for row in range(7, -1, -1)
        for side in ((-1, 1, 0) if row > 1 else (0,))
    )
    stem = stroke(path("M0,0 V-50"), darker(LEAF, 0.2), 3)
    return group(stem, leaf(0, -4, 34, -40), leaf(0, -8, 32, 42), bells).at(x, y, height / 100, lean)


def flower_bed(width, seed=1, colours=(ROSE, BUTTER, LILAC, WHITE, CORAL)):
    """A border of mixed flowers about 130 tall, drawn about the middle of its front edge."""
    chance = random.Random(seed)

    def row(spacing):
        count = max(2, round(width / spacing))
        places = [(i + chance.uniform(0.25, 0.75)) / count - 0.5 for i in range(count)]
        return [(place * width, 1 - 1.6 * place * place) for place in places]

    spikes = itertools.cycle(((tulip, ROSE), (lupin, LILAC), (tulip, GOLD), (tulip, BLUSH), (lupin, SKY)))

    def spike(x, fullness):
        plant, colour = next(spikes)
        return plant(x, -20, chance.uniform(90, 125) * fullness, colour, 30 * x / width)

    def bloom(x, fullness):
        y, colour = -chance.uniform(14, 52) * fullness, chance.choice(colours)
        radius = chance.uniform(14, 20)
        head = rose(x, y, radius, colour) if colour in (ROSE, CORAL) else flower(x, y, radius, colour, 6)
        return group(leaf(x, y, 32, chance.uniform(60, 130)), leaf(x, y, 32, -chance.uniform(60, 130)), head)

    return group(
        [spike(*place) for place in row(34)],
        [foliage(x, -26 * full, 44, 32 * full, mix(LEAF, TEAL, 0.25), round(x)) for x, full in row(62)],
        [bloom(*place) for place in row(32)],
    )


def garland(line, count, radius=12, colours=(ROSE, CREAM, BLUSH)):
    """Roses and leaves along a curve."""
    places = line.along(count)
    return group(
        (leaf(x, y, 2.3 * radius, heading + turn) for x, y, heading in places for turn in (40, 140)),
        (
            rose(x, y, radius * (0.8 if i % 2 else 1), colours[i % len(colours)])
            for i, (x, y, _) in enumerate(places)
        ),
    )
