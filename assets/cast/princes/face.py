"""The princes' faces, in the layers that the game stacks: eye whites, irises, face, lips, brows, shut eyes.

Head space is the princess's: its origin lies between the eyes, and the chin is at about y = 71.
"""

from typing import Callable, NamedTuple

from kit import *

from .tailoring import both

LINE = 1.3
LASH = mix(PLUM, "#3a1420", 0.7)
EYE = (28, 5)  # the centre of the eye on the right
MOUTH = (0, 45)


class Looks(NamedTuple):
    skin: str
    iris: str
    brow: str
    hair: Callable
    jaw: str  # path data from the cheekbone to the middle of the chin
    lid: str  # path data of the upper eyelid, from the inner corner to the outer one
    nose: float  # its width
    freckled: bool = False

    @property
    def line(self):
        return darker(mix(self.skin, CHESTNUT, 0.45), 0.45)

    @property
    def shade(self):
        return darker(mix(self.skin, CORAL, 0.25), 0.22)

    @property
    def outline(self):
        return path(f"M0,-86 C38,-86 62,-62 62,-20 C62,-6 62,6 61,16 {self.jaw}").symmetric()


_LOWER_LID = "C15,8 9,11.5 1,11.5 C-6,11.5 -11,10 -14.5,6"


def _at_eyes(drawing):
    return both(drawing.moved(*EYE))


def eye_whites():
    """Larger than the openings of any of the faces."""
    return _at_eyes(fill(ellipse(1, 0, 21, 16), linear(mix(WHITE, LILAC, 0.35), WHITE, WHITE)))


def irises(looks):
    deep = mix(looks.iris, "#221540", 0.72)
    ball = ellipse(0, 0, 10.8, 12.2)
    iris = group(
        fill(ball, linear((0.1, deep), (0.55, looks.iris), (1, lighter(looks.iris, 0.4)))),
        glow(0, 7.2, 7.5, 4.2, lighter(looks.iris, 0.75)),
        stroke(ball, deep, 1.2),
        fill(ellipse(0, -0.5, 5.8, 6.6), mix(deep, "#1c0f2c", 0.75)),
        fill(ellipse(-4, -4, 3.3) + ellipse(4.4, 4.2, 1.6), WHITE),
    )
    return group(iris.moved(side * EYE[0], EYE[1] - 0.6) for side in (-1, 1))


def _skin(looks):
    edge = radial((0.68, looks.shade, 0), (1, looks.shade, 0.6), centre=(0.44, 0.5), radius=0.58)
    dots = ((30, 25), (37, 23), (43, 26), (35, 29), (23, 23))
    freckles = group(fill(ellipse(x, y, 0.95), looks.line, 0.55) for x, y in dots) if looks.freckled else None
    return group(
        fill(looks.outline, looks.skin),
        fill(looks.outline, edge),
        glow(-6, -34, 30, 18, lighter(looks.skin, 0.5), 0.4),
        glow(-1, 63, 12, 5, lighter(looks.skin, 0.5), 0.4),
        both(group(glow(38, 29, 18, 11, CORAL, 0.45), glow(26, -8, 20, 10, looks.shade, 0.4), freckles)),
    )


def _ears(looks):
    ear = path("M58,0 C65,-8 75,-5 74,6 C74,14 71,19 68,24 C66,29 59,29 57,24Z")
    fold = taper(path("M63,5 C68,-2 73,4 65.5,17"), (0.2, 1.5, 0.2))
    return both(
        group(
            fill(ear, looks.skin),
            glow(65, 9, 7, 12, looks.shade),
            fill(fold, looks.line, 0.7),
            stroke(ear, looks.line, LINE),
        )
    )


def _nose(looks):
    tip = path("M-1,28.4 C-.5,32.4 .5,32.4 1,28.4").scaled(looks.nose / 2, 1)
    return group(
        fill(taper(path("M4.5,4 C3.5,14 6,20 6.5,27"), (0.2, 3, 3.6, 0.4)), looks.shade, 0.5),
        glow(0.5, 27, looks.nose * 0.7, 5.5, looks.shade, 0.6),
        fill(taper(tip, (0.5, 1.6, 0.5)), looks.line),
        glow(-1.2, 24.5, 3, 2.4, WHITE, 0.7),
    )


def _lids(looks):
    lid = path(looks.lid)
    return group(
        stroke(lid.moved(0, 1.6), PLUM, 4.5, 0.16).clipped(path(looks.lid + _LOWER_LID)),
        fill(taper(lid.scaled(0.86, 0.6).moved(0, -9.5), (0.1, 1, 0.1)), looks.line, 0.55),
        fill(taper(path("M17,2" + _LOWER_LID), (1.5, 1, 0.6, 0.1)), mix(LASH, looks.line, 0.5)),
        fill(taper(path(looks.lid + " l2,1.4"), (0.6, 2.6, 3.3, 3.4, 0.8)), LASH),
    )


def face(looks):
    """Skin, nose and hair, with two openings that the eyes show through."""
    hair = looks.hair()
    openings = _at_eyes(path(looks.lid + _LOWER_LID + "Z"))
    hair_shadow = hair.silhouette(looks.shade).moved(0.5, 4).faded(0.6).clipped(looks.outline)
    skin = group(_ears(looks), _skin(looks), hair_shadow).without(openings)
    return group(skin, _nose(looks), _at_eyes(_lids(looks)), stroke(looks.outline, looks.line, LINE), hair)


def shut_eyes(looks):
    lashes = taper(path("M-14.5,5 C-9,10.5 -4,11.5 1,11.5 C8,11.5 14,8.5 18.5,3"), (0.6, 2.4, 2.8, 2.4, 0.6))
    cover = _at_eyes(path(looks.lid + _LOWER_LID + "Z").scaled(1.24, 1.26).moved(0.4, 0))
    return group(_skin(looks).clipped(cover), _at_eyes(fill(lashes, LASH)))


_BROWS = {
    "Normal": "M12,-18 C22,-22 36,-24.5 48,-16.5",
    "Happy": "M12,-21.5 C22,-28 37,-29 48,-19",
    "Sad": "M11,-26 C20,-21 35,-20 48,-13",
}
MOODS = tuple(_BROWS)


def brows(looks, mood):
    brow = taper(path(_BROWS[mood]), (3.6, 5.4, 4.6, 0.6))
    return both(group(fill(brow, looks.brow), stroke(brow, looks.brow, 0.9)))


_LIP_LINE = mix(CHESTNUT, LASH, 0.5)


def _closed_lips(line, lower_lip):
    """The lip is only a tint, so that one picture suits every skin."""
    return group(
        fill(path(lower_lip), mix(CORAL, BERRY, 0.3), 0.42),
        glow(-2, 7, 4.5, 1.3, WHITE, 0.5),
        fill(taper(path(line), (0.8, 1.9, 1.9, 0.8)), _LIP_LINE),
    )


def _open_lips(depth):
    opening = path(f"M0,0 C7,0 13,-1.5 18.5,-4.5 C17,{0.4 * depth} 9,{depth} 0,{depth}").symmetric()
    teeth = path("M-20,-8 V-2 Q0,11.5 20,-2 V-8Z")
    return group(
        fill(opening.scaled(0.92, 1).moved(0, 3.2), mix(CORAL, BERRY, 0.3), 0.42),
        fill(opening, mix(BERRY, LASH, 0.65)),
        group(
            fill(ellipse(0, depth + 1, 10, 0.42 * depth), mix(CORAL, ROSE, 0.5)), fill(teeth, WHITE)
        ).clipped(opening),
        stroke(opening, _LIP_LINE, 1.1),
    )


def lips(mood):
    """For one of `MOODS`, or "Grin", the smile that he keeps for photographs."""
    dimples = both(stroke(path("M17,-6 Q19.6,-5.4 20.4,-2.8"), _LIP_LINE, 0.9, 0.6))
    drawings = {
        "Normal": group(
            _closed_lips("M-18,-4 C-9,5.4 9,5.4 18,-4", "M-12,1 Q0,5 12,1 C8,11 -8,11 -12,1Z"), dimples
        ),
        "Happy": group(_open_lips(15), dimples),
        "Grin": group(_open_lips(9.5), dimples),
        "Sad": _closed_lips("M-12,6.5 C-6,0.5 6,0.5 12,6.5", "M-9,4.5 Q0,0 9,4.5 C6,10.5 -6,10.5 -9,4.5Z"),
    }
    return drawings[mood].moved(*MOUTH)
