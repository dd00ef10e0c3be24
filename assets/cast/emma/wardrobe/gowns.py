"""The full-length ball gowns. Every hem stops at the ankle, so that her shoes show."""

import math

from kit import *

from ..cloth import *
from .charms import *

BELL = "M30,-516 C84,-506 122,-420 148,-320 C168,-240 180,-160 192,-102"
DOME = "M30,-516 C116,-500 182,-330 186,-104"
A_LINE = "M30,-516 C62,-480 118,-290 178,-100"


def ruffle_gown():
    def tier(hem_x, hem_y, lobes, colour):
        """Each is a little skirt of its own, so that it stands out from the one below."""
        skirt = Skirt(
            f"M30,-516 C76,-504 {hem_x - 16},{hem_y - 0.36 * (hem_y + 516)} {hem_x},{hem_y}", folds=7
        )
        shadow = stroke(skirt.line(1, -0.85, 0.85).moved(0, 14), ROYAL, 18, 0.22)
        trimming = shadow, lace(skirt.line(1), 3 * lobes, 5.5).moved(0, 6)
        return trimming if hem_y < -110 else None, skirt.frill(colour, 0, 1, lobes)

    deep, pale = mix(SKY, ROYAL, 0.3), mix(SKY, WHITE, 0.5)
    tiers = (192, -104, 20, deep), (178, -186, 18, pale), (158, -268, 16, deep), (138, -348, 14, pale)
    return group(
        (tier(*each) for each in (*tiers, (112, -428, 11, SKY))),
        bodice(SKY, "straight", beads(path("M0,-570 V-530"), 4, 3)),
        sash(WHITE),
        bow(0, -514, 30, WHITE, 1.4),
        shoulder_ruffle(pale),
        set_stone(ellipse(0, -601, 5, 6), ROYAL, SILVER),
    )


def royal_cape():
    """What hangs behind her when she wears the royal gown."""
    cape = Skirt("M50,-640 C104,-560 160,-300 196,-70", folds=9, sag=14, ripple=6)
    edge = smooth(cape.column(1, 0.1), closed=False)
    return group(cape.drawn(darker(BERRY, 0.15)), both(fur(edge.moved(-6, 0), 17, 7)))


def royal_gown():
    skirt = Skirt("M30,-516 C70,-490 120,-300 152,-104", folds=5, ripple=5)
    panel = skirt.gore(-0.3, 0.3)
    vine = (
        both(scroll(darker(GOLD, 0.15))).at(*skirt.point(0, d / 100), 0.3 + d / 45) for d in range(24, 96, 13)
    )
    return group(
        skirt.drawn(VIOLET, fabric(panel, CREAM, vine), piping(panel, width=5)),
        fur(skirt.line(0.97), 26, 8),
        bodice(
            VIOLET,
            "square",
            both(scroll(GOLD, 1.1)).at(0, -556, 1.7),
            both(scroll()).at(0, -528, 1.1),
            point=22,
        ),
        piping(neckline("square"), width=4),
        beads(path("M-31,-515 Q-10,-508 0,-490 Q10,-508 31,-515"), 13, 3.8, GOLD),
        set_stone(LOZENGE.at(0, -486, 1.2), CHERRY),
        puff_sleeves(VIOLET, GOLD, 1.12),
        both(fur(path("M36,-642 Q62,-652 82,-630"), 15, 2)),
    )


def garland_gown():
    skirt = Skirt(DOME, folds=8)
    silk = mix(PEACH, CORAL, 0.3)
    knots = (-1, -0.5, 0, 0.5, 1)

    def swags(top, drop, colour):
        def edge(depth):
            return lambda across: top + depth * abs(math.sin(2 * math.pi * across)) ** 0.7

        pleats = (
            stroke(skirt.line(edge(drop * part)), shade_of(colour, 0.4), 2, 0.6) for part in (0.3, 0.65)
        )
        yield lace(skirt.line(edge(drop)), 50, 6).moved(0, 2)
        yield fabric(skirt.band(0, edge(drop)), colour, skirt.creases(colour, 0, top), pleats)
        yield (posy(*skirt.point(0.97 * across, top), 10 + 8 * top, ROSE) for across in knots)

    return group(
        skirt.frill(silk, 0.88, 1, 20),
        skirt.drawn(lighter(PEACH, 0.6), bottom=0.92),
        swags(0.62, 0.13, lighter(silk, 0.25)),
        swags(0.32, 0.12, silk),
        bodice(silk, "sweetheart"),
        beads(path("M-31,-514 Q0,-488 31,-514"), 11, 3.4),
        shoulder_wrap(lighter(PEACH, 0.55)),
        posy(0, -594, 11, ROSE),
    )


def snow_gown():
    skirt = Skirt(BELL, folds=6, ripple=4)

    def icicles(across):
        return 0.3 + 0.2 * abs((across + 1) * 3 % 2 - 1)

    flakes = (snowflake().at(x, y, 1.9 * size, 20 * x) for x, y, size in skirt.scattered(3, 5, 0.58, 0.85))
    points = [skirt.point(i / 3 - 1, icicles(i / 3 - 1)) for i in range(7)]
    peplum = smooth(
        [
            (*skirt.point(-1, 0), 0),
            *skirt.column(1, 0, 0.45),
            *((*p, 0.1) for p in points[::-1]),
            *skirt.column(-1, 0.45, 0.05),
        ]
    )
    capelet = path("M0,-612 C14,-622 22,-636 24,-650 C50,-646 76,-644 86,-596 C60,-580 24,-584 0,-612")
    return group(
        skirt.drawn(mix(ICE, LILAC, 0.2), flakes),
        fur(skirt.line(0.97), 28),
        fabric(peplum, mix(ICE, WHITE, 0.8), skirt.creases(ICE, 0, 0.5)),
        (gem(LOZENGE.at(x, y + 8, 1.2), SKY) for x, y in points[::2]),
        bodice(mix(ICE, WHITE, 0.6), "straight", snowflake().at(0, -548, 1.7)),
        sash(SKY),
        both(group(fabric(capelet, mix(ICE, LILAC, 0.2)), fur(path("M4,-606 C26,-582 60,-580 86,-596"), 14))),
        gem(LOZENGE.at(0, -604, 1), SKY),
    )


def starlight_gown():
    skirt = Skirt(A_LINE, folds=7)
    dusk = fill(skirt.band(), linear((0.3, VIOLET, 0), (0.75, VIOLET, 0.7), (1, ROSE, 0.85)))
    stars = (
        twinkle().at(x, y, 1.15 * size, x) if i % 2 else sparkle(x, y, 10 * size)
        for i, (x, y, size) in enumerate(skirt.scattered(8, 5, 0.2, 0.92))
    )
    veil = path(
        "M-30,-516 H30 C50,-490 64,-450 76,-410 C30,-300 -70,-210 -168,-168 C-124,-320 -70,-480 -30,-516Z"
    )
    strap = path(
        "M-45,-604 C-10,-606 20,-620 33,-646 L50,-639 C46,-624 44,-612 45,-600 C24,-580 -20,-580 -45,-596Z"
    )
    return group(
        fabric(skirt.band(), NIGHT, dusk, skirt.creases(mix(NIGHT, VIOLET, 0.6)), stars),
        piping(skirt.line(1), width=4),
        fill(veil, linear((0, LILAC, 0.25), (1, WHITE, 0.45))).clipped(skirt.band()),
        beads(path("M74,-406 C30,-300 -70,-210 -154,-174"), 34, 3, BUTTER),
        bodice(NIGHT, "straight", (sparkle(x, y, 5) for x, y in ((-20, -560), (14, -578), (10, -542)))),
        fabric(strap, mix(NIGHT, LILAC, 0.4), stroke(path("M-30,-600 Q24,-598 42,-638"), NIGHT, 1.6, 0.6)),
        piping(path("M-45,-606 C-10,-606 20,-620 33,-645")),
        sash(GOLD, 9),
        moon().at(0, -514, 2),
        twinkle().at(44, -638, 1.3, 12),
    )


def rainbow_gown():
    skirt = Skirt(DOME, folds=6, ripple=12)
    colours = [lighter(colour, 0.3) for colour in RAINBOW]
    gores = [skirt.gore(i / 3 - 1, (i + 1) / 3 - 1) for i in range(6)]
    return group(
        (
            fabric(gore, colour, glow(*skirt.point((i + 0.4) / 3 - 1, 0.55), 16, 130, WHITE, 0.55))
            for i, (gore, colour) in enumerate(zip(gores, colours))
        ),
        (sparkle(x, y, 9 * size) for x, y, size in skirt.scattered(4, 6, 0.3, 0.8)),
        fur(skirt.line(0.97), 36),
        fur(path("M-62,-492 Q0,-486 62,-492"), 30),
        bodice(mix(SKY, WHITE, 0.5), "scoop", rainbow().at(0, -562, 2.3), point=8),
        piping(neckline("scoop"), ROSE),
        both(fur(path("M38,-636 Q66,-640 72,-606"), 28)),
    )


def butterfly_gown():
    skirt = Skirt(A_LINE, folds=7)

    def wing(outline, colour, spots):
        shape = path(outline)
        veins = (path(f"M0,-506 Q{0.3 * x},{y - 30} {x},{y}") for x, y, _ in spots)
        return fabric(
            shape,
            colour,
            (stroke(vein, darker(colour, 0.3), 2.2, 0.7) for vein in veins),
            stroke(shape, darker(VIOLET, 0.1), 17),
            stroke(shape.scaled(0.97, about=shape.box.centre), WHITE, 4, dashes="0 13"),
            (enamel(DROP.at(x, y, size, -x / 4), BUTTER) for x, y, size in spots),
        )

    lower = "M4,-506 C70,-440 176,-330 160,-214 C150,-160 96,-150 62,-196 C24,-250 6,-400 4,-506Z"
    upper = "M4,-510 C60,-520 140,-450 166,-366 C176,-322 130,-306 92,-332 C48,-364 14,-440 4,-510Z"
    return group(
        skirt.frill(lighter(MINT, 0.6), 0.9, 1),
        skirt.drawn(MINT, bottom=0.93),
        (
            butterfly(ROSE).at(x, y, size, x / 3)
            for x, y, size in ((-8, -230, 1.3), (22, -150, 1.7), (-64, -130, 1.4), (110, -128, 1.2))
        ),
        both(wing(lower, mix(LILAC, ROSE, 0.6), ((126, -232, 2.2), (84, -226, 1.7)))),
        both(wing(upper, LILAC, ((128, -366, 2), (86, -380, 1.4)))),
        bodice(MINT, "sweetheart"),
        flutter_sleeves(LILAC),
        butterfly().at(0, -584, 2.9),
        sash(VIOLET, 10),
    )


def court_gown():
    skirt = Skirt("M30,-514 C150,-506 176,-400 186,-104", folds=8, ripple=5)
    stripes = (fill(skirt.gore(i / 9 - 1, (i + 0.8) / 9 - 1), BLUSH, 0.8) for i in range(0, 18, 2))
    pannier = path("M2,-508 C60,-524 170,-500 190,-390 C198,-330 170,-280 140,-286 C70,-300 14,-400 2,-508Z")
    gathers = (path(f"M8,-504 Q{x},{y} 150,-290") for x, y in ((60, -360), (120, -430), (190, -480)))
    pleats = [fill(taper(gather, [0, 8, 0]), darker(BERRY, 0.35), 0.55) for gather in gathers]
    return group(
        skirt.drawn(CREAM, stripes, bottom=0.95),
        skirt.frill(BERRY, 0.88, 1, 18),
        skirt.frill(CREAM, 0.82, 0.9, 24),
        piping(skirt.line(0.82), width=4),
        (bow(*skirt.point(0, down), size, BERRY) for down, size in ((0.42, 18), (0.56, 24), (0.7, 30))),
        both(lace(path("M4,-490 C20,-390 74,-296 140,-283 C160,-280 176,-296 184,-320"), 26, 9)),
        both(fabric(pannier, BERRY, glow(100, -450, 60, 40, BLUSH, 0.6), pleats)),
        both(bow(150, -292, 24, GOLD, 1.5)),
        lace(neckline("square"), 22, 4.4),
        bodice(BERRY, "square", fill(path("M-22,-604 H22 L0,-486Z"), CREAM), point=26),
        (bow(0, y, size, GOLD, 0) for y, size in ((-582, 17), (-558, 13), (-536, 10))),
        puff_sleeves(BERRY, CREAM),
    )
