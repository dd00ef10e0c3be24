"""The ten gloves. Each takes one of the hand shapes and is drawn in the forearm's own space."""

from kit import *

from ..body import WRIST, forearm_edge
from ..cloth import beads, bow, lace, piping, shade_of
from .charms import *

_FINGERTIPS = WRIST + 60
_KNUCKLES = WRIST + 21


def _across(y):
    """A line round the arm at that distance from the elbow."""
    half = 12.4 - 4.6 * min(max((y - 20) / 56, 0), 1)
    return path(f"M{-half},{y} Q0,{y + 4} {half},{y}")


def _glove(hand, colour, top, *pattern, bottom=_FINGERTIPS, opacity=1):
    edge, fingers = forearm_edge(hand)
    sheen = fill(taper(path(f"M4,10 Q3,50 1.6,{WRIST + 18}"), [1, 4.6, 2, 4, 0]), lighter(colour, 0.8), 0.6)
    return group(
        fill(edge, colour, opacity),
        group(pattern, glow(-12, 60, 11, 80, shade_of(colour, 0.5), 0.7), sheen).clipped(edge),
        stroke(fingers, ink(colour), 1.1),
        stroke(edge, ink(colour), 1.6),
    ).clipped(rect(-30, top, 60, bottom - top))


def _flare(top, bottom, half, colour, lobes=5):
    """A cuff that widens from the arm at `bottom` to a scalloped edge at `top`."""
    edge = scalloped(path(f"M{-half},{top + 2} Q0,{top - 3} {half},{top + 2}"), lobes, 0.45).d
    pleats = path(f"M-3,{bottom} L{-0.6 * half},{top} M3,{bottom} L{0.6 * half},{top} M0,{bottom} V{top}")
    shape = path(f"{edge}L8.4,{bottom} Q0,{bottom + 3} -8.4,{bottom}Z")
    return enamel(shape, colour, stroke(pleats, shade_of(colour, 0.4), 0.9), line=1.2)


def opera_glove(hand):
    return group(_glove(hand, WHITE, 10), beads(_across(10), 5, 3.2), beads(path("M0,52 V80"), 4, 2, GOLD))


def bow_glove(hand):
    return group(_glove(hand, ROSE, 74), _flare(58, 78, 17, lighter(BLUSH, 0.4)), bow(0, 79, 13, BERRY))


def lace_mitt(hand):
    net = (path(f"M-20,{y} l40,{rise}") for y in range(0, 140, 7) for rise in (-30, 30))
    return group(
        lace(_across(32), 5, 3.6, LILAC),
        lace(path(f"M-9,{_KNUCKLES} H15"), 6, 2.6, LILAC),
        _glove(hand, LILAC, 32, (stroke(each, VIOLET, 0.7) for each in net), bottom=_KNUCKLES, opacity=0.75),
        rose(0, WRIST, 7.5, VIOLET),
    )


def fur_glove(hand):
    return group(
        _glove(hand, SKY, 60), fur(path("M-15,60 Q0,63 15,60"), 17), snowflake().at(1, WRIST + 15, 0.7)
    )


def star_glove(hand):
    stars = (twinkle().at(x, y, 0.42) for x, y in ((-4, 28), (4, 42), (-3, 56), (2, 70), (0, WRIST + 16)))
    peak = enamel(path("M-12.6,16 L0,-4 L12.6,16 Q0,21 -12.6,16Z"), GOLD, line=1.2)
    return group(_glove(hand, NIGHT, 14), stars, peak, gem(ellipse(0, 11, 3.2), SKY))


def candy_glove(hand):
    stripes = (stroke(path(f"M-16,{y} l32,-12"), CHERRY, 5.5) for y in range(32, WRIST + 8, 12))
    return group(
        _glove(hand, WHITE, 20, stripes), _flare(8, 24, 17, CHERRY), gem(heart(1, WRIST + 15, 5.4), CHERRY)
    )


def vine_glove(hand):
    vine = path("M-10,26 C14,34 12,44 -8,52 C12,58 10,70 -6,76 L4,96")
    return group(
        (leaf(x / 3, 32, 26, x, LEAF) for x in (-24, 24, 0)),
        _glove(hand, MINT, 26, stroke(vine, darker(LEAF, 0.3), 1.6)),
        (flower(x, y, size, BLUSH) for x, y, size in ((0, 28, 9), (3, 60, 6), (1, WRIST + 13, 7))),
    )


def gold_gauntlet(hand):
    cuff = path("M0,28 L7,40 L18,34 C12,52 9,68 8.6,82 Q4,84 0,84").symmetric()
    return group(
        _glove(hand, BUTTER, 70),
        enamel(cuff, GOLD, line=1.3),
        gem(LOZENGE.at(0, 56, 0.9), CHERRY),
        beads(_across(80), 5, 2.2),
    )


def dotted_glove(hand):
    dots = (
        fill(ellipse(7 * i + 3.5 * (j % 2), 44 + 7 * j, 1.7), WHITE) for i in range(-3, 4) for j in range(10)
    )
    frills = (
        _flare(top, top + 16, half, colour)
        for top, half, colour in ((24, 20, ORANGE), (34, 17, BUTTER), (44, 14, CORAL))
    )
    return group(_glove(hand, CORAL, 44, dots), frills)


def ribbon_mitt(hand):
    ribbon = polygon([(-11, 22), (10, 36), (-9, 50), (8, 64), (-7, 78)], closed=False)
    point = path(f"M-7.6,{WRIST - 4} H7.6 L11,{WRIST + 12} L2,{WRIST + 30} L-10,{WRIST + 12}Z")
    return group(
        piping(ribbon + ribbon.mirrored(), TEAL, 3),
        enamel(point, TEAL, line=1.2),
        beads(_across(WRIST - 4), 5, 2.4),
        shell().at(1, WRIST + 11, 0.7),
        piping(_across(20), TEAL, 5),
        bow(0, 21, 14, MINT),
    )


GLOVES = [
    opera_glove,
    bow_glove,
    lace_mitt,
    fur_glove,
    star_glove,
    candy_glove,
    vine_glove,
    gold_gauntlet,
    dotted_glove,
    ribbon_mitt,
]
