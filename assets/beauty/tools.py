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
        solid(handle, ORANGE, fill(grip, CHERRY), glint("M-196,15 Q-150,8 -104,17", 4), line=2.4, depth=6),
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

    roll = solid(rect(-50, -50, 92, 44, 20), ROSE, stroke(path("M-26,-50 q-9,22 0,44"), WHITE, 6))
    curl = path("M30,-28 c6,-4 8,6 1,8 c-12,2 -14,-16 -1,-18 c14,-1 20,16 10,26")
    return group(
        fold(22, GOLD),
        fold(-12, darker(SKY, 0.15)),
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


def straw():
    """Striped, and bent towards her mouth."""
    curve = path("M16,104 L24,-92 Q25,-112 8,-120 L-10,-124")
    return group(
        stroke(curve, ink(ROSE), 12.5),
        stroke(curve, WHITE, 9.5),
        stroke(curve, ROSE, 9.5, dashes="9 9"),
    )


def tumbler(full):
    """It stands low on its canvas, so that it waits below her chin and not over her mouth. Its straw fills the
    canvas above it, which is where a finger takes it."""
    inside = TUMBLER.scaled(0.9, 0.92, about=(0, -22))
    mouth = ellipse(0, -22, 56, 10)
    fizz = [bubble(x, y, r) for x, y, r in ((-20, 96, 5), (24, 34, 6), (28, 88, 4), (-14, 28, 3.5))]
    return group(
        fill(TUMBLER, lighter(SKY, 0.8), 0.92),
        straw(),
        liquid(inside, 6, darker(WATER, 0.12), fizz) if full else None,
        glass(TUMBLER, glint("M-42,0 Q-40,56 -31,108", 10)),
        fill(mouth, "#eaf7ff"),
        stroke(mouth, ink(GOLD), 6),
        stroke(mouth, GOLD, 3.5),
        flower(4, 62, 23, ROSE),
    )


def tipped_tumbler():
    """Seen from below as she drinks: its rim is at her lips and its foot points at us."""
    wall = path("M0,-106 C30,-106 58,-98 60,-82 L52,8 C48,44 20,48 0,48").symmetric()
    lip = path("M-60,-82 C-58,-98 -30,-106 0,-106 C30,-106 58,-98 60,-82")
    foot = ellipse(0, 10, 50, 37)
    return group(
        fill(wall, lighter(SKY, 0.8), 0.92),
        fill(wall.scaled(0.9, about=(0, -50)), linear(lighter(WATER, 0.4), WATER), 0.85),
        glass(wall, glint("M-46,-84 L-41,-14", 9), bubble(20, -66, 6), bubble(-12, -78, 4)),
        fill(foot, lighter(SKY, 0.6), 0.7),
        glass(foot, glint("M-34,6 Q-26,-16 0,-18", 6)),
        stroke(lip, ink(GOLD), 7),
        stroke(lip, GOLD, 4.5),
        flower(0, 0, 22, ROSE).scaled(1, 0.7).moved(2, -48),
    )


def _posy_vase():
    """About its foot."""
    vase = path("M0,-52 H13 C6,-38 26,-32 24,-14 C23,-4 16,0 0,0").symmetric()
    return group(
        ground_shadow(3, 0, 34),
        (leaf(0, -50, 44, turn) for turn in (-62, 62, -14)),
        solid(vase, VIOLET, stroke(path("M-26,-22 Q0,-12 26,-22"), GOLD, 4)),
        rose(14, -80, 15, CREAM),
        rose(-8, -68, 18, ROSE),
    )


def _soap_dish():
    dish = path("M0,-18 H44 C40,-2 20,2 0,2").symmetric()
    return group(
        ground_shadow(3, 0, 48),
        solid(rect(-30, -40, 60, 30, 14), MINT, fill(heart(0, -28, 8), WHITE, 0.8)),
        solid(dish, GOLD, depth=4),
        (pearl(x, y, radius, "#eaf7ff") for x, y, radius in ((24, -42, 9), (34, -30, 6), (12, -54, 5))),
    )


def _drawer(x):
    front = rect(x - 88, 22, 176, 76, 16)
    return group(
        solid(front, lighter(CREAM), depth=5),
        stroke(front.scaled(0.88, 0.72, about=(x, 60)), GOLD, 3),
        gem(heart(x, 61, 15), ROSE),
    )


def washstand():
    """Wider than she is and reaching below the window's edge, so that it plainly stands in front of her."""
    top = path("M0,-92 H256 C272,-92 278,-86 282,-76 L304,-18 H0").symmetric()
    veins = path("M-250,-84 q50,10 60,34 q30,6 50,30 M90,-92 q20,30 70,34 q40,8 60,38")
    return group(
        solid(rect(-288, -10, 576, 240), LILAC, fill(rect(-288, 0, 576, 14), PLUM, 0.2), depth=10),
        (_drawer(x) for x in (-188, 0, 188)),
        solid(top, lighter(BLUSH, 0.6), stroke(veins, BLUSH, 2), glow(-40, -60, 220, 30), depth=0),
        solid(rect(-306, -22, 612, 22, 11), GOLD, glint("M-286,-15 H40", 5), depth=5),
        solid(scalloped(ellipse(0, -57, 76, 17), 22, 0.45), MINT, line=1.4, depth=0),
        stroke(ellipse(0, -57, 66, 13), WHITE, 3, dashes="0.1 8"),
        _posy_vase().at(-196, -50, 1.3),
        _soap_dish().at(176, -52, 1.15),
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
    return toothbrush(False).moved(86, -16).scaled(0.56, 0.86).at(-26, 0, 1, -102)


def panel_toothpaste():
    return toothpaste().at(23, 3, 1.02, 10)


def on_panel(number, art):
    """With a white edge, like a sticker, to stand out from the dark panel."""
    spread = '<feGaussianBlur stdDeviation="1.8"/><feComponentTransfer><feFuncA type="linear" slope="9"/>'
    edge = art.silhouette(WHITE).filtered(spread + "</feComponentTransfer>", 5)
    return centred_picture(f"Phase1_Tool{number}.png", *PANEL_TOOL, group(edge, art))


def assets():
    yield on_panel(1, comb().scaled(1.35, 1).at(1, -1, 0.655, 30))
    yield on_panel(2, panel_toothbrush())
    yield on_panel(3, panel_toothpaste())
    yield on_panel(4, folded_towel().scaled(1.03, 1.12).moved(0, 2))
    yield on_panel(5, outfit.rose_gown().scaled(1.2, 1).fitted(-63, -76, 126, 152))
    yield on_panel(
        6, atomiser(spray_back(), spray_front(), spray_cap()).scaled(1.1, 1).fitted(-58, -76, 126, 152)
    )
    yield picture_about("Phase_UseComb.png", with_shadow(comb().turned(-18)))
    yield picture_about("Phase1_Brush_Use.png", with_shadow(toothbrush(True).at(0, 72, 1, -28)))
    yield picture_about("Phase1_TowelUse.png", with_shadow(open_towel().turned(-8)))
    yield centred_picture("Phase1_BrushTool_Glass.png", 150, 262, tumbler(True))
    yield centred_picture("Phase1_GlassEmpty.png", 150, 262, tumbler(False))
    yield picture_about("Phase1_BrushTool_Glass_Up.png", tipped_tumbler())
    yield picture_about("Phase1_BrushTool_Plate.png", washstand())
    yield centred_picture("Phase1_Mouth_Bubble.png", *FOAM, foam().scaled(0.92))
    yield picture_about("Phase1_WaterSplash.png", splash())
    yield centred_picture("Phase1_USEBottle.png", *ATOMISER, atomiser(spray_front(), spray_cap()))
    yield picture_about(
        "Phase1_USELiquid.png", atomiser(spray_back(), spray_liquid()), 56 - ATOMISER[0] / 2, 0
    )
