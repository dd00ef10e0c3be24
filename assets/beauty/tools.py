"""The grooming tools, on the panel and in the hand. Each is drawn about the origin."""

import random

from beauty.glassware import *
from beauty.perfume import spray_back, spray_cap, spray_front, spray_liquid
from cast.emma import outfit
from kit import *

PANEL_TOOL = (136, 160)
ATOMISER = (142, 180)
# The foam's box is where brushing counts. The bristles are well ahead of the finger, and a child may aim
# either of them at her mouth, so the box is far larger than the foam.
FOAM = (420, 420)


def comb():
    spine = path(
        "M-24,-112 C-4,-124 26,-116 32,-84 C38,-40 32,0 27,28 C24,52 36,76 32,100 C28,126 -6,126 -9,100 "
        "C-11,76 4,54 0,34 C-3,24 -20,26 -38,22 C-44,20 -44,12 -38,11 L4,10 C8,-30 8,-66 2,-98 "
        "L-36,-98 C-44,-100 -36,-108 -24,-112Z"
    )
    teeth = (solid(rect(-41, y, 54, 7.5, 3.7), BUTTER, line=1.6, depth=2) for y in range(-93, 8, 13))
    return group(
        teeth,
        solid(spine, ROSE, glint("M-14,-110 C8,-116 20,-104 22,-76", 6), depth=7, line=2.6),
        (pearl(x, y, 4.2) for x, y, _ in path("M18,-80 Q23,-36 17,8").along(7)),
        solid(rect(-3, 34, 33, 10, 5), GOLD, line=1.8),
        solid(heart(11.5, 94, 16), GOLD, line=1.8),
        gem(heart(11.5, 94, 10), SKY),
    )


def toothbrush(with_paste):
    """Lying on its back, with the middle of the bristles at the origin."""
    handle = path(
        "M34,12 C44,13 44,29 33,30 L-30,30 C-60,28 -80,34 -104,38 C-140,44 -180,44 -200,40 "
        "C-218,34 -216,12 -198,10 C-160,6 -130,8 -104,12 C-76,17 -56,15 -32,12Z"
    )
    grip = path("M-196,25 C-170,14 -136,17 -108,24 C-136,35 -170,37 -196,25Z")
    tufts = (
        solid(rect(-31 + 11 * i, -17, 11, 34, 4), (WHITE, SKY)[i % 2], line=1.4, depth=2) for i in range(6)
    )
    paste = path("M-32,-15 C-42,-30 -22,-42 -4,-36 C12,-31 24,-36 30,-48 C46,-34 42,-14 26,-13Z")
    stripe = stroke(path("M-34,-22 C-16,-36 14,-12 34,-36"), ROSE, 5)
    return group(
        tufts,
        solid(paste, "#f2fffb", stripe, line=1.8) if with_paste else None,
        solid(handle, VIOLET, fill(grip, BLUSH), glint("M-196,15 Q-150,8 -104,17", 4), line=2.4, depth=6),
        gold_star(-158, 26, 11),
    )


def toothpaste():
    tube = path("M0,-48 L10,-48 C20,-44 24,-40 24,-30 L31,58 L0,58").symmetric()
    label = group(
        fill(path("M-40,-14 C-14,-30 12,0 40,-20 L40,30 C14,46 -12,18 -40,38Z"), MINT),
        stroke(path("M-40,-14 C-14,-30 12,0 40,-20 M40,30 C14,46 -12,18 -40,38"), TEAL, 3),
    )
    ridges = [stroke(path(f"M{x},-68 v20"), darker(ROSE, 0.3), 1.4) for x in (-6, 0, 6)]
    return group(
        solid(rect(-14, -68, 28, 22, 5), ROSE, ridges),
        solid(tube, "#f4fbff", label),
        solid(rect(-33, 54, 66, 12, 3), TEAL, line=1.8),
        tooth().at(0, 9, 0.36),
    )


def tooth():
    half = path("M0,-30 C14,-46 44,-42 42,-8 C41,10 34,18 31,34 C28,50 14,50 12,34 C10,22 6,16 0,16")
    return group(solid(half.symmetric(), "#fbfdff", line=0), stroke(half.symmetric(), GLASS_EDGE, 4))


def folded_towel():
    def fold(top, colour):
        shape = path("M-48,0 L44,0 C66,0 66,40 44,40 L-48,40 C-64,38 -64,2 -48,0Z").moved(0, top)
        stripes = [stroke(path(f"M{x},{top} q-9,20 0,40"), WHITE, w, 0.85) for x, w in ((-36, 6), (-25, 3))]
        crease = stroke(path(f"M60,{top + 21} H12"), darker(colour, 0.42), 2.6)
        return solid(shape, colour, stripes, crease)

    roll = solid(rect(-50, -50, 92, 44, 20), BLUSH, stroke(path("M-26,-50 q-9,22 0,44"), WHITE, 6))
    curl = path("M30,-28 c6,-4 8,6 1,8 c-12,2 -14,-16 -1,-18 c14,-1 20,16 10,26")
    return group(
        fold(22, LILAC),
        fold(-12, SKY),
        roll,
        solid(ellipse(30, -28, 21, 22), lighter(BLUSH, 0.3)),
        stroke(curl, darker(BLUSH, 0.45), 2.4),
        flower(-30, -50, 16, WHITE),
    )


def open_towel():
    cloth = path(
        "M-96,-112 C-50,-136 10,-108 84,-128 C120,-132 126,-92 120,-50 C114,0 136,50 128,104 "
        "C80,136 30,106 -20,124 C-60,136 -100,128 -126,106 C-112,50 -130,0 -122,-56 C-120,-84 -118,-102 -96,-112Z"
    )
    hem = path("M-126,106 C-100,128 -60,136 -20,124 C30,106 80,136 128,104")
    chance = random.Random(4)
    loops = [
        stroke(
            path("M-4,0 q4,6 8,0").moved(chance.uniform(-120, 120), chance.uniform(-120, 70)), WHITE, 2, 0.5
        )
        for _ in range(70)
    ]
    folds = [
        fill(taper(path(curve), [0, 16, 0]), darker(SKY, 0.3), 0.4)
        for curve in ("M-64,-116 C-84,-50 -66,20 -80,110", "M62,-120 C84,-50 64,20 84,110")
    ]
    stripes = [stroke(hem.moved(0, -up), WHITE, width, 0.92) for up, width in ((24, 15), (44, 6))]
    return group(
        (solid(ellipse(x, y + 3, 12), "#f6fbff", line=1.8) for x, y, _ in hem.along(13)),
        solid(cloth, SKY, loops, stripes, folds, line=3.2),
        solid(heart(0, -20, 42), BLUSH),
        stroke(heart(0, -20, 32), WHITE, 2.6, dashes="6 6"),
    )


TUMBLER = path("M0,-22 L56,-22 C56,30 50,80 43,116 C40,126 20,128 0,128").symmetric()


def tumbler(full):
    """It stands low on its canvas, so that it waits below her chin and not over her mouth."""
    inside = TUMBLER.scaled(0.9, 0.92, about=(0, -22))
    mouth = ellipse(0, -22, 56, 10)
    fizz = [bubble(x, y, r) for x, y, r in ((-20, 96, 5), (24, 34, 6), (28, 88, 4), (-14, 28, 3.5))]
    return group(
        fill(TUMBLER, WHITE, 0.5),
        liquid(inside, 6, WATER, fizz) if full else None,
        glass(TUMBLER, glint("M-42,0 Q-40,56 -31,108", 10)),
        fill(mouth, "#eaf7ff"),
        stroke(mouth, GLASS_EDGE, 2.4),
        flower(4, 62, 19, BLUSH),
    )


def tipped_tumbler():
    """Seen from below as she drinks: its rim is at her lips and its foot points at us."""
    wall = path("M0,-106 C30,-106 58,-98 60,-82 L52,8 C48,44 20,48 0,48").symmetric()
    foot = ellipse(0, 10, 50, 37)
    return group(
        fill(wall, WHITE, 0.4),
        fill(wall.scaled(0.9, about=(0, -50)), linear(lighter(WATER, 0.4), WATER), 0.85),
        glass(wall, glint("M-46,-84 L-41,-14", 9), bubble(20, -66, 6), bubble(-12, -78, 4)),
        fill(foot, lighter(SKY, 0.6), 0.7),
        glass(foot, glint("M-34,6 Q-26,-16 0,-18", 6)),
        flower(0, 0, 17, BLUSH).scaled(1, 0.7).moved(2, -48),
    )


def serving_stand():
    stem = path("M0,-44 L30,-44 C10,-30 8,-14 17,-2 C24,10 9,18 11,32 C14,52 56,54 64,72 C40,82 20,82 0,82")
    dish = path("M0,-58 L122,-58 C112,-30 60,-22 0,-22").symmetric()
    doily = scalloped(ellipse(0, -61, 92, 14), 22, 0.45)
    return group(
        solid(stem.symmetric(), GOLD, glint("M-12,40 Q-24,58 -48,68", 6), depth=7),
        gem(heart(0, 3, 10), ROSE),
        solid(dish, GOLD, depth=6),
        solid(ellipse(0, -60, 124, 22), BUTTER, depth=4),
        solid(doily, "#fff3f6", line=1.4, depth=0),
    ).moved(-9, 0)


def foam():
    chance = random.Random(11)

    def sud(x, y, radius):
        ball = ellipse(x, y, radius)
        paint = radial((0, WHITE), (0.6, WHITE), (1, "#cfe8fb"), centre=(0.38, 0.32), radius=0.72)
        return group(fill(ball, paint), stroke(ball, "#a9cdee", 1.4))

    ring = ellipse(0, 2, 72, 32).along(19)[:-1]
    middle = path("M-52,2 Q0,14 52,0").along(5)
    return group(
        (sud(x, y + chance.uniform(-4, 4), chance.uniform(14, 22)) for x, y, _ in ring + middle),
        (sud(chance.uniform(-76, 76), chance.uniform(-34, 44), chance.uniform(5, 10)) for _ in range(16)),
        (sud(x, y, r) for x, y, r in ((-102, -24, 7), (100, -32, 9), (92, 48, 6), (-84, 52, 8), (22, 64, 6))),
    )


def splash():
    jets = ((-78, 30, 9), (-52, 62, 13), (-20, 78, 11), (16, 80, 14), (48, 62, 11), (76, 34, 8))
    return group(solid(droplet(0, reach, size), WATER, line=1.6).turned(-turn) for turn, reach, size in jets)


def atomiser(*pieces):
    """The popup's spray bottle at the size of a tool. The mist starts at its head, 65 above the origin."""
    return group(pieces).at(-15, 0, 0.63)


def filled_atomiser(colour):
    return atomiser(spray_back(), spray_liquid(colour), spray_front(), spray_cap())


def panel_toothbrush():
    return toothbrush(False).moved(86, -16).at(-20, 0, 0.6, -108)


def panel_toothpaste():
    return toothpaste().at(22, 6, 0.92, 18)


def on_panel(number, art):
    return centred_picture(f"Phase1_Tool{number}.png", *PANEL_TOOL, with_shadow(art, 2, 3, 2))


def assets():
    yield on_panel(1, comb().turned(32).fitted(-62, -70, 124, 140).scaled(1.12))
    yield on_panel(2, panel_toothbrush())
    yield on_panel(3, panel_toothpaste())
    yield on_panel(4, folded_towel().scaled(0.94))
    yield on_panel(5, outfit.rose_gown().scaled(1.15, 1).fitted(-62, -76, 124, 150))
    yield on_panel(6, atomiser(spray_back(), spray_front(), spray_cap()).at(19, -2, 0.96))
    yield picture_about("Phase_UseComb.png", with_shadow(comb().turned(-18)))
    yield picture_about("Phase1_Brush_Use.png", with_shadow(toothbrush(True).at(0, 72, 1, -28)))
    yield picture_about("Phase1_TowelUse.png", with_shadow(open_towel().turned(-8)))
    yield centred_picture("Phase1_BrushTool_Glass.png", 150, 262, tumbler(True))
    yield centred_picture("Phase1_GlassEmpty.png", 150, 262, tumbler(False))
    yield picture_about("Phase1_BrushTool_Glass_Up.png", tipped_tumbler())
    yield picture_about("Phase1_BrushTool_Plate.png", serving_stand())
    yield centred_picture("Phase1_Mouth_Bubble.png", *FOAM, foam().scaled(0.92))
    yield picture_about("Phase1_WaterSplash.png", splash())
    yield centred_picture("Phase1_USEBottle.png", *ATOMISER, atomiser(spray_front(), spray_cap()))
    yield picture_about(
        "Phase1_USELiquid.png", atomiser(spray_back(), spray_liquid()), 56 - ATOMISER[0] / 2, 0
    )
