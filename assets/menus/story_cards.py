"""The story cards: an arched picture above a deep blue plate, on which the game writes the story."""

from kit import *
from scenery import castle, cypress, garland, twinkles
from shared.widgets import arched, gold_edge, pearled_board, posy, tiara

from .ornaments import flourish
from .stories import HEIGHT, STORIES, WIDTH

NIGHT = mix(ROYAL, "#241a5e", 0.72)
PICTURE_FOOT = 122  # below the card's centre; the text runs from 144 to 267


def night_skyline():
    """The kingdom by night, faint enough to lie under a long story, to fill the room below a short one."""
    hills = path("M-280,-30 C-200,-44 -150,-14 -60,-16 S80,-12 130,-22 S240,-34 280,-26 V0 H-280Z")
    trees = (cypress().at(x, -22, size) for x, size in ((-250, 0.24), (-232, 0.18), (150, 0.12)))
    return group(
        group(fill(hills, WHITE), trees).silhouette(VIOLET).faded(0.6),
        castle().at(222, -14, 0.14).faded(0.5),
        twinkles(-200, -30, 380, 18, 12, 5, BUTTER, seed=3),
    )


def hanging_stars():
    """For the plate's left margin, which the widest text leaves free."""
    stars = ((-256, 26, 9), (-257, 62, 7))
    return group(stroke(path("M-256,0 V60"), BUTTER, 1.2, 0.7), (gold_star(*each) for each in stars))


def text_plate():
    face = rect(-270, PICTURE_FOOT + 10, 540, 146, 22)
    stars = hanging_stars().moved(0, face.box.top)
    return group(
        fill(face, linear(NIGHT, mix(NIGHT, VIOLET, 0.15), mix(NIGHT, BERRY, 0.6))),
        night_skyline().moved(0, face.box.bottom).clipped(face),
        stars,
        stars.mirrored(),
        gold_edge(face),
    )


def card(scene):
    window = arched(270, PICTURE_FOOT - HEIGHT, -164, PICTURE_FOOT, 8)
    scroll = flourish().at(44, -384, 1.15, 14)
    corner = posy(BLUSH).at(274, 288, 0.78, -42)
    roses = garland(path("M24,290 Q70,296 124,290"), 5, 12)
    return group(
        scroll,
        scroll.mirrored(),
        pearled_board(BERRY, 296, -384, -184, 304),
        scene.moved(-WIDTH / 2, PICTURE_FOOT - HEIGHT).clipped(window),
        gold_edge(window),
        text_plate(),
        (group(each, each.mirrored()) for each in (corner, roses)),
        gold_edge(heart(0, 290, 19)),
        gem(heart(0, 290, 17), BERRY),
        tiara().at(0, -360, 0.95),
    )


def assets():
    for phase, draw in STORIES.items():
        yield centred_picture(f"Starting_Story_Back{phase}.png", 620, 866, card(draw()))
