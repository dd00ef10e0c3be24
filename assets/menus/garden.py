"""The palace garden behind the home screen, and the bough and butterflies that live in it."""

from kit import *
from scenery import *

HOME_STRETCH = 1.3  # the home screen scales its backdrop by this inside a squeezed layer
HOME_OVERHANG = 25.6  # so this much of it lies beyond the window's top, and as much beyond its bottom


def heavens():
    clouds = [(70, 190, 0.9), (690, 330, 0.8), (330, 30, 0.7), (110, 420, 0.7), (600, 470, 0.55)]
    return group(
        day_sky(768, 700).moved(0, -30),
        sunburst(400, 560, 720, 16, opacity=0.55),
        rainbow(430, 13).moved(400, 700).faded(0.6),
        (cloud().at(*each) for each in clouds),
        (far_bird(*each) for each in ((168, 340, 13), (200, 362, 9), (640, 392, 11))),
    )


def far_country():
    woods = [(20, 668, 0.3), (70, 660, 0.36), (128, 672, 0.28), (700, 664, 0.34), (752, 660, 0.3)]
    return group(
        mountain(420, 190).moved(90, 660),
        mountain(380, 210, mix(LILAC, SKY, 0.4)).moved(690, 660),
        mountain(320, 130, mix(LILAC, BLUSH, 0.4)).moved(250, 670),
        hill([(-10, 640), (120, 622), (330, 660), (600, 630), (780, 612)], 760, MINT),
        hazed(group(tree(mix(LEAF, MINT, 0.5), seed=i).at(*each) for i, each in enumerate(woods)), 0.3),
    )


def castle_grounds():
    avenue = [(196, 716, 0.6), (232, 704, 0.5), (628, 704, 0.5), (664, 716, 0.6)]
    hedge = [(270, 712), (346, 714), (514, 714), (590, 712)]
    return group(
        hazed(castle().at(430, 704, 0.86), 0.12),
        hill([(-10, 716), (180, 700), (430, 698), (640, 698), (780, 690)], 1320),
        meadow(0, 730, 768, 560, 210, 20),
        paving(
            path(
                "M406,700 C400,736 452,748 424,790 C384,850 150,900 96,1040 C60,1140 90,1240 110,1320 H690 "
                "C720,1200 640,1090 600,1010 C560,930 640,850 790,812 V746 C660,752 590,770 540,756 "
                "C490,742 458,730 454,700Z"
            ),
            84,
        ),
        (cypress().at(*each) for each in avenue),
        (bush(blooms=ROSE, seed=x).at(x, y, 0.42) for x, y in hedge),
        ground_shadow(80, 772, 110),
        blossom_tree().at(72, 770, 0.95),
        bush(blooms=CREAM).at(160, 790, 0.6),
    )


def foreground():
    return group(
        bush(blooms=ROSE, seed=4).at(730, 960, 1.05),
        flower_bed(170, 8).at(730, 1090, 0.85),
        flower_bed(300, 3).at(660, 1296, 1.35),
        flower_bed(230, 5).at(120, 1304, 1.05),
        twinkles(20, 300, 728, 420, 16, 8),
    )


def garden():
    """The view as the window shows it: 768 x 1280."""
    return group(heavens(), far_country(), castle_grounds(), foreground())


def assets():
    yield backdrop("Mn_BG1.png", garden().moved(0, HOME_OVERHANG), stretch=HOME_STRETCH)
