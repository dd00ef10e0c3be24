"""The twelve pairs of shoes. Each function draws the shoe on the viewer's right, in figure space."""

from kit import *

from ..cloth import beads, bow, lace, piping
from .charms import *

_THROAT = "M11,-52 C16,-38 26,-32 34,-24 C40,-20 48,-22 51,-28 "
_TOE = "C58,-20 69,-13 68,-5 C65,1 48,1 40,-1 "
_ARCH = "C31,-4 28,-17 20,-23 C11,-28 5,-38 11,-52Z"
_ANKLE = path("M13,-56 Q24,-51 36,-57")


def _leather(outline, colour, *details):
    gleam = glow(55, -14, 7, 4.5, WHITE, 0.85), glow(13, -38, 3, 7, WHITE, 0.6)
    return enamel(path(outline), colour, details, gleam, line=1.4)


def _heel(colour, width=5):
    return enamel(
        path(f"M9,-36 C13,-24 15,-14 14,-2 h{width} C{14 + width},-12 {16 + width},-20 27,-22Z"),
        colour,
        line=1.3,
    )


def _wedge(colour, *details):
    return enamel(
        path("M9,-38 C9,-24 12,-12 12,0 C30,3 56,3 67,0 L67,-7 L40,-10Z"), colour, details, line=1.3
    )


def _pump(colour, *details):
    return _leather(_THROAT + _TOE + _ARCH, colour, *details)


def _boot(colour, top, *details):
    shaft = f"M11,{top} H{31 - top / 14} C34,-74 35,-54 44,-40 C48,-33 50,-30 52,-27 "
    return _leather(shaft + _TOE + f"C31,-4 28,-17 20,-23 C2,-32 13,-56 13,-72Z", colour, *details)


def _sole(colour):
    return piping(path("M10,-38 C14,-27 24,-26 29,-15 C33,-5 40,-1 65,-4"), colour, 3.6)


def crystal_shoe():
    facets = stroke(path("M10,-40 L22,-24 L30,-28 L38,-4 L46,-22 L54,-2 L60,-18"), WHITE, 1, 0.9)
    return group(
        _heel(ICE, 3),
        _pump(ICE, facets),
        gem(heart(50, -23, 7.5), SKY),
        sparkle(64, -20, 6),
        sparkle(10, -28, 5),
    )


def bow_shoe():
    return group(_heel(GOLD), _pump(CHERRY), bow(0, 0, 15, WHITE, 0).at(49, -25, turn=-22))


def ballet_shoe():
    ribbons = path("M18,-36 L35,-58 L15,-72 L36,-88 M42,-36 L13,-56 L34,-72 L13,-88")
    slipper = _THROAT + "C58,-20 68,-12 66,-4 C62,2 46,1 38,-3 C28,-8 24,-20 16,-25 C8,-30 6,-40 11,-52Z"
    return group(
        piping(ribbons, ROSE, 2.8),
        _leather(slipper, BLUSH),
        bow(0, 0, 8, ROSE).at(47, -22, turn=-20),
        bow(36, -56, 9, ROSE),
    )


def buckle_shoe():
    strap = path("M22,-32 Q30,-44 41,-43")
    return group(
        _boot(WHITE, -58).clipped(rect(0, -58, 56, 42)),
        lace(_ANKLE, 5, 4),
        _heel(PLUM, 11),
        piping(strap, VIOLET, 5),
        _pump(VIOLET),
        set_stone(rect(19, -36, 7, 7, 2), BUTTER),
    )


def laced_boot():
    laces = polygon(
        [(26, -96), (35, -88), (25, -80), (33, -70), (26, -62), (37, -54), (31, -44), (44, -38), (39, -29)],
        closed=False,
    )
    cap = fill(ellipse(64, -6, 20), BERRY), fill(ellipse(6, -30, 15), BERRY)
    return group(
        _heel(BERRY, 8),
        _boot(CREAM, -104, cap),
        stroke(laces, BERRY, 1.6),
        piping(path("M11,-104 H38"), BERRY, 4),
    )


def snow_boot():
    return group(
        _wedge(SILVER),
        _boot(mix(SKY, ROYAL, 0.4), -74).clipped(rect(0, -60, 80, 64)),
        fur(path("M8,-58 Q24,-54 40,-60"), 16),
        snowflake().at(36, -27, 0.85),
    )


def gold_sandal():
    straps = path("M44,-3 L53,-22 M54,-3 L47,-31 M26,-20 L41,-42 L13,-48 M13,-56 L30,-14")
    return group(
        _heel(GOLD, 3),
        _sole(GOLD),
        piping(straps + _ANKLE, width=2.8),
        (gem(ellipse(x, y, 3.8), EMERALD) for x, y in ((50, -19), (38, -40), (27, -54))),
    )


def daisy_wedge():
    weave = (stroke(path(f"M8,{y} H68"), CHESTNUT, 0.8, 0.6, dashes="3 2") for y in range(-30, 2, 5))
    band = path("M36,-7 L44,-36 L57,-20 L55,-4Z")
    return group(
        _wedge(lighter(WOOD, 0.4), weave).without(
            path("M11,-42 C13,-30 22,-29 28,-20 C32,-12 36,-5 46,-4 L66,-4 V-50Z")
        ),
        _sole(LEAF),
        enamel(band, LEAF),
        piping(_ANKLE, LEAF, 3.6),
        flower(49, -23, 11, WHITE, 8),
        flower(33, -56, 6, BUTTER),
    )


def star_shoe():
    dust = (sparkle(x, y, 3.2) for x, y in ((15, -34), (26, -24), (38, -11), (58, -8)))
    return group(
        _heel(GOLD, 4),
        piping(path("M25,-54 Q36,-42 46,-22") + _ANKLE, NIGHT, 3),
        _pump(NIGHT, dust),
        twinkle().at(49, -23, 0.95, 15),
    )


def butterfly_shoe():
    return group(_heel(LILAC), _pump(MINT), beads(_ANKLE, 6, 2.4, LILAC), butterfly().at(49, -26, 1.3, 25))


def curled_slipper():
    outline = (
        _THROAT + "C58,-18 68,-14 74,-20 C77,-24 75,-30 71,-30 C82,-36 88,-16 74,-6 C62,2 48,1 40,-1 " + _ARCH
    )
    return group(
        _heel(BERRY, 9),
        _leather(outline, ORANGE, scroll(BERRY).at(42, -4, 0.8)),
        piping(path(_THROAT), BERRY, 2.4),
        pearl(70, -29, 4, GOLD),
    )


def rose_shoe():
    return group(
        _heel(LEAF, 4),
        lace(path(_THROAT), 10, 3),
        _pump(lighter(BUTTER, 0.4)),
        piping(_ANKLE, ROSE, 3),
        leaf(48, -22, 18, 110),
        leaf(48, -22, 17, -110),
        rose(48, -23, 9.5, BERRY),
    )


SHOES = [
    crystal_shoe,
    bow_shoe,
    ballet_shoe,
    buckle_shoe,
    laced_boot,
    gold_sandal,
    snow_boot,
    daisy_wedge,
    star_shoe,
    butterfly_shoe,
    curled_slipper,
    rose_shoe,
]
