"""The pictures that explain the five tasks: the hint shown while a tool is held, and the checklist."""

from beauty import tools
from cast.emma import emma, outfit
from kit import *
from shared.checklist import checklist_button, checklist_sheet

HINT_SIZE = 164


def _portrait(mood, scale, eyes_at, **details):
    return emma(mood, **details).moved(0, 730).at(0, eyes_at, scale)


def _hint(colour, *scene):
    """A round window on how she will look when the task is done."""
    window = ellipse(0, 0, 68)
    return group(
        solid(scalloped(ellipse(0, 0, 75), 22, 0.42), GOLD, depth=4),
        fill(window, radial(WHITE, lighter(colour, 0.3))),
        group(scene).clipped(window),
        stroke(window, ink(GOLD), 2),
        sparkle(-48, -36, 10),
        sparkle(50, -42, 7),
    )


def hints():
    brush = tools.toothbrush(False).at(6, 32, 0.42, -14)
    yield _hint(SKY, _portrait("smile", 0.44, 8), tools.comb().at(44, 10, 0.34, 12))
    yield _hint(MINT, _portrait("happy", 0.8, -18), brush, sparkle(18, 12, 10))
    yield _hint(LILAC, _portrait("dreamy", 0.62, -4), tools.open_towel().at(32, 30, 0.22, -12))
    yield _hint(SKY, _portrait("happy", 0.17, -40, pose="cheer"))
    yield _hint(BLUSH, tools.filled_atomiser(ROSE).at(11, 1, 0.76))


def assets():
    for number, hint in enumerate(hints(), 1):
        yield centred_picture(f"Phase1_HintImg{number}.png", HINT_SIZE, HINT_SIZE, hint)
    tasks = [
        ((314, 542), tools.comb().turned(35)),
        ((589, 543), group(tools.panel_toothbrush(), tools.panel_toothpaste())),
        ((475, 444), tools.folded_towel()),
        ((331, 359), outfit.rose_gown()),
        ((606, 353), tools.filled_atomiser(ROSE)),
    ]
    yield checklist_sheet("P1Ready_Check_List.png", tasks, VIOLET, squeezed=True)
    yield checklist_button("Check_List_1.png")
