"""The progress bars and the countdown of the timed games."""

from kit import *
from shared.widgets import gilt

BACK_HEIGHT = 56
FILL_HEIGHT = 26  # level 1 squeezes the trough to 0.8 but not the fill, which must still fit
COUNTDOWN = 460, 300  # one canvas, because the pictures replace one another on a sprite
THREE = "M-42,-58 C-20,-92 48,-86 42,-42 C39,-18 14,-8 -8,-8 C24,-10 50,8 46,40 C40,90 -28,90 -46,54"
TWO = "M-42,-44 C-36,-92 46,-92 44,-36 C42,4 -18,30 -44,74 H48"
ONE = "M-36,-42 Q-10,-54 10,-78 V76"
GO = "M-58,-48 C-92,-92 -170,-66 -168,4 C-166,84 -52,96 -52,12 H-98 M150,-70 L147,22 M146,72 v0.1"


def _pill(width, height):
    return rect(-width / 2, -height / 2, width, height, height / 2)


def trough(width):
    outline, hollow = _pill(width - 4, 48), _pill(width - 22, 33)
    return group(
        fill(outline.moved(0, 3), PLUM, 0.25),
        gilt(outline),
        fill(hollow, linear(darker(VIOLET, 0.6), VIOLET, lighter(VIOLET, 0.2))),
        stroke(hollow, ink(GOLD), 1.6),
    )


def candy_bar(width, colour):
    bar = _pill(width, FILL_HEIGHT)
    stripes = (fill(path(f"M{x},14 l16,-28 h13 l-16,28Z"), WHITE, 0.28) for x in range(-210, 210, 28))
    return group(
        fill(bar, linear(lighter(colour, 0.45), colour, darker(colour, 0.2))),
        group(stripes).clipped(bar),
        fill(_pill(width - 18, 6).moved(0, -7), WHITE, 0.6),
    )


def smiling_star():
    eye = group(fill(ellipse(7, 0, 2.4, 3.2), PLUM), glow(13, 7, 6, 4, CORAL))
    return group(gold_star(0, 2, 35), eye, eye.mirrored(), stroke(path("M-4,7 Q0,12 4,7"), PLUM, 2))


def balloon_letters(line, colour):
    """Fat, shiny figures along a centre line, with a white edge that shows on any backdrop."""
    return group(
        stroke(line.moved(3, 7), PLUM, 66, 0.28),
        stroke(line, WHITE, 66),
        stroke(line, ink(colour), 51),
        stroke(line, darker(colour, 0.2), 45),
        stroke(line.moved(-2, -3), linear(lighter(colour, 0.3), colour), 35),
        stroke(line.moved(-7, -9), WHITE, 7, 0.7).blurred(1.2),
    )


def countdown(name, line, colour, reach):
    stars = ((-reach, -92, 19), (reach, 88, 15), (reach - 6, -108, 12), (8 - reach, 104, 11))
    return centred_picture(
        name, *COUNTDOWN, group(balloon_letters(line, colour), (gold_star(*s) for s in stars))
    )


def assets():
    yield centred_picture("Progress_Bar_Back.png", 400, BACK_HEIGHT, trough(400))
    yield centred_picture("Progress.png", 372, FILL_HEIGHT, candy_bar(372, ROSE))
    yield centred_picture("Progress-back.png", 380, BACK_HEIGHT, trough(380))
    yield centred_picture("Progress-front.png", 352, FILL_HEIGHT, candy_bar(352, mix(MINT, LEAF, 0.5)))
    yield centred_picture("Progress_Star.png", 74, 74, smiling_star())
    yield countdown("StartScreen_1.png", path(THREE), ROSE, 108)
    yield countdown("StartScreen_2.png", path(TWO), ORANGE, 108)
    yield countdown("StartScreen_3.png", path(ONE), mix(SKY, ROYAL, 0.4), 92)
    yield countdown("StartScreen_4.png", path(GO) + ellipse(48, 2, 46, 70), LEAF, 204)
