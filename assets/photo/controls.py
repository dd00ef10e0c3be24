"""The photo shoot's buttons, its flash, and the frame that the photograph spins in with."""

from kit import *
from shared import pictograms
from shared.panels import ORCHID, dimmer
from shared.widgets import button_picture, gilt, posy, tiara

FRAME_CANVAS = 920, 1160
# Where the photograph lies in the frame's own units: the game scales and places the two a little differently.
PHOTO_REACH = 374, 499
PHOTO_OFFSET = 8.5, -2.4
CLOSE_BUTTON = 349, -474  # from the photograph's middle


def landscape():
    """The sign for another backdrop."""
    return group(
        fill(rect(-24, -19, 48, 38, 6), WHITE),
        fill(rect(-20, -15, 40, 30, 3), SKY),
        fill(ellipse(10, -6, 5), GOLD),
        fill(path("M-20,15 V8 L-9,-6 L3,9 L9,3 L20,13 V15Z"), darker(LEAF, 0.15)),
    )


def cameo_mount():
    """The game shows the close button taller than wide here, so it is set in lace and pearls like a cameo."""
    rim = ellipse(0, 0, 76, 93)
    return group(
        solid(scalloped(rim.scaled(1.13, 1.11), 20), CREAM, depth=0, line=1.6),
        gilt(rim.scaled(1.06, 1.05)),
        (pearl(x, y, 7) for x, y, _ in rim.scaled(0.99).along(33)),
    )


def frame():
    """Drawn about the photograph's middle, and squashed like it: both are shown with no 0.8 above them."""
    width, height = PHOTO_REACH[0], PHOTO_REACH[1] * WINDOW_STRETCH

    def around(margin, radius):
        return rect(-width - margin, -height - margin, 2 * (width + margin), 2 * (height + margin), radius)

    return group(
        fill(scalloped(around(44, 40), 84, 0.45) + around(0, 0), CREAM, holes=True),
        gilt(around(38, 34) + around(-6, 8), 2.5, holes=True),
        stroke(around(16, 20), darker(ROSE, 0.3), 27),
        stroke(around(16, 20), ROSE, 23),
        (pearl(x, y, 7) for x, y, _ in around(16, 20).along(111)),
        (posy().at(x * width, y * height, 1.7, -45 * x * y) for x, y in ((-1, -1), (-1, 1), (1, 1))),
        cameo_mount().moved(CLOSE_BUTTON[0], CLOSE_BUTTON[1] * WINDOW_STRETCH),
        tiara().at(0, 14 - height, 1.4),
        posy(CORAL).at(0, height + 14, 1.6),
    ).scaled(1, 1 / WINDOW_STRETCH)


def assets():
    yield button_picture("Phase8_CameraBtn.png", ROSE, pictograms.camera(), 108)
    yield button_picture("Phase8_BgChangeBtn.png", TEAL, landscape(), 108)
    yield picture("CV_white_flash.png", 160, 210, fill(rect(0, 0, 160, 210), WHITE, 0.85))
    yield dimmer("CV_PopupBg.png", ORCHID, (768, 1284))
    yield centred_picture("CV_frame.png", *FRAME_CANVAS, frame().moved(*PHOTO_OFFSET))
