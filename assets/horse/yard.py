"""The stable yard behind the horse-care level, and the flowery verge in front of it."""

from kit import *
from scenery import *

STRETCH = 1.3  # the level scales its backdrop by this inside a squeezed layer
OVERHANG = 25.6  # so this much of it lies beyond the window's top

TIMBER = mix(BUTTER, PEACH, 0.3)
SLATE = mix(TEAL, SKY, 0.5)
HAY = mix(GOLD, BUTTER, 0.55)


def _boards(shape, colour, width=26):
    box = shape.box
    seams = (path(f"M{x},{box.top} V{box.bottom}") for x in range(round(box.left), round(box.right), width))
    return solid(
        shape, colour, (stroke(each, darker(colour, 0.3), 1.6, 0.6) for each in seams), depth=0, line=1.8
    )


def _beam(line, width=9, colour=CREAM):
    return stroke(line, darker(colour, 0.42), width + 3.4), stroke(line, colour, width)


def _shingled(shape):
    box = shape.box
    rows = (
        scalloped(
            path(f"M{box.right + row % 2 * 14},{y} H{box.left - 14 + row % 2 * 14}"), round(box.width / 28)
        )
        for row, y in enumerate(range(round(box.top) + 8, round(box.bottom), 20))
    )
    return solid(shape, SLATE, (stroke(each, darker(SLATE, 0.3), 1.8, 0.7) for each in rows), depth=10)


def horseshoe():
    """Open at the top, about 60 across."""
    iron = path("M-17,-26 C-40,6 -20,26 0,26 S40,6 17,-26")
    nails = (fill(ellipse(x, y, 2), ink(GOLD)) for x, y, _ in iron.along(8)[1:-1])
    return group(_beam(iron, 11, GOLD), nails)


def _stall(x):
    opening = arch(x, 0, 104, 190)
    door = rect(x - 52, -96, 104, 96)
    return group(
        fill(opening, linear(mix(CHESTNUT, VIOLET, 0.35), WOOD)),
        fill(scalloped(ellipse(x, -90, 44, 24), 12), HAY),
        _boards(door, lighter(SLATE, 0.2), 21),
        _beam(path(f"M{x - 48},-92 l96,88 m0,-88 l-96,88") + door, 6),
        _beam(opening),
    )


def _cupola():
    return group(
        stroke(path("M0,-110 V-160 M-26,-140 H26 l-9,-6 m9,6 l-9,6"), darker(GOLD, 0.25), 4),
        horseshoe().at(0, -178, 0.62),
        _boards(rect(-32, -64, 64, 84), CREAM, 16),
        small_window(0, -14, 22),
        _shingled(path("M0,-120 C10,-92 30,-72 50,-60 Q24,-52 0,-54").symmetric()),
    )


def stable():
    """About 520 wide, standing on the origin."""
    gable = path("M0,-392 C50,-372 104,-330 116,-250 V0 H0").symmetric()
    eaves = path("M-132,-240 C-116,-336 -54,-380 0,-402 C54,-380 116,-336 132,-240")
    loft = ellipse(0, -296, 38)
    return group(
        _boards(rect(-250, -236, 500, 236), TIMBER),
        fill(rect(-250, -226, 500, 34), linear((0, PLUM, 0.3), (1, PLUM, 0))),
        _cupola().moved(0, -400),
        _shingled(path("M0,-352 H214 C226,-300 250,-250 280,-222 Q140,-208 0,-214").symmetric()),
        _boards(gable, lighter(TIMBER, 0.15)),
        _beam(eaves, 22, SLATE),
        _beam(eaves.moved(0, 14).scaled(0.93, 1)),
        fill(loft, linear(ROYAL, lighter(SKY))),
        _beam(path("M-38,-296 h76 M0,-334 v76"), 4),
        _beam(loft, 8),
        garland(path("M-104,-238 Q-52,-200 0,-232 Q52,-200 104,-238"), 13, 10),
        (_stall(x) for x in (-184, 0, 184)),
    )


def _fence(left, right):
    post = path("M0,-86 Q9,-82 10,-70 V0 H0").symmetric()
    return group(
        _beam(path(f"M{left},-56 H{right} M{left},-24 H{right}"), 9, WHITE),
        (rounded(post.moved(x, 0), CREAM) for x in range(left, right, 62)),
    )


def _bunting(line, count):
    colours = (ROSE, BUTTER, MINT, LILAC, PEACH)
    flag = path("M-17,0 H17 Q10,24 0,40 Q-10,24 -17,0Z")
    flags = (
        rounded(flag.at(x, y, turn=heading), colours[i % 5])
        for i, (x, y, heading) in enumerate(line.along(count))
    )
    return group(flags, stroke(line, CREAM, 3))


def _hay_bale():
    stalks = (
        path(f"M{-56 + 19 * (i % 6) - 8 * (i // 6 % 2)},{-58 + 13 * (i // 6)} q8,-3 17,1") for i in range(24)
    )
    return group(
        ground_shadow(4, 0, 86),
        solid(
            rect(-64, -72, 128, 72, 16),
            HAY,
            (stroke(each, darker(HAY, 0.3), 1.8) for each in stalks),
            stroke(path("M-30,-74 q-6,38 0,76 M30,-74 q6,38 0,76"), CORAL, 5),
        ),
        stroke(path("M-60,-66 l-13,-8 M-63,-58 l-14,0 M58,-68 l10,-12 M62,-12 l15,4"), darker(HAY, 0.2), 2.6),
    )


def _pail_of_carrots():
    root = solid(taper(path("M0,-34 V30"), (22, 21, 12)) + ellipse(0, -34, 11, 7), ORANGE, line=0)
    carrot = group((leaf(0, -36, 34, turn) for turn in (-28, 28, 0)), root)
    pail = path("M0,-62 H44 L34,-4 Q18,2 0,2").symmetric()
    return group(
        ground_shadow(4, 0, 62),
        (carrot.at(x, -60, 0.85, x) for x in (-22, 22, 0)),
        rounded(pail, LILAC, stroke(path("M-44,-14 Q0,-6 44,-14"), CREAM, 5)),
        _beam(path("M-44,-62 Q0,-54 44,-62"), 7),
        solid(heart(0, -32, 11), ROSE, line=1.4),
    )


def _distance():
    clouds = ((110, 170, 0.8), (690, 150, 0.7), (400, 60, 0.6), (330, 290, 0.5))
    return group(
        day_sky(768, 640).moved(0, -30),
        sunburst(200, 460, 640, 15, opacity=0.45),
        (cloud().at(*each) for each in clouds),
        mountain(460, 210).moved(60, 580),
        mountain(400, 170, mix(LILAC, SKY, 0.4)).moved(380, 580),
        hazed(castle().at(246, 500, 0.5), 0.28),
        hill([(-10, 540), (240, 486), (420, 560), (780, 580)], 720, MINT),
        (hazed(cypress(), 0.3).at(x, y, 0.36) for x, y in ((60, 560), (90, 552), (366, 540))),
    )


def yard():
    """The view as the window shows it: 768 x 1280."""
    court = path(
        "M430,716 C330,770 150,800 120,900 C90,1030 300,1090 520,1084 C640,1080 720,1060 790,1040 V716Z"
    )
    middle = group(
        hill([(-10, 640), (180, 618), (480, 640), (780, 630)], 1320),
        tree(fruit=CHERRY).at(30, 690, 0.95),
        _fence(-20, 380).moved(0, 716),
        meadow(0, 730, 768, 540, 170, 20),
        paving(court, 80),
        stable().moved(596, 728),
        bush(blooms=CREAM).at(334, 742, 0.6),
        _bunting(path("M-10,236 C160,330 420,320 560,252"), 14),
    )
    return group(
        _distance(),
        hazed(middle, 0.16),
        _hay_bale().at(700, 1106, 0.9),
        _pail_of_carrots().at(578, 1134, 0.9),
    )


def verge():
    """Drawn about its centre, which lies 46 above the foot of the window."""
    tufts = (grass_tuft(x, 56, 74 + x * 7 % 26, darker(LEAF, 0.12)) for x in range(-410, 380, 34))
    return group(
        tufts,
        flower_bed(250, 11).at(-300, 62, 1.1),
        flower_bed(260, 6).at(-30, 72, 0.95),
        flower_bed(250, 9).at(240, 70, 0.9),
    )


def assets():
    yield backdrop("p6_Background.png", yard().moved(0, OVERHANG), stretch=STRETCH)
    yield centred_picture("p6_BgGrass.png", 830, 200, verge())
    yield centred_picture("p6_CharShadow.png", 580, 120, ground_shadow(-62, 8, 228, 46, 0.42))
