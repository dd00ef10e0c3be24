"""The pony's head in three-quarter view, with eyes and a mouth for each mood.

Everything is drawn about the middle of the skull; `placed` puts it on the neck.
"""

from kit import *

from .body import COAT_LINE, COAT_SHADE, coat, dissolving

MUZZLE = lighter(mix(BLUSH, PEACH, 0.12), 0.22)
LIP_LINE = darker(ROSE, 0.62)
IRIS = mix(ROYAL, VIOLET, 0.35)

SKULL = path(
    "M5,-92 C-38,-96 -74,-70 -82,-28 C-86,-6 -84,10 -93,27 C-101,41 -120,54 -121,80 "
    "C-120,104 -100,116 -78,118 C-56,122 -36,118 -22,104 C-12,95 -2,92 16,89 "
    "C64,81 94,44 90,-8 C87,-57 53,-88 5,-92Z"
)
EYE = path("M-25,12 C-28,-14 -14,-31 3,-31 C20,-31 30,-12 28,8 C26,24 14,29 1,29 C-12,29 -23,24 -25,12Z")


def placed(art):
    return art.at(-146, -562, 0.95)


def skull():
    return coat(
        SKULL,
        glow(-30, -50, 70, 34, COAT_SHADE, 0.6),
        glow(36, 48, 36, 24, ROSE, 0.55),
        glow(-86, 32, 14, 14, ROSE, 0.35),
        (fill(ellipse(x, y, 2), WHITE, 0.9) for x, y in ((28, 45), (40, 50), (46, 41))),
        depth=13,
    )


def ear(far=False):
    """Grows upwards from the origin."""
    outer = path("M-22,14 C-32,-20 -18,-54 6,-72 C28,-48 32,-14 20,16 Q0,24 -22,14Z")
    inner = path("M-11,8 C-19,-16 -10,-38 5,-53 C17,-36 19,-12 10,9Z")
    return dissolving(coat(outer, fill(inner, linear(BLUSH, ROSE)), depth=7, far=far), (0, 13), (0, 0))


def _lashes(roots):
    return [
        fill(taper(path(f"M{x},{y} q{0.7 * dx},{0.15 * dy} {dx},{dy}"), (4.6, 3, 0)), PLUM)
        for x, y, dx, dy in roots
    ]


def _open_eye(gaze, droop):
    x, y = gaze
    ball = group(
        fill(ellipse(x + 1, y - 1, 23, 28), linear(darker(IRIS, 0.75), IRIS, lighter(SKY, 0.2))),
        stroke(ellipse(x + 1, y - 1, 23, 28), darker(IRIS, 0.8), 1.8),
        fill(ellipse(x, y - 1, 13, 16.5), darker(PLUM, 0.5)),
        glow(x + 1, y + 18, 13, 7, WHITE, 0.55),
        rim(EYE, 0, 7, VIOLET, 0.3),
        fill(ellipse(x - 7, y - 10 + 7 * droop, 7.5, 8.5), WHITE),
        fill(ellipse(x + 9, y + 9, 3.6), WHITE),
    )
    edge = "M-26,2 C-16,-16 10,-20 29,0" if droop else "M-26,10 C-28,-14 -14,-31 3,-31 C20,-31 29,-14 29,4"
    lid = fill(path(edge + " L40,-40 L-40,-40Z"), lighter(COAT_SHADE, 0.15)) if droop else None
    lashes = ((27, -2, 15, 1), (22, -7, 16, -5), (15, -11, 14, -9))
    if not droop:
        lashes = ((27, -6, 16, -6), (24, -16, 15, -10), (17, -25, 12, -13))
    return group(
        fill(EYE, WHITE),
        group(ball, lid).clipped(EYE),
        stroke(EYE, COAT_LINE, 1.5),
        fill(taper(path(edge), (1.5, 5, 6.5, 4)), PLUM),
        _lashes(lashes),
    )


def _shut_eye(smiling):
    if smiling:
        line, lashes = "M-25,14 C-16,-12 16,-14 28,10", ((26, 6, 15, -3), (20, -1, 14, -8), (12, -4, 10, -12))
    else:
        line, lashes = "M-25,8 C-14,26 16,26 29,4", ((27, 7, 15, 3), (21, 14, 12, 9), (12, 19, 8, 12))
    return group(
        glow(1, -4, 28, 22, COAT_SHADE, 0.6), fill(taper(path(line), (1.5, 6, 6, 3)), PLUM), _lashes(lashes)
    )


def _pair(eye, worried=False):
    """`eye(side)` draws one eye with its outer corner to the right; the far one is its narrow mirror image."""
    brow = "M-20,-52 C-8,-44 8,-40 26,-36" if worried else "M-16,-44 C-4,-53 14,-52 26,-42"
    brow = fill(taper(path(brow), (2, 5, 1)), COAT_LINE)
    near = group(eye(1), brow).at(17, 0, 1.04)
    far = group(eye(-1), brow).scaled(-0.56, 0.92).at(-63, -8, turn=5)
    return group(far, near)


def eyes():
    def looking(x, y, droop=0):
        return lambda side: _open_eye((side * x, y), droop)

    tear = solid(path("M0,-11 C4,-3 8,1 7,6 C5,13 -5,13 -7,6 C-8,1 -4,-3 0,-11Z"), SKY, line=1.3).moved(
        38, 38
    )
    return {
        "open": _pair(looking(-2, 1)),
        "ahead": _pair(looking(-8, 1)),
        "back": _pair(looking(8, -1)),
        "shut": _pair(lambda side: _shut_eye(False)),
        "joy": _pair(lambda side: _shut_eye(True)),
        "sad": group(_pair(looking(-2, 5, 1), worried=True), tear),
        "sad_shut": group(_pair(lambda side: _shut_eye(False), worried=True), tear),
    }


def _muzzle(drop, *lips):
    """The soft nose, its chin lowered by `drop`."""
    shape = path(
        f"M-92,25 C-101,41 -124,52 -125,80 C-126,98 -116,108 -104,113 "
        f"C-98,{124 + drop} -78,{130 + drop} -58,{127 + drop} C-38,{124 + drop} -24,{112 + drop / 2} -14,97 "
        f"C20,50 -50,-10 -92,25Z"
    )
    skin = group(
        fill(shape, linear(lighter(MUZZLE, 0.45), MUZZLE)),
        rim(shape, -3, -9, ROSE, 0.35, 2.5),
        stroke(shape, mix(COAT_LINE, LIP_LINE, 0.5), 2.6),
    )
    nostril = path("M-7,5 C-10,-4 -2,-11 5,-8 C10,-5 7,1 2,3 C-1,5 -4,9 -7,5Z")
    return group(
        dissolving(skin, (-56, 48), (-74, 68)),
        glow(-96, 58, 17, 10, WHITE, 0.75),
        fill(nostril.at(-74, 74, 0.85, 8), darker(ROSE, 0.25)),
        fill(nostril.scaled(-0.5, 0.78).moved(-113, 70), darker(ROSE, 0.25)),
        lips,
    )


def _lips(line, dimple):
    return fill(taper(path(line), (1.5, 3.6, 3.6, 2.4)), LIP_LINE), stroke(path(dimple), LIP_LINE, 2.2)


def _open_mouth(drop):
    upper = "M-108,103 C-86,112 -54,106 -34,86"
    hollow = path(
        f"{upper} C-36,{106 + drop} -56,{120 + drop} -74,{118 + drop} C-92,{117 + drop} -102,116 -108,103Z"
    )
    inside = group(
        solid(ellipse(-68, 117 + drop, 25, 14), ROSE, line=0),
        stroke(path("M-102,106 C-90,110 -76,109 -64,105"), WHITE, 7),
    )
    return _muzzle(
        drop,
        fill(hollow, darker(BERRY, 0.7)),
        inside.clipped(hollow),
        stroke(hollow, LIP_LINE, 2.2),
        _lips(upper, "M-40,81 Q-32,82 -28,89"),
    )


def mouths():
    return {
        "smile": _muzzle(0, _lips("M-112,103 C-88,115 -54,110 -35,88", "M-41,83 Q-33,84 -29,91")),
        "sad": _muzzle(0, _lips("M-110,108 C-92,104 -66,94 -44,108", "M-40,103 Q-40,109 -46,113")),
        "chew": _muzzle(
            5, _lips("M-112,104 C-98,113 -84,104 -70,108 S-48,106 -40,96", "M-43,88 Q-32,94 -35,106")
        ),
        "laugh": _open_mouth(10),
        "wide": _open_mouth(19),
    }


def tiara():
    band = path(
        "M-30,4 L-36,-20 Q-22,-16 -17,-8 Q-10,-30 0,-38 Q10,-30 17,-8 Q22,-16 36,-20 L30,4 Q0,-3 -30,4Z"
    )
    return group(
        solid(band, GOLD),
        gem(heart(0, -14, 8), BERRY),
        (pearl(x, y, 4.5) for x, y in ((-36, -22), (0, -40), (36, -22))),
    )
