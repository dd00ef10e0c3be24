"""The buttons that several scenes share."""

import math

from kit import *
from shared import pictograms as sign
from shared.widgets import button_picture, pill_button, round_button

GO = "#5fc463"
HUSHED = mix(SILVER, VIOLET, 0.35)
AZURE = mix(SKY, ROYAL, 0.45)


# The home screen keeps the language button's centre 63 left of the window, turned by 100 degrees
# anticlockwise, until it flies in, and tests taps against the upright box around the turned picture. That box
# is centred on the button, so the globe shows just inside the window edge, about level with the centre, and the
# picture is only as large as the globe needs.
WAIT_TURN = 100
GLOBE_PLACE = (109, -10)  # from the centre, upright: its rim touches the window edge
GLOBE_REACH = 46  # the rim and its shadow


def language_tab():
    """The globe, turned back so that it waits upright."""
    return round_button(TEAL, sign.globe()).moved(*GLOBE_PLACE).turned(WAIT_TURN)


def language_tab_size():
    """The smallest canvas about the centre that holds the turned globe."""
    c, s = math.cos(math.radians(WAIT_TURN)), math.sin(math.radians(WAIT_TURN))
    x, y = GLOBE_PLACE
    return 2 * (abs(c * x - s * y) + GLOBE_REACH), 2 * (abs(s * x + c * y) + GLOBE_REACH)


def assets():
    yield button_picture("UI_menu.png", VIOLET, sign.folded_map())
    yield button_picture("UI_home.png", VIOLET, sign.house())
    yield button_picture("UI_camera.png", AZURE, sign.camera())
    yield button_picture("UI_next.png", ROSE, sign.arrow())
    yield button_picture("UI_pre.png", ROSE, sign.arrow().mirrored())
    yield button_picture("UI_done.png", GO, sign.tick())
    yield button_picture("UI_save.png", GO, sign.save())
    yield button_picture("UI_share.png", ORANGE, sign.share())
    yield button_picture("UI_close.png", CHERRY, sign.cross())
    yield button_picture("UI_micon.png", AZURE, sign.speaker(True))
    yield button_picture("UI_micof.png", HUSHED, sign.speaker(False))
    yield centred_picture("UI_multi.png", *map(round, language_tab_size()), language_tab())
    yield button_picture("Story_Close.png", CHERRY, sign.cross(), 78)
    yield button_picture("Dressup_SubPanel_Close.png", CHERRY, sign.cross(), 72)
    for name, turn in (("Dressup_Next_Button.png", 0), ("Dressup_Prev_Button.png", 180)):
        yield centred_picture(name, 100, 64, pill_button(VIOLET, 100, 64, sign.chevron().turned(turn)))
