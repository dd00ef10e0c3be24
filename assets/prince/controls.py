"""The controls of the prince's two scenes: categories, thumbnails, hue slider, name plate, checklist."""

import colorsys
from typing import Callable, NamedTuple

from cast.princes import COATS, CROWNS, SHIRTS, SHOES, TROUSERS
from kit import *
from menus.ornaments import ribbon
from shared import pictograms
from shared.checklist import checklist_button, checklist_sheet
from shared.widgets import gilt, glossy, pill_button, plate, tiara, tile

PANEL_MIDDLE = 89
TILE_WIDTH = 146


class Category(NamedTuple):
    file: str
    draw: Callable  # from an item's number
    colour: str
    emblem: int  # the item that stands for the category
    button: tuple  # the x at which the game puts it, and its height
    thumbnail: tuple
    tick: tuple  # its place on the checklist


def shoes_on_show(number):
    """One behind the other, which fills a tall card better than standing apart."""
    shoe = SHOES[number - 1]()
    return group(shoe.moved(30, -44), shoe)


CATEGORIES = (
    Category("Shirt", lambda n: SHIRTS[n - 1](), SKY, 2, (85, 206), (89, 196), (314, 542)),
    Category("Pent", lambda n: TROUSERS[n - 1](), BLUSH, 7, (96, 280), (99, 290), (589, 543)),
    Category("Shoes", shoes_on_show, MINT, 10, (92, 142), (91, 190), (475, 444)),
    Category("Crown", lambda n: CROWNS[n - 1](), LILAC, 1, (94, 130), (90, 170), (331, 359)),
    Category("Cloth", lambda n: group(COATS[n - 1]()), BUTTER, 1, (95, 196), (90, 250), (606, 353)),
)


def on_panel(name, x, height, card):
    """The game's places stray a little from the panel's middle, so the card is shifted back on its canvas."""
    shift = PANEL_MIDDLE - x
    return picture(name, TILE_WIDTH + 2 * abs(shift), height, card.moved(abs(shift) + shift, 0))


def category_button(number, category):
    x, height = category.button
    emblem = category.draw(category.emblem).fitted(18, 18, TILE_WIDTH - 36, height - 40)
    shine = glow(TILE_WIDTH / 2, height / 2, 70, height / 2)
    card = group(plate(TILE_WIDTH, height, category.colour, shine, border=6), emblem)
    return on_panel(f"Phase7_Btn{number}.png", x, height, card)


def thumbnails(category):
    x, height = category.thumbnail
    for number in range(1, 11):
        card = tile(TILE_WIDTH, height, category.draw(number), category.colour, margin=11)
        yield on_panel(f"Phase7_{category.file}Thumb{number}.png", x, height, card)


def hue_track():
    """560 x 44, lying down. It goes round the colour wheel as far as the slider does."""

    def hue(turns):
        return "#" + "".join(f"{round(255 * c):02x}" for c in colorsys.hsv_to_rgb(turns % 1, 0.66, 1))

    groove = rect(8, 10, 544, 24, 12)
    return group(
        gilt(rect(2, 4, 556, 36, 18)),
        fill(groove, linear(*(hue(1.08 * i / 18) for i in range(19)), end=(1, 0))),
        fill(rect(18, 25, 524, 5, 3), WHITE, 0.5),
        stroke(groove, darker(GOLD, 0.7), 1.5),
    )


def hue_knob():
    """A wheel of paints, 68 across, drawn on its side like the track."""
    paints = (CHERRY, ORANGE, GOLD, LEAF, SKY, VIOLET)
    dabs = (pearl(*polar(15, 60 * i), 7, colour) for i, colour in enumerate(paints))
    return group(gilt(ellipse(0, 0, 32)), glossy(ellipse(0, 0, 27), CREAM), dabs).turned(-90)


def name_plate():
    """The game sets the name 33 to the right of the prince's middle, so a crown on the left balances it."""
    banner = ribbon(276, 62, darker(TEAL, 0.55), sag=4).moved(-33, -2)
    return group(with_shadow(banner, 1, 4, 2, 0.4), tiara(SKY).at(-128, 20, 0.62, -8))


def assets():
    for number, category in enumerate(CATEGORIES, 1):
        yield category_button(number, category)
        yield from thumbnails(category)
    yield centred_picture("Phase7_PrevBtn.png", 104, 68, pill_button(ROYAL, 104, 68, pictograms.chevron()))
    yield centred_picture(
        "Phase7_NextBtn.png", 104, 68, pill_button(ROYAL, 104, 68, pictograms.chevron().turned(180))
    )
    yield picture("hue_slider.png", 560, 44, hue_track())
    # The window stretches the upright slider along its length.
    yield centred_picture("hue_slider_scroll_btn_sel.png", 56, 68, hue_knob().scaled(1 / WINDOW_STRETCH, 1))
    yield centred_picture("Name_Button.png", 444, 116, name_plate())
    yield checklist_button("Check_List_7.png")
    tasks = [(category.tick, category.draw(category.emblem)) for category in CATEGORIES]
    yield checklist_sheet("MenDressup_Check_List.png", tasks, colour=ROYAL, squeezed=True)
