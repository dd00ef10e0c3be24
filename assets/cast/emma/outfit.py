"""What Emma wears until the player chooses something else: her rose gown, tiara and slippers."""

from functools import cache

from kit import *

from .cloth import *

_SKIRT = Skirt("M30,-516 C78,-504 112,-420 140,-320 C162,-240 176,-160 194,-100")


@cache
def rose_skirt():
    def opening(down):
        return 0.06 + 0.5 * down**1.4

    front = _SKIRT.column(opening, 0, 0.86)
    hem = _SKIRT.row(0.86, opening(0.86), 1)
    panel = patch(front, hem, _SKIRT.column(1, 0.86, 0), _SKIRT.row(0, 1, opening(0)))
    edge = smooth(front, closed=False) + smooth(hem, closed=False)
    petticoat = lighter(BLUSH, 0.45)
    sprigs = (sparkle(x, y, 7 * size) for x, y, size in _SKIRT.scattered(6, 7, 0.25, 0.78))
    return group(
        _SKIRT.frill(WHITE, 0.9, 1, 24),
        _SKIRT.drawn(petticoat, sprigs, bottom=0.94),
        beads(_SKIRT.line(0.94), 52, 3.2, BLUSH),
        both(lace(edge, 48, 6.5)),
        (fabric(half, ROSE, _SKIRT.creases(ROSE)) for half in (panel, panel.mirrored())),
        both(group(piping(edge), leaf(*front[-1], 26, 70), leaf(*front[-1], 24, -20))),
        both(rose(*front[-1], 15, BLUSH)),
    )


@cache
def rose_bodice():
    inset = path("M0,-610 H20 C18,-570 10,-530 0,-498").symmetric()
    lacing = polygon([(-15, -582), (13, -566), (-10, -550), (7, -534)], closed=False)
    return group(
        lace(neckline("sweetheart"), 16, 4.2),
        bodice(ROSE, "sweetheart", fill(inset, lighter(BLUSH, 0.45)), piping(inset, width=1.6)),
        piping(lacing + lacing.mirrored(), width=1.2),
        both(piping(path("M31,-514 C22,-512 10,-502 0,-496"), width=4)),
        puff_sleeves(lighter(ROSE, 0.25)),
        gem(heart(0, -591, 7.5), BERRY),
    )


def rose_gown():
    return group(rose_skirt(), rose_bodice())


@cache
def tiara():
    """In head space."""
    points = path(
        "M0,-133 C3,-126 13,-122 14,-111 C19,-110 24,-114 26,-120 C30,-114 34,-109 33,-102 "
        "C38,-100 43,-103 46,-107 C47,-98 45,-90 42,-83 C28,-90 14,-92 0,-92"
    ).symmetric()
    polish = linear(lighter(BUTTER), GOLD, mix(GOLD, ORANGE, 0.6), GOLD, start=(0.2, 0), end=(0.6, 1))
    engraving = path("M3,-98 C12,-98 15,-108 19,-105 M30,-95 C34,-98 38,-94 41,-99")
    band = path("M-42,-84 C-20,-95 20,-95 42,-84")
    return group(
        fill(points, polish),
        stroke(points, lighter(BUTTER), 4.4, 0.7).clipped(points),
        stroke(points, ink(GOLD), 1.1),
        both(stroke(engraving, darker(GOLD, 0.4), 0.8)),
        piping(band, width=5),
        beads(band, 15, 2.1, BLUSH),
        pearl(0, -122, 2),
        stroke(heart(0, -109, 9), darker(GOLD, 0.3), 1),
        gem(heart(0, -109, 7.6), ROSE),
        pearl(0, -134, 3.8),
        both(group(pearl(26, -121, 3.2), pearl(46, -108, 2.8), gem(ellipse(25, -104, 3.4, 4.4), SKY))),
    )


@cache
def slippers():
    shoe = path(
        "M11,-50 C16,-38 26,-32 34,-23 C40,-19 48,-21 52,-26 C58,-19 68,-12 67,-5 C64,1 48,1 40,-1 "
        "C31,-4 28,-16 21,-22 L20,-4 H14 C14,-20 5,-34 11,-50Z"
    )
    return both(group(fabric(shoe, ROSE, depth=4), pearl(48, -20, 3.6)))


def petticoat():
    """What she wears under every dress."""
    skirt = Skirt("M30,-516 C60,-480 80,-380 92,-270", folds=5, sag=16, ripple=5)
    return group(
        skirt.frill(WHITE, 0.88, 1, 14),
        skirt.drawn(CREAM, bottom=0.9),
        bodice(CREAM, "scoop", point=0),
        bow(0, -594, 10, BLUSH),
    )
