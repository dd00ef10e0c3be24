"""Small ornaments that recur through the wardrobe. Each is about 20 across and drawn about the origin."""

from kit import *

from ..cloth import both

ICE = lighter(SKY, 0.45)
NIGHT = mix(ROYAL, PLUM, 0.5)
EMERALD = mix(LEAF, TEAL, 0.5)
RAINBOW = (CHERRY, ORANGE, GOLD, LEAF, SKY, VIOLET)

DROP = path("M0,-10 C2,-5 7,-1 7,4 C7,8 4,10.5 0,10.5").symmetric()
LOZENGE = polygon([(0, -10), (6.5, 0), (0, 10), (-6.5, 0)])


def enamel(shape, colour, *details, line=0.9):
    """A small polished piece: too small for the soft shading of `solid` to show."""
    tones = linear(lighter(colour, 0.55), colour, darker(colour, 0.2), start=(0.1, 0), end=(0.8, 1))
    return group(
        fill(shape, tones),
        group(details).clipped(shape) if details else None,
        stroke(shape, ink(colour), line),
    )


def twinkle(colour=GOLD):
    return group(enamel(star(0, 0.6, 11, inner=0.52), colour), glow(-2, -2, 3.6, opacity=0.9))


def moon(colour=BUTTER):
    return enamel(path("M3,-10 C-13,-10 -13,11 2,10.4 C6,10 9,7 10,4 C1,8 -5,-3 3,-10Z"), colour)


def snowflake(colour=WHITE):
    arm = path("M0,0 V-10 M-3,-8.4 L0,-5.6 L3,-8.4")
    arms = sum((arm.turned(turn) for turn in range(60, 360, 60)), arm)
    return group(stroke(arms, mix(SKY, ROYAL, 0.5), 2.7), stroke(arms, colour, 1.5), pearl(0, 0, 2.2, ICE))


def butterfly(colour=LILAC, spots=BUTTER):
    upper = path("M0,0 C1,-8 8,-12 11,-9 C13,-5 9,1 0,1Z")
    lower = path("M0,0 C7,-1 10,3 8,7 C5,11 1,6 0,0Z")
    wings = group(
        enamel(lower, darker(colour, 0.12), fill(ellipse(5, 4.4, 1.5), spots), line=0.7),
        enamel(upper, colour, fill(ellipse(7, -5.4, 2.6, 2), spots), line=0.7),
        stroke(path("M0,-3 Q1,-8 3.4,-9.6"), ink(colour), 0.6),
    )
    return group(both(wings), enamel(ellipse(0, 0.6, 1.3, 5), GOLD, line=0.6))


def shell(colour=BLUSH):
    fan = scalloped(path("M-9.6,2 C-11,-12 11,-12 9.6,2"), 5, 0.4).d
    ribs = (polygon([(0, 9), polar(14, turn, (0, 4))], closed=False) for turn in (-140, -107, -73, -40))
    outline = path(fan + "L3,7 L4.4,10 H-4.4 L-3,7Z")
    return enamel(outline, colour, (stroke(rib, darker(colour, 0.35), 0.7) for rib in ribs))


def strawberry():
    berry = path("M0,-6 C5,-9 10,-5 8,1 C6,7 3,11 0,11").symmetric()
    seeds = ((-4, -1), (0, 0), (4, -1), (-2.4, 4), (2.4, 4), (0, 7.6))
    return group(
        enamel(berry, CHERRY, (fill(ellipse(x, y, 0.6, 1), BUTTER) for x, y in seeds)),
        enamel(star(0, 0, 7, inner=0.45).scaled(1, 0.55).moved(0, -6.6), LEAF, line=0.7),
    )


def peacock_feather():
    vane = path("M0,-14 C4,-8 9,-2 8,5 C7,11 3,13 0,16").symmetric()
    eye = fill(ellipse(0, 4, 5.4, 6.6), GOLD), fill(ellipse(0, 4.6, 3.8, 4.8), SKY)
    return enamel(vane, EMERALD, eye, fill(heart(0, 5, 2.7), NIGHT), stroke(path("M0,-14 V-3"), BUTTER, 0.8))


def rainbow():
    arcs = (
        stroke(path("M-1,0 C-1,-1.33 1,-1.33 1,0").at(0, 4, 11 - 1.4 * i), colour, 1.6)
        for i, colour in enumerate(RAINBOW)
    )
    return group(arcs, both(enamel(scalloped(ellipse(7.4, 5.4, 4.2, 2.2), 6), WHITE, line=0.6)))


def sunflower():
    petal = path("M0,-3 C3,-6 2,-9 0,-11.4").symmetric()
    return group(
        (enamel(petal.turned(turn), GOLD, line=0.5) for turn in range(0, 360, 30)),
        enamel(ellipse(0, 0, 4.6), CHESTNUT, line=0.6),
        (fill(ellipse(*polar(2.3, turn), 0.55), BUTTER) for turn in range(0, 360, 60)),
    )


def set_stone(outline, colour, metal=GOLD):
    """A gem in a rim of metal."""
    return group(enamel(outline.scaled(1.3, about=outline.box.centre), metal), gem(outline, colour))


def fur(line, width, spots=0):
    """A fluffy white roll along a curve, with ermine `spots`."""
    roll = taper(line, [0.8 * width, width, width, 0.8 * width])
    tufts = scalloped(roll, round((roll.box.width + roll.box.height) * 3.2 / width), 0.42)
    tips = (fill(DROP.at(x, y, width / 52), PLUM) for x, y, _ in line.along(spots + 2)[1:-1])
    return group(
        fill(tufts, WHITE),
        rim(tufts, -0.1 * width, -0.28 * width, LILAC, 0.4),
        stroke(tufts, darker(SILVER, 0.35), min(1.3, width / 11)),
        tips,
    )


def scroll(colour=GOLD, width=1.3):
    """A curl of embroidery that springs from the origin towards the upper right."""
    curl = path("M0,0 C0,-10 6,-19 13,-17 C19,-15 17,-7 12,-8 C9,-9 10,-12 12,-12 M0,0 C4,-4 10,-4 13,0")
    return stroke(curl, colour, width)
