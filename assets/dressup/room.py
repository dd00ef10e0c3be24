"""Level 5's backdrop: the princess's dressing room."""

from dressup.furniture import armoire, crown_stand, hatboxes, mirror, podium, sleeping_kitten
from kit import *
from scenery import chandelier, drape, hazed, tiled_floor, twinkles, valance, wainscot, wallpaper

STRETCH = 1.3  # the scene's scale of the backdrop, which makes a unit here a unit of its layer
WIDTH, HEIGHT = 768, 1024 * STRETCH
FLOOR = 900
FEET = 486, 994
WALL = mix(LILAC, BLUSH, 0.25)


def shell():
    return group(
        wallpaper(WIDTH, FLOOR, WALL),
        wainscot(WIDTH, 190).moved(0, FLOOR - 190),
        tiled_floor(WIDTH, HEIGHT - FLOOR + 1, (CREAM, lighter(LILAC, 0.35))).moved(0, FLOOR),
    )


def room():
    far = group(
        shell(),
        drape(150, 900, ROSE).mirrored(WIDTH / 2),
        mirror(392, 880).moved(FEET[0], FLOOR + 40),
        chandelier().at(128, 74, 0.74),
        valance(WIDTH, 4, 84, ROSE),
        armoire().moved(116, FLOOR + 36),
    )
    near = group(
        crown_stand().at(734, FLOOR + 50, 0.72),
        podium().moved(*FEET),
        hatboxes().at(100, 1290, 0.9),
        sleeping_kitten().at(330, 1256, 1.1),
    )
    return group(
        hazed(far, 0.2),
        glow(FEET[0], 600, 260, 460, opacity=0.4),
        twinkles(300, 240, 350, 560, 14, 9),
        hazed(near, 0.08),
    )


def assets():
    yield backdrop("dressUpBg.png", room(), stretch=STRETCH)
    yield centred_picture("ph4_v1_sahdow.png", 190, 46, glow(0, 0, 95, 23, darker(ROSE, 0.4), 0.8))
