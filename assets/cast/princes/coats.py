"""The ten coats, each as (what hangs behind him, what lies over his shirt).

None has sleeves, so that any shirt fits under it, and no front reaches down to the tallest boots.
"""

from kit import *

from .tailoring import *

SHOULDER = path("M4,286 Q24,266 28,238 C60,250 112,248 130,280 Q138,298 138,316 C100,322 44,314 4,286Z")


def hanging(width, length):
    """The side of a cape that falls from the shoulders, as path data from the nape to the right corner."""
    return f"M0,244 C50,244 110,250 126,290 C{width - 40},400 {width - 14},{length - 200} {width},{length}"


def waves(width, length):
    """A hem of three rolls, from the right corner back to the middle."""
    step = width / 3
    return " ".join(f"c{-0.2 * step},26 {-0.7 * step},-4 {-step},{drop}" for drop in (14, 8, 2))


def cape(outline, colour, lining, *details):
    """A cape from the front: its shadowed lining, and the outside turning over at the edges."""
    box = outline.box
    pleats = path(
        " ".join(
            f"M{share * 120},330 Q{share * box.right * 0.9},{box.centre[1]} {share * box.right},{box.bottom}"
            for share in (-0.82, -0.6, -0.36, 0, 0.36, 0.6, 0.82)
        )
    )
    shadow = glow(0, box.centre[1] - 40, 150, box.height * 0.6, darker(lining, 0.8), 0.75)
    inside = outline.scaled(0.88, 1.02, about=(0, box.top)).moved(0, 16)
    return solid(
        outline, colour, solid(inside, lining, details, folds(pleats, lining, 11), shadow, depth=0), depth=8
    )


def flowing(width, length):
    return path(f"{hanging(width, length)} {waves(width, length)}").symmetric()


def shoulders(colour, *details):
    creases = folds(path("M20,282 Q70,290 120,280 M30,296 Q80,310 130,302"), colour, 4)
    return pair(SHOULDER, colour, creases, *details, depth=7)


def long_fronts(colour, hem, *details):
    """The two open fronts of a sleeveless gown. `hem` runs from the waist round to the opening."""
    front = path(
        "M28,240 C48,250 78,254 96,268 C88,300 84,325 82,350 "
        f"Q72,400 70,450 {hem} Q30,420 34,340 Q34,290 28,240Z"
    )
    return pair(front, colour, folds(path("M60,500 Q72,600 76,700"), colour, 6), *details, depth=8)


def ermine_robe():
    hem = path("M-204,876 Q0,930 204,876")
    back = group(
        cape(flowing(204, 872), CRIMSON, CHERRY),
        fur(taper(hem, (34, 40, 34)), 44, spots=hem.scaled(0.92, 1).along(11)),
    )
    mantle = path(
        "M0,274 Q22,264 28,236 C64,246 116,246 134,282 Q144,304 142,326 C100,356 40,356 0,330"
    ).symmetric()
    spots = [
        (side * x, y) for side in (-1, 1) for x, y in ((46, 272), (88, 274), (26, 314), (68, 312), (112, 306))
    ]
    chain = beads(path("M-62,338 Q0,410 62,338"), 15, 5)
    return back, group(chain, jewel(0, 382, 10, CHERRY), fur(mantle, 40, spots=spots))


def chained_cape():
    back = cape(flowing(190, 800), ROYAL, GOLD)
    drape = path("M44,290 Q34,262 30,240 C60,250 112,248 130,280 Q138,298 138,318 C110,312 76,306 44,290Z")
    chains = (cord(path(f"M-48,290 Q0,{y} 48,290"), width=4) for y in (312, 346))
    return back, group(
        pair(drape, ROYAL, braid(path("M44,288 C76,304 110,310 138,316")), depth=6),
        chains,
        both(jewel(48, 288, 9, SKY)),
    )


def shoulder_cape():
    back = path(f"M-40,246 C50,236 116,250 130,290 C170,380 196,520 206,630 {waves(200, 630)} L-30,600Z")
    front = path(
        "M28,238 C64,246 116,246 134,282 C152,330 166,400 172,470 Q130,490 92,462 C84,380 56,320 22,280Z"
    )
    edge = path("M24,280 C58,320 86,380 94,460 Q130,486 172,466")
    trim = (
        braid(edge, width=8),
        scrollwork(edge.moved(16, -18), 11, 12),
        folds(path("M96,290 Q124,370 130,460"), BERRY, 8),
    )
    return cape(back, BERRY, BLUSH), group(
        cord(path("M30,282 Q-20,340 -80,346"), width=5),
        solid(front, BERRY, trim, depth=9),
        tassel(22, 296, 36),
        jewel(28, 282, 9, TEAL),
    )


def embroidered_gown():
    back = path("M0,270 H66 C66,450 104,600 116,742 Q60,762 0,762").symmetric()
    edge = path("M34,244 Q40,290 40,340 Q36,420 42,500 Q46,620 56,736")
    hem = "C84,520 108,640 116,738 Q84,752 48,748 Q38,620 35,500"
    trim = (
        braid(edge, GOLD, 13),
        scrollwork(edge, 26, 7, EMERALD),
        scrollwork(path("M66,726 Q90,730 112,720"), 3, 15),
    )
    wing = path("M84,262 C110,256 130,272 140,294 Q112,284 88,300Z")
    return solid(back, darker(EMERALD, 0.35)), group(
        pair(wing, GOLD, depth=4), long_fronts(EMERALD, hem, *trim)
    )


def starry_cloak():
    outline = path(f"{hanging(206, 880)} Q170,850 140,900 Q104,862 70,910 Q34,872 0,914").symmetric()
    stars = (sparkle(x, y, 7 + x * y % 6, BUTTER) for x, y in repeat(outline.box, 58, 52))
    collar = path("M0,190 Q70,190 122,160 Q106,204 110,214 Q84,236 70,270 H0").symmetric()
    back = group(cape(outline, VIOLET, NAVY, stars), solid(collar, NAVY), braid(collar, width=3.5))
    return back, group(
        shoulders(VIOLET, sparkle(70, 276, 8, BUTTER), sparkle(108, 296, 7, BUTTER)), gold_star(0, 288, 19)
    )


def hooded_cloak():
    outline = path(f"{hanging(178, 770)} L150,812 L126,782 L96,826 L66,792 L34,834 L0,800").symmetric()
    hood = path("M0,196 C50,192 92,216 88,262 H0").symmetric()
    roll = path("M0,292 Q26,268 28,232 C56,226 86,236 88,256 C76,286 36,300 0,292Z")
    back = group(
        cape(outline, LEAF, EMERALD), solid(hood, LEAF, fill(ellipse(0, 246, 62, 36), darker(EMERALD, 0.4)))
    )
    clasp = group(leaf(0, 294, 34, turn, ORANGE) for turn in (-115, 115, 180))
    return back, group(
        shoulders(LEAF, stitches(path("M10,284 C46,308 100,316 136,310"), BUTTER)),
        pair(roll, LEAF, folds(path("M16,286 Q56,274 72,244"), LEAF), depth=6),
        clasp,
        pearl(0, 294, 6, GOLD),
    )


def winter_gown():
    back = path("M0,270 H66 C66,450 100,560 110,672 Q60,690 0,690").symmetric()
    hem = "C84,520 102,600 110,668 Q80,682 46,678 Q38,600 35,500"
    stole = path("M26,232 C60,232 108,248 112,276 C104,320 60,350 52,420 L30,420 C24,350 36,290 26,232Z")
    border = path("M40,660 Q80,668 112,654 L116,680 Q80,698 40,690Z")
    flakes = (
        stroke(star(x, y, 9, 6, 0.2, 0), WHITE, 1.4) for x, y in ((62, 530), (78, 576), (60, 612), (90, 630))
    )
    toggles = (
        group(cord(path(f"M-36,{y} Q0,{y + 12} 36,{y}"), SILVER, 3.5), pearl(0, y + 6, 5, SKY))
        for y in (366, 398)
    )
    return solid(back, darker(TEAL, 0.35)), group(
        long_fronts(TEAL, hem, *flakes), toggles, both(group(fur(stole, 26), fur(border, 14)))
    )


def coachman_cape():
    tier = lambda drop: path(
        f"M3,272 Q22,262 28,238 C62,248 112,246 {128 + drop / 9},282 "
        f"Q{138 + drop / 4},{290 + drop / 2} {134 + drop / 3},{296 + drop} "
        f"Q70,{322 + drop} {8 + drop / 5},{302 + drop}Z"
    )
    edge = lambda drop: braid(
        path(f"M{134 + drop / 3},{292 + drop} Q70,{318 + drop} {8 + drop / 5},{298 + drop}"), CREAM, 4
    )
    tiers = (pair(tier(drop), ORANGE, edge(drop), depth=6) for drop in (64, 34, 4))
    collar = path("M2,272 Q22,254 26,226 L48,232 Q54,262 32,286Z")
    return cape(flowing(182, 690), ORANGE, BUTTER), group(
        tiers, pair(collar, CHESTNUT, depth=4), bow(0, 280, 20, CHESTNUT)
    )


def peacock_mantle():
    def plume(x, y, length, turn):
        vane = path("M0,0 C.34,.3 .36,.8 0,1 C-.36,.8 -.34,.3 0,0Z")
        eye = group(
            fill(ellipse(0, 0.68, size * 0.85, size), colour)
            for size, colour in ((0.19, GOLD), (0.135, SKY), (0.08, NAVY))
        )
        shape = vane.at(x, y, length, turn)
        return group(
            fill(shape, linear(EMERALD, TEAL, MINT)),
            stroke(shape, ink(TEAL), 1.6),
            eye.at(x, y, length, turn),
        )

    rows = ((770, 168), (690, 158), (610, 148), (530, 138), (450, 126), (370, 112), (296, 98))
    train = (
        plume(reach * share, y - 26 * share**2, 124, -14 * share)
        for y, reach in rows
        for share in (-1, 1, -0.66, 0.66, -0.33, 0.33, 0)
    )
    collar = both(group(plume(x, y, 66, -x / 2.2) for x, y, _ in path("M92,262 Q50,250 16,268").along(5)))
    back = group(solid(flowing(170, 790), darker(TEAL, 0.4)), train)
    return back, group(
        collar, cord(both(path("M94,264 Q50,246 28,248 Q20,266 0,272")), width=7), jewel(0, 274, 9, ROYAL)
    )


def hero_cape():
    outline = path(
        "M-100,270 C-40,230 90,236 124,284 C170,400 226,560 214,720 C190,700 170,740 150,776 "
        "C110,750 70,800 20,812 C-30,790 -80,812 -132,778 C-140,600 -130,400 -100,270Z"
    )
    swag = path(
        "M-28,238 Q0,270 34,240 C60,248 84,254 96,268 C70,350 -70,384 -134,306 C-130,262 -70,250 -28,238Z"
    )
    creases = folds(path("M76,270 Q0,316 -90,268 M78,280 Q-10,346 -118,292 M60,264 Q0,290 -50,256"), ROSE, 6)
    border = braid(path("M96,266 C70,348 -70,382 -134,304"), width=9)
    sun = group(solid(star(80, 276, 25, 12, 0.7), GOLD, line=1.6), gem(ellipse(80, 276, 11), VIOLET))
    return cape(outline, ROSE, LILAC), group(solid(swag, ROSE, creases, border, depth=8), sun)


COATS = (
    ermine_robe,
    chained_cape,
    shoulder_cape,
    embroidered_gown,
    starry_cloak,
    hooded_cloak,
    winter_gown,
    coachman_cape,
    peacock_mantle,
    hero_cape,
)
