"""The short and the slender dresses."""

from kit import *

from ..cloth import *
from .charms import *


def mermaid_dress():
    sheath = Skirt("M30,-516 C80,-470 76,-360 62,-230", folds=2, sag=26, ripple=0)
    fin = Skirt("M60,-262 C68,-200 110,-150 166,-104", folds=7, ripple=18)
    scale = path("M-11,-12 V0 C-11,14 11,14 11,0 V-12Z")
    scales = (
        enamel(
            scale.moved(22 * column + 11 * (row % 2), -208 - 15 * row),
            mix(TEAL, MINT if (row + column) % 3 else SKY, 0.45),
        )
        for row in range(22)
        for column in range(-4, 4)
    )
    return group(
        fin.drawn(LILAC),
        beads(fin.line(1), 44, 3.4),
        fin.frill(lighter(MINT, 0.3), 0, 0.58, 9),
        fabric(sheath.band(), TEAL, scales, glow(-22, -400, 22, 110, WHITE, 0.55), depth=14),
        beads(sheath.line(1), 15, 4.4),
        bodice(TEAL, "sweetheart", point=18),
        flutter_sleeves(LILAC, 0.8),
        beads(neckline("sweetheart"), 17, 3),
        shell(LILAC).at(0, -570, 2.1),
        beads(path("M-34,-510 Q0,-484 34,-510") + path("M-34,-510 C-50,-450 10,-440 34,-510"), 28, 3.4),
        twinkle(CORAL).at(30, -506, 1.6, 15),
    )


def tutu():
    skirt = Skirt("M30,-516 C96,-500 150,-410 182,-316", folds=11, sag=44, ripple=4)
    layers = (
        (1, ROSE, 26),
        (0.86, lighter(BLUSH, 0.5), 23),
        (0.7, lighter(ROSE, 0.3), 20),
        (0.52, WHITE, 16),
    )
    lacing = polygon([(-14, -588), (12, -572), (-10, -556), (8, -540), (-5, -524)], closed=False)
    return group(
        (skirt.frill(colour, 0, bottom, lobes) for bottom, colour, lobes in layers),
        (sparkle(x, y, 7 * size, GOLD) for x, y, size in skirt.scattered(2, 7, 0.3, 0.44)),
        both(piping(path("M36,-606 L39,-642"), BLUSH, 4)),
        bodice(lighter(ROSE, 0.3), "sweetheart", piping(lacing + lacing.mirrored(), WHITE, 1.8), point=20),
        beads(neckline("sweetheart"), 18, 2.8),
        (rose(x, y, 8.5, ROSE) for x, y, _ in path("M-32,-512 Q0,-480 32,-512").along(5)),
        both(bow(40, -641, 13, WHITE)),
    )


def petal_dress():
    def petal(length, turn, colour):
        shape = path("M0,0 C.1,0 .24,.4 .2,.66 C.18,.84 .06,.9 0,1").symmetric().scaled(length)
        vein = taper(path("M0,0 L0,.8").scaled(length), [3, 2, 0])
        tip = glow(0, length, 0.3 * length, 0.5 * length, lighter(colour, 0.8))
        return fabric(shape, colour, tip, fill(vein, darker(colour, 0.3), 0.6)).at(
            -0.5 * turn, -516, turn=turn
        )

    orchid = mix(LILAC, ROSE, 0.35)
    rings = (
        (290, (-26, 26, -9, 9), VIOLET),
        (236, (-34, 34, -17, 17, 0), orchid),
        (160, (-38, 38, -13, 13), BLUSH),
    )
    return group(
        (petal(length, turn, colour) for length, turns, colour in rings for turn in turns),
        (leaf(-0.5 * turn, -518, 76, 180 + turn) for turn in (-52, 52, -26, 26, 0)),
        bodice(
            LEAF, "sweetheart", (both(leaf(2, y, 58, 36, lighter(LEAF, 0.25))) for y in (-552, -524)), point=6
        ),
        both(group(leaf(38, -640, 44, turn, MINT) for turn in (150, 112))),
        both(flower(40, -638, 11, BLUSH)),
        (flower(x, y, 10, WHITE) for x, y, _ in path("M-28,-515 Q0,-504 28,-515").along(4)),
    )


def strawberry_dress():
    skirt = Skirt("M30,-516 C92,-500 136,-380 158,-262", folds=7, ripple=12)
    dots = (fill(ellipse(x, y, 7 * size), WHITE) for x, y, size in skirt.scattered(7, 8, 0.2, 0.95))
    apron = "M-26,-512 C-56,-460 -84,-380 -62,-336 C-40,-300 40,-300 62,-336 C84,-380 56,-460 26,-512"
    collar = path("M0,-618 C10,-624 20,-634 24,-650 L40,-642 C44,-616 16,-596 0,-618Z")
    return group(
        skirt.frill(WHITE, 0.9, 1, 24).moved(0, 20),
        skirt.drawn(CHERRY, dots),
        lace(path(apron), 38, 8),
        fabric(path(apron + "Z"), CREAM),
        (
            strawberry().at(x, y, size, x / 2)
            for x, y, size in ((-36, -368, 1.6), (36, -368, 1.6), (0, -360, 2.4))
        ),
        bodice(CHERRY, "high", beads(path("M0,-594 V-540"), 4, 3.6), point=0),
        puff_sleeves(WHITE, CHERRY, 0.95),
        both(fabric(collar, WHITE)),
        sash(LEAF),
        bow(0, -514, 22, LEAF),
    )


def laurel_dress():
    skirt = Skirt("M42,-572 C58,-480 78,-280 104,-92", folds=9, sag=22, ripple=7)
    ivory = lighter(BUTTER, 0.7)
    drape = path(
        "M-42,-570 H42 C50,-520 58,-470 64,-420 C40,-320 -30,-250 -92,-226 C-76,-360 -56,-490 -42,-570Z"
    )
    folds = (
        taper(path(f"M40,-566 Q{x},{y} -90,{y + 110}"), [0, 6, 1])
        for x, y in ((-10, -520), (14, -450), (40, -380))
    )
    key = (
        stroke(path("M-6,5 V-5 H5 V2 H-1").at(x, y, 1, turn), GOLD, 2.2)
        for x, y, turn in skirt.line(0.93).along(13)
    )
    return group(
        skirt.drawn(ivory, fill(skirt.band(0.9, 0.96), TEAL), key),
        fabric(drape, lighter(TEAL, 0.45), (fill(fold, TEAL, 0.6) for fold in folds)),
        piping(path("M64,-420 C40,-320 -30,-250 -92,-226"), width=4),
        flutter_sleeves(lighter(TEAL, 0.55), 1.35),
        bodice(ivory, "vee").clipped(rect(-60, -660, 120, 94)),
        piping(neckline("vee")),
        piping(path("M-43,-570 Q0,-560 43,-570"), width=7),
        both(
            group(
                leaf(x, y, 17, turn, GOLD)
                for x, y in ((4, -565), (16, -566), (28, -568))
                for turn in (55, 115)
            )
        ),
        set_stone(ellipse(0, -565, 6), TEAL),
        both(set_stone(ellipse(39, -640, 4.6), TEAL)),
    )


def fiesta_dress():
    skirt = Skirt("M30,-516 C70,-470 70,-400 92,-320 C116,-230 150,-160 184,-104", folds=8, ripple=8)
    scarlet = mix(CHERRY, ORANGE, 0.3)

    def slant(middle, tilt):
        return lambda across: middle - tilt * across

    flounces = (
        ((0.8, 0.04), (1, 0), scarlet),
        ((0.64, 0.1), (0.85, 0.06), GOLD),
        ((0.5, 0.14), (0.7, 0.11), ORANGE),
        ((0.38, 0.17), (0.55, 0.15), scarlet),
    )
    dots = (fill(ellipse(x, y, 4.4), BUTTER) for x, y, _ in skirt.scattered(7, 5, 0.08, 0.52))
    return group(
        (
            skirt.frill(colour, slant(*top), slant(*hem), 15 - 2 * i)
            for i, (top, hem, colour) in enumerate(flounces)
        ),
        fabric(skirt.band(0, slant(0.4, 0.17)), scarlet, dots),
        piping(skirt.line(slant(0.4, 0.17)), PLUM),
        posy(*skirt.point(0.8, 0.25), 17, GOLD),
        bodice(scarlet, "straight", point=8),
        sash(mix(PLUM, VIOLET, 0.3), 20),
        shoulder_ruffle(GOLD).moved(0, 11),
        shoulder_ruffle(ORANGE),
        posy(-44, -612, 11, CHERRY),
    )


def sunflower_dress():
    skirt = Skirt("M30,-516 C70,-490 116,-340 150,-190", folds=6, sag=20, ripple=0)
    checks = [fill(skirt.gore(i / 6 - 1, (i + 1) / 6 - 1), ORANGE, 0.25) for i in range(0, 12, 2)]
    checks += [fill(skirt.band(i / 14, (i + 1) / 14), ORANGE, 0.25) for i in range(1, 14, 2)]

    def pointed(points, notch, tip):
        hem = [(*skirt.point(1 - i / points, notch if i % 2 else tip), 0.15) for i in range(2 * points + 1)]
        return smooth(
            [(*skirt.point(-1, 0), 0), *skirt.column(1, 0, tip)[:-1], *hem, *skirt.column(-1, tip, 0)[1:-1]]
        )

    return group(
        fabric(pointed(5, 0.84, 1), LEAF, skirt.creases(LEAF)).moved(0, 6),
        fabric(pointed(4, 0.68, 0.9), BUTTER, checks, skirt.creases(BUTTER)),
        (sunflower().at(*skirt.point(across, 0.7), 1.9) for across in (-0.5, 0, 0.5)),
        both(piping(path("M30,-604 L19,-652"), LEAF, 6)),
        lace(neckline("straight"), 14, 4.6),
        bodice(
            GOLD,
            "straight",
            (
                stroke(path(f"M-46,{y} Q0,{y + 8} 46,{y}"), WHITE, 1.8, dashes="4 4")
                for y in (-588, -574, -560)
            ),
            point=0,
        ),
        sash(LEAF),
        leaf(14, -514, 40, 125),
        sunflower().at(16, -514, 2.1),
    )
