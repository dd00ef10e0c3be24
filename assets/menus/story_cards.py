"""The story cards: an arched picture above a deep blue plate, on which the game writes the story."""

from kit import *
from scenery import castle, cypress
from shared.widgets import GILT_LINE, gilt, posy, tiara

from .ornaments import flourish
from .stories import HEIGHT, STORIES, WIDTH

NIGHT = mix(ROYAL, "#241a5e", 0.72)
PICTURE_FOOT = 122  # below the card's centre; the text runs from 144 to 267


def _arched(half_width, top, shoulder, bottom, radius):
    """The close button sits on the left shoulder."""
    inner, rise = half_width - 22, shoulder - top
    return path(
        f"M0,{top} C{0.55 * inner},{top} {0.97 * inner},{top + 0.3 * rise} {inner},{shoulder} "
        f"Q{half_width},{shoulder} {half_width},{shoulder + 22} V{bottom - radius} "
        f"Q{half_width},{bottom} {half_width - radius},{bottom} H0"
    ).symmetric()


def night_skyline():
    """The kingdom by night, faint enough to lie under a long story, to fill the room below a short one."""
    hills = path("M-280,-34 C-200,-52 -150,-14 -60,-16 S80,-12 130,-26 S240,-40 280,-28 V0 H-280Z")
    trees = (cypress().at(x, -22, size) for x, size in ((-250, 0.26), (-232, 0.2), (120, 0.14)))
    land = group(fill(hills, WHITE), trees, castle().at(206, -24, 0.15)).silhouette(LILAC)
    return land.faded(0.2)


def card(scene):
    outline = _arched(296, -384, -184, 304, 44)
    window = _arched(270, PICTURE_FOOT - HEIGHT, -164, PICTURE_FOOT, 8)
    text_plate = rect(-270, PICTURE_FOOT + 10, 540, 148, 22)
    scroll = flourish().at(44, -384, 1.15, 14)
    corner = posy(BLUSH).at(274, 288, 0.78, -42)
    return group(
        scroll,
        scroll.mirrored(),
        gilt(outline, 2.4),
        solid(_arched(289, -377, -178, 297, 38), ROSE, depth=0, line=1.4),
        (pearl(x, y, 4.2) for x, y, _ in _arched(281, -369, -172, 289, 32).along(111)),
        scene.moved(-WIDTH / 2, PICTURE_FOOT - HEIGHT).clipped(window),
        fill(text_plate, linear(NIGHT, mix(NIGHT, VIOLET, 0.3))),
        night_skyline().moved(0, text_plate.box.bottom).clipped(text_plate),
        stroke(window + text_plate, GILT_LINE, 7.5),
        stroke(window + text_plate, lighter(GOLD, 0.2), 4.5),
        corner,
        corner.mirrored(),
        tiara().at(0, -360, 0.95),
    )


def assets():
    for phase, draw in STORIES.items():
        yield centred_picture(f"Starting_Story_Back{phase}.png", 620, 866, card(draw()))
