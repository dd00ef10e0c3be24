"""Level 5's backdrop: the princess's dressing room."""

from dressup.furniture import armoire, crown_stand, hatboxes, mirror, podium, sleeping_kitten
from kit import *
from scenery import chandelier, drape, hazed, tiled_floor, twinkles, valance, wainscot, wallpaper

STRETCH = 1.3  # the scene's scale of the backdrop, which makes a unit here a unit of its layer
WIDTH, HEIGHT = 768, 1024 * STRETCH
FLOOR = 900
FEET = 476, 1016
WALL = mix(LILAC, BLUSH, 0.25)


def shell():
    return group(
        wallpaper(WIDTH, FLOOR, WALL),
        wainscot(WIDTH, 190).moved(0, FLOOR - 190),
        tiled_floor(WIDTH, HEIGHT - FLOOR + 1, (CREAM, lighter(LILAC, 0.35))).moved(0, FLOOR),
    )


def hangings():
    curtain = drape(150, 900, ROSE)
    return group(curtain.mirrored(WIDTH / 2), chandelier().at(150, 112, 0.82), valance(WIDTH, 4, 120, ROSE))


def room():
    far = group(
        shell(), hangings(), mirror(380, 790).moved(FEET[0], FLOOR + 56), armoire().moved(116, FLOOR + 36)
    )
    near = group(
        crown_stand().at(722, FLOOR + 70, 0.78),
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
    yield centred_picture("ph4_v1_sahdow.png", 190, 46, ground_shadow(0, 0, 95, 23, 0.6))
