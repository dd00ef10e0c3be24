"""The checklist: the sheet that each level fills with its own tasks, its button and its ticks."""

from itertools import combinations

from kit import *
from shared import pictograms
from shared.widgets import button_picture, plate, posy, quilting, tiara

CANVAS = 620, 620  # centred on the window; the sheet hangs low on it, with the close button on its corner
SHEET = Box(20, 132, 600, 606)
CARD_WIDTH = 168
TICK = "#46b957"


def _task(icon, colour, height):
    """A card about its tick box, with the task's picture to the left."""
    card = rect(-136, -height / 2, CARD_WIDTH, height, 24)
    box = rect(-23, -23, 46, 46, 12)
    return group(
        fill(card.moved(0, 3), darker(colour, 0.4), 0.25),
        fill(card, linear(lighter(colour, 0.8), lighter(colour, 0.5))),
        stroke(card, darker(colour, 0.15), 2),
        glow(-80, 0, 54, height / 2),
        with_shadow(icon.fitted(-128, 6 - height / 2, 98, height - 12), 1, 2.5, 1.5, 0.28),
        fill(box, linear(mix(WHITE, colour, 0.25), WHITE, WHITE)),
        stroke(box, darker(colour, 0.42), 3),
    )


def _card_height(places):
    """As tall as keeps clear of the cards above and below."""
    gaps = (abs(a[1] - b[1]) for a, b in combinations(places, 2) if abs(a[0] - b[0]) < CARD_WIDTH)
    return min([120, *(gap - 7 for gap in gaps)])


def _crest(colour):
    tail = path("M92,-8 C120,-16 146,-6 176,-12 L160,12 L180,32 C150,40 122,28 92,36Z")
    band = path("M-122,-16 Q0,-42 122,-16 Q128,6 120,28 Q0,2 -120,28 Q-128,6 -122,-16Z")
    stitches = stroke(path("M-116,-10 Q0,-35 116,-10 M-115,20 Q0,-5 115,20"), CREAM, 1.8, dashes="6 6")
    return group(
        (solid(each, darker(colour, 0.14), depth=5) for each in (tail, tail.mirrored())),
        tiara().at(0, -22, 1.15),
        solid(band, colour, stitches, depth=6),
        (fill(heart(x, y, r), WHITE) for x, y, r in ((0, -7, 11), (-42, -5, 8), (42, -5, 8))),
        (sparkle(x, -1, 9) for x in (-82, 82)),
    )


def checklist_sheet(name, tasks, colour=ROSE, squeezed=False):
    """`tasks` pairs the place of each tick, as the scene's code gives it, with a drawing of the task.

    `squeezed` is for scenes that scale the sheet by 0.8 but not the ticks' places.
    """
    stretch = WINDOW_STRETCH if squeezed else 1
    size = SHEET.width, SHEET.height
    paper = plate(*size, CREAM, quilting(*size, CREAM).faded(0.55), radius=40, border=10)
    places = [(CANVAS[0] / 2 + x - 384, CANVAS[1] / 2 - (y - 512) * stretch) for (x, y), _ in tasks]
    height = _card_height(places)
    cards = (_task(icon, colour, height).moved(*place) for place, (_, icon) in zip(places, tasks))
    art = group(
        paper.moved(*SHEET[:2]),
        posy(colour).at(SHEET.left + 26, SHEET.bottom - 30, 0.8, 45),
        posy(colour).at(SHEET.right - 26, SHEET.top + 26, 0.8, 45),
        _crest(colour).moved(CANVAS[0] / 2, SHEET.top + 6),
        cards,
    )
    return picture(name, *CANVAS, art)


def checklist_button(name):
    return button_picture(name, TEAL, pictograms.clipboard(), 108)


def tick():
    """On a canvas of 70 x 70."""
    mark = path(
        "M9,35 Q13,28 19,31 Q25,35 29,42 Q40,19 58,7 Q66,5 64,13 Q46,32 35,58 Q30,64 24,58 Q18,45 9,35Z"
    )
    return group(stroke(mark, WHITE, 8), solid(mark, TICK, depth=4))


def assets():
    yield picture("Dressup_Right.png", 70, 70, tick())
    yield backdrop("checkList_Right.png", tick(), 70, 56)
