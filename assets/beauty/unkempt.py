"""Emma before her beauty care: tangled hair, a muddy face and yellow teeth in head space, and her old dress."""

import random

from cast.emma import face
from cast.emma.cloth import *
from cast.emma.hair import HAIR, HAIR_DEEP, HAIR_LINE, Lock
from kit import *

DULL = mix(HAIR, "#8c6a5c", 0.45)
MUD = mix(CHESTNUT, WOOD, 0.35)
YELLOW_TEETH = mix(BUTTER, GOLD, 0.36)
HOMESPUN = mix(TEAL, "#a9a196", 0.62)
APRON = mix(CREAM, WOOD, 0.25)

# Each is (middle, widths), from back to front.
_SIDE_TANGLES = [
    ("M50,-70 C92,-56 72,-16 96,6 C116,26 92,60 118,84 C130,96 142,92 146,80", [26, 36, 36, 30, 16, 0]),
    ("M62,-40 C88,-8 66,22 84,50 C102,78 84,108 104,136 C112,146 124,148 132,140", [18, 22, 30, 32, 18, 0]),
    ("M68,-30 C84,-4 78,20 70,40 C62,62 84,74 76,92 C72,100 64,100 62,94", [10, 12, 17, 15, 9, 0]),
]
_TOP_TANGLES = [
    ("M0,-84 C-20,-122 -52,-104 -68,-112 C-78,-117 -78,-127 -72,-133", [30, 32, 20, 10, 0]),
    ("M-16,-84 C10,-126 44,-100 62,-110 C72,-116 74,-124 70,-132", [30, 34, 22, 11, 0]),
    ("M-12,-88 C-44,-112 -62,-76 -78,-76 C-88,-76 -94,-84 -94,-92", [26, 34, 26, 12, 0]),
    ("M-16,-90 C30,-112 54,-72 76,-74 C88,-75 94,-82 94,-92", [26, 38, 30, 13, 0]),
    ("M-16,-86 C-56,-96 -58,-54 -72,-38 C-78,-30 -88,-28 -96,-34", [16, 34, 32, 16, 0]),
    ("M-18,-86 C34,-100 52,-58 68,-40 C76,-31 88,-30 96,-38", [16, 40, 36, 18, 0]),
    ("M-16,-88 C-46,-74 -40,-52 -56,-36 C-68,-22 -58,-8 -70,4", [8, 26, 22, 13, 0]),
    ("M-18,-88 C24,-84 30,-54 50,-40 C66,-28 56,-10 68,2", [8, 32, 28, 15, 0]),
    ("M-18,-88 C10,-76 2,-56 18,-46 C26,-41 34,-40 38,-33", [6, 24, 22, 11, 0]),
    ("M-18,-88 C-34,-72 -20,-58 -30,-44 C-33,-39 -38,-37 -42,-37", [6, 20, 17, 9, 0]),
    ("M-18,-88 C-6,-72 -18,-58 -6,-42 C0,-34 2,-26 -4,-20", [4, 16, 15, 8, 0]),
]
_SNARLS = ("M-26,-100 Q-62,-96 -72,-56", "M4,-92 Q44,-76 72,-44", "M74,-10 Q84,30 76,66")

# The locks that stick out, by slot: the game smooths "6" and "7" on the left, "2" to "4" on the right.
STRAY_LOCKS = {
    "1": ("M-10,-98 C-22,-122 8,-128 2,-146 C-1,-155 -14,-154 -13,-145", [1, 11, 8, 5, 0]),
    "2": ("M18,-98 C22,-118 36,-116 38,-130 C39,-138 46,-142 53,-138", [1, 11, 8, 5, 0]),
    "3": ("M50,-76 C66,-84 62,-98 76,-102 C86,-104 88,-94 81,-93", [1, 11, 8, 5, 0]),
    "4": ("M56,-42 C72,-28 50,-12 58,6 C64,20 50,30 56,42 C59,47 66,46 66,41", [1, 9, 7, 5, 3, 0]),
    "6": ("M-32,-96 C-32,-114 -48,-114 -46,-130 C-45,-138 -36,-139 -35,-133", [1, 11, 8, 5, 0]),
    "7": ("M-52,-46 C-68,-28 -50,-14 -59,4 C-66,18 -52,26 -58,38", [1, 9, 7, 4, 0]),
}


def tangle(middle, widths, colour=DULL):
    return Lock.along(middle, widths).drawn((), colour)


def stray_lock(middle, widths):
    """A tuft of three thin locks from one root."""
    root = path(middle).along(2)[0][:2]
    fan = 12 if root[1] < -60 else 4  # the locks beside her face keep out of her eyes
    thin = [0.62 * width for width in widths]
    splits = (
        path(middle).scaled(size, about=root).turned(turn, about=root)
        for size, turn in ((0.72, -2 * fan), (0.8, fan))
    )
    return group((tangle(split.d, thin) for split in splits), tangle(middle, thin))


def _snarl(route, chance):
    """A loose hair that winds in loops along a curve."""
    places = path(route).along(34)
    points = [polar(chance.uniform(3, 7.5), 78 * i, place[:2]) for i, place in enumerate(places)]
    loops = smooth(points, closed=False)
    return group(stroke(loops, HAIR_LINE, 1.5, 0.8), stroke(loops, lighter(DULL, 0.16), 0.8))


def _flyaway(turn, chance):
    points = [
        polar(reach, turn + chance.uniform(-5, 5), (0, -40))
        for reach in (56, 68, 78, 88, chance.uniform(94, 102))
    ]
    return fill(taper(smooth(points, closed=False), [1.3, 1, 0.2]), HAIR_LINE, 0.85)


def _twig():
    return group(
        piping(path("M26,-72 L52,-98 M41,-87 L56,-86"), WOOD, 2.2),
        leaf(51, -97, 17, 24, LEAF),
        leaf(55, -86, 13, 100, mix(LEAF, GOLD, 0.4)),
    )


def messy_hair():
    """It lies over her combed hair, which shows as this fades."""
    chance = random.Random(5)

    def tangles(locks):
        return group(
            tangle(*lock, mix(DULL, HAIR_DEEP, 0.3 * (1 - i / len(locks)))) for i, lock in enumerate(locks)
        )

    sides = tangles(_SIDE_TANGLES)
    return group(
        (_flyaway(turn, chance) for turn in range(-170, -5, 13)),
        sides,
        sides.mirrored().scaled(1, 0.94),
        tangles(_TOP_TANGLES),
        (_snarl(route, chance) for route in _SNARLS),
        _twig(),
        leaf(-42, -58, 19, -52, ORANGE),
    )


def _smudge(x, y, rx, ry, turn, chance):
    """Three finger-wide smears side by side."""
    smears = (
        taper(
            path(f"M{-reach},0 Q0,-.35 {reach},0").scaled(rx, ry).moved(shift * rx, row * ry),
            [0.1 * ry, 0.75 * ry, 0.55 * ry, 0],
        )
        for reach, shift, row in ((0.8, -0.15, -0.55), (1.15, 0, 0.05), (0.75, 0.2, 0.65))
    )
    specks = (
        ellipse(chance.uniform(-rx, rx), side * 1.3 * ry, chance.uniform(0.5, 1.2)) for side in (-1, 1, 1)
    )
    return group(
        glow(0, 0, 1.6 * rx, 1.9 * ry, MUD, 0.5),
        (fill(mark, MUD, 0.6) for mark in (*smears, *specks)),
    ).at(x, y, 1, turn)


def face_dirt():
    chance = random.Random(8)
    smudges = (
        (-37, 33, 13, 9, 20),
        (38, 31, 12, 8, -24),
        (5, -19, 10, 5, -18),
        (22, 55, 7, 4, -28),
        (1, 20, 5, 3, 14),
    )
    return group(_smudge(*each, chance) for each in smudges).clipped(face.FACE_OUTLINE)


def plaque():
    """On the bared teeth."""
    spots = ((-11, 43, 1.5), (-3, 44.2, 1.7), (7, 43.4, 1.5), (12, 45.4, 1.1), (-7, 48.6, 1.3), (3, 50, 1.5))
    return group(
        fill(ellipse(x, y, radius, 0.8 * radius), mix(GOLD, MUD, 0.55), 0.8) for x, y, radius in spots
    )


def _mend(x, y, size, turn, colour):
    square = rect(-size, -size, 2 * size, 2 * size, 0.2 * size)
    stitches = stroke(square.scaled(0.76), CREAM, 0.09 * size, dashes=f"{0.22 * size} {0.26 * size}")
    return group(fabric(square, colour, depth=0), stitches).at(x, y, 1, turn)


def old_bodice():
    chance = random.Random(2)
    lacing = polygon([(-7, -594), (7, -580), (-7, -566), (7, -552), (-6, -538)], closed=False)
    return group(
        bodice(HOMESPUN, "scoop", _smudge(-26, -584, 9, 6, 0, chance), point=2),
        piping(neckline("scoop"), APRON, 3),
        piping(lacing + lacing.mirrored(), WOOD, 1.2),
        puff_sleeves(HOMESPUN, APRON, 0.88),
        _mend(-58, -620, 8, -14, mix(CORAL, WOOD, 0.5)),
        _smudge(60, -618, 7, 5, 30, chance),
        _mend(26, -580, 8, 12, mix(GOLD, WOOD, 0.5)),
    )


def old_skirt():
    chance = random.Random(3)
    skirt = Skirt("M30,-516 C66,-490 84,-400 98,-310 C108,-240 114,-190 122,-140", folds=6, sag=20, ripple=16)
    tears = polygon([point for x in (-84, -20, 62) for point in ((x - 11, -96), (x, -158), (x + 13, -96))])
    apron = path("M0,-514 H26 C46,-470 58,-400 62,-330 C50,-300 20,-294 0,-294").symmetric()
    pocket = path("M-22,-410 H22 C24,-366 -24,-366 -22,-410Z")
    boot = path(
        "M12,-78 H36 C36,-52 44,-36 56,-26 C70,-20 72,-6 64,-1 C50,3 36,0 27,-7 L26,0 H11 C5,-26 8,-50 12,-78Z"
    )
    return group(
        both(group(fabric(boot, WOOD, depth=5), fabric(rect(8, -88, 32, 15, 6), APRON, depth=0))),
        skirt.drawn(HOMESPUN, _smudge(-40, -190, 24, 14, 0, chance)).without(tears),
        _mend(62, -226, 21, 12, mix(CORAL, WOOD, 0.5)),
        _mend(-72, -270, 16, -16, mix(GOLD, WOOD, 0.5)),
        fabric(apron, APRON, _smudge(22, -336, 15, 10, 20, chance)),
        fabric(pocket, darker(APRON, 0.1), depth=0),
        piping(path("M-31,-510 Q0,-502 31,-510"), APRON, 8),
    )
