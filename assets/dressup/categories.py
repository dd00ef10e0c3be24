"""The six kinds of thing to wear, as buttons of the wardrobe and as tasks of the checklist."""

from cast.emma.wardrobe import CROWNS, DRESSES, EARRINGS, GLOVES, NECKLACES, SHOES
from cast.emma.wardrobe.pictures import gloves_on_hands, necklace_laid_out, pair_of_earrings, shoes_on_feet
from kit import *
from shared.checklist import checklist_button, checklist_sheet
from shared.widgets import gilt

WIDTH = 150
# The buttons stand at uneven distances; these heights leave the same gap between each two.
HEIGHTS = 131, 109, 107, 109, 187, 165
COLOURS = BUTTER, LILAC, MINT, BUTTER, SKY, MINT
TICKS = (284, 568), (563, 568), (347, 431), (520, 431), (283, 300), (577, 299)


def emblems():
    return (
        DRESSES[0](),
        CROWNS[1](),
        gloves_on_hands(GLOVES[1]),
        shoes_on_feet(SHOES[1]),
        pair_of_earrings(EARRINGS[1]),
        necklace_laid_out(NECKLACES[3]),
    )


def niche(height, colour, emblem):
    """A lit compartment of the wardrobe."""
    outline, hollow = rect(2, 1, WIDTH - 4, height - 5, 30), rect(8, 7, WIDTH - 16, height - 17, 24)
    return group(
        fill(outline.moved(0.5, 3), PLUM, 0.25),
        gilt(outline),
        fill(hollow, radial(WHITE, lighter(colour, 0.6), colour, radius=0.68)),
        rim(hollow, 3, 6, darker(colour, 0.4), 0.35, 2),
        stroke(hollow, ink(GOLD), 1.4),
        sparkle(26, 28, 8),
        sparkle(WIDTH - 24, height - 32, 6),
        with_shadow(emblem.fitted(20, 11, WIDTH - 40, height - 25), 1, 2.5, 1.5),
    )


def assets():
    for number, (height, colour, emblem) in enumerate(zip(HEIGHTS, COLOURS, emblems()), 1):
        yield picture(f"Dressup_MainPanelItem{number}.png", WIDTH, height, niche(height, colour, emblem))
    yield checklist_sheet("Dressup_Checklist.png", list(zip(TICKS, emblems())))
    yield checklist_button("Dressup_Checklist_Btn.png")
