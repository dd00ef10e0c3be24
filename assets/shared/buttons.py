"""The buttons that several scenes share."""

from kit import *
from shared import pictograms as sign
from shared.widgets import button_picture, pill_button, round_button

GO = "#5fc463"
HUSHED = mix(SILVER, VIOLET, 0.35)
AZURE = mix(SKY, ROYAL, 0.45)


def language_tab():
    """The home screen keeps this picture's centre 63 left of the window, turned by 100 degrees.

    So the button is drawn off centre and turned back: that pose shows it upright, above the pony and the butterfly.
    """
    stitches = stroke(path("M-60,-11 H0 M-60,11 H0"), CREAM, 1.8, dashes="5 5")
    tab = group(solid(rect(-60, -17, 60, 34), ROSE, stitches, depth=4), round_button(TEAL, sign.globe()))
    return tab.moved(114, -250).turned(100)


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
    yield centred_picture("UI_multi.png", 552, 412, language_tab())
    yield button_picture("Story_Close.png", CHERRY, sign.cross(), 78)
    yield button_picture("Dressup_SubPanel_Close.png", CHERRY, sign.cross(), 72)
    for name, turn in (("Dressup_Next_Button.png", 0), ("Dressup_Prev_Button.png", 180)):
        yield centred_picture(name, 100, 64, pill_button(VIOLET, 100, 64, sign.chevron().turned(turn)))
