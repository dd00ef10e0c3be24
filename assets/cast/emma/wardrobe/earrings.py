"""The twenty earrings. Each is drawn once, hanging from the origin, and is up to 40 long."""

from kit import *

from ..cloth import beads, both, bow, piping
from .charms import *


def _hung(charm, drop, stud=GOLD, metal=GOLD):
    """A charm on a short chain below a stud."""
    return group(piping(path(f"M0,0 V{drop}"), metal, 1), pearl(0, 0, 3.2, stud), charm.moved(0, drop))


def _threads(charms, stud):
    """Several (x, y, charm) on threads that fan out from the stud."""
    return group(
        ((piping(path(f"M0,0 L{x},{y}"), width=0.7), charm.moved(x, y)) for x, y, charm in charms), stud
    )


def pearl_drops():
    return _hung(group(pearl(0, -17, 4), pearl(0, -8, 5), pearl(0, 4, 7.4)), 25, CREAM)


def ruby_hearts():
    return _hung(set_stone(heart(0, 0, 8.4), CHERRY), 19, CHERRY)


def gold_hoops():
    return group(
        piping(ellipse(0, 14, 11, 13), width=3),
        beads(path("M-8,23 Q0,31 8,23"), 3, 2.6, ROSE),
        pearl(0, 0, 3, GOLD),
    )


def falling_stars():
    stars = ((-6, 15, 0.5), (7, 22, 0.55), (-2, 32, 0.7))
    return _threads([(x, y, twinkle().scaled(size)) for x, y, size in stars], twinkle().scaled(0.5))


def sapphire_drops():
    halo = beads(DROP.scaled(1.35), 15, 1.9, WHITE)
    return _hung(group(halo, gem(DROP.scaled(1.1), ROYAL)), 21, ROYAL, SILVER)


def daisies():
    return group(
        _hung(flower(0, 0, 11.5, WHITE, 8), 22, metal=LEAF), leaf(0, 10, 10, 60), flower(0, 0, 5, BLUSH)
    )


def butterflies():
    return _hung(group(gem(DROP.at(0, 13, 0.45), ROSE), butterfly().scaled(1.1)), 18, LILAC)


def snowflakes():
    return _hung(snowflake().scaled(1.15), 20, ICE, SILVER)


def cherries():
    stalks = piping(path("M-6,22 Q-5,8 0,0 Q6,10 6,25"), LEAF, 1.2)
    return group(
        stalks,
        pearl(-6, 22, 6.2, CHERRY),
        pearl(6, 26, 6.2, CHERRY),
        leaf(0, 1, 13, 100),
        pearl(0, 0, 2.4, GOLD),
    )


def crescents():
    return _hung(group(moon().scaled(1.2), twinkle(SKY).at(6, -2, 0.42)), 20, NIGHT)


def chandeliers():
    drops = (gem(DROP.at(x, y, 0.5), VIOLET) for x, y in ((-9, 26), (9, 26), (0, 32)))
    fan = enamel(path("M0,5 C3,12 8,14 11,21 Q5,19 0,26").symmetric(), GOLD)
    return group(drops, fan, gem(ellipse(0, 17, 3), LILAC), set_stone(ellipse(0, 1, 3.4), VIOLET))


def seashells():
    return _hung(group(shell(MINT).scaled(1.1, -1.1), pearl(0, 13, 3.4)), 18, CREAM)


def ribbon_bows():
    return group(_hung(pearl(0, 0, 5.6), 24), bow(0, 3, 12.5, ROSE))


def peacock_plumes():
    return _hung(peacock_feather().scaled(1.1), 21, TEAL)


def emerald_tiles():
    return group(
        _hung(set_stone(rect(-6, -8, 12, 17, 2), EMERALD), 22), set_stone(LOZENGE.at(0, 2, 0.5), EMERALD)
    )


def rosebuds():
    return group(_hung(gem(DROP.scaled(0.6), BLUSH), 28), both(leaf(0, 8, 15, 140)), rose(0, 5, 9, BERRY))


def tassels():
    threads = stroke(path("M-2,14 L-5,37 M0,14 V38 M2,14 L5,37"), darker(CORAL, 0.4), 0.6)
    tassel = enamel(path("M0,10 C5,10 7,26 9,35 Q4,38 0,38").symmetric(), CORAL, threads)
    return group(tassel, piping(path("M-4,16 H4"), width=2.4), pearl(0, 8, 4, TEAL), pearl(0, 0, 3.2, GOLD))


def rainbows():
    rain = (gem(DROP.at(x, y, 0.36), SKY) for x, y in ((-8, 13), (0, 16), (8, 13)))
    return _hung(group(rain, rainbow().scaled(1.05)), 16, SKY)


def strawberries():
    return group(_hung(strawberry().scaled(1.15), 20), flower(0, 0, 5.4, WHITE))


def golden_bells():
    bell = enamel(
        path("M0,-10 C8,-10 6,2 11,8 Q6,10 0,10").symmetric(),
        GOLD,
        stroke(path("M-9,4 Q0,7 9,4"), CHERRY, 1.6),
    )
    return group(_hung(group(pearl(0, 11, 3, GOLD), bell), 20), bow(0, 9, 7.5, SKY, 0))


EARRINGS = [
    pearl_drops,
    ruby_hearts,
    gold_hoops,
    falling_stars,
    sapphire_drops,
    daisies,
    butterflies,
    snowflakes,
    cherries,
    crescents,
    chandeliers,
    seashells,
    ribbon_bows,
    peacock_plumes,
    emerald_tiles,
    rosebuds,
    tassels,
    rainbows,
    strawberries,
    golden_bells,
]
