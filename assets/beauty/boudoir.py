"""Emma's boudoir: a window alcove behind her, her dressing table to the right and a rug to stand on."""

from beauty.glassware import bubble, glint, ribbon_bow
from beauty.tools import filled_atomiser
from kit import *
from scenery import *

WALL = mix(MINT, SKY, 0.45)
FLOOR_TOP = 850
MIDDLE = 425  # where she stands


def alcove():
    curtain = drape(130, 690, lighter(LILAC, 0.3)).moved(MIDDLE - 200, 170)
    return group(
        arched_window(290, 500).moved(MIDDLE, 700),
        curtain,
        curtain.mirrored(MIDDLE),
        valance(420, 3, 66, LILAC).moved(MIDDLE - 210, 158),
        solid(rect(MIDDLE - 222, 148, 444, 14, 7), GOLD, depth=3),
    )


def mirror():
    oval = ellipse(0, 0, 62, 96)
    sheen = stroke(path("M-60,20 L30,-90"), WHITE, 24, 0.6), stroke(path("M-54,56 L54,-76"), WHITE, 8, 0.6)
    return group(
        solid(rect(-14, 90, 28, 44, 6), GOLD),
        solid(scalloped(ellipse(0, 0, 73, 107), 22, 0.5), GOLD, depth=6),
        solid(oval, lighter(SKY, 0.4), sheen, depth=5),
        ribbon_bow(0, -112, 30, ROSE),
    )


def dressing_table():
    """About the middle of its top."""
    leg = taper(path("M-78,60 C-104,110 -58,170 -84,232"), [30, 24, 13, 10, 16])
    apron = path("M0,8 L-92,8 L-92,66 C-60,66 -50,84 -28,76 C-14,72 -10,86 0,88").symmetric()
    return group(
        ground_shadow(0, 232, 130, 20),
        mirror().moved(0, -134),
        (solid(each, CREAM) for each in (leg, leg.mirrored())),
        solid(apron, CREAM, stroke(rect(-72, 24, 144, 34, 10), GOLD, 2.5)),
        pearl(0, 41, 7, GOLD),
        solid(rect(-104, -4, 208, 17, 8), BLUSH),
        filled_atomiser(LILAC).at(-58, -38, 0.48),
        solid(rect(28, -30, 42, 27, 8), MINT, glint("M35,-10 V-24", 4)),
        solid(scalloped(ellipse(49, -35, 19, 8), 9), "#fff3f6", line=1.4),
    )


def rose_vase():
    """About its foot."""
    urn = path("M0,-130 L30,-130 C14,-108 46,-96 44,-62 C42,-34 12,-26 12,-14 L28,0 L0,0").symmetric()
    blooms = ((-32, -170, BLUSH), (30, -176, CREAM), (-4, -204, ROSE), (2, -158, ROSE))
    return group(
        ground_shadow(0, 0, 54),
        (leaf(0, -130, length, turn) for length, turn in ((80, -66), (80, 66), (108, -28), (112, 26))),
        solid(urn, SKY, stroke(path("M-46,-74 Q0,-58 46,-74"), GOLD, 7)),
        (rose(x, y, 23, colour) for x, y, colour in blooms),
    )


def rug():
    edge = ellipse(446, 1046, 290, 92)
    return group(
        solid(scalloped(edge, 44, 0.5), "#fff3f6", depth=0, line=1.6),
        solid(ellipse(446, 1046, 272, 82), lighter(LILAC, 0.2), depth=0, line=1.6),
        stroke(ellipse(446, 1046, 246, 70), WHITE, 4, dashes="2 12"),
        fill(ellipse(446, 1046, 214, 58), lighter(LILAC, 0.5)),
    )


def boudoir():
    room = group(
        wallpaper(768, FLOOR_TOP, lighter(WALL, 0.25)),
        wainscot(768, 150).moved(0, FLOOR_TOP - 150),
        tiled_floor(768, 1280 - FLOOR_TOP, (CREAM, lighter(WALL, 0.3))).moved(0, FLOOR_TOP),
        alcove(),
        valance(768, 4, 58, BLUSH),
        arched_window(120, 300).moved(70, 600),
        rug(),
        rose_vase().moved(206, 880),
        dressing_table().at(690, 706, 0.9),
    )
    bubbles = ((212, 300, 17), (190, 372, 9), (700, 270, 20), (738, 340, 10), (676, 384, 8), (216, 560, 12))
    return group(hazed(room, 0.16), (bubble(*each) for each in bubbles), twinkles(170, 90, 590, 560, 14))


def assets():
    yield backdrop("Phase1_Background.png", boudoir())
