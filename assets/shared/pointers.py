"""The tutorial hand with its ring and arrow, the ground shadow and the soft brush."""

from kit import *

BRUSH = 32  # scaled by 2 to 5, its box is the contact area of the toothbrush, the comb and the cloth


def hand():
    """A gloved hand whose fingertip is on the origin, pointing up."""
    glove = path(
        "M-10,10 C-10,-3 10,-3 10,10 L11,38 C16,30 29,33 29,43 C35,37 46,41 46,51 C53,47 62,52 61,63 "
        "C62,84 56,96 48,106 L6,108 C-4,98 -22,84 -31,66 C-35,55 -22,49 -15,58 L-9,66Z"
    )
    creases = stroke(path("M11,38 V54 M29,43 V58 M46,51 V63 M-9,66 Q-6,72 -5,78"), darker(LILAC, 0.3), 2)
    cuff = scalloped(rect(1, 102, 52, 16, 8), 11, 0.45)
    return group(
        solid(glove, "#fdf8ff", creases, line=0, depth=6),
        stroke(glove, darker(VIOLET, 0.3), 2.8),
        solid(cuff, ROSE, depth=4),
        pearl(27, 110, 5),
    )


def assets():
    # A hint draws the picture's centre 50 to the right of the point that it shows.
    pointing = with_shadow(hand().at(-50, 0, 0.92, -52), 2, 4, 2)
    yield centred_picture("Common_Indication_Hand.png", 150, 176, pointing)
    ring = group(stroke(ellipse(0, 0, 42), WHITE, 10), stroke(ellipse(0, 0, 42), ROSE, 5), glow(0, 0, 26))
    yield centred_picture("Common_Indication_Round.png", 100, 100, ring)
    arrow = path("M-14,-42 H14 V0 H32 Q36,2 33,6 L3,42 Q0,45 -3,42 L-33,6 Q-36,2 -32,0 H-14Z")
    yield centred_picture("Common_ArrowIndication.png", 80, 96, solid(arrow, GOLD))
    yield centred_picture("Shadow.png", 320, 72, ground_shadow(0, 0, 160, 36, 0.42))
    brush = fill(ellipse(0, 0, BRUSH / 2), radial((0, WHITE), (0.6, WHITE), (1, WHITE, 0)))
    yield centred_picture("fire.png", BRUSH, BRUSH, brush)
