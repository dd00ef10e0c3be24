"""The sorting game's six kinds of book and their boxes.

A book and its box share a colour, a pattern, a window shape and a badge, so a child needs only one of the four.
"""

from typing import NamedTuple

from kit import *

from . import covers
from .animals import ANIMALS
from .fruits import FRUITS, RIPE_RED

BOOK = 270, 216  # wide, because a swipe only counts while the finger is still on the book
BOX = 216, 204
NIGHT = darker(mix(ROYAL, "#3140b0", 0.7), 0.1)


class Kind(NamedTuple):
    colour: str
    window: Shape  # the panel behind the cover picture
    paper: str  # that panel's colour
    badge: Shape  # about the origin, of radius 10
    pictures: list


def badges():
    toes = [ellipse(x, y, 2.6, 3.3) for x, y in ((-8, -1), (-3.2, -6.5), (3.2, -6.5), (8, -1))]
    return {
        "heart": heart(0, 0, 10),
        "note": ellipse(-3.5, 6, 5.5, 4.4) + path("M0,-11 C4,-7 11,-6 8,1 C7,-3 4,-4 2,-4 V6 H0Z"),
        "paw": sum(toes, path("M0,-1 C4,-1 9,7 5,9 C3,10 2,8.5 0,8.5").symmetric()),
        "fish": path("M-11,0 C-7,-8 1,-8 5,-2 L11,-7 V7 L5,2 C1,8 -7,8 -11,0Z"),
        "star": star(0, 0, 11),
        "apple": path("M0,-4 C10,-10 13,9 0,9").symmetric() + path("M0,-5 Q0,-12 7,-11 Q6,-6 0,-5Z"),
    }


def kinds():
    """In the order of the game's type numbers."""

    def drawn(family):
        return [draw() for draw in family]

    badge = badges()
    wavy = scalloped(ellipse(0, 0, 74, 62), 9, 0.32)
    arch = path("M0,-72 C44,-72 76,-46 76,0 V60 Q76,68 68,68 H0").symmetric()
    fruits = [draw().whole.scaled(0.78) for draw in FRUITS[:10]]
    return (
        Kind(
            ROSE,
            heart(0, 2, 86).scaled(1, 0.92),
            lighter(BLUSH, 0.65),
            badge["heart"],
            drawn(covers.ROYAL_THINGS),
        ),
        Kind(
            mix(LILAC, VIOLET, 0.55),
            ellipse(0, 0, 80, 70),
            lighter(LILAC, 0.75),
            badge["note"],
            drawn(covers.INSTRUMENTS),
        ),
        Kind(
            LEAF, scalloped(ellipse(0, 0, 76, 66), 18, 0.4), lighter(MINT, 0.7), badge["paw"], drawn(ANIMALS)
        ),
        Kind(mix(SKY, "#22bfe8", 0.6), wavy, lighter(SKY, 0.75), badge["fish"], drawn(covers.SEA_LIFE)),
        Kind(NIGHT, arch, darker(NIGHT, 0.5), badge["star"], drawn(covers.NIGHT_SKY)),
        Kind(mix(GOLD, "#ffc414", 0.6), rect(-76, -68, 152, 136, 22), CREAM, badge["apple"], fruits),
    )


def pattern(kind, width, height):
    """The badge strewn over a cover or a box, about the origin."""
    places = [
        (x + y % 68 / 2, y)
        for y in range(-102, height // 2 + 20, 34)
        for x in range(-136, width // 2 + 20, 34)
    ]
    return group(fill(kind.badge.at(x, y, 0.7, -14), WHITE, 0.24) for x, y in places)


def window(kind, art):
    return group(
        stroke(kind.window, ink(GOLD), 10),
        stroke(kind.window, linear(CREAM, GOLD), 7),
        fill(kind.window, radial(lighter(kind.paper, 0.25), kind.paper)),
        rim(kind.window, 2, 5, ink(kind.colour), 0.22, 2),
        art,
    )


def binding(kind):
    """A closed picture book seen from the front and a little from below."""
    colour = kind.colour
    pages = path("M-116,78 H114 L120,-82 L122,-78 C120,-20 120,40 122,92 H-112 C-120,90 -120,82 -116,78Z")
    leaves = stroke(path("M-110,84 H117 V-70 M-110,88 H119"), darker(CREAM, 0.25), 1)
    spine = group(
        fill(
            rect(-128, -100, 36, 190), linear(darker(colour, 0.3), colour, darker(colour, 0.36), end=(1, 0))
        ),
        (fill(rect(-128, y, 36, 6), BUTTER) for y in (-76, -66, 48, 58)),
        fill(kind.badge.at(-109, -6, 1.2), CREAM),
    )
    corner = solid(path("M0,0 H-30 C-26,12 -12,10 -12,12 C-10,12 -12,26 0,30Z"), GOLD, line=1.6, depth=2)
    corners = corner.moved(114, -96), corner.scaled(1, -1).moved(114, 80)
    return group(
        solid(rect(-126, -84, 254, 182, 12), darker(colour, 0.25), depth=0, line=2.6),
        fill(pages, CREAM),
        leaves,
        solid(path("M58,80 H80 V106 L69,98 L58,106Z"), lighter(colour, 0.3), line=1.6, depth=0),
        solid(
            rect(-126, -96, 240, 176, 12), colour, pattern(kind, 240, 176), spine, corners, line=2.8, depth=7
        ),
    )


def book(kind, art):
    return group(binding(kind), window(kind, art).at(10, -8, 0.98))


def red_twin(kind, art):
    """Laid over a book that was swiped the wrong way: its picture stays in sight under a red film and a cross."""
    cross = path("M-11,-11 L11,11 M11,-11 L-11,11")
    sign = group(
        solid(ellipse(0, 0, 27), RIPE_RED), stroke(ellipse(0, 0, 27), WHITE, 4), stroke(cross, WHITE, 8)
    )
    film = fill(kind.window.at(10, -8, 0.98), RIPE_RED, 0.25)
    return group(book(kind._replace(colour=RIPE_RED), art), film, sign.moved(102, -76))


def books_inside(kind):
    def standing(x, top, width, turn, tone):
        bands = fill(rect(0, 9, width, 4) + rect(0, 17, width, 2), BUTTER)
        return solid(rect(0, 0, width, 80, 4), tone, bands, line=2, depth=3).at(x, top, turn=turn)

    light, dark = lighter(kind.colour, 0.3), darker(kind.colour, 0.15)
    row = (
        (-84, -84, 26, -7, light),
        (-54, -98, 30, 0, dark),
        (-23, -88, 24, 0, light),
        (14, -94, 28, 12, kind.colour),
    )
    return group(standing(*each) for each in row)


def box(kind):
    inside = path("M-84,-66 H84 L102,-44 H-102Z")
    front = path("M-98,-44 H98 L91,84 Q90,94 80,94 H-80 Q-90,94 -91,84Z")
    return group(
        ground_shadow(0, 92, 108, 10, 0.5),
        solid(inside, darker(kind.colour, 0.5), depth=0, line=2.6),
        books_inside(kind),
        solid(
            front, kind.colour, pattern(kind, 200, 200), glow(0, -34, 130, 18, PLUM, 0.3), line=2.8, depth=9
        ),
        solid(rect(-104, -50, 208, 20, 8), lighter(kind.colour, 0.2), line=2.6, depth=4),
        (pearl(x, -40, 4, GOLD) for x in (-88, -44, 0, 44, 88)),
        window(kind, kind.pictures[0]).at(0, 31, 0.72),
    )


def assets():
    for number, kind in enumerate(kinds(), 1):
        yield centred_picture(f"p4_Box_{number}.png", *BOX, box(kind))
        for index, art in enumerate(kind.pictures, 1):
            yield centred_picture(f"p4_Box{number}_Item{index}.png", *BOOK, book(kind, art))
            yield centred_picture(f"p4_Box{number}_RedItem{index}.png", *BOOK, red_twin(kind, art))
