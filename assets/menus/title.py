"""The game's title: whole, and as the board and three words that pop in one after another.

Everything is drawn about the board's centre.
"""

from kit import *
from scenery import sunburst, twinkles
from shared.widgets import GILT_LINE, gilt, posy, tiara

from .ornaments import flourish, ribbon

SIZE = 500, 350


def script(words, left, size, paint, outline=None):
    """On the baseline y = 0. It is set from the left, because centred text drifts in a squashed picture."""
    return text(words, left, 0, size, paint, TITLE_FONT, False, outline, "start")


def raised(letters, size, colour, rim_colour, edge):
    """Thick letters in a rim. `letters(paint, outline)` draws them flat."""
    border = 0.065 * size
    tones = lighter(colour, 0.4), colour, darker(colour, 0.18)
    outermost = letters(edge, (edge, border + 1.5))
    return group(
        outermost.moved(0, 0.045 * size),
        outermost,
        letters(rim_colour, (rim_colour, border)),
        letters(darker(colour, 0.5), None).moved(0, 0.016 * size),
        letters(linear(*tones, start=(0, -0.7 * size), end=(0, 0), absolute=True), None),
    )


def board():
    outline = path(
        "M0,-122 C50,-122 84,-118 110,-96 C150,-104 190,-84 196,-50 C236,-36 240,30 204,52 "
        "C196,96 120,130 0,130"
    ).symmetric()
    face = outline.scaled(0.915, 0.865, about=(0, 4))
    velvet = radial((0, "#b78af0"), (0.6, VIOLET), (1, darker(VIOLET, 0.35)))
    scroll = flourish().at(44, -116, 0.95, 6)
    return group(
        fill(outline.moved(1, 6), PLUM, 0.25),
        scroll,
        scroll.mirrored(),
        gilt(outline, 2.4),
        fill(face, velvet),
        group(sunburst(0, 0, 260, 18, opacity=0.4), twinkles(-200, -95, 400, 150, 26, 7, BUTTER, 3)).clipped(
            face
        ),
        stroke(face, GILT_LINE, 2),
        (pearl(x, y, 4.4) for x, y, _ in outline.scaled(0.958, 0.932, about=(0, 4)).along(65)),
        tiara().at(0, -104, 0.95),
        ribbon(392, 62, BERRY, 6).moved(0, 92),
        posy(BLUSH).at(0, 137, 0.85),
    )


def _zirvel(paint, outline):
    """With a Z of our own: the font's has a bar through it, and is read as an F."""
    z = path("M-88,-36 C-86,-48 -72,-42 -54,-44 L-88,-4 C-76,-7 -66,-1 -54,-5")
    return group(
        stroke(z, paint, 9.5 + 2 * (outline[1] if outline else 0)), script("irvel", -48, 64, paint, outline)
    )


def _princess(paint, outline):
    return script("Princess", -184, 104, paint, outline)


def zirvel_princess():
    night = darker(VIOLET, 0.5)
    return group(
        raised(_zirvel, 64, lighter(GOLD, 0.3), night, darker(night, 0.4)).moved(2, -48),
        raised(_princess, 104, mix(ROSE, BERRY, 0.4), WHITE, ink(BERRY)).moved(0, 44),
        sparkle(-122, -66, 13),
        sparkle(128, -56, 11),
    )


def _on_ribbon(word, left, turn):
    letters = script(word, 0, 44, CREAM, (ink(BERRY), 3))
    return letters.turned(turn, about=(75, 0)).moved(left, 111)


def plendo():
    return _on_ribbon("Plendo", -161, 1.6)


def druvane():
    return _on_ribbon("Druvane", -8, -1.4)


def title():
    return group(board(), zirvel_princess(), plendo(), druvane())


# file: (drawing, where the home screen puts the picture's centre, its size)
WORDS = {
    "Main_zirvel.png": (zirvel_princess, (65, -48), (560, 240)),
    "Main_plendo.png": (plendo, (20, 33), (420, 190)),
    "Main_druvane.png": (druvane, (0, 63), (380, 130)),
}


def assets():
    yield centred_picture("MN_titleBoard.png", *SIZE, board())
    for name, (draw, (x, y), size) in WORDS.items():
        yield centred_picture(name, *size, draw().moved(-x, -y))
    # It replaces the board 1 further left and 3 lower; the drawing must not jump.
    yield centred_picture("title.png", SIZE[0], SIZE[1] + 6, title().moved(1, -3))
