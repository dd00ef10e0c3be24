"""Cover pictures for the royal, music, sea and night books. Each is about 120 across, about the origin."""

from kit import *

from .animals import pair
from .faces import eye, happy_face, smile
from .notes import beamed_note


def crown():
    points = path("M0,-44 L16,-6 L30,-30 L38,-2 L60,-24 L48,36 Q24,42 0,42").symmetric()
    band = path("M-51,22 Q0,32 51,22 L48,40 Q0,50 -48,40Z")
    return group(
        solid(points, GOLD),
        solid(band, darker(GOLD, 0.1)),
        (pearl(x, y, 7) for x, y in ((0, -47), (-30, -33), (30, -33), (-60, -27), (60, -27))),
        gem(heart(0, 8, 14), BERRY),
        (gem(ellipse(x, 36 - abs(x) / 12, 5.5), SKY) for x in (-34, -12, 12, 34)),
    )


def castle():
    def tower(x, top, width):
        roof = path(f"M0,{-1.3 * width} Q{0.2 * width},{-0.4 * width} {0.66 * width},0 H0").symmetric()
        flag = solid(path("M0,0 V-14 L16,-9 L0,-4Z").moved(x, top - 1.25 * width), GOLD, line=1.4, depth=0)
        window = fill(rect(x - 4, top + 8, 8, 14, 4), ROYAL)
        return group(
            flag,
            solid(rect(x - width / 2, top, width, 52 - top), CREAM, window),
            solid(roof.moved(x, top), VIOLET),
        )

    wall = solid(path("M-36,52 V10 h10 v7 h10 v-7 h10 v7 h12 v-7 h10 v7 h10 v-7 h10 V52Z"), CREAM)
    gate = solid(path("M0,26 C8,26 12,32 12,38 V52 H0").symmetric(), BERRY)
    return group(tower(0, -18, 28), wall, tower(-42, 2, 24), tower(42, 2, 24), gate)


def slipper():
    shoe = path(
        "M-46,-40 C-30,-30 -18,14 10,18 C22,18 26,12 32,12 C46,18 60,28 62,38 C48,46 10,46 0,40 "
        "C-14,30 -22,8 -36,6 C-40,18 -39,32 -39,44 H-46 C-46,20 -50,6 -55,-6 C-59,-18 -54,-32 -46,-40Z"
    )
    shine = stroke(path("M-47,-24 C-46,-10 -30,-8 -18,12"), WHITE, 4, 0.8)
    return group(
        solid(shoe, SKY, shine),
        gem(heart(30, 16, 12), ROSE),
        sparkle(20, -22, 15, GOLD),
        sparkle(46, -6, 8, GOLD),
    )


def wand():
    ribbon = taper(path("M4,10 C30,16 14,40 44,44"), [5, 10, 2]), taper(
        path("M0,8 C-24,-2 -30,22 -52,12"), [5, 10, 2]
    )
    return group(
        (solid(each, BERRY, line=1.6, depth=2) for each in ribbon),
        solid(taper(path("M12,-10 L-30,58"), [9, 8]), VIOLET, depth=2),
        group(gold_star(0, 0, 42), happy_face().at(0, -2, 0.7)).at(18, -22, turn=18),
        sparkle(-38, -30, 12, GOLD),
    )


def gown():
    skirt = path("M0,-14 H12 C38,-4 52,24 58,48 C40,58 16,60 0,60").symmetric()
    swag = pair(solid(path("M0,-14 H12 C32,-6 44,10 50,28 C26,36 6,14 0,-14Z"), LILAC))
    bodice = path("M0,-42 C6,-52 18,-50 19,-42 L12,-14 L0,-8").symmetric()
    hem = stroke(scalloped(path("M56,44 C30,56 -30,56 -56,44"), 9), WHITE, 3)
    sleeves = pair(solid(ellipse(24, -46, 11, 10), LILAC))
    return group(solid(skirt, VIOLET, hem), swag, sleeves, solid(bodice, VIOLET), rose(0, -12, 8, ROSE))


def duet():
    return beamed_note(VIOLET, 2, -0.18).at(0, 2, 0.74)


def drum():
    shell = path("M-48,-8 V34 C-40,56 40,56 48,34 V-8Z")
    cords = stroke(path("M-48,0 L-34,42 L-17,10 L0,48 L17,10 L34,42 L48,0"), CREAM, 3)
    stick = group(solid(taper(path("M12,-20 L54,-54"), [6, 7]), WOOD, line=1.6), pearl(12, -20, 8, ROSE))
    hoops = stroke(path("M-48,33 C-40,55 40,55 48,33"), GOLD, 7), solid(ellipse(0, -8, 51, 18), GOLD)
    return group(
        solid(shell, VIOLET, cords), hoops, solid(ellipse(0, -9, 43, 12), CREAM, line=1.4), pair(stick)
    )


def trumpet():
    loop = rect(-40, 0, 62, 28, 14)
    bell = path("M-58,-4 H10 C34,-5 46,-14 56,-32 V32 C46,14 34,5 10,4 H-58Z")
    valves = [(solid(rect(x - 4, -18, 8, 48, 2), GOLD, line=1.6), pearl(x, -21, 5.5)) for x in (-22, -9, 4)]
    mouth = solid(ellipse(56, 0, 9, 32), darker(GOLD, 0.25)), solid(rect(-66, -9, 10, 18, 4), SILVER)
    return group(stroke(loop, ink(GOLD), 11), stroke(loop, GOLD, 7), solid(bell, GOLD), valves, mouth).turned(
        -20
    )


def lyre():
    arm = taper(path("M0,44 C52,44 46,0 30,-22 C20,-40 30,-58 44,-48"), [18, 15, 10, 9])
    strings = [stroke(path(f"M{x},-32 V42"), VIOLET, 2) for x in (-16, -8, 0, 8, 16)]
    return group(
        strings,
        solid(rect(-38, -37, 76, 8, 4), WOOD),
        pair(group(solid(arm, GOLD, depth=4), pearl(44, -47, 7, GOLD))),
        solid(rect(-24, 48, 48, 11, 5), GOLD),
        gem(heart(0, 43, 12), ROSE),
    )


def guitar():
    body = path("M0,-18 C26,-18 26,2 20,12 C38,24 38,60 0,60").symmetric()
    pegs = [pearl(x, y, 3.5) for x in (-12, 12) for y in (-72, -62)]
    return group(
        pegs,
        solid(body, ORANGE),
        solid(rect(-5.5, -60, 11, 64), CHESTNUT),
        solid(rect(-9, -78, 18, 23, 4), WOOD),
        solid(ellipse(0, 12, 11), PLUM),
        solid(rect(-13, 36, 26, 7, 3), CHESTNUT),
        stroke(path("M-3,-68 V38 M0,-68 V38 M3,-68 V38"), CREAM, 1),
    ).at(-4, 4, turn=42)


def xylophone():
    def bar(i, colour):
        x, reach = 21 * i - 53, 46 - 5 * i
        return solid(rect(x - 9, -reach, 18, 2 * reach, 6), colour), (
            pearl(x, y * (reach - 11), 2.6) for y in (-1, 1)
        )

    bars = [bar(i, colour) for i, colour in enumerate((ROSE, ORANGE, GOLD, LEAF, SKY, VIOLET))]
    mallet = solid(taper(path("M4,8 L52,52"), [5, 6]), WOOD, line=1.6), pearl(4, 8, 9, CREAM)
    return group(stroke(path("M-64,-36 L64,-8 M-64,36 L64,8"), CHESTNUT, 7), bars, mallet)


def fish():
    body = path("M-58,2 C-44,-42 16,-44 36,0 C16,42 -44,42 -58,2Z")
    tail = path("M28,0 C38,-22 54,-32 64,-28 C58,-10 58,10 64,28 C54,32 38,22 28,0Z")
    fins = path("M-26,-28 C-18,-54 12,-50 18,-20Z M-14,28 C-8,48 10,44 12,22Z")
    bands = stroke(path("M-18,-36 Q-6,0 -18,36 M14,-30 Q22,0 14,30"), WHITE, 10)
    grin = stroke(path("M-50,10 Q-43,17 -35,12"), PLUM, 2)
    return group(solid(tail, GOLD), solid(fins, GOLD), solid(body, ORANGE, bands), eye(-35, -5, 7.5), grin)


def whale():
    body = path(
        "M-60,14 C-62,-30 0,-36 20,0 C28,12 40,10 42,-8 C30,-12 26,-24 28,-32 C38,-30 44,-26 48,-20 "
        "C52,-26 60,-28 68,-28 C68,-18 62,-10 56,-8 C58,30 30,50 -12,50 C-42,50 -58,38 -60,14Z"
    )
    spout = pair(solid(taper(path("M0,0 C0,-22 10,-34 22,-22"), [3, 9, 9]), SKY, line=1.4)).moved(-22, -24)
    belly = fill(ellipse(-20, 54, 52, 24), lighter(SKY, 0.6))
    return group(spout, solid(body, ROYAL, belly), happy_face().moved(-26, 8))


def octopus():
    arms = "M22,10 C40,30 60,26 58,4", "M14,16 C22,46 44,54 50,38", "M4,18 C4,44 10,60 22,54"
    tone = mix(LILAC, ROSE, 0.4)
    spots = [fill(ellipse(x, y, r), WHITE, 0.5) for x, y, r in ((14, -40, 5), (25, -31, 3), (3, -45, 2.5))]
    return group(
        pair(group(solid(taper(path(d), [18, 14, 5]), tone, depth=3) for d in arms)),
        solid(ellipse(0, -14, 39, 38), tone, spots),
        happy_face().moved(0, -8),
    )


def crab():
    legs = stroke(
        path("M34,22 Q54,18 60,32 M32,30 Q48,30 52,46 M24,36 Q38,42 38,52 M30,6 Q50,0 48,-18"), ink(CORAL), 5
    )
    claw = solid(path("M48,-12 C26,-18 28,-44 40,-50 L47,-32 L56,-50 C70,-40 68,-16 48,-12Z"), CORAL)
    stalk = (
        stroke(path("M13,0 L15,-16"), ink(CORAL), 4),
        solid(ellipse(15, -20, 10), WHITE, depth=0),
        eye(14, -19, 6),
    )
    return group(pair(group(legs, claw, stalk)), solid(ellipse(0, 18, 41, 26), CORAL), smile().at(0, 2, 1.4))


def turtle():
    shell = path("M-30,20 C-34,-46 56,-46 54,20 C30,30 -6,30 -30,20Z")
    plates = stroke(
        path("M2,-14 H22 L30,2 L22,14 H2 L-6,2Z M2,-14 L-6,-28 M22,-14 L30,-28 M30,2 H56 M-6,2 H-32"),
        BUTTER,
        2.4,
    )
    flippers = [solid(ellipse(0, 0, 11, 20).at(x, 30, turn=turn), MINT) for x, turn in ((-14, 30), (42, -35))]
    head = solid(ellipse(-42, -4, 25, 23), MINT), happy_face().at(-43, -6, 0.7)
    return group(flippers, solid(shell, darker(LEAF, 0.15), plates), head)


def sailing_boat():
    waves = scalloped(path("M-60,46 H60"), 5, -0.4)
    return group(
        stroke(path("M0,-58 V24"), CHESTNUT, 4),
        solid(path("M5,-50 C30,-34 44,-10 48,14 H5Z"), WHITE, fill(heart(21, -4, 9), ROSE)),
        solid(path("M-5,-38 C-14,-14 -28,4 -42,14 H-5Z"), GOLD),
        solid(path("M0,-60 L-20,-53 L0,-47Z"), ROSE, line=1.4, depth=0),
        solid(path("M-54,22 H56 C48,42 36,48 24,48 H-26 C-40,46 -50,36 -54,22Z"), CORAL),
        stroke(waves, ROYAL, 6),
    )


def moon():
    crescent = path("M12,-54 C-64,-54 -72,52 4,54 C26,54 44,42 52,24 C0,40 -24,-22 12,-54Z")
    asleep = stroke(path("M-34,2 Q-27,10 -19,3 M-20,28 Q-12,35 -3,30"), PLUM, 2.4)
    return group(solid(crescent, BUTTER), glow(-33, 18, 11, 8, ROSE), asleep, gold_star(32, -14, 17))


def smiling_star():
    return group(gold_star(0, 4, 60), happy_face().moved(0, 2))


def planet():
    ring = ellipse(0, 0, 64, 17)
    hoop = group(stroke(ring, ink(GOLD), 11), stroke(ring, BUTTER, 7))
    bands = stroke(path("M-42,-24 Q0,-14 42,-24 M-42,26 Q0,36 42,26"), BLUSH, 7)
    near_side = hoop.clipped(rect(-80, 0, 160, 40))
    return group(hoop, solid(ellipse(0, 0, 41), ROSE, bands), near_side, happy_face().at(0, -10, 0.8)).turned(
        -16
    )


def rocket():
    hull = path("M0,-66 C26,-44 30,0 18,34 H0").symmetric()
    flame = path("M0,30 H12 C16,48 6,58 0,70").symmetric()
    return group(
        solid(flame, ORANGE, fill(flame.scaled(0.55, about=(0, 34)), BUTTER)),
        pair(solid(path("M20,2 C38,10 42,30 38,48 C32,38 24,34 14,32Z"), ROSE)),
        solid(hull, WHITE, fill(ellipse(0, -62, 40, 24), ROSE)),
        solid(ellipse(0, -10, 14), GOLD),
        solid(ellipse(0, -10, 9), SKY, line=1.4),
    ).turned(40)


def comet():
    tail = [
        solid(
            taper(path(f"M{20 + 0.6 * d},{-16 + d} Q{-24 + d},{-6 + d} {-58 + d},{36 + d}"), [17, 13, 1]),
            colour,
            line=1.4,
        )
        for d, colour in ((-14, ROSE), (0, BUTTER), (14, MINT))
    ]
    return group(tail, smiling_star().at(26, -16, 0.62, 14))


def earth():
    lands = path(
        "M-50,-30 C-20,-56 0,-40 -14,-26 C-30,-20 -26,-4 -50,4Z M22,-48 C50,-40 60,-10 50,10 C30,0 34,-18 20,-26Z"
    )
    south = path("M-14,54 C-26,32 0,26 14,32 C34,20 46,34 24,54Z")
    return group(solid(ellipse(0, 0, 50), SKY, fill(lands + south, LEAF)), happy_face())


ROYAL_THINGS = (crown, castle, slipper, wand, gown)
INSTRUMENTS = (duet, drum, trumpet, lyre, guitar, xylophone)
SEA_LIFE = (fish, whale, octopus, crab, turtle, sailing_boat)
NIGHT_SKY = (moon, smiling_star, planet, rocket, comet, earth)
