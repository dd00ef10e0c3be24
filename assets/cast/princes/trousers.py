"""The ten pairs of trousers. All begin under the shirt and end narrow enough for any shoe."""

from kit import *

from .figure import LEG, LEGS
from .tailoring import *

WAIST_LEVEL = 504
SLIM = {1: 2, 2: 2, 3: 1, 4.1: 0}
KNEE_CREASES = path(
    "M26,738 Q44,750 64,742 M30,756 Q44,762 58,758 M6,580 Q24,590 44,574 M10,604 Q24,612 36,606"
)


def legs(colour, *details, cut=SLIM, hip=76):
    """Hips and both legs as one piece. `cut` is the {place: ease} down each leg."""
    last = max(cut)
    sections = [(*LEG.across(place, ease), 0.15 if place == last else 1) for place, ease in cut.items()]
    outer = [(*far, roundness) for _, far, roundness in sections]
    inner = [(max(near[0], 2), near[1], roundness) for near, _, roundness in reversed(sections)]
    top = [(0, WAIST_LEVEL, 0), (68, WAIST_LEVEL, 0), (hip, 566)]
    half = smooth([*top, *outer, LEG.point(last + 0.06), *inner, (0, 584, 0)], closed=False)
    fly = stroke(path(f"M0,{WAIST_LEVEL} V584"), ink(colour), 1.6)
    return solid(half.symmetric(), colour, details, folds(both(KNEE_CREASES), colour, 4), fly, depth=11)


def stockings(colour, *details):
    return legs(colour, *details, cut={1: 0, 2: 0, 3: 0, 4.1: 0}, hip=73)


def bands(colour, place, ease=4, width=10):
    return group(braid(leg.ring(place, ease), colour, width) for leg in LEGS)


def waistband(colour):
    return solid(path(f"M-68,{WAIST_LEVEL} H68 L71,518 Q0,524 -71,518Z"), colour, depth=3, line=1.8)


def buttoned_trousers():
    seam = LEG.seam(0.78, (0, 1, 2, 3, 3.8))
    return group(
        legs(EMERALD, both(group(braid(seam, darker(EMERALD, 0.3), 9), beads(seam, 11, 4)))), waistband(GOLD)
    )


def knee_breeches():
    return group(
        stockings(LINEN),
        legs(
            ROSE,
            folds(both(path("M30,640 Q30,700 36,750 M60,630 Q68,700 58,750")), ROSE),
            cut={1: 8, 1.75: 13, 2.15: 2},
        ),
        bands(BERRY, 2.15, 1),
        both(bow(68, 756, 17, GOLD)),
        waistband(BERRY),
    )


def billowing_trousers():
    drape = folds(
        both(path("M24,600 Q14,720 32,820 M52,580 Q58,700 48,826 M72,600 Q92,720 66,822")), ORANGE, 7
    )
    stars = (sparkle(x, y, 6, BUTTER) for x, y in repeat(Box(-100, 560, 100, 820), 42, 38))
    return group(
        stockings(BERRY, bands(GOLD, 3.6, 0, 3), bands(GOLD, 3.8, 0, 3)),
        legs(ORANGE, drape, stars, cut={1: 15, 2: 25, 2.8: 17, 3.2: 0}, hip=80),
        bands(GOLD, 3.2, -1),
        waistband(BERRY),
    )


def trunk_hose():
    puff = path("M0,504 H68 C92,550 108,600 96,640 Q88,664 76,670 Q40,682 10,672 Q0,650 0,600Z")
    panes = (
        fill(taper(path(f"M{x * 0.7},510 Q{x * 1.25},600 {12 + x * 0.72},678"), (2, 12, 3)), GOLD)
        for x in (18, 48, 78)
    )
    return group(
        stockings(LILAC),
        pair(puff, darker(VIOLET, 0.15), *panes),
        bands(GOLD, 1.2, 1, 9),
        waistband(GOLD),
    )


def riding_breeches():
    patch = solid(
        ellipse(45, 742, 18, 27), CHESTNUT, stitches(ellipse(45, 742, 13, 22), BUTTER), depth=3, line=1.5
    )
    pocket = stitches(path("M44,520 Q52,566 84,574"), CHESTNUT)
    return group(
        legs(
            GOLD,
            both(group(patch, pocket, beads(LEG.seam(0.72, (2.6, 3, 3.6)), 5, 3.5, CHESTNUT))),
            cut={0.7: 19, 1.3: 14, 2: 2, 3: 1, 4.1: 0},
            hip=86,
        ),
        waistband(CHESTNUT),
    )


def harlequin_tights():
    diamonds = (fill(lozenge(x, y, 17, 28), GOLD) for x, y in repeat(Box(-90, 504, 90, 930), 34, 56) if x < 0)
    stripes = (stroke(LEG.seam(share), LILAC, 7) for share in (0.2, 0.5, 0.8))
    points = both(path("M17,742 H75 L80,776 L62,764 L47,786 L32,764 L13,776Z"))
    return group(
        stockings(BERRY, diamonds, fill(rect(0, 500, 90, 440), VIOLET), stripes),
        solid(points, TEAL, depth=3),
        both(group(pearl(x, y, 4.5, GOLD) for x, y in ((80, 779), (47, 789), (13, 779)))),
        waistband(TEAL),
    )


def guard_trousers():
    stripe = LEG.seam(0.84, (-0.6, 0, 1, 2, 3, 4))
    crease = stroke(LEG.seam(0.42, (0.5, 1, 2, 3, 4)), lighter(NAVY, 0.3), 1.6)
    return group(
        legs(
            NAVY,
            both(group(braid(stripe, width=9), stroke(stripe, CHERRY, 3), crease)),
            cut={1: 4, 2: 5, 3: 2, 4.1: 0},
        ),
        waistband(CHERRY),
    )


def kilt():
    skirt = path("M0,504 H68 C82,560 94,650 100,716 Q50,736 0,736").symmetric()
    warp = both(path("M14,504 L20,740 M42,504 L60,740 M66,504 L96,740"))
    weft = path(" ".join(f"M-100,{y} Q0,{y + 26} 100,{y}" for y in range(540, 730, 42)))
    tartan = (
        stroke(warp + weft, NAVY, 15, 0.4),
        stroke(warp, NAVY, 15, 0.25),
        stroke((warp + weft).moved(0, 20), GOLD, 1.8),
    )
    return group(
        stockings(CREAM),
        group(
            solid(
                leg.outline({2.45: 2, 3: 2, 4.1: 0}),
                EMERALD,
                (stroke(leg.seam(share), lighter(EMERALD), 1.4) for share in (0.25, 0.5, 0.75)),
            )
            for leg in LEGS
        ),
        bands(CHERRY, 2.45, 0, 11),
        solid(skirt, CHERRY, tartan, folds(both(path("M30,600 L38,736 M60,600 L78,730")), CHERRY, 6)),
        (tassel(x, 640, 28) for x in (-15, 0, 15)),
        solid(
            path("M-22,596 H22 C34,650 -34,650 -22,596Z"),
            CHESTNUT,
            braid(path("M-24,602 Q0,618 24,602"), SILVER),
        ),
        waistband(CHESTNUT),
    )


def leg_armour():
    plates = ({2.2: 3, 3: 4, 4.1: 0}, {1.2: 6, 1.9: 5}, {0.6: 6, 1.3: 8}, {0: 2, 0.7: 8})
    knee = path("M46,720 C66,720 74,734 86,746 C74,760 64,776 46,778 C10,770 10,726 46,720Z")
    return group(
        stockings(NAVY),
        (
            solid(
                leg.outline(cut),
                STEEL,
                stroke(leg.seam(0.4), WHITE, 4, 0.6),
                braid(leg.ring(max(cut) - 0.04, 8), width=4),
                shine=0.9,
            )
            for cut in plates
            for leg in LEGS
        ),
        pair(knee, STEEL, shine=0.9),
        both(jewel(46, 748, 7, CHERRY)),
        waistband(GOLD),
    )


def embroidered_trousers():
    vine = scrollwork(LEG.seam(0.66, (0.2, 1, 2, 3, 3.8)), 13, 15, LINEN)
    colour = mix(SKY, ROYAL, 0.2)
    return group(legs(colour, both(vine), cut={1: 6, 2: 7, 2.6: 5, 3.2: 0, 4.1: 0}), waistband(ROYAL))


TROUSERS = (
    buttoned_trousers,
    knee_breeches,
    billowing_trousers,
    trunk_hose,
    riding_breeches,
    harlequin_tights,
    guard_trousers,
    kilt,
    leg_armour,
    embroidered_trousers,
)
