"""White signs for the buttons, each drawn about the origin within 25 units of it."""

from kit import *


def _soft(shape, roundness=5):
    """A filled sign with its corners rounded off."""
    return group(fill(shape, WHITE), stroke(shape, WHITE, roundness))


def cross():
    return stroke(path("M-14,-14 L14,14 M14,-14 L-14,14"), WHITE, 10.5)


def tick():
    return stroke(path("M-17,1 L-6,13 L17,-13"), WHITE, 11)


def arrow():
    """Points right."""
    return _soft(path("M-19,-6 H0 V-18 L21,0 L0,18 V6 H-19Z"))


def chevron():
    """Points up."""
    return _soft(path("M0,-10 L16,8 Q0,3 -16,8Z"), 7)


def house():
    walls = path("M-15,-2 L0,-15 L15,-2 V19 H5 V9 C5,2 -5,2 -5,9 V19 H-15Z")
    return group(_soft(walls, 3), stroke(path("M-22,-1 L0,-21 L22,-1 M13,-11 V-19"), WHITE, 5.5))


def folded_map():
    sheets = path("M-22,-14 L-8,-19 L8,-14 L22,-19 V14 L8,19 L-8,14 L-22,19Z")
    return group(
        _soft(sheets, 3),
        fill(path("M-8,-20 L8,-15 V20 L-8,15Z"), LILAC, 0.45),
        stroke(path("M-16,10 C-12,-4 -2,14 6,2"), VIOLET, 3, dashes="0.5 5"),
        fill(heart(12, -5, 7.5), BERRY),
    )


def camera():
    body = rect(-23, -12, 46, 31, 7) + path("M-12,-11 L-8,-19 H8 L12,-11Z")
    return group(
        _soft(body, 2),
        fill(ellipse(0, 3, 12), darker(SKY, 0.55)),
        stroke(ellipse(0, 3, 7), WHITE, 2.6),
        fill(ellipse(17, -6, 2.6), ROSE),
    )


def save():
    return group(
        _soft(path("M-4,-20 H4 V-6 H12 L0,7 L-12,-6 H-4Z"), 4),
        stroke(path("M-19,6 V13 Q-19,18 -14,18 H14 Q19,18 19,13 V6"), WHITE, 6),
    )


def share():
    ends = (11, -15), (-15, 0), (11, 15)
    return group(
        stroke(polygon(ends, closed=False), WHITE, 4.5), (fill(ellipse(*end, 8), WHITE) for end in ends)
    )


def speaker(sounding):
    cone = _soft(path("M-21,-6 H-13 L-2,-16 V16 L-13,6 H-21Z"), 4)
    waves = path("M7,-7 Q12,0 7,7 M14,-14 Q25,0 14,14")
    hushed = path("M9,-7 L22,7 M22,-7 L9,7")
    return group(cone, stroke(waves if sounding else hushed, WHITE, 4.6))


def globe():
    lines = ellipse(0, 0, 10, 22) + path("M-22,0 H22 M-17,-13 Q0,-7 17,-13 M-17,13 Q0,7 17,13")
    return group(stroke(ellipse(0, 0, 22), WHITE, 4), stroke(lines, WHITE, 2.8))


def clipboard():
    rows = (-8, 2, 12)
    return group(
        fill(rect(-18, -20, 36, 43, 6), WHITE),
        fill(rect(-9, -25, 18, 10, 4), GOLD),
        (stroke(path(f"M-12,{y} l3,3 l5,-6"), darker(LEAF), 3) for y in rows),
        (stroke(path(f"M1,{y + 1} h11"), LILAC, 3.4) for y in rows),
    )
