"""The sorting game's backdrop: two bookcases whose shelves hold the boxes, and a reading desk between them."""

import random

from kit import *
from scenery import *

from .animals import owl
from .covers import earth
from .hud import pelmet

WIDTH, HEIGHT = 768, 1331
FLOOR = 1120
SHELVES = 555, 807, 1078  # where the feet of the boxes come
TOP_SHELF = 318
OAK = lighter(PEACH, 0.5)
LINING = lighter(mix(LILAC, BLUSH, 0.5), 0.4)
SPINES = ROSE, LILAC, SKY, MINT, BUTTER, PEACH


def spine(width, height, colour):
    """A shelved book, drawn from its bottom left corner."""
    bands = (
        rect(0, 10 - height, width, 4)
        + rect(0, -16, width, 4)
        + ellipse(width / 2, -0.58 * height, width / 5, 9)
    )
    return rounded(rect(0, -height, width, height, 3), colour, fill(bands, CREAM, 0.9), line=1.3)


def row_of_books(width, height, seed):
    chance, x, books = random.Random(seed), 0, []
    while x < width - 30:
        thickness = chance.randint(19, 30)
        books.append(
            spine(thickness, height * chance.uniform(0.72, 1), SPINES[(seed + 5 * len(books)) % 6]).moved(
                x, 0
            )
        )
        x += thickness
    return group(books).moved((width - x) / 2, 0)


def pile(count, seed):
    chance = random.Random(seed)
    lying = (spine(24, chance.randint(104, 132), chance.choice(SPINES)).turned(90) for _ in range(count))
    return group(book.moved(chance.randint(-66, -52), -24 * (i + 1)) for i, book in enumerate(lying))


def scrollwork():
    curl = path("M6,0 C24,-14 40,12 60,2 C72,-6 60,-14 56,-6")
    return group(
        stroke(curl + curl.mirrored(), ink(GOLD), 5),
        stroke(curl + curl.mirrored(), BUTTER, 3),
        gem(heart(0, 0, 9), ROSE),
    )


def alcove(top, bottom, seed):
    """The old books at the back are dim, so that nobody takes them for part of the game."""
    opening = path(
        f"M26,{bottom} V{top + 50} Q26,{top + 22} 60,{top + 22} H220 Q254,{top + 22} 254,{top + 50} V{bottom}Z"
    )
    inside = group(fill(opening, LINING), row_of_books(228, 160, seed).moved(26, bottom))
    return group(
        hazed(inside, 0.55, LINING),
        rim(opening, 8, 20, PLUM, 0.22, 6),
        stroke(opening, GOLD, 4),
        scrollwork().moved(140, top + 34),
    )


def board(y):
    return group(
        solid(rect(2, y - 4, 276, 22, 6), lighter(OAK, 0.3), line=1.8, depth=3),
        stroke(path(f"M16,{y + 7} H264"), GOLD, 3, dashes="1 9"),
    )


def bookcase(seed):
    """The left one; the right one is the same case moved across."""
    doors = [rect(x, 1112, 104, 78, 10) for x in (30, 146)]
    return group(
        ground_shadow(140, 1214, 190, 26, 0.4),
        rounded(rect(8, TOP_SHELF, 264, 1212 - TOP_SHELF, 6), OAK),
        (
            alcove(top, bottom, seed + i)
            for i, (top, bottom) in enumerate(zip((TOP_SHELF, *SHELVES), SHELVES))
        ),
        map(board, (TOP_SHELF, *SHELVES)),
        (solid(door, lighter(OAK, 0.2), line=1.6, depth=4) for door in doors),
        (pearl(x, 1150, 6, GOLD) for x in (120, 160)),
        solid(rect(0, 1198, 280, 20, 6), OAK, line=1.8, depth=3),
    )


def globe():
    meridian = path("M22,-122 C76,-96 56,-18 -20,-26")
    return group(
        rounded(path("M0,-26 H5 Q6,-8 28,-6 V0 H0").symmetric(), GOLD),
        earth().at(0, -74, 0.86, 14),
        stroke(meridian, ink(GOLD), 8),
        stroke(meridian, GOLD, 5),
    )


def ivy(line):
    leaves = (
        leaf(x, y, 27, turn + (40 if i % 2 else 140), mix(LEAF, MINT, i % 3 / 3))
        for i, (x, y, turn) in enumerate(line.along(14))
    )
    return group(stroke(line, darker(LEAF), 2.5), leaves)


def desk():
    """The lectern that the front book rests on, in a pool of light that marks it as the one to sort."""
    foot = path("M0,1130 H30 C14,1160 34,1180 18,1204 C30,1226 70,1224 84,1250 H0").symmetric().moved(384, 0)
    return group(
        ground_shadow(384, 1250, 130, 20, 0.45),
        rounded(foot, GOLD),
        gem(heart(384, 1180, 13), ROSE),
        sunburst(384, 1010, 230, 18, GOLD, 1),
        glow(384, 1010, 200, 180, BUTTER, 1),
        solid(rect(262, 1108, 244, 26, 12), GOLD),
        (tassel(x, 1130, 44) for x in (282, 486)),
        swipe_trails(),
    )


def swipe_trails():
    """Fading chevrons that suggest a swipe. A solid arrow would be taken for a button."""
    chevron = path("M0,-17 L15,0 L0,17")
    mark = group(stroke(chevron, WHITE, 14), stroke(chevron, ROSE, 8))
    trail = group(mark.faded(1 - 0.25 * i).moved(526 + 27 * i, 1151) for i in range(3))
    return group(trail, trail.mirrored(384))


def rug():
    oval = ellipse(384, 1262, 330, 62)
    return group(
        solid(scalloped(oval, 44, 0.3), CREAM, line=1.4, depth=0),
        fill(oval.scaled(0.94, 0.86, about=(384, 1262)), lighter(ROSE, 0.25)),
        stroke(oval.scaled(0.82, 0.66, about=(384, 1262)), BUTTER, 4, dashes="2 12"),
    )


def room():
    return group(
        wallpaper(WIDTH, FLOOR, mix(MINT, SKY, 0.55)),
        wainscot(WIDTH, 220).moved(0, FLOOR - 220),
        tiled_floor(WIDTH, HEIGHT - FLOOR, (CREAM, PEACH)).moved(0, FLOOR),
        hazed(arched_window(176, 590).moved(384, 880), 0.25),
        chandelier().at(384, 164, 0.62),
        pelmet(WIDTH, 154, LILAC),
        rug(),
    )


def ornaments():
    return group(
        pile(2, 3).moved(190, TOP_SHELF - 4),
        owl().at(190, TOP_SHELF - 90, 0.74),
        row_of_books(110, 96, 2).moved(12, TOP_SHELF - 4),
        globe().at(566, TOP_SHELF - 4, 0.95),
        pile(2, 8).moved(690, TOP_SHELF - 4),
        candle(690, TOP_SHELF - 60, 40),
        ivy(path("M70,318 C0,320 24,420 8,520")),
        ivy(path("M700,318 C770,320 744,420 760,520")),
        pile(3, 5).at(60, 1300, 1.1),
        pile(2, 1).at(712, 1296, 1.1),
    )


def assets():
    furniture = group(bookcase(1), bookcase(4).moved(490, 0), ornaments())
    scene = group(
        hazed(room(), 0.2), hazed(furniture, 0.1, CREAM), desk(), twinkles(280, 300, 210, 640, 26, 11)
    )
    yield backdrop("p4_ipad.png", scene, stretch=1.3)
