"""The eight scents of the perfume popup: the colour of each, and the fruit or flower it is made from."""

from kit import *


def orange_slice():
    segment = path("M0,-3 L-6.5,-18 Q0,-21.5 6.5,-18Z")
    return group(
        solid(ellipse(0, 0, 26), ORANGE, line=1.8, depth=3),
        fill(ellipse(0, 0, 22), CREAM),
        (fill(segment.turned(45 * i), linear(GOLD, ORANGE)) for i in range(8)),
    )


def mint_sprig():
    return group(
        leaf(0, 22, 36, -52, MINT), leaf(0, 22, 36, 52, MINT), leaf(0, 26, 54, 0, lighter(MINT, 0.2))
    )


def pear():
    body = path("M0,-20 C10,-20 9,-8 15,0 C27,16 14,28 0,27").symmetric()
    return group(
        stroke(path("M0,-18 Q0,-26 -4,-29"), CHESTNUT, 3),
        leaf(0, -21, 19, 72),
        solid(body, "#eef07e", glow(8, 12, 12, colour=CORAL, opacity=0.5), line=1.8),
    )


def forget_me_nots():
    blossoms = ((-12, 10, 15), (13, 9, 14), (0, -12, 16))
    return group(flower(x, y, radius, lighter(SKY, 0.4)) for x, y, radius in blossoms)


def grapes():
    berries = ((0, 21), (-7, 10), (7, 10), (-14, -2), (14, -2), (0, -1), (-8, -12), (8, -12))
    return group(leaf(0, -15, 22, 58), leaf(0, -15, 18, -50), (pearl(x, y, 8, LILAC) for x, y in berries))


def rose_bloom():
    return group(leaf(0, 4, 33, -122), leaf(0, 4, 33, 122), rose(0, -2, 23, BLUSH))


def seashell():
    fan = scalloped(path("M-24,2 C-28,-30 28,-30 24,2"), 6, 0.4)
    shell = Shape([(fan.contours[0][0] + path("M24,2 L5,21 L-5,21").contours[0][0][1:], True)])
    ribs = [
        stroke(path("M0,0 V-42").at(0, 22, 1, turn), darker(PEACH), 1.4) for turn in (-34, -17, 0, 17, 34)
    ]
    return group(solid(rect(-11, 16, 22, 9, 3), PEACH, line=1.6), solid(shell, CREAM, ribs, line=1.8))


def strawberry():
    berry = path("M0,-16 C14,-24 26,-12 21,3 C17,16 7,27 0,27").symmetric()
    pips = ((-11, -4), (0, -2), (11, -4), (-6, 7), (6, 7), (0, 17))
    return group(
        solid(berry, "#ff7d84", [fill(ellipse(x, y, 1.4, 2.2), CREAM) for x, y in pips], line=1.8),
        (leaf(0, -18, 16, turn) for turn in (-105, 105, -150, 150, 10)),
    )


# In the order of the jars, and in the colours that the game gives their drops.
SCENTS = (
    ("#e84b01", orange_slice),
    ("#18be18", mint_sprig),
    ("#857f01", pear),
    ("#5874ff", forget_me_nots),
    ("#a053e9", grapes),
    ("#fb2c90", rose_bloom),
    ("#0ca6b4", seashell),
    ("#ff3939", strawberry),
)
