"""The language picker: its box, its close button and a button for each language."""

from kit import *
from shared import pictograms
from shared.widgets import gilt, plate, posy, quilting, round_button

from .ornaments import butterfly, flourish, ribbon

NARROWING = 0.9  # the picker is shown this much narrower, so its pictures are drawn that much wider
BUTTON = 322, 256  # shown at 0.6, on a grid of 200 x 160 or more
RED, BLUE, GREEN, NIGHT = "#e8404f", "#3f62c4", "#35a567", "#3d2a45"


def _bands(*colours):
    """Flags are drawn on 150 x 100 about the origin."""
    step = 100 / len(colours)
    return group(fill(rect(-75, i * step - 50, 150, step + 1), each) for i, each in enumerate(colours))


def _china():
    stars = [(-44, -18, 18), (-16, -37, 6), (-5, -24, 6), (-5, -8, 6), (-16, 5, 6)]
    return group(_bands(RED), (fill(star(*each, inner=0.4, roundness=0), GOLD) for each in stars))


def _france():
    return _bands(BLUE, WHITE, RED).turned(-90).scaled(1.5, 1)


def _korea():
    swirl = path("M-24,0 C-24,-32 24,-32 24,0 C24,-16 0,-16 0,0 S-24,16 -24,0Z").turned(34)

    def trigram(angle, *broken):
        bars = (
            f"M{x},-12 V-1.5 M{x},1.5 V12" if gap else f"M{x},-12 V12" for x, gap in zip((38, 45, 52), broken)
        )
        return stroke(path(" ".join(bars)).turned(angle), NIGHT, 2.8)

    trigrams = (214, 0, 0, 0), (-34, 1, 0, 1), (34, 1, 1, 1), (146, 0, 1, 0)
    return group(
        _bands(WHITE), fill(ellipse(0, 0, 24), BLUE), fill(swirl, RED), (trigram(*each) for each in trigrams)
    )


def _india():
    spokes = (stroke(path("M-13,0 H13").turned(15 * i), BLUE, 0.8) for i in range(12))
    return group(_bands(ORANGE, WHITE, GREEN), stroke(ellipse(0, 0, 13), BLUE, 2), spokes)


def _britain():
    saltire, cross = path("M-75,-50 L75,50 M75,-50 L-75,50"), path("M-75,0 H75 M0,-50 V50")
    lines = (saltire, WHITE, 18), (saltire, RED, 6), (cross, WHITE, 30), (cross, RED, 17)
    return group(_bands(BLUE), (stroke(*each) for each in lines))


def _arabic_letter():
    """Arabic belongs to many countries, so its own letter stands in for a flag."""
    return group(_bands(GREEN), text("ض", -40, 12, 66, WHITE, "Noto Sans Arabic", anchor="start"))


# In the order of the buttons: (name, font, flag, colour)
LANGUAGES = [
    ("中文", "Noto Sans CJK SC", _china, CORAL),
    ("Français", TEXT_FONT, _france, SKY),
    ("Deutsch", TEXT_FONT, lambda: _bands(NIGHT, RED, GOLD), GOLD),
    ("Español", TEXT_FONT, lambda: _bands(RED, GOLD, GOLD, RED), PEACH),
    ("Русский", "Noto Sans", lambda: _bands(WHITE, BLUE, RED), MINT),
    ("한국어", "Noto Sans CJK KR", _korea, ROSE),
    ("日本語", "Noto Sans CJK JP", lambda: group(_bands(WHITE), fill(ellipse(0, 0, 29), RED)), SKY),
    ("Nederlands", TEXT_FONT, lambda: _bands(RED, WHITE, BLUE), ORANGE),
    ("العربية", "Noto Sans Arabic", _arabic_letter, MINT),
    ("हिन्दी", "Noto Sans Devanagari", _india, GOLD),
    ("English", TEXT_FONT, _britain, ROSE),
]


def language_button(name, font, flag, colour):
    """Only the flag is widened: centred text drifts when it is stretched."""
    cloth = rect(-75, -50, 150, 100, 16)
    badge = group(
        gilt(rect(-82, -57, 164, 114, 22), 2.4),
        group(flag(), fill(ellipse(-20, -62, 120, 52), WHITE, 0.2)).clipped(cloth),
        stroke(cloth, darker(GOLD, 0.6), 2),
    )
    size = {TEXT_FONT: 56, "Noto Sans": 53}.get(font, 62)
    weight = (PLUM, 0.9) if font == TEXT_FONT else None
    face = rect(-156, -124, 312, 242, 38)
    return group(
        fill(face.moved(1, 7), PLUM, 0.22),
        solid(face, lighter(colour, 0.55), glow(0, 30, 190, 120), stroke(face, WHITE, 16), line=3, depth=0),
        badge.scaled(1 / NARROWING, 1).moved(0, -42),
        text(name, 0, 84, size, PLUM, font, outline=weight),
    )


def box():
    scroll = flourish().at(128, -370, 1.1, 4)
    return group(
        scroll,
        scroll.mirrored(),
        plate(620, 750, LILAC, quilting(620, 750, LILAC), radius=48, border=12).moved(-314, -366),
        ribbon(200, 50, BERRY, 4).moved(0, -362),
        round_button(TEAL, pictograms.globe(), 112).moved(0, -372),
        posy().at(176, 300, 1.25),
        butterfly(colour=GOLD).at(184, 236, 0.6),
    )


def _widened(name, width, height, art):
    return centred_picture(name, round(width / NARROWING), height, art.scaled(1 / NARROWING, 1))


def assets():
    yield _widened("PopUp_Box.png", 640, 870, box())
    yield _widened("PopUp_Close.png", 84, 84, round_button(CHERRY, pictograms.cross(), 84))
    for number, language in enumerate(LANGUAGES):
        yield centred_picture(f"Language_{number}.png", *BUTTON, language_button(*language))
