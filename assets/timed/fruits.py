"""Twelve fruits, whole and cut open, for any scene that needs one. Each is about 140 across, about the origin."""

import random
from typing import NamedTuple

from kit import *

RIPE_RED = darker(mix(CHERRY, "#ff2a2a", 0.5), 0.04)
CITRUS = mix(ORANGE, "#ff8400", 0.6)
YELLOW = mix(GOLD, "#ffe62e", 0.7)
LIME = mix(LEAF, "#b4e02c", 0.65)
RIND = darker(LEAF, 0.3)
PULP = mix(CREAM, BUTTER, 0.55)
SEED = mix(CHESTNUT, PLUM, 0.6)
LINE = 2.8


class Fruit(NamedTuple):
    whole: Art
    face: Art  # what a cut down the middle shows
    juice: str


def gloss(x, y, length, turn=35):
    """A wet highlight: a curved streak and a dot."""
    streak = taper(path("M0,.5 Q-.2,0 0,-.5").scaled(length), [1, length / 3.6, length / 7])
    return group(
        fill(streak, WHITE, 0.8), fill(ellipse(0.1 * length, -0.72 * length, length / 11), WHITE, 0.8)
    ).at(x, y, turn=turn)


def skin(shape, colour, *details):
    return solid(shape, colour, *details, line=LINE, shine=0.4)


def cut_face(shape, peel, flesh, *details, thickness=0.08):
    """Flesh inside a ring of peel."""
    inside = shape.scaled(1 - thickness, about=shape.box.centre)
    return group(
        fill(shape, peel),
        fill(inside, radial(lighter(flesh, 0.45), flesh, darker(flesh, 0.06))),
        group(details).clipped(inside),
        stroke(shape, ink(peel), LINE),
    )


def pip(x, y, size, turn=0, colour=SEED):
    drop = path("M0,-1 C.35,-.5 .62,-.1 .62,.35 C.62,1.1 -.62,1.1 -.62,.35 C-.62,-.1 -.35,-.5 0,-1Z")
    return group(fill(drop, colour), fill(ellipse(-0.2, 0.3, 0.14, 0.28), WHITE, 0.55)).at(x, y, size, turn)


def stalk(d, widths=(5, 6, 9)):
    return solid(taper(path(d), widths), CHESTNUT, line=1.8, depth=2)


def freckles(box, count, radius, colour, opacity, seed=1):
    chance = random.Random(seed)
    spots = [(chance.uniform(box.left, box.right), chance.uniform(box.top, box.bottom)) for _ in range(count)]
    return group(fill(ellipse(x, y, radius * chance.uniform(0.7, 1.2)), colour, opacity) for x, y in spots)


def core(y):
    """The middle of an apple or a pear."""
    chamber = path("M0,-26 C10,-22 24,-12 24,3 C24,16 10,22 0,28").symmetric().moved(0, y)
    return group(
        stroke(path("M0,-70 V70"), darker(PULP, 0.2), 2),
        fill(chamber, darker(PULP, 0.1)),
        stroke(chamber, darker(PULP, 0.25), 1.6),
        pip(-10, y + 2, 10, 16),
        pip(10, y + 2, 10, -16),
    )


def segments(colour, count, radius):
    """The inside of a citrus fruit."""
    half = 180 / count - 2.2
    corners = [(0, -0.13 * radius, 0.2), (*polar(radius * 0.95, -90 - half), 0.45), (0, -radius)]
    segment = smooth([*corners, (*polar(radius * 0.95, -90 + half), 0.45)])
    cells = [
        fill(ellipse(x * radius, -y * radius, 1.3, 5), WHITE, 0.55) for x, y in ((-0.08, 0.72), (0.05, 0.52))
    ]
    one = group(fill(segment, linear(colour, lighter(colour, 0.35))), cells)
    return group(one.turned(i * 360 / count) for i in range(count))


def apple():
    body = path("M0,-40 C18,-58 64,-54 64,-2 C64,34 40,68 18,66 C10,65 6,61 0,61").symmetric()
    streaks = [stroke(path(f"M{x / 2},-36 Q{x * 1.3},-10 {x},26"), GOLD, 2.4, 0.3) for x in (-14, 12, 28, 42)]
    stem = stalk("M0,-36 Q-2,-56 -10,-70")
    whole = group(
        skin(body, RIPE_RED, glow(14, -34, 44, 30, GOLD, 0.6), streaks),
        stroke(path("M-15,-36 Q0,-26 15,-36"), ink(RIPE_RED), 2.4),
        leaf(-1, -48, 50, 62),
        stem,
        gloss(-42, -12, 32, 18),
    )
    return Fruit(whole, cut_face(body, RIPE_RED, PULP, core(10), thickness=0.07), PULP)


def orange():
    body = ellipse(0, 6, 63, 61)
    whole = group(
        skin(
            body,
            CITRUS,
            glow(-16, -14, 46, colour=GOLD),
            freckles(body.box, 90, 1.4, darker(CITRUS, 0.4), 0.35),
        ),
        leaf(0, -48, 48, 68),
        leaf(0, -48, 36, -52, RIND),
        solid(star(0, -47, 10, inner=0.55), RIND, line=1.6),
        gloss(-40, -12, 28, 28),
    )
    return Fruit(whole, cut_face(body, CITRUS, CREAM, segments(CITRUS, 9, 52).moved(0, 6)), CITRUS)


def watermelon():
    body = ellipse(0, 4, 74, 68)

    def stripe(x):
        places = path(f"M{x / 9},-64 C{x * 1.3},-44 {x * 1.3},52 {x / 9},72").along(15)
        wavy = smooth([(px + (2.6 if i % 2 else -2.6), py) for i, (px, py, _) in enumerate(places)], False)
        return fill(taper(wavy, [2, 12, 15, 12, 2]), darker(RIND, 0.35))

    whole = group(
        stroke(path("M0,-62 C0,-80 18,-82 17,-73 C16,-67 8,-72 14,-78"), ink(RIND), 4),
        skin(body, mix(LEAF, LIME, 0.4), map(stripe, (-66, -36, 0, 36, 66))),
        gloss(-46, -20, 34, 32),
    )
    flesh = fill(ellipse(0, 4, 61, 55), radial(lighter(CHERRY, 0.2), CHERRY, mix(CHERRY, RIPE_RED, 0.6)))
    rings = ((40, 11, 0), (19, 5, 20))
    seeds = [
        pip(*polar(radius, turn + i * 360 / count, (0, 4)), 5.5, turn + i * 360 / count - 90, PLUM)
        for radius, count, turn in rings
        for i in range(count)
    ]
    return Fruit(whole, cut_face(body, RIND, lighter(LIME, 0.65), flesh, seeds, thickness=0.09), CHERRY)


def pear():
    body = path("M0,-56 C20,-56 24,-34 29,-18 C34,-4 54,8 54,34 C54,62 26,74 0,72").symmetric()
    blush = glow(28, 36, 40, colour=ORANGE, opacity=0.65), glow(-16, 20, 36, colour=YELLOW, opacity=0.7)
    whole = group(
        leaf(2, -60, 44, -72, RIND),
        stalk("M0,-52 Q0,-68 12,-79"),
        skin(body, LIME, blush, freckles(body.box, 44, 1.2, CHESTNUT, 0.35)),
        gloss(-35, 26, 26, 22),
    )
    return Fruit(whole, cut_face(body, LIME, PULP, core(30)), lighter(LIME, 0.5))


def strawberry():
    body = path("M0,-42 C22,-52 57,-46 57,-10 C57,24 22,72 0,72").symmetric()
    rows = ((-18, 5), (2, 4), (21, 3), (39, 2), (56, 1))
    seeds = [pip((i - (n - 1) / 2) * 22, y, 4.6, 180, BUTTER) for y, n in rows for i in range(n)]
    sepals = [
        leaf(0, -46, length, turn) for length, turn in ((48, -98), (48, 98), (36, -140), (36, 140), (28, 180))
    ]
    whole = group(
        skin(body, RIPE_RED, seeds),
        solid(taper(path("M0,-44 Q-2,-60 8,-72"), [11, 7, 9]), LEAF, line=1.8),
        sepals,
        gloss(-42, 2, 22, -12),
    )
    rays = [
        stroke(path(f"M0,{y} Q{side * 22},{y - 2} {side * reach},{y + 8}"), WHITE, 2.2, 0.65)
        for y, reach in ((-26, 44), (-10, 44), (6, 38), (22, 29), (38, 19))
        for side in (-1, 1)
    ]
    middle = fill(path("M0,-40 C24,-30 16,20 0,48").symmetric(), radial(BLUSH, WHITE, CREAM))
    return Fruit(whole, cut_face(body, RIPE_RED, mix(CHERRY, CORAL, 0.4), rays, middle), CHERRY)


def lemon():
    half = "M0,-48 C30,-48 50,-34 59,-14 C66,-12 73,-7 73,0 C73,7 66,12 59,14 C50,34 30,48 0,48"
    body = path(half).symmetric()
    whole = group(
        leaf(-62, -6, 50, 14),
        skin(body, YELLOW, freckles(body.box, 70, 1.3, darker(GOLD, 0.4), 0.3)),
        gloss(-26, -26, 30, 66),
    )
    return Fruit(whole, cut_face(ellipse(0, 0, 52, 48), YELLOW, WHITE, segments(YELLOW, 8, 41)), YELLOW)


def pineapple():
    body = path("M0,-30 C30,-30 46,-6 46,26 C46,58 30,78 0,78").symmetric()
    tone = mix(GOLD, CITRUS, 0.35)
    diamond = smooth([(0, -12, 0.3), (12, 0, 0.3), (0, 12, 0.3), (-12, 0, 0.3)])
    scale = group(fill(diamond, linear(YELLOW, tone)), fill(polygon([(0, -3), (3, 3), (-3, 3)]), CHESTNUT))
    scales = [scale.moved(26 * i + 13 * (row % 2), 13 * row - 28) for row in range(9) for i in range(-2, 3)]
    blades = ((44, -62, RIND), (44, 62, RIND), (56, -26, RIND), (56, 26, RIND), (60, 0, LEAF))
    crown = [leaf(0, 0, size, 0, green).scaled(0.7, 1).at(0, -23, turn=turn) for size, turn, green in blades]
    tuft = [leaf(0, -22, 30, turn, LIME) for turn in (-48, 48, 0)]
    whole = group(crown, skin(body, darker(tone, 0.22), scales), tuft)
    fibres = [stroke(path("M0,-17 V-44").at(0, 24, turn=24 * i), GOLD, 2.6) for i in range(15)]
    middle = fill(ellipse(0, 24, 12, 15), CREAM), stroke(ellipse(0, 24, 12, 15), GOLD, 2)
    face = cut_face(body, darker(tone, 0.22), lighter(YELLOW, 0.2), fibres, middle, thickness=0.13)
    return Fruit(whole, face, YELLOW)


def kiwi():
    body = ellipse(0, 0, 66, 52)
    fur = mix(WOOD, CHESTNUT, 0.3)
    hairs = [stroke(path("M0,3 L2,-4").at(x, y, turn=turn), ink(fur), 1.4) for x, y, turn in body.along(44)]
    down = freckles(body.box, 130, 1.1, ink(fur), 0.4), freckles(body.box, 80, 1, BUTTER, 0.6, seed=2)
    rays = [stroke(path("M0,-14 V-40").turned(20 * i), lighter(LIME, 0.6), 2.2) for i in range(18)]
    seeds = [pip(0, -23 - 4 * (i % 2), 3.6, 180, PLUM).turned(20 * i + 10) for i in range(18)]
    middle = fill(scalloped(ellipse(0, 0, 13), 9, 0.3), CREAM)
    face = cut_face(ellipse(0, 0, 52), fur, darker(LIME, 0.08), rays, seeds, middle)
    # A brown oval could be anything, so the whole fruit has its end sliced off.
    whole = group(hairs, skin(body, fur, down), face.scaled(0.56, 0.8).moved(38, 0), gloss(-36, -24, 22, 58))
    return Fruit(whole, face, LIME)


def stone(y, colour):
    shape = path("M0,-27 C12,-20 20,-8 20,3 C20,16 10,24 0,26").symmetric().moved(0, y)
    grooves = path("M-8,-12 q-6,10 0,14 q-4,8 2,14 M2,-16 q5,9 -1,15 q5,8 1,18 M11,-6 q4,8 -1,18").moved(0, y)
    return group(glow(0, y, 38, 44, colour, 0.9), solid(shape, CHESTNUT, stroke(grooves, ink(CHESTNUT), 1.8)))


def peach():
    body = path("M0,-42 C24,-60 64,-42 64,2 C64,42 26,58 0,70").symmetric()
    tone = mix(PEACH, ORANGE, 0.35)
    crease = fill(taper(path("M0,-42 C26,-18 24,34 2,66"), [3, 4.5, 1]), darker(CORAL, 0.35))
    blush = glow(36, 6, 62, colour=mix(CHERRY, ROSE, 0.5), opacity=0.9), glow(-14, 44, 48, colour=CORAL)
    whole = group(
        leaf(0, -44, 52, -66),
        leaf(0, -44, 42, 52, RIND),
        stalk("M0,-40 Q0,-52 3,-60"),
        skin(body, tone, blush, crease),
        gloss(-42, -10, 26, 20),
    )
    return Fruit(whole, cut_face(body, CORAL, mix(GOLD, ORANGE, 0.4), stone(6, CHERRY)), ORANGE)


def plum():
    body = path("M0,-46 C24,-58 56,-36 56,6 C56,44 28,68 0,68").symmetric()
    tone = mix(VIOLET, "#b93fc4", 0.55)
    crease = fill(taper(path("M0,-46 C30,-24 32,30 8,62"), [3, 4, 0.5]), ink(tone), 0.8)
    whole = group(
        leaf(4, -58, 46, 84),
        stalk("M0,-42 Q0,-60 10,-73"),
        skin(body, tone, glow(-18, -6, 38, 48, LILAC, 0.7), crease),
        gloss(-35, -10, 30, 18),
    )
    return Fruit(whole, cut_face(body, tone, GOLD, stone(10, CORAL)), tone)


def banana():
    body = path(
        "M-62,-34 C-44,-6 -24,2 0,2 C26,2 50,-8 68,-24 C74,-24 77,-18 76,-12 "
        "C68,26 36,48 0,48 C-44,48 -76,14 -73,-30Z"
    )
    ridges = [
        stroke(path("M-67,-28 C-54,12 -26,21 0,21 S56,8 72,-18"), darker(GOLD, 0.2), 2.2),
        stroke(path("M-69,-20 C-58,24 -26,37 0,37 S58,20 73,-14"), darker(GOLD, 0.2), 1.6, 0.7),
    ]
    ends = glow(-68, -32, 26, colour=LIME, opacity=1), fill(ellipse(75, -21, 9), CHESTNUT)
    whole = group(
        solid(taper(path("M-67,-26 Q-68,-42 -62,-54"), [12, 10, 13]), LIME, line=2.4, depth=3),
        solid(ellipse(-62, -54, 7, 4).turned(24, (-62, -54)), CHESTNUT, line=1.6),
        skin(body, YELLOW, ridges, ends),
        stroke(path("M-44,2 Q-30,12 -12,12"), WHITE, 4, 0.8),
    )
    middle = fill(star(0, 25, 11, 6, 0.5), darker(PULP, 0.14))
    seeds = [fill(ellipse(*polar(6, 60 * i + 30, (0, 25)), 1.4), CHESTNUT) for i in range(6)]
    face = cut_face(ellipse(0, 25, 24, 23), YELLOW, PULP, middle, seeds, thickness=0.17)
    return Fruit(whole, face, BUTTER)


def dragon_fruit():
    body = path("M0,-54 C26,-54 52,-24 52,12 C52,48 28,70 0,70").symmetric()
    tone = mix(BERRY, "#ff3d9a", 0.65)

    def fin(x, y, turn, size=1):
        shape = path("M-12,0 C-14,-14 -4,-20 2,-36 C6,-22 14,-14 12,0")
        colours = linear((0, LEAF), (0.3, LIME), (0.7, lighter(tone, 0.2)), (1, tone, 0))
        return group(fill(shape, colours), stroke(shape, ink(tone), 2)).at(x, y, size, turn)

    behind = [
        (-12, -44, -24),
        (12, -44, 22),
        (0, -46, 0),
        (-38, -12, -34),
        (38, -12, 30),
        (-42, 34, -42),
        (42, 34, 38),
    ]
    front = [(-17, -4, -12, 0.9), (18, -2, 10, 0.9), (0, 30, 0), (-25, 48, -22, 0.85), (25, 50, 20, 0.85)]
    whole = group((fin(*each) for each in behind), skin(body, tone), (fin(*each) for each in front))
    seeds = freckles(body.box, 110, 1.7, PLUM, 1)
    return Fruit(whole, cut_face(body, tone, "#fdf2f8", seeds, thickness=0.15), tone)


FRUITS = (
    apple,
    orange,
    watermelon,
    pear,
    strawberry,
    lemon,
    pineapple,
    kiwi,
    peach,
    plum,
    banana,
    dragon_fruit,
)
