"""The ten crowns, in head space. They rest on her hair, whose top is at y = -106."""

from kit import *

from ..cloth import beads, both, fabric, piping, posy
from .charms import *

_BAND = path("M-52,-78 C-30,-99 30,-99 52,-78")


def _fanned(count, reach=1):
    """(x, y, lean, size) along the band, largest in the middle and ordered from the ends inwards."""
    places = _BAND.scaled(reach, 1).along(count)
    return sorted(((x, y, 0.7 * turn, 1 - abs(x) / 105) for x, y, turn in places), key=lambda place: place[3])


def pearl_tiara():
    loop = path("M-13,0 C-20,-22 -6,-30 0,-42 C6,-30 20,-22 13,0")
    arch = group(piping(loop, SILVER, 2.6), gem(DROP.at(0, -17, 0.85), ROSE), pearl(0, -45, 5))
    return group((arch.at(x, y, size, lean) for x, y, lean, size in _fanned(5, 0.8)), beads(_BAND, 15, 4.2))


def royal_crown():
    cap = path("M0,-150 C24,-164 56,-146 42,-96 H0").symmetric()
    arches = path("M38,-98 C58,-146 22,-166 0,-148")
    rim_ = path("M0,-126 L10,-110 L22,-122 L30,-108 L45,-118 L40,-92 H0").symmetric()
    return group(
        fabric(cap, BERRY, glow(-20, -138, 14, 10, BLUSH)),
        both(group(piping(arches, width=6), beads(arches, 9, 2.2))),
        piping(path("M0,-120 V-150"), width=7),
        pearl(0, -158, 6.5, GOLD),
        gem(heart(0, -170, 7), CHERRY),
        enamel(rim_, GOLD, line=1.3),
        gem(LOZENGE.at(0, -111, 0.8), ROYAL),
        both(gem(ellipse(22, -108, 3.8), EMERALD)),
        fur(path("M-45,-87 Q0,-101 45,-87"), 14, 5),
    )


def flower_wreath():
    vine = path("M-72,-54 C-56,-106 56,-106 72,-54")
    blooms = (WHITE, LILAC, BUTTER, SKY)
    return group(
        (leaf(x, y, 24, turn + lean) for x, y, turn in vine.along(10) for lean in (-25, 150)),
        (flower(x, y, 12, blooms[i % 4]) for i, (x, y, _) in enumerate(vine.along(9)) if i % 2 == 0),
        (rose(x, y, 13.5, ROSE) for x, y, _ in vine.along(9)[1::2]),
        flower(0, -95, 15, WHITE),
    )


def star_halo():
    heights = 20, 38, 26, 54, 26, 38, 20

    def ray(height):
        return group(piping(path(f"M0,0 V{-height}"), width=1.8), twinkle().at(0, -height, 0.5 + height / 80))

    return group(
        (ray(height).at(x, y, turn=0.9 * turn) for (x, y, turn), height in zip(_BAND.along(7), heights)),
        piping(_BAND, NIGHT, 7),
        beads(_BAND, 11, 1.8, GOLD),
        moon().at(0, -101, 1.4, -25),
    )


def ice_crown():
    shard = polygon([(0, 4), (-8, -22), (0, -58), (8, -22)])
    return group(
        (
            gem(shard.at(x, y, size**1.5, lean), mix(ICE, SKY, size - 0.4))
            for x, y, lean, size in _fanned(9, 0.9)
        ),
        piping(_BAND, SILVER, 5),
        snowflake().at(0, -102, 1.6),
        both(snowflake().at(36, -89, 0.9)),
    )


def heart_tiara():
    curls = path(
        "M4,-94 C20,-126 46,-122 42,-106 C40,-98 30,-102 33,-108 "
        "M30,-90 C48,-108 66,-100 60,-88 C57,-83 51,-87 54,-91"
    )
    return group(
        both(
            group(
                piping(curls, width=3), gem(heart(0, 0, 6).at(39, -126, turn=20), ROSE), pearl(63, -102, 3.2)
            )
        ),
        piping(heart(0, -119, 25), width=3.6),
        gem(heart(0, -120, 15), CHERRY),
        pearl(0, -138, 4),
        piping(_BAND, width=5),
    )


def butterfly_band():
    return group(
        piping(path("M-70,-56 C-54,-108 54,-108 70,-56"), MINT, 5),
        both(group(butterfly(SKY, WHITE).at(62, -76, 1.1, 50), butterfly(ROSE).at(40, -98, 1.5, 28))),
        butterfly(LILAC).at(0, -114, 2.6),
    )


def shell_crown():
    coral = path("M0,0 V-34 M0,-12 Q-9,-14 -9,-26 M0,-18 Q8,-20 8,-30")
    return group(
        both(piping(coral.at(24, -100, 1.1, 22), CORAL, 3.6)),
        both(group(twinkle(ORANGE).at(52, -87, 1.1, 30), shell(MINT).at(32, -102, 1.4, 26))),
        shell(BLUSH).at(0, -116, 2.5),
        beads(_BAND, 13, 4, lighter(SKY, 0.6)),
        pearl(0, -99, 7.5),
    )


def laurel_circlet():
    branch = path("M74,-46 C62,-62 34,-70 10,-60")
    return group(
        both(piping(branch, width=2.4)),
        both(
            group(
                leaf(x, y, 20, turn + 90 + lean, GOLD)
                for x, y, turn in branch.along(7)[5::-1]
                for lean in (-32, 32)
            )
        ),
        piping(path("M-12,-61 L0,-54 L12,-61"), width=2.4),
        set_stone(LOZENGE.at(0, -62, 1.05), EMERALD),
        gem(DROP.at(0, -42, 0.6), EMERALD),
    )


def veiled_hat():
    cone = path("M-36,0 L-3,-84 Q0,-88 3,-84 L36,0 Q0,-10 -36,0Z")
    ribbons = (piping(path(f"M-40,{y + 12} Q0,{y + 6} 40,{y - 18}"), width=3) for y in (-24, -46, -68))
    veil = path(
        "M24,-174 C66,-186 84,-140 104,-116 C116,-100 112,-80 126,-62 "
        "C104,-56 92,-74 88,-92 C78,-130 56,-156 24,-174Z"
    )
    hat = group(fabric(cone, LILAC, ribbons), fur(path("M-38,0 Q0,-12 38,0"), 13), twinkle().at(0, -88, 0.9))
    return group(
        fill(veil, linear((0, WHITE, 0.9), (1, BLUSH, 0.8))),
        stroke(veil + path("M40,-172 C80,-160 90,-100 110,-72"), ROSE, 1.1),
        hat.at(6, -90, turn=12),
        posy(-22, -97, 8, ROSE),
    )


CROWNS = [
    pearl_tiara,
    royal_crown,
    flower_wreath,
    star_halo,
    ice_crown,
    heart_tiara,
    butterfly_band,
    shell_crown,
    laurel_circlet,
    veiled_hat,
]
