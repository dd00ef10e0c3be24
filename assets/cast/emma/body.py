"""Emma's body: neck and torso, jointed arms, hands and legs.

Figure space has its origin on the ground between her feet; she is 840 tall without a crown. Limbs are drawn
for the viewer's right and mirrored by `side`.
"""

from functools import cache

from kit import *

from .face import COMPLEXION, LINE, SKIN_LINE, SKIN_SHADE

HEAD = (0, -735)  # where the origin of head space lies
NECK = (0, -676)
NECK_BASE = (0, -652)
WAIST = (0, -512)
SHOULDER = (47, -622)
ELBOW = (75, -526)
FOREARM_TURN = -27  # at rest; the forearm's own drawings hang straight down from the elbow at the origin
WRIST = 84  # from the elbow

BODY_LINE = 1.2 * LINE

TORSO = path(
    "M0,-700 H14 C14,-680 12.6,-668 14.6,-657 C17,-646 34,-643 49,-637.4 C56,-634 56,-616 44,-602 "
    "C44,-570 32,-548 28,-514 L30,-490 H0"
).symmetric()

LEG = path(
    "M4,-440 C4,-380 9,-320 11,-272 C12,-250 9,-228 9,-200 C9,-150 15,-110 15,-74 "
    "C15,-60 10,-50 11,-40 C13,-30 22,-29 28,-20 C32,-12 36,-5 46,-4 C54,-3 64,-4 63,-9 "
    "C58,-18 48,-26 42,-40 C37,-52 33,-62 33,-76 C34,-116 48,-160 48,-204 C48,-230 45,-250 47,-274 "
    "C52,-330 58,-380 50,-440Z"
)

# Each hand runs from the inner side of the wrist, at the origin, round the fingers to the outer side.
# It comes with the lines that part its fingers.
HANDS = {
    "relaxed": (
        "C-6.6,5 -9.4,10 -10,16 C-10.4,21 -9.8,26 -10.6,31 C-11,35 -7.2,35.6 -6,32 "
        "C-4.8,28.6 -4.2,25.6 -2.8,23 C0,30 1.2,38 5,46.6 C6.6,50 10.2,49 9.4,45.4 C12.6,53 17.4,51 15.2,46 "
        "C18,49.8 21.8,47.4 19.8,43.4 L15.4,33 C18,35.8 20.6,38 23.6,39.2 "
        "C27,40.2 28.2,37 25.4,35 C20,31 17.4,25 14.8,19 C12,12 7.4,7 7,0",
        "M9.4,45.4 C7.4,40 6,35 4.4,30.6 M15.2,46 C13,40 11,35 9,30 M15.4,33 L13,28",
    ),
    "open": (
        "C-7,6 -11,11 -11.6,20 C-12,26 -15,32 -17.6,38 C-19,42 -15,43.6 -13.2,40 L-8.2,30.6 "
        "L-9.6,46.6 C-9.8,51 -5,51.4 -4.4,47 L-2.4,32.4 L-0.8,50 C-0.2,54.4 4.6,54 4.6,49.6 L3.8,32 "
        "L8.6,46.4 C10.2,50.4 14.6,49 13.6,44.8 C12,38 10.4,31 10.4,23.6 C13,25 16,28 19,29.6 "
        "C22.6,31.4 24.8,27.6 22,25 C17,20 15,12 10,7.6 C8,5.4 7,3 7,0",
        "M8,21 C4,18 2.6,13 3.4,9",
    ),
    "holding": (
        "C-7,6 -11,10 -13,16 C-15,21 -15,26 -13.4,29.6 C-12,32.6 -8.6,32 -8.4,29 C-8.6,36 -3,38 -2,33.6 "
        "C-1.4,38.6 4,38.6 4,33.6 C5,37.6 9.6,36.6 9.2,32 C11,34.6 14.4,32.6 13.8,28 C13.4,16 7.6,8 7,0",
        "M-8.4,29 C-8.6,26 -8,23 -6.6,20 M-2,33.6 L-2,26 M4,33.6 L3.6,26 M9.2,32 L8.6,25",
    ),
}


def on_head(art):
    """From head space to figure space."""
    return art.moved(*HEAD)


def on_forearm(art, side):
    """From the forearm's own space to figure space."""
    return art.at(*ELBOW, turn=FOREARM_TURN).scaled(side, 1)


def skin(shape, *details, depth=4):
    return group(
        fill(shape, COMPLEXION),
        rim(shape, -depth, -0.2 * depth, SKIN_SHADE, 0.6, 0.3 * depth),
        group(details).clipped(shape) if details else None,
    )


@cache
def torso():
    collar_bone = taper(path("M6,-633 C12,-637 20,-636 30,-638"), [0.2, 1.2, 0.1])
    chin_shadow = path("M-20,-700 H20 V-666 C10,-656 -8,-657 -20,-670Z")
    neck_line = path("M14,-700 C14,-680 12.6,-668 14.6,-657 C17,-646 34,-643 49,-637.4")
    return group(
        skin(
            TORSO,
            fill(chin_shadow, SKIN_SHADE, 0.8),
            glow(-8, -620, 26, 12, WHITE, 0.35),
            fill(collar_bone + collar_bone.mirrored(), SKIN_LINE, 0.5),
            depth=0,
        ),
        stroke(neck_line + neck_line.mirrored(), SKIN_LINE, BODY_LINE),
    )


@cache
def upper_arm(side):
    """Round at both ends, about `SHOULDER` and `ELBOW`, and unlined where it joins the torso."""
    edge = (
        "M-15.5,22 C-14,50 -11,76 -10.6,100 C-10.6,114 10.6,114 10.6,100 "
        "C12,70 15.5,34 15,0 C14.6,-9 9,-15 3,-15.4"
    )
    shape = path(edge + " C-10,-16 -16,-6 -15.5,22Z")
    arm = group(
        fill(shape, COMPLEXION),
        group(glow(-15, 58, 9, 46, SKIN_SHADE, 0.8), glow(5, 0, 7, 11, WHITE, 0.45)).clipped(shape),
        stroke(path(edge), SKIN_LINE, BODY_LINE),
    )
    return arm.at(*SHOULDER, turn=-16.3).scaled(side, 1)


def forearm_edge(hand):
    """The open outline of a forearm and one of `HANDS`, in the forearm's own space, and the finger lines."""
    outline, fingers = HANDS[hand]
    arm = f"M-10.6,{-WRIST} C-12.4,-60 -7.4,-26 -6.8,0 {outline} C7.6,-26 13,-60 10.6,{-WRIST}"
    return path(arm).moved(0, WRIST), path(fingers).moved(0, WRIST)


@cache
def forearm(side, hand="relaxed"):
    """Unlined at the elbow, where the upper arm's round end shows the joint however it bends."""
    edge, fingers = forearm_edge(hand)
    shading = glow(-11, 48, 8, 46, SKIN_SHADE, 0.8), glow(4, WRIST + 42, 22, 22, CORAL, 0.3)
    arm = group(
        fill(ellipse(0, 0, 9.9), COMPLEXION),
        skin(edge, shading, depth=0),
        stroke(fingers, SKIN_LINE, 0.75 * BODY_LINE),
        stroke(edge, SKIN_LINE, BODY_LINE),
    )
    return on_forearm(arm, side)


@cache
def legs():
    leg = group(skin(LEG, glow(30, -262, 13, 15, CORAL, 0.25), depth=6), stroke(LEG, SKIN_LINE, BODY_LINE))
    return group(leg, leg.mirrored())
