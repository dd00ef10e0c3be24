"""The pony's mane, forelock and tail, lock by lock, and the tangles that the comb takes out of them."""

import random

from kit import *

PINK = mix(ROSE, BLUSH, 0.25)
DEEP = mix(ROSE, VIOLET, 0.35)
PALE = mix(BLUSH, ROSE, 0.2)
MATTED = mix(WOOD, CHESTNUT, 0.3)


def lock(line, width, colour):
    """A lock along a curve: full near its root, drawn out to a point, with strands and a shine."""
    line = path(line)
    places = line.along(15)

    def strand(offset, first, last):
        points = [
            polar(offset * width * min(1, 1.7 * (1 - i / 14)), heading + 90, (x, y))
            for i, (x, y, heading) in enumerate(places)
        ]
        return smooth(points[first:last], closed=False)

    return solid(
        taper(line, [width * share for share in (0.08, 0.9, 1, 0.8, 0.42, 0)]),
        colour,
        fill(taper(strand(0.2, 3, 13), (0, 2.2, 0)), ink(colour), 0.4),
        fill(taper(strand(-0.22, 5, 12), (0, 2, 0)), ink(colour), 0.35),
        fill(taper(strand(-0.04, 2, 8), (0, 0.2 * width, 0)), WHITE, 0.55),
        depth=0.17 * width,
        shine=0.35,
    )


def _locks(*rows):
    return group(lock(*row) for row in rows)


def forelock():
    """In the head's own coordinates."""
    return _locks(
        ("M0,-88 C-36,-104 -80,-90 -88,-58 C-92,-42 -102,-36 -114,-42", 32, LILAC),
        ("M4,-96 C28,-96 40,-80 42,-64 C44,-54 50,-48 60,-50", 26, LILAC),
        ("M22,-96 C-14,-118 -58,-92 -68,-62 C-72,-50 -80,-44 -90,-44", 38, PINK),
        ("M26,-98 C-6,-104 -26,-76 -28,-52 C-29,-36 -34,-26 -46,-20", 40, PALE),
    )


def mane_behind():
    return _locks(
        ("M-60,-520 C0,-510 10,-460 26,-432 C38,-412 58,-410 68,-426", 56, DEEP),
        ("M-90,-600 C-20,-610 4,-550 14,-514 C22,-486 44,-478 58,-496", 60, LILAC),
        ("M-126,-644 C-60,-676 -20,-630 -6,-594 C4,-568 24,-560 38,-576", 54, PINK),
    )


def mane_lower():
    return _locks(
        ("M-52,-540 C-10,-500 -22,-456 -14,-424 C-8,-398 10,-388 26,-398", 46, PINK),
        ("M-60,-550 C-30,-500 -58,-460 -52,-420 C-48,-392 -30,-378 -12,-382", 48, LILAC),
    )


def mane_upper():
    return _locks(
        ("M-104,-640 C-44,-630 -30,-570 -28,-530 C-26,-494 -12,-470 10,-472", 50, PALE),
        ("M-96,-630 C-44,-590 -56,-530 -74,-486 C-88,-450 -88,-420 -64,-408", 50, PINK),
    )


def side_hair():
    """The half of the mane that falls on the far side and curls out before the chest."""
    return _locks(
        ("M-130,-440 C-176,-400 -160,-350 -176,-316 C-186,-294 -206,-288 -220,-300", 46, DEEP),
        ("M-130,-490 C-180,-460 -178,-412 -200,-390 C-218,-372 -240,-378 -244,-398", 44, LILAC),
        ("M-126,-470 C-172,-430 -166,-384 -192,-354 C-210,-334 -236,-334 -244,-356", 44, PINK),
    )


def tail_root():
    return _locks(
        ("M146,-366 C200,-440 272,-400 266,-324 C263,-288 272,-266 292,-268", 50, LILAC),
        ("M148,-362 C200,-396 212,-340 196,-290 C184,-250 184,-222 204,-208", 46, PALE),
        ("M146,-366 C204,-424 248,-380 238,-310 C232,-266 240,-232 266,-226", 54, PINK),
    )


def tail_tip():
    return _locks(
        ("M200,-340 C176,-270 206,-220 198,-176 C194,-152 180,-140 166,-146", 48, DEEP),
        ("M230,-350 C262,-280 244,-230 256,-190 C262,-168 278,-160 292,-172", 52, PALE),
        ("M214,-350 C196,-280 240,-220 236,-160 C234,-126 214,-108 196,-116", 58, LILAC),
        ("M220,-330 C206,-270 226,-220 244,-176 C252,-152 256,-132 276,-128", 38, PINK),
    )


def tail_bow():
    loop = path("M0,0 C-12,-30 -42,-30 -40,-4 C-40,20 -14,18 0,0Z")
    colour = mix(SKY, MINT, 0.4)
    wing = solid(loop, colour, stroke(path("M-4,-1 Q-16,-8 -25,-6"), ink(colour), 1.6, 0.6))
    return group(wing, wing.mirrored(), pearl(0, 0, 8, GOLD)).at(166, -388, 0.9, 48)


def tangle(spine, reach, seed):
    """Dull locks that cross and stick out along a curve, with frizz, straw and a leaf caught in them."""
    chance = random.Random(seed)
    places = path(spine).along(5)

    def stray(x, y, side):
        line = path("M-.35,-.7 C-.3,-.1 .1,.1 .45,.15 S.95,.1 1.1,-.15").scaled(side * reach, reach)
        tone = mix(chance.choice((PINK, LILAC, PALE)), MATTED, 0.6)
        return lock(line.at(x, y, chance.uniform(0.8, 1.1), chance.uniform(-25, 25)).d, 0.3 * reach, tone)

    def frizz(x, y, side):
        coil = [polar(7, 90 * i, (side * (0.3 * reach + 3.4 * i), 0)) for i in range(11)]
        return stroke(smooth(coil, closed=False).at(x, y, turn=chance.uniform(-40, 20)), ink(MATTED), 2)

    def straw(x, y):
        stalk = path("M-22,0 L22,0 M10,0 l11,-7").at(x, y, turn=chance.uniform(-60, 60))
        return stroke(stalk, ink(GOLD), 5), stroke(stalk, BUTTER, 2.6)

    return group(
        (frizz(x, y, 1 if i % 2 else -1) for i, (x, y, _) in enumerate(places[1:])),
        (stray(x, y, side) for x, y, _ in reversed(places) for side in chance.sample((-1, 1), 2)),
        (straw(x, y) for x, y, _ in places[::3]),
        leaf(*places[2][:2], 30, chance.uniform(40, 120)),
    )
