"""Emma's long chestnut hair, in head space, built from locks that each carry their own strands and shine."""

import math
from functools import cache

from kit import *

from .face import FACE_OUTLINE, LINE, SKIN_SHADE

HAIR = mix(mix(CHESTNUT, ORANGE, 0.3), CHERRY, 0.05)
HAIR_DEEP = mix(CHESTNUT, PLUM, 0.3)
HAIR_LIGHT = mix(ORANGE, BUTTER, 0.55)
HAIR_LINE = mix(CHESTNUT, "#4a1c28", 0.62)

_STEPS = 28


class Lock:
    """The hair between two edges, each a list of points from the root to the tip."""

    def __init__(self, one, other):
        self.ribs = list(zip(one, other))

    @staticmethod
    def between(one, other):
        """From the path data of its two edges."""
        return Lock(*([place[:2] for place in path(edge).along(_STEPS + 1)] for edge in (one, other)))

    @staticmethod
    def along(centre_line, widths):
        """From the path data of its middle, and its widths from root to tip."""
        points = taper(path(centre_line), widths).contours[0][0][:-1:3]
        half = len(points) // 2
        return Lock(points[:half], points[: half - 1 : -1])

    def _point(self, across, down):
        place = min(max(down, 0), 0.9999) * (len(self.ribs) - 1)
        near, far = (between(*self.ribs[int(place) + i], across) for i in (0, 1))
        return between(near, far, place % 1)

    @property
    def outline(self):
        def edge(points):
            return [(*points[0], 0), *points[1:-1], (*points[-1], 0)]

        one, other = zip(*self.ribs)
        return smooth(edge(one) + edge(other[::-1]))

    def streak(self, across, width, start, end):
        """A sliver that follows the hair, pointed at both ends. All four are fractions of the lock."""
        count = max(4, round(14 * (end - start)))

        def edge(sign, steps):
            for i in steps:
                swell = sign * width / 2 * math.sin(math.pi * i / count)
                point = self._point(across + swell, start + (end - start) * i / count)
                yield (*point, 0 if i in (0, count) else 1)

        return smooth([*edge(1, range(count)), *edge(-1, range(count, 0, -1))])

    def drawn(self, shines=(0.35,), colour=HAIR, gleam=0.13):
        """With a band of light at each fraction of its length in `shines`, reaching `gleam` each way."""
        outline = self.outline
        root, tip = self._point(0.5, 0), self._point(0.5, 1)
        tones = mix(colour, HAIR_DEEP, 0.4), colour, mix(colour, HAIR_LIGHT, 0.1), colour
        strands = ((0.22, 0.02, 0.7), (0.5, 0.3, 0.98), (0.72, 0.04, 0.55))
        return group(
            fill(outline, linear(*tones, start=root, end=tip, absolute=True)),
            group(
                fill(self.streak(0.98, 0.5, 0, 1), HAIR_DEEP, 0.32),
                (self._shine(place, colour, gleam) for place in shines),
                (fill(self.streak(across, 0.04, *span), HAIR_DEEP, 0.5) for across, *span in strands),
            ).clipped(outline),
            stroke(outline, HAIR_LINE, 0.8 * LINE, 0.8),
        )

    def _shine(self, place, colour, gleam):
        light = mix(colour, HAIR_LIGHT, 0.85)
        yield fill(self.streak(0.42, 0.72, place - 2 * gleam, place + 2 * gleam), light, 0.26)
        for across, shift, reach in ((0.16, -0.1, 0.7), (0.35, 0.1, 1.1), (0.58, -0.15, 0.85)):
            middle = place + shift * gleam
            yield fill(self.streak(across, 0.1, middle - reach * gleam, middle + reach * gleam), light, 0.72)


# Each is (upper edge, lower edge, where it shines), from back to front. She parts her hair on the left.
_FRINGE = [
    (
        "M-17,-99 C-44,-110 -80,-82 -81,-38 C-82,-16 -72,0 -61,7",
        "M-20,-72 C-40,-76 -56,-52 -57,-26 C-58,-14 -58,-4 -61,7",
        0.38,
    ),
    (
        "M-17,-99 C14,-118 80,-102 83,-42 C84,-18 73,0 61,7",
        "M-20,-72 C14,-84 54,-64 56,-28 C57,-16 58,-4 61,7",
        0.44,
    ),
    (
        "M-19,-66 C-30,-92 -66,-74 -70,-40 C-72,-26 -76,-16 -88,-17",
        "M-19,-64 C-26,-50 -42,-46 -52,-29 C-61,-13 -78,-7 -88,-17",
        0.4,
    ),
    (
        "M-20,-68 C-8,-106 58,-92 70,-48 C74,-32 80,-20 92,-23",
        "M-20,-66 C6,-70 38,-54 52,-34 C64,-16 82,-10 92,-23",
        0.42,
    ),
    (
        "M-20,-66 C-6,-88 38,-76 49,-46 C53,-34 56,-24 60,-12",
        "M-20,-65 C-12,-50 8,-45 28,-40 C44,-36 55,-26 60,-12",
        0.42,
    ),
    (
        "M-20,-66 C-4,-74 12,-62 18,-50 C21,-44 26,-39 33,-36",
        "M-20,-65 C-20,-50 -6,-41 8,-37 C16,-35 26,-34 33,-36",
        0.42,
    ),
]
_WISP = "M-19,-66 C-25,-54 -20,-41 -8,-33", [1, 4.4, 3.4, 0]
_TENDRIL = "M58,-34 C64,-16 63,-2 60.6,8 C58.6,16 58,24 53,31", [13, 13, 9, 5, 0]

# Each is (middle, widths, where it shines), on the right and from back to front.
_TRESSES = [
    (
        "M58,-50 C86,-14 70,24 92,62 C114,98 132,120 116,158 C104,186 112,208 134,204",
        [30, 36, 40, 44, 28, 0],
        (0.24, 0.6),
    ),
    (
        "M52,-20 C76,20 56,56 78,98 C100,138 106,164 92,198 C82,222 88,242 104,240",
        [26, 34, 42, 44, 30, 0],
        (0.3, 0.62),
    ),
    (
        "M34,20 C48,56 34,92 54,134 C70,170 72,194 60,222 C52,246 60,268 78,270",
        [26, 36, 42, 42, 28, 0],
        (0.55,),
    ),
]
_CURL = "M68,-24 C90,4 76,30 88,54 C98,74 120,74 121,57 C121,47 111,44 107,51", [16, 24, 23, 14, 7, 0]


@cache
def hair_back():
    """The mass of hair in the shade behind her neck and back."""
    mass = path("M0,-98 C50,-98 76,-70 78,-20 C80,40 96,110 92,170 C88,220 60,250 0,252").symmetric()
    return group(fill(mass, linear(darker(HAIR_DEEP), HAIR_DEEP)), stroke(mass, HAIR_LINE, LINE))


@cache
def tresses(side):
    """The long waves that fall behind one shoulder. They swing from the temple, at (55 x side, -40)."""
    shaded = mix(HAIR, HAIR_DEEP, 0.2), mix(HAIR, HAIR_DEEP, 0.3), mix(HAIR, HAIR_DEEP, 0.55)
    waves = [
        Lock.along(middle, widths).drawn(shines, colour, gleam=0.07)
        for (middle, widths, shines), colour in zip(_TRESSES, shaded)
    ]
    return group(waves[::-1], Lock.along(*_CURL).drawn((0.42,), gleam=0.1)).scaled(side, 1 + 0.03 * side)


@cache
def side_lock(side):
    """The tendril in front of one ear. It swings from (60 x side, -30)."""
    return Lock.along(*_TENDRIL).drawn((0.4,)).scaled(side, 1)


@cache
def hair_front():
    """The top of her head and her fringe, with the shadow that they cast on her forehead."""
    locks = [(Lock.between(upper, lower), shine) for upper, lower, shine in _FRINGE]
    wisp = Lock.along(*_WISP)
    shadow = group(fill(lock.outline.moved(0.5, 4), SKIN_SHADE) for lock in (wisp, *dict(locks)))
    return group(
        shadow.faded(0.6).clipped(FACE_OUTLINE),
        fill(ellipse(-19, -76, 12), HAIR_DEEP),
        wisp.drawn(()),
        (lock.drawn((shine,)) for lock, shine in locks),
    )
