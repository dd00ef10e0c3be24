"""Emma's face, in parts that a skeleton can move and swap.

Head space has its origin between her eyes; her face is 128 wide and her chin is at y = 66. `side` is -1 for
the viewer's left and 1 for the right. Back to front: ears, eye whites, irises, face, lids, mouth, brows.
"""

from functools import cache
from typing import NamedTuple

from kit import *

LINE = 1.15  # fine enough for a close-up at four times the size
COMPLEXION = mix(SKIN, WHITE, 0.14)
SKIN_SHADE = mix(SKIN, CORAL, 0.42)
SKIN_LINE = mix(CORAL, CHESTNUT, 0.5)
LASH = mix(PLUM, "#3a1420", 0.55)
BROW = mix(CHESTNUT, PLUM, 0.22)
IRIS = mix(ROYAL, TEAL, 0.3)
LIP = mix(ROSE, CHERRY, 0.45)

EYE = (29, 5)  # the centre of the eye on the right
MOUTH = (0, 43)
EAR_LOBE = (64.5, 25)

FACE_OUTLINE = path(
    "M0,-86 C38,-86 63,-62 63,-20 C63,-6 63,6 62,17 C59.5,40 38,57 15,64.5 C10,66.2 5,67 0,67"
).symmetric()

_OPEN_LID = "M-15.5,7 C-15.5,-6 -8,-14 2,-14 C10,-14 16,-8.5 18.5,-0.5"
_OPENING = path(_OPEN_LID + " C17.5,8 10,13 1,13 C-6,13 -12,11.4 -15.5,7Z")
_LOWER_LID = path("M18.5,-0.5 C17.5,8 10,13 1,13 C-4,13 -8,12.2 -11,10.6")


class _Lid(NamedTuple):
    edge: str  # from the inner corner to the outer one
    lash_turn: float  # where the outer lashes point
    shut: bool = False


LIDS = {
    "open": _Lid(_OPEN_LID, -38),
    "sad": _Lid("M-15.5,7 C-16,-5 -11,-13 -3,-12.5 C5,-12 13,-6 18.2,1.5", -8),
    "half": _Lid("M-15.5,7 C-11,2 -6,0 1,0 C8,0 13,0.5 18.2,1", -8),
    "closed": _Lid("M-15,6 C-10,11 -5,12.5 1,12.5 C8,12.5 14,9.5 17.5,4", 22, shut=True),
    "happy": _Lid("M-14.5,8 C-11,-1 -5,-4.5 1.5,-4.5 C8,-4.5 14,-1 17.5,6", -14, shut=True),
}

BROWS = {
    "calm": "M15,-22 C24,-27 37,-27.5 47,-19.5",
    "raised": "M14.5,-25.5 C23,-31 37,-30.5 47,-21.5",
    "sad": "M13,-28 C21,-22.5 35,-23 47,-16",
}


def _at_eye(drawing, side):
    return drawing.moved(*EYE).scaled(side, 1)


def ears():
    ear = path("M59,3 C65,-4 74,-2 74,7 C74,14 71,19 69,23 C67,29 60,29 58,24Z")
    one = group(
        fill(ear, mix(SKIN, CORAL, 0.12)),
        glow(66, 10, 6, 10, CORAL, 0.55),
        fill(taper(path("M64,7 C68,1 73,6 66.5,17"), [0.2, 1.3, 0.2]), SKIN_LINE, 0.75),
        stroke(ear, SKIN_LINE, LINE),
    )
    return group(one, one.mirrored())


def eye_white(side):
    """A little larger than the opening in the face that it shows through."""
    return _at_eye(fill(_OPENING.scaled(1.12), linear(mix(WHITE, LILAC, 0.3), WHITE, WHITE)), side)


def iris_centre(side):
    return side * (EYE[0] - 0.2), EYE[1] - 1


@cache
def iris(side):
    """It may move by about 5 each way behind the face. The catchlights are not mirrored."""
    ball = ellipse(0, 0, 12.6, 14.2)
    deep = mix(IRIS, "#2a1b52", 0.72)
    rays = (polygon([polar(7, turn), polar(10.6, turn)], closed=False) for turn in range(20, 170, 14))
    return group(
        fill(ball, linear((0.1, deep), (0.5, IRIS), (1, lighter(SKY, 0.1)))),
        glow(0, 8.2, 8.5, 5, lighter(MINT, 0.6), 0.9),
        (stroke(ray.scaled(1, 1.14), WHITE, 0.45, 0.4) for ray in rays),
        stroke(ball, deep, 1.2),
        fill(ellipse(0, -0.6, 7, 8), mix(deep, "#1c0f2c", 0.75)),
        fill(ellipse(-4.6, -3.8, 3.8, 4), WHITE),
        fill(ellipse(5, 5.6, 1.9), WHITE, 0.95),
        sparkle(5.6, -3.6, 2.2).faded(0.85),
    ).moved(*iris_centre(side))


@cache
def _skin():
    edge = radial((0.7, SKIN_SHADE, 0), (1, SKIN_SHADE, 0.62), centre=(0.45, 0.5), radius=0.57)
    cheek = group(
        glow(38, 30, 20, 13, mix(ROSE, CORAL, 0.45), 0.6),
        glow(31, 0, 25, 22, mix(ROSE, CORAL, 0.5), 0.34),
        glow(41, 26, 5, 2.8, WHITE, 0.55),
    )
    return group(
        fill(FACE_OUTLINE, COMPLEXION),
        fill(FACE_OUTLINE, edge),
        glow(-4, -34, 30, 20, WHITE, 0.35),
        glow(-1, 58, 9, 4, WHITE, 0.35),
        cheek,
        cheek.mirrored(),
    )


def _nose():
    return group(
        glow(3.2, 19, 3.4, 9, SKIN_SHADE, 0.45),
        glow(0.4, 25, 7.5, 5, CORAL, 0.42),
        fill(taper(path("M-4.4,26.6 C-2.4,29.4 2.4,29.4 4.6,26.2"), [0.3, 1.35, 0.4]), SKIN_LINE),
        glow(-1, 22.6, 2.6, 2, WHITE, 0.95),
    ).moved(0, 1.5)


@cache
def face():
    """Skin, blush and nose, with two openings that the eyes show through."""
    skin = _skin().without(_at_eye(_OPENING, 1) + _at_eye(_OPENING, -1))
    return group(skin, _nose(), stroke(FACE_OUTLINE, SKIN_LINE, LINE))


def _lashes(lid):
    edge = path(lid.edge)
    places = edge.along(15)
    spread = 17 if lid.lash_turn > 0 else -15
    flicks = (
        taper(path("M-1,0 Q4.5,1.4 8.5,-2.2").at(x, y, size, lid.lash_turn + 18 + i * spread), [3, 1.7, 0.1])
        for i, ((x, y, _), size) in enumerate(zip((places[13], places[12], places[11]), (1.05, 0.92, 0.72)))
    )
    widths = [0.6, 2, 2.7, 2.9, 1.6] if lid.shut else [0.5, 2.5, 3.7, 4.6, 2]
    return group(fill(taper(edge, widths), LASH), (fill(flick, LASH) for flick in flicks))


@cache
def lid(state, side):
    """The eyelid and lashes for one of `LIDS`; it covers as much of the opening as is shut."""
    shape = LIDS[state]
    edge = path(shape.edge)
    if shape.shut:
        cover = _at_eye(_OPENING.scaled(1.16), side)
        return group(_skin().clipped(cover), _at_eye(_lashes(shape), side))
    cover = _at_eye(path(shape.edge + " L22,0 C22,-26 -20,-26 -19,7Z"), side)
    shadow = stroke(edge.moved(0, 1.2), PLUM, 4.6, 0.17).clipped(_OPENING)
    crease = taper(path("M-12,-12 C-6,-20.5 7,-21.5 15,-14"), [0.1, 0.95, 0.1])
    lines = group(
        fill(crease, SKIN_LINE, 0.6),
        fill(taper(_LOWER_LID, [1.6, 1.1, 0.7, 0.1]), mix(LASH, SKIN_LINE, 0.5)),
        _lashes(shape),
    )
    return group(_at_eye(shadow, side), _skin().clipped(cover), _at_eye(lines, side))


def brow(state, side):
    return fill(taper(path(BROWS[state]), [1.4, 2.7, 2.2, 0.3]), BROW).scaled(side, 1)


def _lips(outline):
    tones = linear(darker(LIP, 0.06), LIP, lighter(LIP, 0.3))
    return group(fill(outline, tones), glow(-2.5, outline.box.bottom - 2.3, 4.6, 1.3, WHITE, 0.9))


def _dimples(x, y):
    dimple = taper(path("M-1.4,-1.5 Q0.8,-1.1 1.5,1.2").moved(x, y), [0.2, 0.9, 0.2])
    return fill(dimple + dimple.mirrored(), SKIN_LINE, 0.8)


def _closed_mouth(half_lips, line):
    return group(_lips(path(half_lips).symmetric()), fill(taper(path(line), [0.9, 1.5, 1.5, 0.9]), ink(LIP)))


def _open_mouth(half_lips, half_opening, *inside):
    opening = path(half_opening).symmetric()
    box = opening.box
    tongue = ellipse(0, box.bottom, 0.3 * box.width, 0.4 * box.height)
    return group(
        _lips(path(half_lips).symmetric()),
        fill(opening, mix(BERRY, LASH, 0.6)),
        group(fill(tongue, mix(CORAL, ROSE, 0.5)), inside).clipped(opening),
        stroke(opening, darker(LIP, 0.45), 0.7),
    )


def _upper_teeth(bottom, colour):
    return fill(path(f"M-20,-9 V{bottom - 6} Q0,{bottom + 6} 20,{bottom - 6} V-9Z"), colour)


def _both_rows(colour):
    """Parted and softly scalloped: clenched rows with every tooth outlined look fierce."""
    upper = scalloped(path("M19,-2 Q0,9 -19,-2"), 7, 0.2)
    return group(
        fill(path("M-14,14 V8 Q0,13.4 14,8 V14Z"), colour),
        fill(upper, colour),
        fill(path("M-19,-8 H19 V-1.8 H-19Z"), colour),
    )


MOUTHS = ("smile", "grin", "laugh", "teeth", "oh", "sad", "pout")


@cache
def mouth(state, teeth=WHITE):
    """One of `MOUTHS`. "teeth" bares both rows, for brushing."""
    drawings = {
        "smile": lambda: group(
            _closed_mouth(
                "M0,0.6 C2,-1 4,-0.8 6,-0.6 C9,-0.4 12,-1.4 15,-3.6 C12,4.6 6.6,8.8 0,8.8",
                "M-16.6,-4.8 C-9,6 9,6 16.6,-4.8",
            ),
            _dimples(16.8, -5),
        ),
        "grin": lambda: group(
            _open_mouth(
                "M0,-2 C2,-3.6 4,-3.4 6,-3 C10,-2.6 13,-3 16.4,-4.2 C15,6 8,13 0,13",
                "M0,0.2 C6,0.2 11,-1.2 15.6,-3.6 C13,4 7,8.8 0,8.8",
                _upper_teeth(4, teeth),
            ),
            _dimples(16.6, -4.2),
        ),
        "laugh": lambda: group(
            _open_mouth(
                "M0,-3.6 C2,-5 4,-4.8 6,-4.4 C10,-4 14,-4.4 17,-5.4 C17,7 9,17 0,17",
                "M0,-1.6 C6,-1.6 12,-2.6 16,-4.6 C15,5 8,13.6 0,13.6",
                _upper_teeth(2.2, teeth),
            ),
            _dimples(17.2, -5.4),
        ),
        "teeth": lambda: group(
            _open_mouth(
                "M0,-4 C2,-5.6 4,-5.4 6,-5 C11,-4.4 15,-4.6 19,-5 C17.6,7 10,15.6 0,15.6",
                "M0,-2 C7,-2 13,-2.6 17.8,-4 C15.6,5 9,12.6 0,12.6",
                _both_rows(teeth),
            ),
            _dimples(19.2, -5),
        ),
        "oh": lambda: _open_mouth(
            "M0,-3.2 C3,-5.4 7.6,-2 7.6,3.4 C7.6,9 4,12.4 0,12.4",
            "M0,-1.2 C3,-1.2 5,1 5,3.8 C5,7 3,8.8 0,8.8",
            _upper_teeth(0.6, teeth),
        ),
        "sad": lambda: _closed_mouth("M0,-0.4 C2,-2 6,-1 10,5 C7,7 4,8 0,8", "M-11,5.8 C-6,1 6,1 11,5.8"),
        "pout": lambda: _closed_mouth(
            "M0,-1 C2,-3.4 5,-1.6 7,2.4 C6,6.4 3,8 0,8", "M-7.4,2.4 C-3,3.2 3,3.2 7.4,2.4"
        ),
    }
    return drawings[state]().at(*MOUTH, 0.94)
