"""Emma before her beauty care: tangled hair, a mucky face and yellow teeth in head space, and her old dress."""

import random

from cast.emma.cloth import *
from cast.emma.hair import HAIR, HAIR_DEEP, HAIR_LIGHT, HAIR_LINE, Lock
from kit import *

TOUSLED = mix(HAIR, WOOD, 0.2)
MUD = mix(CHESTNUT, WOOD, 0.6)
JAM = mix(ROSE, BERRY, 0.55)
YELLOW_TEETH = mix(CREAM, BUTTER, 0.7)
HOMESPUN = mix(TEAL, "#b9b5a0", 0.5)
APRON = mix(CREAM, WOOD, 0.14)

# The game can only fade the tangles, and half-faded hair looks ghostly over anything but hair. So these keep
# within her combed outline, and only thin curls stick out. Each is (middle, widths), from back to front.
_SIDE_TANGLES = [
    ("M70,-40 C94,-16 74,8 88,30 C100,50 84,66 96,84", [10, 16, 18, 15, 0]),
    ("M74,-20 C72,0 88,14 78,36 C70,54 82,66 70,74 C64,77 60,72 62,67", [6, 11, 13, 11, 7, 0]),
]
_TOP_TANGLES = [
    ("M-16,-88 C-40,-98 -44,-76 -60,-70 C-76,-62 -66,-44 -80,-32", [14, 22, 22, 16, 0]),
    ("M-18,-90 C10,-102 22,-82 44,-79 C68,-76 60,-50 82,-38", [14, 22, 24, 18, 0]),
    ("M-16,-88 C-40,-92 -34,-64 -54,-58 C-74,-50 -58,-24 -74,-12", [10, 22, 24, 16, 0]),
    ("M-14,-88 C16,-96 16,-66 42,-66 C70,-64 56,-28 76,-14", [10, 24, 26, 18, 0]),
    ("M-18,-88 C4,-80 0,-58 24,-56 C48,-54 40,-34 60,-24", [8, 22, 22, 14, 0]),
    ("M-18,-88 C-30,-78 -22,-62 -38,-54 C-52,-48 -46,-34 -58,-26", [6, 17, 17, 11, 0]),
    ("M-18,-86 C-4,-74 -16,-58 2,-50 C14,-46 16,-38 28,-40", [5, 16, 15, 9, 0]),
    ("M-8,-66 C4,-90 22,-72 32,-86 C38,-94 46,-92 50,-87", [0, 10, 12, 8, 0]),
    ("M-20,-68 C-34,-62 -36,-82 -48,-78 C-56,-76 -58,-80 -57,-86", [0, 9, 11, 7, 0]),
    ("M26,-50 C42,-72 52,-48 66,-62 C72,-68 78,-68 82,-64", [0, 9, 11, 7, 0]),
]
_SNARLS = ((-54, -62, 9), (20, -78, 10), (62, -46, 8), (78, 44, 7), (-76, 40, 7))

# The curls that spring out, by slot: the game smooths "6" and "7" on the left, "2" to "4" on the right.
STRAY_LOCKS = {
    "1": ("M-16,-94 C-20,-112 -6,-126 4,-120 C12,-114 2,-106 -2,-113", [3, 7, 5.5, 3.5, 0]),
    "2": ("M20,-96 C30,-110 46,-112 48,-104 C49,-98 42,-97 41,-101", [2, 6, 5, 3, 0]),
    "3": ("M56,-80 C68,-92 82,-88 80,-79 C79,-74 73,-75 73,-79", [2, 6, 5, 3, 0]),
    "4": ("M58,-36 C70,-22 54,-12 60,2 C66,14 56,22 62,32 C66,37 71,33 68,29", [1, 7, 6, 5, 3, 0]),
    "6": ("M-40,-92 C-48,-106 -64,-106 -65,-97 C-65,-91 -58,-91 -58,-95", [2, 6, 5, 3, 0]),
    "7": ("M-54,-40 C-68,-26 -54,-14 -61,0 C-67,12 -57,20 -63,30 C-67,35 -72,31 -69,27", [1, 7, 6, 5, 3, 0]),
}


def tangle(middle, widths, colour=TOUSLED):
    return Lock.along(middle, widths).drawn((0.45,), colour, gleam=0.07)


def _strand(curve):
    return group(stroke(curve, HAIR_LINE, 1.5, 0.8), stroke(curve, mix(TOUSLED, HAIR_LIGHT, 0.4), 0.8))


def _snarl(x, y, radius, chance):
    """A knot, scribbled round and round."""
    points = [polar(radius * chance.uniform(0.35, 1.1), 83 * i, (x + i / 4 - 3, y)) for i in range(24)]
    return group(glow(x, y, 1.4 * radius, colour=HAIR_DEEP), _strand(smooth(points, closed=False)))


def _frizz(turn, chance):
    """A single hair that loops out of her outline."""
    loop = path("M0,4 C-2,-4 6,-7 5,-11 C4,-15 -2,-12 1,-9 C4,-6 9,-10 10,-14")
    x, y = polar(1, turn)
    return _strand(loop.scaled(chance.choice((-1, 1)), 1).at(78 * x, 62 * y - 40, 0.9, turn + 90))


def _twig():
    return group(
        piping(path("M34,-62 L54,-82 M45,-73 L58,-71"), WOOD, 2),
        leaf(52, -80, 15, 10, LEAF),
        leaf(57, -71, 13, 100, mix(LEAF, GOLD, 0.4)),
    )


def _feather():
    """Out of her pillow."""
    vane = path("M0,0 C-8,-6 -8,-18 2,-28 C4,-22 7,-20 6,-14 L3,-12 L6,-10 C5,-5 3,-2 0,0Z")
    return group(solid(vane, CREAM, line=0.7), stroke(path("M0,5 Q-2,-10 1,-22"), darker(CREAM, 0.4), 0.7))


def messy_hair():
    """It lies over her combed hair, which shows as this fades."""
    chance = random.Random(5)

    def tangles(locks):
        return group(
            tangle(*lock, mix(TOUSLED, HAIR_DEEP, 0.45 * (1 - i / len(locks))))
            for i, lock in enumerate(locks)
        )

    return group(
        (_frizz(turn, chance) for turn in range(-160, -15, 14)),
        both(tangles(_SIDE_TANGLES)),
        tangles(_TOP_TANGLES),
        (_snarl(*knot, chance) for knot in _SNARLS),
        _twig(),
        _feather().at(-32, -66, 1, -32),
        leaf(-58, -34, 16, -30, GOLD),
    )


def bed_head():
    """The mud, the tangles and all their curls, for a still picture."""
    return group(face_dirt(), messy_hair(), (tangle(*lock) for lock in STRAY_LOCKS.values()))


_BLOBS = (
    "M-1,-.2 C-1.2,-.8 -.6,-1 -.3,-.75 C-.05,-.55 .1,-1.1 .5,-.95 C.85,-.8 .6,-.4 .85,-.25 C1.25,0 1.1,.5 .7,.5 "
    "C.4,.5 .55,1.3 .2,1.3 C-.15,1.3 .05,.7 -.25,.72 C-.7,1 -1.15,.6 -.9,.25 C-.8,.1 -.95,0 -1,-.2Z",
    "M-1.1,.1 C-1.2,-.4 -.7,-.4 -.55,-.6 C-.3,-1.1 .3,-1 .45,-.65 C.55,-.45 1.15,-.6 1.15,-.05 "
    "C1.15,.35 .75,.3 .65,.55 C.5,1 .05,.9 -.1,.7 C-.3,.5 -.35,1.1 -.65,1 C-.95,.85 -.6,.5 -1.1,.1Z",
)


def _splat(x, y, rx, ry, turn, chance, colour=MUD):
    """A glossy blob with round lobes and flying drops. A soft edge would look like a bruise."""
    blob = path(chance.choice(_BLOBS)).scaled(rx, ry)
    drops = (ellipse(dx * rx, dy * ry, size * ry) for dx, dy, size in ((1.3, -0.7, 0.2), (-1.2, 0.9, 0.15)))
    return group(
        (solid(each, colour, line=0.35, depth=0.08 * ry) for each in (blob, *drops)),
        fill(ellipse(-0.25 * rx, -0.28 * ry, 0.24 * rx, 0.13 * ry), WHITE, 0.7),
    ).at(x, y, 1, turn)


def _paw_print():
    pad = path("M0,-2.6 C3,-2.6 3.6,0 5.4,2 C7,5.4 3.6,6.8 0,5.6").symmetric()
    toes = (ellipse(0, -8.4, 2, 2.7).turned(turn, about=(0, 2)) for turn in (-48, -16, 16, 48))
    return group(solid(each, MUD, line=0.35, depth=0) for each in (pad, *toes))


def face_dirt():
    """Mud, a print of her kitten's paw and some of breakfast's jam."""
    chance = random.Random(8)
    return group(
        _splat(-37, 33, 12, 9.5, 6, chance),
        _paw_print().at(40, 32, 1.05, 18),
        _splat(0, -22, 8, 6, -18, chance),
        _splat(1, 22, 4.6, 3.2, 0, chance),
        _splat(23, 51, 6, 4.6, -20, chance, JAM),
    )


def crumbs():
    """On the bared teeth."""
    spots = ((-7.6, 43.4, 1.7), (-5.2, 44.4, 0.8), (6.6, 43.8, 1.4))
    return group(fill(ellipse(x, y, radius, 0.75 * radius), GOLD, 0.8) for x, y, radius in spots)


def _mend(x, y, size, turn, colour):
    square = rect(-size, -size, 2 * size, 2 * size, 0.2 * size)
    stitches = stroke(square.scaled(0.76), CREAM, 0.09 * size, dashes=f"{0.22 * size} {0.26 * size}")
    return group(fabric(square, colour, depth=0), stitches).at(x, y, 1, turn)


def _collar():
    """Round, stitched and a little askew."""
    edge = path("M38,-641 C42,-622 18,-604 0,-622")
    flap = joined(path("M0,-633 C8,-637 14,-645 15.5,-655 C21,-648 31,-645 38,-641"), edge)
    stitches = stroke(edge.scaled(0.84, about=(16, -640)), CORAL, 0.7, dashes="1.6 2")
    half = group(lace(edge, 12, 2.4, CREAM), solid(flap, APRON, stitches, line=0.9, depth=2))
    return group(half.mirrored(), half.turned(3, about=(18, -653)), bow(0, -626, 11, CORAL, 1.5))


def old_bodice():
    chance = random.Random(2)
    sprigs = (
        flower(x + y % 8 * 2, y, 2.4, CREAM).faded(0.7)
        for x in range(-48, 48, 16)
        for y in range(-624, -510, 12)
    )
    return group(
        bodice(HOMESPUN, "high", sprigs, _splat(-20, -590, 7, 5, 0, chance), point=2),
        (pearl(0, y, 2.6, WOOD) for y in range(-604, -520, 15)),
        puff_sleeves(HOMESPUN, APRON, 0.88),
        _collar(),
        _mend(22, -590, 7, 12, mix(GOLD, WOOD, 0.3)),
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
        skirt.drawn(HOMESPUN, _splat(-40, -190, 24, 14, 0, chance)).without(tears),
        _mend(62, -226, 21, 12, mix(CORAL, WOOD, 0.5)),
        _mend(-72, -270, 16, -16, mix(GOLD, WOOD, 0.5)),
        fabric(apron, APRON, _splat(22, -336, 15, 10, 20, chance)),
        fabric(pocket, darker(APRON, 0.1), depth=0),
        piping(path("M-31,-510 Q0,-502 31,-510"), APRON, 8),
    )
