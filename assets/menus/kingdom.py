"""The level map: the kingdom, its road, and the plates, trees and cloud that stand on it.

Places are in the window's own proportions, 768 x 1280 with y downwards.
"""

from kit import *
from scenery import *
from shared.widgets import gilt, glossy

ROAD = smooth(
    [(560, 1310), (574, 1200), (530, 1176), (460, 1196), (384, 1204), (372, 1150), (396, 1050), (382, 950)]
    + [
        (290, 890),
        (190, 908),
        (100, 946),
        (44, 880),
        (42, 770),
        (72, 684),
        (170, 642),
        (290, 668),
        (402, 722),
    ]
    + [
        (470, 772),
        (556, 776),
        (596, 710),
        (622, 624),
        (668, 548),
        (722, 540),
        (756, 490),
        (752, 400),
        (690, 346),
    ]
    + [(570, 330), (460, 380), (372, 398), (338, 360), (350, 290)],
    closed=False,
)
# From the road to the doors that it does not pass.
LANES = path(
    "M566,1190 C610,1160 616,1110 616,1050 M380,1200 C320,1190 256,1170 255,1110 M183,906 V836 "
    "M146,646 Q140,620 141,572 M514,778 V720 M606,330 V252"
)
RIVER = smooth(
    [
        (380, 520),
        (322, 590),
        (292, 680),
        (330, 780),
        (430, 860),
        (470, 960),
        (462, 1080),
        (468, 1190),
        (420, 1310),
    ],
    closed=False,
)
LAKE = smooth(
    [(272, 500), (330, 452), (430, 446), (520, 440), (540, 486), (450, 520), (400, 560), (310, 566)]
)

# Where each level's picture stands, and the half width of the lawn under it.
LAWNS = [(616, 1058, 122), (255, 1118, 116), (183, 846, 112), (141, 582, 122)]
LAWNS += [(514, 730, 96), (660, 516, 112), (610, 262, 108), (350, 286, 128)]

LEVEL_COLOURS = [ROSE, VIOLET, ORANGE, TEAL, BERRY, "#5fc463", ROYAL, CORAL]


def highlands():
    peaks = [(60, 150, 330, 130), (270, 130, 280, 100), (510, 130, 340, 118), (740, 130, 260, 96)]
    return group(
        day_sky(768, 150),
        (mountain(width, height).moved(x, y) for x, y, width, height in peaks),
        cloud().at(160, 36, 0.45),
        cloud().at(650, 30, 0.4),
        hill([(-10, 128), (170, 80), (370, 60), (540, 112), (780, 104)], 420, mix(GRASS, MINT, 0.6)),
    )


def lowlands():
    return group(
        hill([(-10, 300), (150, 250), (350, 236), (520, 226), (680, 200), (780, 220)], 760),
        hill([(-10, 520), (130, 490), (330, 560), (560, 470), (780, 440)], 1100, lighter(GRASS, 0.08)),
        hill([(-10, 790), (170, 770), (400, 840), (620, 850), (780, 800)], 1320),
        hill([(-10, 1050), (200, 1030), (440, 1090), (640, 990), (780, 1010)], 1400, lighter(GRASS, 0.08)),
        meadow(0, 130, 768, 1150, 420, 15, 4),
        (glow(x, y, 1.25 * radius, 0.42 * radius, lighter(BUTTER), 0.75) for x, y, radius in LAWNS),
    )


def swan():
    body = path(
        "M-14,-34 C-22,-34 -24,-26 -20,-24 C-14,-26 -13,-22 -17,-14 C-24,0 -10,4 4,3 C18,2 24,-6 26,-18 "
        "C16,-12 6,-20 -6,-10 C-10,-10 -4,-20 -5,-27 C-6,-32 -10,-34 -14,-34Z"
    )
    return group(
        stroke(ellipse(2, 2, 28, 5), WHITE, 1.5, 0.7),
        fill(path("M-20,-30 L-30,-24 L-19,-24Z"), ORANGE),
        fill(body, linear(WHITE, WHITE, SILVER)),
        stroke(body + path("M-4,-6 C2,0 14,-2 18,-10"), darker(SILVER, 0.3), 1.2),
        fill(ellipse(-16, -29, 1.2), PLUM),
    )


def lily_pad(x, y):
    pad = path("M0,0 L12,4 C4,9 -15,7 -15,0 C-15,-8 15,-8 15,-1Z").moved(x, y)
    return group(fill(pad, LEAF), stroke(pad, darker(LEAF, 0.3), 1.2), flower(x - 2, y - 4, 7, BLUSH, 6))


def waters():
    outflow = taper(path("M352,540 Q334,566 320,594"), (80, 44, 35))
    return group(
        water(taper(RIVER, (50, 40, 46, 44, 48, 70)), 2),
        water(LAKE),
        fill(outflow, linear(lighter(SKY, 0.28), mix(SKY, TEAL, 0.14))),
        swan().at(372, 506, 1.05),
        swan().mirrored().at(322, 516, 0.8),
        (lily_pad(*place) for place in ((440, 478), (486, 466), (350, 800), (452, 1256))),
    )


def road():
    layers = (darker(GRASS, 0.12), 56), (darker(SAND, 0.22), 50), (lighter(SAND, 0.6), 46), (SAND, 36)
    return group((stroke(LANES, tone, width - 14), stroke(ROAD, tone, width)) for tone, width in layers)


def bridge(x, y, turn):
    rail = path("M-44,0 Q0,-20 44,0")
    deck = path("M-44,-20 Q0,-40 44,-20 V22 Q0,2 -44,22Z")
    planks = (stroke(path(f"M{i},-40 v70"), darker(WOOD, 0.2), 1.4) for i in range(-33, 44, 11))
    railing = group(
        (rounded(rect(px - 3, py - 14, 6, 16, 2), STONE, line=1.2) for px, py, _ in rail.along(6)),
        stroke(rail.moved(0, -14), ink(ROSE), 7),
        stroke(rail.moved(0, -14), lighter(ROSE), 4.5),
    )
    return group(
        ground_shadow(0, 24, 46, 14, 0.4),
        solid(deck, lighter(WOOD, 0.4), planks, depth=0, line=1.6),
        railing.moved(0, -20),
        railing.moved(0, 22),
    ).at(x, y, turn=turn)


def toadstool(x, y, size):
    cap = path("M0,-30 C14,-30 20,-18 19,-13 Q10,-10 0,-10").symmetric()
    spots = (fill(ellipse(*each), WHITE) for each in ((-8, -21, 3.4), (5, -24, 2.6), (11, -16, 2.6)))
    stalk = rounded(rect(-5, -14, 10, 14, 4), CREAM, line=1.2)
    return group(stalk, rounded(cap, CHERRY, spots, line=1.2)).at(x, y, size)


def windmill():
    body = path("M0,-70 H14 L22,0 H0").symmetric()
    sail = group(rounded(rect(1, -48, 13, 38, 2), CREAM, line=1.2), stroke(path("M0,0 V-50"), CHESTNUT, 2.4))
    return group(
        ground_shadow(4, 0, 40),
        rounded(body, STONE, masonry(body.box)),
        rounded(path("M0,-92 Q16,-86 19,-68 H0").symmetric(), CORAL),
        fill(arch(0, 0, 12, 20), VIOLET),
        (sail.at(0, -70, turn=25 + 90 * i) for i in range(4)),
        pearl(0, -70, 4, GOLD),
    )


def planting():
    firs = [(22, 190), (48, 176), (250, 150), (274, 138), (474, 180), (500, 200), (744, 250), (716, 236)]
    firs += [(22, 470), (250, 446), (748, 750), (742, 1130), (22, 1130)]
    bushes = [(480, 296, ROSE), (262, 372, CREAM), (404, 612, ROSE), (736, 664, BUTTER), (318, 862, CREAM)]
    bushes += [
        (610, 850, ROSE),
        (520, 414, BUTTER),
        (190, 1166, CREAM),
        (736, 1270, ROSE),
        (310, 1262, BUTTER),
    ]
    return group(
        windmill().at(118, 236, 0.95),
        (cypress().at(x, y, 0.4) for x, y in firs),
        (bush(blooms=colour, seed=x).at(x, y, 0.36) for x, y, colour in bushes),
        (
            toadstool(*each)
            for each in ((690, 800, 0.8), (708, 806, 0.55), (250, 1222, 0.8), (268, 1228, 0.55))
        ),
    )


def grove():
    """In the corner that answers a tap as the trees do."""
    return group(
        blossom_tree(3).at(52, 1262, 0.52),
        tree(fruit=ORANGE, seed=7).at(150, 1272, 0.46),
        flower_bed(380, 2).at(130, 1290, 0.62),
    )


def kingdom():
    crossings = bridge(294, 672, 18), bridge(466, 1196, -14)
    footsteps = stroke(ROAD, ROSE, 7, 0.6, dashes="0.1 19")
    return group(
        hazed(group(highlands(), lowlands()), 0.12, CREAM),
        waters(),
        road(),
        footsteps,
        crossings,
        hazed(planting(), 0.12, CREAM),
        grove(),
    )


def number_plate(level):
    """A medallion on a foot, on a canvas of 72 x 84."""
    colour = LEVEL_COLOURS[level - 1]
    foot = path("M0,62 H7 C7,72 14,74 20,77 Q20,82 0,82").symmetric().moved(36, 0)
    return group(
        gilt(foot),
        gilt(scalloped(ellipse(36, 36, 30.5), 12, 0.34)),
        glossy(ellipse(36, 36, 26.5), colour),
        text(str(level), 36, 51, 44, WHITE, outline=(darker(colour, 0.65), 3.6)),
        text(str(level), 36, 51, 44, WHITE, outline=(WHITE, 1)),
    )


def assets():
    yield backdrop("LevelScreen_bg.png", kingdom())
    for level in range(1, 9):
        yield picture(f"LevelScreen_No{level}.png", 72, 84, number_plate(level))
    yield picture("LevelBigTree.png", 100, 120, tree(fruit=CHERRY).at(50, 116, 0.42))
    yield picture("LevelSmallTree.png", 68, 78, blossom_tree().at(34, 76, 0.275))
    yield centred_picture("LevelScreen_cloud.png", 156, 84, cloud().at(0, 5, 0.68).faded(0.9))
    yield picture("Level_Dummybg.png", 260, 140, grove().moved(-10, -1134))
