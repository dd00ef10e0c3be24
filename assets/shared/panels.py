"""The side panels, the photo frame, the dimmers and the iris between scenes."""

from kit import *
from scenery import sunburst, twinkles
from shared.widgets import GILT_LINE, plate, quilting

PANEL_WIDTH = 190
DIMMER = 880, 1400  # still covers the window on a layer that is narrowed to 0.9, squeezed to 0.8 and lowered
# From the middle outwards. Thin pink turns a green scene grey and orange a blue one, so the orange lies where the
# map shows round a story card, and the middle, which the photo frames magnify over blue rooms, is pink.
SUNSET = (0.28, "#f2489f", 0.46), (0.54, "#ff8550", 0.42), (0.82, "#f2489f", 0.57), (1, "#b035d8", 0.68)
ORCHID = (0.2, "#e04fc8", 0.58), (1, "#9a3fe8", 0.7)  # behind the pale photo frames and the language picker
FRAME = 830, 1090
PHOTO = 676, 932  # the smallest that a photo is shown


def side_panel(height, colour):
    """Opaque, because a sub panel hides the buttons of the panel below it."""
    return plate(PANEL_WIDTH, height, colour, quilting(PANEL_WIDTH, height, colour), radius=44, border=7)


def photo_frame():
    width, height = FRAME

    def inset(margin, radius):
        return rect(margin, margin, width - 2 * margin, height - 2 * margin, radius)

    opening = rect((width - PHOTO[0]) / 2, (height - PHOTO[1]) / 2, *PHOTO)
    lace = scalloped(inset(17, 34), 84, 0.46)
    beads = inset(44, 18).along(65)[:-1]
    return group(
        fill(lace, linear(WHITE, lighter(BLUSH, 0.55), end=(1, 1))),
        stroke(lace, darker(BLUSH, 0.3), 3),
        stroke(inset(22, 30), BLUSH, 4, dashes="0.1 14"),
        (
            fill(heart(x, y, 11), ROSE) if i % 2 else pearl(x, y, 6, BUTTER)
            for i, (x, y, _) in enumerate(beads)
        ),
        stroke(opening, GILT_LINE, 33),
        stroke(opening, linear(BUTTER, GOLD, darker(GOLD, 0.15), GOLD, end=(1, 1)), 28),
        fill(opening, CREAM),
    )


def iris():
    """The hole is wider than tall, so that the window's stretch makes it round."""
    return fill(rect(-400, -530, 800, 1060) + ellipse(0, 0, 58, 46.4), PLUM, holes=True)


def dimmer(name, tones, size=DIMMER):
    """A veil with rays and stars. Its `tones` run from behind the overlay to the window's edges."""
    width, height = size
    art = group(
        fill(rect(0, 0, width, height), radial(*tones, radius=0.54)),
        sunburst(width / 2, height / 2, 900, 16, BUTTER, 0.4),
        twinkles(0, 0, width, height, 70, 13, CREAM, seed=8).faded(0.85),
    )
    return picture(name, width, height, art)


def assets():
    yield picture("Dressup_Panel.png", PANEL_WIDTH, 910, side_panel(910, BLUSH))
    yield backdrop("Phase1_Panel.png", side_panel(1100, darker(VIOLET, 0.1)), PANEL_WIDTH, 880)
    yield picture("White_Frame.png", *FRAME, photo_frame())
    yield centred_picture("RoundFadeMask.png", 800, 1060, iris())
    yield dimmer("checklist_black-back.png", SUNSET)
    yield dimmer("PopUp_Bg.png", ORCHID)
