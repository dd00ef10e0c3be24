"""What stands in front of the garden on the home screen."""

import random

from cast.horse.carriage import carriage
from kit import *
from scenery import BLOSSOM, foliage, hazed
from shared.widgets import gilt, round_button

from .ornaments import butterfly


def bough():
    """A flowering branch that reaches in from the top right corner of a 360 x 280 canvas."""
    limbs = [
        taper(path("M370,96 C320,96 280,60 220,46 S110,40 60,14"), (28, 20, 13, 5)),
        taper(path("M330,92 C300,120 290,160 252,190"), (18, 12, 4)),
        taper(path("M366,110 C340,150 340,190 322,232"), (16, 10, 4)),
    ]
    masses = [(110, 4, 62, 30), (200, 4, 66, 38), (346, 150, 44, 40), (290, 20, 74, 50), (360, 40, 50, 56)]
    clusters = [(66, 20), (150, 42), (232, 62), (296, 116), (256, 184), (322, 226), (336, 168), (290, 50)]
    chance = random.Random(5)

    def cluster(x, y):
        turn = chance.uniform(0, 120)
        return group(
            (leaf(x, y, 40, turn + angle, mix(LEAF, MINT, 0.4)) for angle in (130, 230)),
            (
                flower(*polar(15, turn + 120 * i, (x, y)), chance.uniform(13, 18), colour)
                for i, colour in enumerate((BLUSH, WHITE, lighter(ROSE, 0.2)))
            ),
        )

    return group(
        (foliage(*mass, BLOSSOM, seed) for seed, mass in enumerate(masses)),
        (stroke(limb, ink(WOOD), 4) for limb in limbs),
        (fill(limb, linear(WOOD, darker(WOOD, 0.2))) for limb in limbs),
        (cluster(*place) for place in clusters),
    )


def play_button():
    triangle = path("M-9,-16 L18,0 L-9,16Z")
    sign = group(fill(triangle, WHITE), stroke(triangle, WHITE, 8))
    frill = scalloped(ellipse(0, 0, 73), 16, 0.5)
    return group(
        fill(ellipse(0, 0, 92), radial((0.88, WHITE, 1), (1, WHITE, 0))),
        fill(frill.moved(1, 4), PLUM, 0.25),
        gilt(frill, 2.2),
        round_button("#5fc463", sign, 148).moved(0, 1.6),
        (pearl(*polar(74, 11.25 + 22.5 * i), 5) for i in range(16)),
        sparkle(-44, -46, 15),
    )


def music_sign():
    heads = (ellipse(0, 0, 8.5, 6.5).at(*place, turn=-22) for place in ((-14, 16), (11, 11)))
    stems = path("M-10,15 V-17 L19,-23 V10 H15 V-12 L-6,-7.5 V15Z")
    return group(fill(each, WHITE) for each in (stems, *heads))


def parked_carriage():
    """Its picture's centre is near the window's edge, so it stands left of it, with its door under Play."""
    return group(ground_shadow(0, 212, 300, 30), hazed(carriage(), 0.15)).at(-26, 34, 0.62)


def assets():
    yield centred_picture("Mn_cart.png", 430, 380, parked_carriage())
    yield picture("Mn_TreeBranch.png", 360, 280, bough())
    yield centred_picture("MN_playBtn.png", 184, 184, play_button())
    yield centred_picture("Main_sound.png", 104, 104, round_button(ROSE, music_sign(), 104))
    for frame, spread in ((1, 1), (2, 0.45)):
        # Off its centre, so that the one that settles on the title leaves the letters free.
        yield centred_picture(f"p6_Butterfly{frame}.png", 250, 220, butterfly(spread).at(44, 36, 1.25))
