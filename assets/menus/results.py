"""The popup that ends a timed game, after a win and after a miss. Cards are drawn about their centres."""

import random

from cast.emma import emma
from kit import *
from scenery import sunburst
from shared import pictograms
from shared.widgets import arched, gilt, gold_edge, pearled_board, pill_button, plate, posy, round_button

from .ornaments import flourish

GO = "#5fc463"


def confetti(count, seed):
    chance = random.Random(seed)

    def scrap(index):
        x, y = polar(chance.uniform(222, 256), 160 + 220 * index / count, (0, -190))
        shape = chance.choice((star(0, 0, 10), heart(0, 0, 8), ellipse(0, 0, 5), rect(-8, -3, 16, 6, 2)))
        return fill(
            shape.at(x, y, turn=chance.uniform(-40, 40)), chance.choice((ROSE, GOLD, SKY, MINT, WHITE))
        )

    return group(scrap(i) for i in range(count))


def shining_star(radius):
    outline = star(0, 0, radius, inner=0.56, roundness=0.35)
    return group(
        gilt(outline, 2.2),
        fill(outline.scaled(0.62), linear(CREAM, GOLD)),
        sparkle(-0.3 * radius, -0.3 * radius, 0.3 * radius),
    )


def _peeping(princess, top):
    """Emma from the waist up, behind a card whose upper edge is at `top`."""
    return princess.at(0, top + 0.7 * 506, 0.7).clipped(rect(-260, top - 300, 520, 320))


def _alcove(colour, foot):
    """An arch that stands on the card, so that Emma shows clearly against whatever scene lies behind."""
    face = arched(186, foot - 264, foot - 40, foot + 20, 4)
    return group(
        pearled_board(colour, 212, foot - 290, foot - 60, foot + 60),
        fill(face, radial(CREAM, lighter(SKY, 0.4), SKY, centre=(0.5, 0.7), radius=0.75)),
        sunburst(0, foot - 60, 330, 16, WHITE, 0.9).clipped(face),
        gold_edge(face),
    )


def _corners(half_width, bottom):
    corner = posy().at(half_width - 26, bottom - 16, 0.8, -38)
    return group(corner, corner.mirrored())


def _divider():
    line = group(fill(taper(path("M22,0 H150"), (4.5, 3, 0)), GOLD), pearl(22, 0, 4, GOLD))
    return group(line, line.mirrored(), gem(heart(0, 1, 10), ROSE))


def winning_card():
    stars = group(shining_star(44).at(168, -92, turn=14), shining_star(30).at(232, -62, turn=26))
    return group(
        _alcove(BERRY, -100),
        confetti(46, 2),
        _peeping(emma("laugh", "cheer", tilt=-5), -66),
        plate(516, 232, CREAM, radius=44, border=10).moved(-258, -70),
        stars,
        stars.mirrored(),
        posy().at(0, 156, 1.05),
    )


def consoling_card():
    scroll = flourish().at(110, -172, 1.05, 6)
    return group(
        _alcove(VIOLET, -170).scaled(0.94, about=(0, -170)),
        _peeping(emma("smile", "wave", tilt=6), -166),
        scroll,
        scroll.mirrored(),
        plate(440, 326, CREAM, radius=44, border=10).moved(-220, -170),
        _divider().moved(0, -38),
        _corners(220, 156),
    )


def headline(words, x, size):
    """In the pink of the label that stands in for it in other languages."""
    pink = linear((0.2, "#f45fb4"), (0.8, darker(BERRY, 0.15)))
    return group(
        text(words, x, 13, size, BLUSH, TITLE_FONT, False, (BLUSH, 4.5)),
        text(words, x, 10, size, pink, TITLE_FONT, False, (WHITE, 4)),
    )


def replay_sign():
    ring = path("M-15,-7 C-22,8 -10,18 0,18 C10,18 18,10 18,0 C18,-10 10,-17 -1,-17")
    tip = path("M-1,-26 L-13,-16 L-1,-7Z")
    return group(stroke(ring, WHITE, 7.5), fill(tip, WHITE), stroke(tip, WHITE, 3.5)).moved(0, 1)


def assets():
    yield centred_picture("congrates_bg1.png", 540, 910, winning_card())
    yield centred_picture("congrates_bg0.png", 480, 920, consoling_card())
    yield centred_picture("playagain_play-again1.png", 440, 90, headline("Congratulations!", 0, 50))
    yield centred_picture("playagain_play-again0.png", 400, 110, headline("Play Again?", -10, 64))
    for name, colour, sign, size in (
        ("TryAgain_Replay.png", ORANGE, replay_sign(), 108),
        ("TryAgain_Next.png", GO, pictograms.arrow(), 108),
        ("playagain_button1.png", GO, replay_sign(), 148),
        ("playagain_button0.png", VIOLET, pictograms.folded_map(), 148),
    ):
        yield centred_picture(name, size, size, round_button(colour, sign, size))
    yield centred_picture("thanks-button.png", 220, 92, pill_button(lighter(LILAC, 0.6), 220, 92))
    thanks = text("Thanks!", 24, 11, 35, darker(VIOLET), TITLE_FONT, False, (WHITE, 2.5))
    badge = round_button(VIOLET, pictograms.folded_map(), 60).moved(-68, 0)
    yield centred_picture("thanks.png", 200, 70, group(badge, thanks))
