"""The three princes' hair, in head space."""

import math
import random
from typing import NamedTuple

from cast.emma.hair import Lock
from kit import *


class Tones(NamedTuple):
    base: str
    deep: str
    light: str


BLOND = Tones(mix(GOLD, ORANGE, 0.2), mix(ORANGE, CHESTNUT, 0.5), lighter(BUTTER, 0.3))
RAVEN = Tones(mix(PLUM, "#2b2a55", 0.7), "#211838", mix(ROYAL, LILAC, 0.35))
COCOA = Tones(mix(CHESTNUT, "#3a1c20", 0.62), "#341a24", mix(CHESTNUT, ORANGE, 0.25))


def _edge(shape, tones):
    return stroke(shape, darker(tones.deep, 0.4), 1.2)


def _mass(outline, tones):
    return group(fill(outline, linear(tones.base, mix(tones.base, tones.deep, 0.6))), _edge(outline, tones))


def _lock(lit_edge, shaded_edge, tones, shine=0.45):
    lock = Lock.between(lit_edge, shaded_edge)
    gleams = ((0.16, -0.02, 0.12), (0.36, 0.02, 0.18), (0.58, -0.02, 0.12))
    inside = group(
        fill(lock.streak(0.98, 0.55, 0, 1), tones.deep, 0.4),
        fill(lock.streak(0.4, 0.7, shine - 0.3, shine + 0.3), tones.light, 0.22),
        (
            fill(lock.streak(x, 0.1, shine + dy - reach, shine + dy + reach), tones.light, 0.7)
            for x, dy, reach in gleams
        ),
        (
            fill(lock.streak(x, 0.04, *span), tones.deep, 0.55)
            for x, *span in ((0.26, 0, 0.6), (0.68, 0.3, 0.98))
        ),
    )
    return group(fill(lock.outline, tones.base), inside.clipped(lock.outline), _edge(lock.outline, tones))


def _locks(tones, *edges):
    return group(_lock(lit, shaded, tones) for lit, shaded in edges)


def _cap(tones):
    """Short hair close to the skull, down to the sideburns."""
    half = path(
        "M0,-101 C46,-101 74,-76 73,-34 C73,-20 69,-8 65,2 L59,17 C56,4 58,-12 54,-26 C50,-42 46,-58 0,-60"
    )
    return _mass(half.symmetric(), tones)


def swept_quiff():
    front = _locks(
        BLOND,
        (
            "M-34,-86 C-62,-92 -80,-62 -74,-36 C-73,-28 -75,-22 -80,-17",
            "M-34,-58 C-48,-56 -52,-42 -56,-30 C-60,-20 -70,-15 -80,-17",
        ),
        (
            "M-32,-66 C-40,-92 -68,-84 -74,-64 C-76,-58 -80,-54 -86,-53",
            "M-32,-56 C-42,-58 -48,-52 -56,-47 C-66,-42 -78,-44 -86,-53",
        ),
        (
            "M20,-90 C60,-92 80,-62 76,-36 C75,-28 77,-22 81,-18",
            "M20,-58 C44,-56 52,-44 56,-30 C60,-20 70,-15 81,-18",
        ),
        (
            "M-40,-78 C-44,-108 -6,-116 22,-108 C36,-104 48,-104 58,-110",
            "M-30,-66 C-10,-84 10,-80 30,-82 C46,-84 56,-94 58,-110",
        ),
        (
            "M-35,-64 C-34,-100 10,-102 42,-88 C58,-81 72,-78 84,-84",
            "M-30,-58 C-10,-74 14,-64 38,-58 C60,-54 78,-64 84,-84",
        ),
        (
            "M-33,-56 C-28,-88 12,-84 40,-66 C56,-56 70,-50 86,-54",
            "M-32,-55 C-14,-62 6,-52 28,-43 C52,-34 74,-36 86,-54",
        ),
        (
            "M-33,-56 C-22,-74 6,-68 18,-54 C24,-46 28,-40 38,-36",
            "M-32,-55 C-22,-54 -14,-48 -4,-42 C8,-35 24,-32 38,-36",
        ),
        ("M-31,-57 C-48,-58 -50,-40 -38,-31", "M-31,-56 C-38,-52 -41,-42 -38,-31"),
    )
    return group(_cap(BLOND), front)


def parted_waves():
    front = _locks(
        RAVEN,
        (
            "M24,-98 C58,-104 80,-70 75,-38 C74,-28 72,-16 66,-6",
            "M26,-66 C44,-62 52,-46 55,-30 C57,-20 60,-12 66,-6",
        ),
        (
            "M26,-98 C-6,-124 -78,-102 -77,-44 C-77,-30 -73,-16 -66,-6",
            "M22,-72 C-20,-78 -50,-56 -55,-30 C-57,-20 -60,-12 -66,-6",
        ),
        (
            "M26,-64 C34,-94 66,-82 70,-56 C71,-48 74,-42 81,-39",
            "M26,-61 C36,-62 42,-54 48,-45 C56,-35 70,-33 81,-39",
        ),
        (
            "M27,-66 C18,-110 -40,-104 -62,-74 C-68,-66 -76,-60 -87,-61",
            "M26,-64 C0,-76 -26,-62 -44,-50 C-58,-41 -78,-44 -87,-61",
        ),
        (
            "M27,-63 C14,-92 -26,-84 -40,-62 C-46,-52 -54,-42 -68,-37",
            "M26,-61 C10,-66 0,-56 -14,-47 C-28,-37 -50,-31 -68,-37",
        ),
        (
            "M27,-62 C14,-76 -6,-66 -8,-50 C-9,-44 -10,-38 -16,-33",
            "M26,-61 C18,-58 16,-50 9,-43 C3,-37 -6,-33 -16,-33",
        ),
    )
    return group(_cap(RAVEN), front)


def _curl(x, y, size, turn):
    coil = path("M-.8,.3 C-.9,-.6 .3,-.95 .6,-.2 C.75,.35 .1,.6 -.1,.2").at(x, y, size, turn)
    lit = max(0.25, 0.85 - math.dist((x, y), (-22, -82)) / 110)
    return group(
        fill(taper(coil.moved(0.6, 1.8), (0.2, 2.6, 2, 0.2)), COCOA.deep, 0.7),
        fill(taper(coil, (0.2, 2.4, 1, 0.1)), COCOA.light, lit),
    )


def curls():
    chance = random.Random(3)
    mop = path(
        "M-66,-22 C-84,-44 -80,-84 -52,-100 C-24,-116 34,-116 58,-98 C82,-80 82,-44 66,-22 "
        "C56,-26 54,-42 44,-48 C20,-56 -10,-42 -42,-50 C-54,-46 -56,-28 -66,-22Z"
    )
    outline = scalloped(mop, 25, 0.42)
    rows = (
        ("M-70,-40 C-84,-122 86,-122 70,-40", 13),
        ("M-58,-56 C-44,-100 48,-100 58,-54", 8),
        ("M-38,-64 Q0,-76 40,-66", 5),
        ("M-26,-52 Q0,-52 26,-55", 4),
    )
    coils = [
        _curl(
            x + chance.uniform(-2, 2),
            y + chance.uniform(-2, 2),
            chance.uniform(8, 10),
            chance.uniform(-50, 60),
        )
        for line, count in rows
        for x, y, _ in path(line).along(count)
    ]
    tones = radial(mix(COCOA.base, COCOA.light, 0.3), COCOA.base, COCOA.deep, centre=(0.38, 0.3), radius=0.85)
    front = group(_cap(COCOA), fill(outline, tones), group(coils).clipped(outline), _edge(outline, COCOA))
    return front
