"""Furniture and emblems for the map's places and the story pictures, each drawn about its foot."""

import random

from kit import *
from scenery import rounded
from shared.widgets import gilt, posy

BINDINGS = ROSE, TEAL, GOLD, VIOLET, CORAL, ROYAL, MINT


def harp():
    """200 tall."""
    neck = path("M-52,-176 C-24,-206 -4,-168 16,-152 C34,-138 52,-146 62,-160")
    soundboard = path("M62,-160 C52,-100 14,-44 -26,-12")
    tops, bottoms = neck.along(10)[1:-2], soundboard.along(10)[-2:1:-1]
    strings = (polygon([top[:2], (top[0], bottom[1])], closed=False) for top, bottom in zip(tops, bottoms))
    return group(
        (stroke(each, darker(LILAC, 0.4), 2.2) for each in strings),
        solid(taper(soundboard, (12, 22, 32)), ROSE, depth=5),
        gilt(taper(path("M-52,-176 C-58,-120 -44,-60 -42,-10"), (15, 10, 16))),
        gilt(taper(neck, (18, 17, 15, 12))),
        gilt(rect(-62, -14, 68, 14, 6)),
        pearl(-53, -182, 13, GOLD),
        pearl(63, -162, 10, GOLD),
        gem(heart(-53, -182, 6.5), BERRY),
    )


def looking_glass():
    """An oval mirror on a stand, 175 tall."""
    glass = ellipse(0, -98, 46, 60)
    gleams = stroke(path("M-50,-80 L30,-160"), WHITE, 18, 0.7), stroke(
        path("M-50,-56 L50,-156"), WHITE, 6, 0.7
    )
    return group(
        gilt(path("M0,-36 H8 C6,-16 20,-12 34,-8 Q36,0 0,0").symmetric()),
        gilt(scalloped(ellipse(0, -98, 54, 68), 20, 0.4)),
        fill(glass, linear(lighter(SKY), lighter(LILAC), end=(1, 1))),
        group(gleams).clipped(glass),
        stroke(glass, ink(GOLD), 2),
        posy().at(0, -164, 0.66),
    )


def book_pile():
    """About 130 wide and 110 tall."""

    def volume(level, shift, width, colour):
        top, left = -27 * (level + 1), shift - width / 2
        pages = rect(left + 22, top + 6, width - 24, 15, 3)
        return group(
            solid(rect(left, top, width, 27, 8), colour, depth=4),
            fill(pages, CREAM),
            stroke(pages + path(f"M{left + 32},{top + 13.5} h{width - 40}"), darker(CREAM, 0.35), 1.4),
            stroke(path(f"M{left + 12},{top + 3} v21"), BUTTER, 3.5),
        )

    sizes = (0, 126), (7, 112), (-6, 108), (4, 92)
    return group(volume(level, *size, BINDINGS[3 - level]) for level, size in enumerate(sizes))


def open_book(colour=BERRY):
    """About 130 wide and 70 tall."""
    cover = path("M0,-48 L64,-56 L68,0 Q30,-4 8,4 H0").symmetric()
    page = path("M0,-52 C16,-68 40,-66 56,-62 L60,-8 C40,-14 16,-14 0,-2Z")
    lines = (stroke(path(f"M10,{y} q18,-9 38,-5"), LILAC, 2.6) for y in (-44, -33, -22))
    half = group(
        fill(page, linear(darker(CREAM, 0.12), WHITE, WHITE, end=(1, 0))),
        stroke(page, ink(CREAM), 1.6),
        lines,
    )
    return group(solid(cover, colour, depth=0), half, half.mirrored())


def bookcase(width, shelves, seed=1):
    """Each shelf adds 78 to its height."""
    chance, height = random.Random(seed), 78 * shelves

    def spines(floor):
        x = 12 - width / 2
        while x < width / 2 - 30:
            thickness, tallness = chance.uniform(13, 21), chance.uniform(44, 60)
            yield rounded(
                rect(x, floor - tallness, thickness, tallness, 3), chance.choice(BINDINGS), line=1.2
            )
            yield stroke(path(f"M{x + 3},{floor - tallness + 10} h{thickness - 6}"), CREAM, 3)
            x += thickness

    case = rect(-width / 2, -height - 10, width, height + 10, 6)
    return group(
        solid(case, lighter(WOOD, 0.25), depth=0),
        (
            (fill(rect(10 - width / 2, floor - 68, width - 20, 68), linear(CHESTNUT, WOOD)), spines(floor))
            for floor in range(-10, -height, -78)
        ),
    )


def camera():
    """About its centre, 120 wide."""
    body = rect(-58, -34, 116, 76, 16)
    return group(
        solid(path("M-28,-30 L-19,-50 H19 L28,-30Z"), LILAC, depth=3),
        gilt(rect(34, -43, 16, 12, 4)),
        solid(body, VIOLET, fill(rect(-60, -14, 120, 38), CREAM)),
        gilt(ellipse(0, 5, 32)),
        pearl(0, 5, 24, ROYAL),
        fill(ellipse(2, 7, 10), PLUM, 0.7),
        gem(heart(-42, -23, 7), ROSE),
    )


def bed():
    """Seen from its foot: 300 wide and 290 tall."""
    head = path("M0,-270 C30,-300 80,-280 90,-250 C130,-250 136,-220 132,-190 V-80 H0").symmetric()
    tufts = ((-70, -222), (-35, -246), (0, -222), (35, -246), (70, -222))
    pillow = path("M-56,-28 Q0,-40 56,-28 Q48,0 56,28 Q0,38 -56,28 Q-48,0 -56,-28Z")
    quilt = path(
        "M-134,-140 C-60,-156 40,-128 134,-146 C152,-100 156,-40 152,0 H-152 C-156,-40 -152,-100 -134,-140Z"
    )
    sheet = path("M-136,-142 C-60,-160 40,-130 136,-148 L144,-116 C50,-92 -50,-130 -144,-108Z")
    hearts = (
        fill(heart(x + y % 3 * 12, y, 9), WHITE, 0.7) for x in range(-130, 140, 52) for y in (-80, -49, -18)
    )
    return group(
        stroke(head, ink(GOLD), 15),
        stroke(head, GOLD, 11),
        solid(head, ROSE, (pearl(x, y, 4.5) for x, y in tufts)),
        (solid(pillow.at(60 * side, -168, turn=6 * side), CREAM) for side in (-1, 1)),
        solid(quilt, LILAC, hearts),
        solid(sheet, WHITE, depth=6),
    )


def feast_table(width):
    """Its cloth hangs 110 below the origin, which is the middle of its far edge."""
    half = width / 2
    runner = scalloped(path(f"M{half},64 H{-half}"), round(width / 44), 0.5)
    return group(
        fill(rect(-half, 0, width, 110), linear(ROSE, darker(ROSE))),
        rounded(runner, WHITE, line=1.4),
        fill(rect(-half, 0, width, 65), linear(lighter(LILAC, 0.5), WHITE, WHITE)),
        stroke(path(f"M{-half},0 h{width} M{-half},52 h{width}"), LILAC, 1.8),
    )


def fruit_bowl(*fruit):
    """A golden bowl 150 wide; `fruit` lies in it."""
    bowl = path("M0,-62 H76 C70,-30 36,-20 12,-18 C12,-10 26,-8 34,-4 Q32,2 0,2").symmetric()
    return group(ground_shadow(0, 0, 60), fruit, gilt(bowl), gem(heart(0, -42, 11), ROSE))
