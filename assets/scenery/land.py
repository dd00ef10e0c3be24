"""The ground: mountains, hills, lawns, paths and water."""

import random

from kit import *

GRASS = "#9fdc82"
SAND = "#ffe6bf"


def mountain(width, height, colour=LILAC):
    """A snow-capped peak, drawn about the middle of its foot."""
    size = width / 200, height / 100
    body = path(
        "M-100,0 C-70,-22 -50,-50 -34,-62 C-22,-74 -10,-100 0,-100 C12,-100 26,-66 42,-54 S78,-14 100,0Z"
    )
    snow = path("M-60,-110 V-56 Q-34,-50 -24,-64 Q-18,-48 -6,-66 Q6,-46 16,-64 Q28,-48 60,-60 V-110Z")
    shade = path("M2,-104 C8,-80 -6,-70 8,-52 S6,-22 26,0 H110 V-104Z")
    return group(
        fill(body.scaled(*size), linear(colour, lighter(colour, 0.6))),
        group(fill(snow, WHITE, 0.9), fill(shade, linear((0, VIOLET, 0.25), (1, VIOLET, 0))))
        .clipped(body)
        .scaled(*size),
        stroke(body.scaled(*size), linear((0, darker(colour, 0.15), 0.8), (1, colour, 0)), 2),
    )


def hill(ridge, bottom, colour=GRASS):
    """The land below a ridge of (x, y) points from left to right, with sunlight along its crest."""
    body = smooth(
        [(*ridge[0], 0), *ridge[1:-1], (*ridge[-1], 0), (ridge[-1][0], bottom, 0), (ridge[0][0], bottom, 0)]
    )
    return group(
        fill(body, linear(mix(colour, BUTTER, 0.42), (0.4, colour), (1, mix(colour, TEAL, 0.3)))),
        rim(body, 0, 7, lighter(BUTTER, 0.4), 0.5),
    )


def grass_tuft(x, y, size, colour=LEAF):
    blades = path(
        "M-.34,0 Q-.4,-.4 -.7,-.66 Q-.26,-.52 -.12,-.2 Q-.14,-.66 .06,-1 Q.1,-.56 .16,-.2 "
        "Q.32,-.54 .68,-.72 Q.4,-.38 .36,0Z"
    )
    return fill(blades.at(x, y, size), linear((0.3, colour, 0.9), (1, colour, 0.1)))


def daisy(x, y, radius, colour=WHITE):
    """A tiny flower, cheap enough to strew by the hundred."""
    petals = scalloped(ellipse(x, y, 0.5 * radius), 5, 0.95)
    return group(fill(petals, colour), fill(ellipse(x, y, 0.3 * radius), GOLD))


def meadow(left, top, width, height, count, size=16, seed=1):
    """Tufts and small flowers strewn over a lawn, growing larger towards the viewer."""
    chance = random.Random(seed)

    def growth(index):
        nearness = chance.random()
        x, y = left + chance.random() * width, top + nearness * height
        scale = size * (0.45 + 0.75 * nearness)
        if index % 2:
            return grass_tuft(x, y, scale, darker(LEAF, 0.05))
        return daisy(x, y, 0.5 * scale, chance.choice((WHITE, WHITE, BLUSH, BUTTER)))

    return group(growth(i) for i in range(count))


def paving(outline, size=60, colour=SAND, seed=1):
    """A path in any outline, laid with flagstones that are `size` wide at its near end."""
    chance, box = random.Random(seed), outline.box

    def stones():
        y = box.top
        while y < box.bottom + size:
            width = size * (0.22 + 0.78 * (y - box.top) / box.height)
            x = box.left - chance.random() * width
            while x < box.right:
                length = width * chance.uniform(0.9, 1.5)
                tone = chance.choice((lighter(colour, 0.5), lighter(colour, 0.3), mix(colour, BLUSH, 0.35)))
                yield fill(rect(x, y, length - 0.08 * width, 0.34 * width, 0.17 * width), tone)
                x += length
            y += 0.41 * width

    return group(
        stroke(outline, darker(GRASS, 0.2), 9, 0.45),
        fill(outline, darker(colour, 0.07)),
        group(stones()).clipped(outline),
        stroke(outline, lighter(colour, 0.6), 4),
    )


def water(outline, seed=1):
    chance, box = random.Random(seed), outline.box
    ripples = (
        path("M-14,0 q7,4 14,0 q7,4 14,0").at(
            chance.uniform(box.left, box.right), chance.uniform(box.top, box.bottom), chance.uniform(0.5, 1)
        )
        for _ in range(round(box.width * box.height / 1500))
    )
    return group(
        stroke(outline, lighter(SAND, 0.2), 9),
        fill(outline, linear(mix(SKY, TEAL, 0.2), lighter(SKY, 0.35))),
        group(stroke(each, WHITE, 1.8, 0.75) for each in ripples).clipped(outline),
        rim(outline, 0, 6, ROYAL, 0.25),
    )
