"""The princes' hall: the backdrop of the carousel and of the dressing room."""

import scenery
from cast.princes.tailoring import braid, fleur
from kit import *

WIDTH, HEIGHT = 768, 1280
FLOOR = 930
WALL = lighter(SKY, 0.35)
CLOTH = mix(ROYAL, SKY, 0.3)


def mountain_view(width, height):
    return group(
        scenery.day_sky(width, 0.8 * height),
        scenery.cloud().at(0.2 * width, 0.2 * height, 0.7),
        scenery.cloud().at(0.9 * width, 0.34 * height, 0.55),
        scenery.mountain(300, 170).moved(0.15 * width, 0.74 * height),
        scenery.mountain(260, 130).moved(0.85 * width, 0.74 * height),
        scenery.hill([(0, 0.72 * height), (0.5 * width, 0.69 * height), (width, 0.74 * height)], height),
        (scenery.cypress().at(share * width, 0.86 * height, 0.7) for share in (0.12, 0.88)),
    )


def banner(colour):
    """It hangs from the origin."""
    cloth = path("M-48,0 H48 V210 L0,256 L-48,210Z")
    border = braid(path("M-38,0 V205 L0,242 L38,205 V0"), width=3)
    return group(
        fill(cloth.moved(5, 8), PLUM, 0.12),
        solid(cloth, colour, border, solid(fleur(0, 130, 30), GOLD, line=1.6), gold_star(0, 56, 13), depth=7),
        scenery.tassel(0, 254, 44),
        braid(path("M-56,0 L0,-40 L56,0"), width=2),
        braid(path("M-60,0 H60"), width=8),
        (pearl(x, y, 8, GOLD) for x, y in ((-64, 0), (64, 0), (0, -40))),
    )


def rose_urn():
    urn = path("M0,-84 H44 Q46,-74 38,-72 C42,-44 24,-30 10,-26 Q8,-14 26,-8 V0 H0").symmetric()
    return group(
        ground_shadow(0, 0, 54),
        scenery.bush(blooms=ROSE).at(0, -74, 0.8),
        scenery.rounded(urn, CREAM, braid(path("M-40,-62 Q0,-52 40,-62"), width=4)),
    )


def rug():
    """The round carpet that the princes stand on."""
    rings = (
        (1, GOLD),
        (0.97, CLOTH),
        (0.86, CREAM),
        (0.84, lighter(CLOTH, 0.3)),
        (0.55, CREAM),
        (0.53, lighter(CLOTH, 0.5)),
    )
    ring = ellipse(0, 0, 348, 112)
    return group(
        fill(scalloped(ellipse(0, 0, 384, 126), 70, 0.4), BUTTER),
        (fill(ellipse(0, 0, 380 * size, 123 * size), colour) for size, colour in rings),
        (fill(ellipse(x, y, 7, 3), CREAM) for x, y, _ in ring.along(41)),
        fill(star(0, 0, 180, 8, 0.45).scaled(1, 0.32), BUTTER),
    )


def hall():
    side = group(
        banner(ROSE).moved(88, 350),
        scenery.candle(92, 730, 40),
        braid(path("M92,738 V764 M66,730 Q92,782 118,730"), width=4),
        (scenery.candle(x, 726, 30) for x in (66, 118)),
        scenery.chandelier().at(88, 84, 0.56),
        scenery.drape(96, 850, lighter(LILAC, 0.3)).moved(200, 40),
        scenery.column(54, FLOOR - 40).moved(186, FLOOR + 22),
        rose_urn().moved(74, FLOOR + 44),
    )
    return group(
        scenery.wallpaper(WIDTH, FLOOR, WALL),
        scenery.wainscot(WIDTH, 140).moved(0, FLOOR - 140),
        scenery.tiled_floor(WIDTH, HEIGHT - FLOOR, (CREAM, lighter(LILAC, 0.35))).moved(0, FLOOR),
        scenery.arched_window(300, 640, mountain_view).moved(WIDTH / 2, FLOOR - 150),
        rug().at(WIDTH / 2, 1132, 1.06),
        side,
        side.mirrored(WIDTH / 2),
        scenery.valance(WIDTH, 4, 96, CLOTH),
    )


def assets():
    yield backdrop("Phase7_Background.png", scenery.hazed(hall(), 0.26))
