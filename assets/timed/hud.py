"""The top of each timed game: the band of cloth behind the bar, and the plates that the score is written on."""

from kit import *
from scenery import valance
from shared.widgets import plate, quilting


def pelmet(width, height, colour):
    """Calm enough for the bar and the score to be read against it."""
    return group(
        valance(width, 8, 46, colour).moved(0, height - 4),
        fill(rect(0, 0, width, height), linear(darker(colour, 0.1), lighter(colour, 0.15))),
        quilting(width, height, colour).clipped(rect(0, 0, width, height)),
        solid(rect(-6, height - 6, width + 12, 9), GOLD, line=1.4, depth=0),
    )


def assets():
    # Both fit between the menu button and the bar's star.
    for name, width, height in (("Count_Box.png", 132, 64), ("number-panel.png", 140, 64)):
        yield picture(name, width, height, plate(width, height, CREAM, radius=20, border=4))
