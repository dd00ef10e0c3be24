"""The twenty necklaces, drawn about the origin, which is the base of her neck."""

from kit import *

from ..cloth import beads, both, bow, lace, piping
from .charms import *

_CHOKER = path("M-12.6,-5 Q0,1 12.6,-5")


def _loop(depth):
    """The curve of a string that hangs `depth` below the base of her neck."""
    reach = 19 + 0.22 * depth
    return path(
        f"M-17,0 C{-reach},{0.6 * depth} -12,{depth} 0,{depth} C12,{depth} {reach},{0.6 * depth} 17,0"
    )


def _pendant(charm, depth=24, metal=GOLD):
    chain = path(f"M-17,0 Q-14,{0.7 * depth} 0,{depth} Q14,{0.7 * depth} 17,0")
    return group(beads(chain, 21, 1.5, metal), charm.moved(0, depth + 8))


def _strung(charm, count, depth=24, drop=5):
    """Copies of a charm round a string, hanging outwards and largest in the middle."""
    places = sorted(_loop(depth).along(count + 2)[1:-1], key=lambda place: -abs(place[0]))
    return group(charm.moved(0, drop).at(x, y, 1 - abs(x) / 60, 0.7 * turn) for x, y, turn in places)


def pearl_string():
    return group(beads(_loop(24), 12, 3.5), pearl(0, 25, 5))


def heart_locket():
    return _pendant(set_stone(heart(0, 0, 9), CHERRY))


def velvet_choker():
    return group(
        lace(_CHOKER.moved(0, 4), 7, 2.6),
        piping(_CHOKER, VIOLET, 6),
        pearl(0, 14, 3),
        set_stone(ellipse(0, 2, 5, 6.4), LILAC),
    )


def sapphire_fringe():
    return group(_strung(gem(DROP.scaled(0.85), ROYAL), 7, 21, 9), beads(_loop(21), 17, 2.1, WHITE))


def daisy_chain():
    return group(
        piping(_loop(25), LEAF, 1.6),
        _strung(leaf(0, 0, 13, 180), 4, 25, 0),
        _strung(flower(0, 0, 9, WHITE, 7), 5, 25, 0),
    )


def star_string():
    return group(piping(_loop(22), width=1.2), _strung(twinkle().scaled(0.85), 5, 22, 7))


def butterfly_pendant():
    return _pendant(butterfly().at(0, -2, 1.45), metal=LILAC)


def snow_pendant():
    return group(
        _strung(gem(LOZENGE.scaled(0.6), ICE), 6, 20, 4), _pendant(snowflake().scaled(1.2), 26, SILVER)
    )


def gold_collar():
    plate = path("M0,12 C9,12 15,6 16,-2 L28,4 C28,22 16,33 0,33").symmetric()
    return group(
        enamel(plate, GOLD, line=1.1),
        _strung(gem(rect(-3, -5, 6, 11, 2), TEAL), 7, 22, 0).scaled(1.1, 1),
        gem(DROP.at(0, 39, 0.6), CORAL),
    )


def triple_pearls():
    strings = (beads(_loop(depth), count, 2.6, BLUSH) for depth, count in ((38, 21), (27, 16), (16, 12)))
    return group(strings, set_stone(ellipse(19, 9, 4.4), BERRY))


def moon_pendant():
    return group(
        piping(_CHOKER, NIGHT, 3), twinkle().at(0, 1, 0.42), _pendant(moon().scaled(1.2), 26, SILVER)
    )


def shell_string():
    return group(beads(_loop(22), 15, 2.3, MINT), _strung(shell().scaled(1, -1), 3, 24, 7))


def ribbon_choker():
    return group(piping(_CHOKER, ROSE, 4.6), gem(heart(0, 17, 5), GOLD), bow(0, 1, 16, ROSE, 1.2))


def emerald_bib():
    return group(
        piping(_loop(19), width=2.4),
        _strung(set_stone(LOZENGE.scaled(0.66), EMERALD), 5, 19, 5),
        set_stone(rect(-5, 33, 10, 12, 2), EMERALD),
    )


def rainbow_beads():
    return group(pearl(x, y, 4.6, RAINBOW[i % 6]) for i, (x, y, _) in enumerate(_loop(33).along(11)))


def rose_garland():
    return group(
        piping(_loop(22), width=1.4),
        both(group(leaf(4, 23, 19, 115), rose(15, 14, 6, BLUSH))),
        rose(0, 24, 10, BERRY),
    )


def golden_key():
    key = group(piping(path("M0,2 V22 H6 M0,16 H5"), width=2.4), set_stone(heart(0, -3, 6), ROSE))
    return _pendant(key, 22)


def lace_collar():
    swags = beads(path("M-20,12 Q-14,34 0,22 Q14,34 20,12"), 19, 1.3, GOLD)
    return group(swags, lace(_loop(17), 9, 5), piping(_loop(13), SKY, 3), gem(DROP.at(0, 30, 0.75), SKY))


def peacock_fan():
    return group(
        _strung(peacock_feather().scaled(0.85), 5, 17, 12),
        piping(_loop(17), width=2.2),
        gem(ellipse(0, 17, 3.6), ROYAL),
    )


def sun_medallion():
    rays = enamel(star(0, 0, 14, points=12, inner=0.68, roundness=0), GOLD)
    ribbon = piping(path("M-17,0 L0,27 L17,0"), CHERRY, 3.6)
    return group(ribbon, group(rays, set_stone(ellipse(0, 0, 5.6), ORANGE)).moved(0, 33))


NECKLACES = [
    pearl_string,
    heart_locket,
    velvet_choker,
    sapphire_fringe,
    daisy_chain,
    star_string,
    butterfly_pendant,
    snow_pendant,
    gold_collar,
    triple_pearls,
    moon_pendant,
    shell_string,
    ribbon_choker,
    emerald_bib,
    rainbow_beads,
    rose_garland,
    golden_key,
    lace_collar,
    peacock_fan,
    sun_medallion,
]
