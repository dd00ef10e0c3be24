"""The checklist: the sheet that each level fills with its own tasks, its button and its ticks."""

import math
import random
from itertools import combinations

from kit import *
from scenery import garland, sunburst
from shared import pictograms
from shared.widgets import arched, button_picture, gilt, gold_edge, pearled_board, posy, tiara

CANVAS = 650, 730  # centred on the window; the close button lies on the sheet's left shoulder
CREST_Y = -252
MEDAL_FROM_BOX = -68, -30
TICK = "#46b957"
MEDAL_TINTS = (BLUSH, SKY, MINT, LILAC, BLUSH, BUTTER)
PARTY = (ROSE, GOLD, SKY, MINT, LILAC, CORAL)


def _medal(icon, colour, radius):
    """A rosette about the origin that shows the task."""
    frill, face = scalloped(ellipse(0, 0, radius - 4), 22, 0.45), ellipse(0, 0, radius - 11)
    half = 0.75 * radius
    return group(
        fill(frill.moved(1, 4), PLUM, 0.22),
        gilt(frill),
        fill(face, radial(WHITE, lighter(colour, 0.7), lighter(colour, 0.2))),
        stroke(face, ink(GOLD), 1.6),
        with_shadow(icon.fitted(-half, -half, 2 * half, 2 * half), 1, 2.5, 1.5, 0.3),
    )


def _tick_box(colour):
    box = rect(-23, -23, 46, 46, 13)
    return group(
        stroke(box.moved(1, 3), PLUM, 8, 0.22),
        stroke(box, WHITE, 9),
        fill(box, linear(mix(WHITE, colour, 0.25), WHITE, WHITE)),
        stroke(box, darker(colour, 0.3), 4),
    )


def _confetti():
    chance = random.Random(4)
    kinds = star(0, 0, 11), heart(0, 0, 8), ellipse(0, 0, 4.5)
    return group(
        fill(
            chance.choice(kinds).at(
                x + chance.uniform(-16, 16), y + chance.uniform(-16, 16), turn=chance.uniform(-30, 30)
            ),
            chance.choice(PARTY),
            0.75,
        )
        for x in range(-244, 250, 61)
        for y in range(-200, 270, 58)
    )


def _paper(colour):
    face = arched(274, -244, -160, 290, 20)
    tint = radial(WHITE, CREAM, lighter(colour, 0.6), radius=0.7)
    roses = garland(path("M30,304 Q130,316 236,300"), 9, 13, (ROSE, CREAM, BUTTER))
    corner = posy().at(276, 294, 0.9, -42)
    return group(
        pearled_board(colour, 300, -270, -180, 316),
        fill(face, tint),
        group(sunburst(0, 30, 520, 16, lighter(colour, 0.3), 0.5), _confetti()).clipped(face),
        gold_edge(face),
        (group(each, each.mirrored()) for each in (roses, corner)),
        gold_star(0, 304, 28),
    )


def _crest(colour):
    tail = path("M92,-8 C120,-16 146,-6 176,-12 L160,12 L180,32 C150,40 122,28 92,36Z")
    band = path("M-122,-16 Q0,-42 122,-16 Q128,6 120,28 Q0,2 -120,28 Q-128,6 -122,-16Z")
    stitches = stroke(path("M-116,-10 Q0,-35 116,-10 M-115,20 Q0,-5 115,20"), CREAM, 1.8, dashes="6 6")
    stars = (92, -50, 25), (140, -34, 17)
    return group(
        (solid(each, darker(colour, 0.14), depth=5) for each in (tail, tail.mirrored())),
        tiara().at(0, -22, 1.15),
        (gold_star(0, 0, r).at(side * x, y, turn=side * 18) for x, y, r in stars for side in (-1, 1)),
        solid(band, colour, stitches, depth=6),
        (fill(heart(x, y, r), WHITE) for x, y, r in ((0, -7, 11), (-42, -5, 8), (42, -5, 8))),
        (sparkle(x, -1, 9) for x in (-82, 82)),
    )


def checklist_sheet(name, tasks, colour=BERRY, squeezed=False):
    """`tasks` pairs the place of each tick, as the scene's code gives it, with a drawing of the task.

    `squeezed` is for scenes that scale the sheet by 0.8 but not the ticks' places.
    """
    stretch = WINDOW_STRETCH if squeezed else 1
    places = [(x - 384, (512 - y) * stretch) for (x, y), _ in tasks]
    radius = min(78, *(math.dist(a, b) / 2 for a, b in combinations(places, 2)))
    medals = (
        _medal(icon, tint, radius).moved(*MEDAL_FROM_BOX).moved(*place)
        for place, (_, icon), tint in zip(places, tasks, MEDAL_TINTS)
    )
    boxes = (_tick_box(colour).moved(*place) for place in places)
    return centred_picture(
        name, *CANVAS, group(_paper(colour), _crest(colour).moved(0, CREST_Y), medals, boxes)
    )


def checklist_button(name):
    return button_picture(name, TEAL, pictograms.clipboard(), 108)


def tick():
    """On a canvas of 70 x 70."""
    mark = path(
        "M9,35 Q13,28 19,31 Q25,35 29,42 Q40,19 58,7 Q66,5 64,13 Q46,32 35,58 Q30,64 24,58 Q18,45 9,35Z"
    )
    return group(stroke(mark, WHITE, 8), solid(mark, TICK, depth=4))


def assets():
    yield picture("Dressup_Right.png", 70, 70, tick())
    yield backdrop("checkList_Right.png", tick(), 70, 56)
