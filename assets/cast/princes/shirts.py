"""The ten shirts. Each reaches below the top of the trousers."""

from kit import *

from .figure import ARMS
from .tailoring import *

FITTED = {0: 2, 1: 3, 2: 3, 3: 3, 4: 2}
BILLOWING = {0: 2, 1: 6, 2: 9, 3: 15, 3.5: 13, 3.75: 2}
HIP_HEM = "C66,480 76,510 80,540 Q40,556 0,556"
ARM_CREASES = path(
    "M-134,384 Q-150,378 -164,382 M-132,388 Q-146,396 -152,408 M-90,330 Q-108,334 -124,330 "
    "M94,412 Q108,420 126,414 M98,430 Q110,436 122,432 M84,340 Q96,356 100,384"
)
WAIST_CREASES = path("M72,352 Q56,366 48,392 M64,420 Q50,428 36,444")


def torso(colour, *details, hem=HIP_HEM, neck=258):
    """The trunk. `hem` continues its right side from the waist round to the middle."""
    half = path(
        f"M0,{neck} Q20,{neck - 4} 25,242 C45,254 72,260 88,272 C86,300 82,325 78,348 Q68,400 63,450 {hem}"
    )
    creases = folds(both(WAIST_CREASES), colour)
    return solid(half.symmetric(), colour, details, creases, depth=15)


def sleeves(colour, *details, cut=FITTED):
    return group(
        solid(arm.outline(cut), colour, details, folds(ARM_CREASES, colour, 4), depth=9) for arm in ARMS
    )


def cuffs(colour, start=3.55, flare=6):
    return group(solid(arm.outline({start: flare, 4: 3}), colour, depth=4, line=1.8) for arm in ARMS)


def ruffles(colour=LINEN):
    frills = (scalloped(arm.outline({3.75: 1, 4.1: 8}), 13, 0.3) for arm in ARMS)
    return group(solid(frill, colour, depth=4, line=1.6) for frill in frills)


def stand_collar(colour):
    side = path("M2,246 Q18,243 26,230 L31,248 Q20,262 2,265Z")
    return group(
        pair(side, colour, depth=3, line=1.8), braid(both(path("M3,264 V246 Q18,243 26,231")), width=2.4)
    )


def wing_collar(colour=LINEN):
    return pair(path("M0,262 Q18,250 25,232 L38,252 Q34,272 24,284Z"), colour, depth=3, line=1.8)


def epaulettes(colour=GOLD):
    fringe = group(
        cord(path(f"M{x},{y} q5,10 5,24"), colour, 4.5)
        for x, y, _ in path("M76,282 Q98,290 114,280").along(7)
    )
    pad = path("M44,254 C66,254 100,258 114,272 C120,286 88,290 72,280 Q58,268 42,263Z")
    return group(both(fringe), pair(pad, colour, depth=4), both(pearl(54, 261, 3.5, CHERRY)))


def belt(colour, clasp, top=446, height=22):
    band = path(f"M-65,{top} Q0,{top + 14} 65,{top} l3,{height} Q0,{top + height + 15} -68,{top + height}Z")
    return group(solid(band, colour, depth=4), clasp.moved(0, top + height / 2 + 7))


def medal(x, y, colour):
    return group(solid(star(x, y, 15, 8, 0.6), GOLD, line=1.5, depth=2), gem(ellipse(x, y, 6), colour))


def hussar_jacket():
    frog = lambda y, reach: path(f"M0,{y} Q{reach / 2},{y + 5} {reach},{y - 2} c12,-10 14,10 0,2")
    rows = [(292 + 30 * i, 50 - 5 * i) for i in range(6)]
    hem = "C66,480 74,500 77,522 Q36,530 0,552"
    edging = braid(both(path("M77,518 Q36,526 0,547")), width=6)
    return group(
        sleeves(TEAL, (scrollwork(arm.seam(0.5, (2.6, 3, 3.5)), 3, 13) for arm in ARMS)),
        torso(
            TEAL,
            braid(path("M0,262 V548"), width=3),
            edging,
            (cord(both(frog(*row)), width=4) for row in rows),
            hem=hem,
        ),
        beads(path("M0,292 V442"), 6, 6),
        cuffs(NAVY),
        stand_collar(NAVY),
    )


def parade_tunic():
    sash = path("M58,258 L86,272 C50,350 0,420 -58,462 L-66,428 C-14,388 30,326 58,258Z")
    stripe = stroke(path("M72,265 C40,338 -7,404 -62,445"), LINEN, 6)
    hem = "C68,485 82,530 87,574 Q50,590 12,588 L0,540"
    edging = braid(both(path("M87,569 Q50,585 15,583 L1,530 V264")), width=4.5)
    return group(
        sleeves(ROYAL),
        torso(
            ROYAL,
            edging,
            beads(path("M0,284 V430"), 6),
            fill(sash.moved(2, 5), PLUM, 0.2),
            solid(sash, CHERRY, stripe, depth=4),
            hem=hem,
        ),
        belt(GOLD, jewel(0, 0, 10, CHERRY)),
        medal(-42, 322, SKY),
        cuffs(GOLD),
        stand_collar(CHERRY),
        epaulettes(),
    )


def poet_shirt():
    gathers = folds(
        both(path("M22,330 Q30,390 20,446 M46,300 Q54,370 42,446 M30,484 Q38,510 38,546")), ORANGE
    )
    lacing = braid(path("M-13,284 L10,298 L-6,312 M13,284 L-10,298 L6,312"), CHESTNUT, 1.8)
    collar = path("M14,278 Q22,256 25,236 Q48,252 60,280 Q40,280 30,296Z")
    tails = path("M48,474 C70,500 64,560 78,600 L52,590 L40,606 C44,560 34,510 48,474Z")
    pleats = folds(path("M-60,452 Q0,470 60,450 M-60,468 Q0,484 60,466"), BERRY, 3)
    return group(
        sleeves(
            ORANGE,
            (folds(arm.seam(share, (2.4, 3, 3.7), 6), ORANGE, 4) for arm in ARMS for share in (0.3, 0.7)),
            cut=BILLOWING,
        ),
        torso(ORANGE, gathers, neck=326),
        lacing,
        pair(collar, BUTTER, depth=4),
        solid(tails, BERRY, folds(path("M48,490 Q54,540 52,588"), BERRY)),
        belt(BERRY, group(), 436, 42),
        pleats,
        solid(ellipse(48, 474, 12, 14), BERRY),
        ruffles(BUTTER),
    )


def forest_jerkin():
    hem = "C68,485 82,530 88,566 L70,592 L56,570 L38,600 L20,574 L0,604"
    yoke = path("M0,268 Q20,258 26,240 C50,252 84,258 104,280 L92,304 L74,294 L60,322 L40,304 L22,334 L0,314")
    strap = braid(path("M-66,290 Q-10,380 64,440"), CHESTNUT, 13)
    pouch = solid(
        path("M24,476 H62 Q72,524 44,526 Q14,524 24,476Z"),
        WOOD,
        fill(path("M20,474 H66 Q62,500 43,502 Q24,500 20,474Z"), CHESTNUT),
    )
    return group(
        sleeves(BUTTER),
        cuffs(CHESTNUT, 3.1, 6),
        sleeves(LEAF, cut={0: 4, 1: 7, 1.5: 9}),
        torso(LEAF, stitches(both(path("M36,320 Q30,450 42,580")), BUTTER), strap, hem=hem),
        solid(yoke.symmetric(), EMERALD, depth=6),
        leaf(-2, 296, 26, -40, GOLD),
        leaf(2, 296, 26, 40, GOLD),
        belt(CHESTNUT, buckle(0, 0, 24, 24)),
        pouch,
        pearl(43, 498, 4, GOLD),
    )


def puffed_doublet():
    quilting = (
        stroke(lozenge(x, y, 15, 22), lighter(VIOLET, 0.35), 1.3)
        for x, y in repeat(Box(-90, 250, 90, 470), 30, 22)
    )
    placket = solid(path("M-17,258 H17 L10,480 H-10Z"), GOLD, depth=3, line=1.6)
    tabs = folds(both(path("M24,480 L32,556 M48,470 L64,548")), VIOLET)
    puff = path("M70,264 C100,248 136,272 136,312 C136,346 100,362 76,346Z")
    slashes = (
        fill(taper(path(d), (1, 10, 1)), GOLD)
        for d in ("M84,266 Q104,300 92,350", "M98,264 Q128,300 112,348")
    )
    ruff = scalloped(path("M-27,232 Q0,254 27,232 C52,246 44,274 0,278 C-44,274 -52,246 -27,232Z"), 19, 0.4)
    pleats = stroke(both(path("M0,250 V274 M11,248 L17,272 M20,244 L32,264")), darker(LINEN, 0.3), 1.3)
    return group(
        sleeves(VIOLET, (braid(arm.ring(place, 5), width=2.5) for arm in ARMS for place in (2.7, 3.3))),
        pair(puff, VIOLET, *slashes),
        torso(
            VIOLET,
            quilting,
            tabs,
            placket,
            braid(both(path("M86,538 Q44,558 0,558")), width=7),
            hem="C70,480 82,510 87,542 Q44,562 0,562",
        ),
        cord(both(path("M64,450 Q30,462 0,484")), width=7),
        (gem(lozenge(0, y, 7, 10), ROSE) for y in range(300, 460, 37)),
        ruffles(),
        solid(ruff, LINEN, pleats, depth=4, line=1.6),
    )


def waistcoat():
    front = path(
        "M30,244 L72,262 C64,300 66,330 78,350 Q68,400 64,450 "
        "Q68,490 77,520 L24,556 L-3,526 V366 Q24,310 30,244Z"
    )
    dots = [fill(lozenge(x, y, 3, 4.5), BLUSH) for x, y in repeat(Box(0, 250, 80, 560), 24, 20)]
    lapel = path("M30,244 L46,252 C50,300 30,340 -1,372 Q22,310 30,244Z")
    return group(
        sleeves(LINEN, (braid(arm.ring(1.5, 6), BERRY, 6) for arm in ARMS), cut={**FITTED, 2: 6, 3: 8}),
        torso(LINEN, beads(path("M0,296 V346"), 3, 3, ROSE), hem="C66,480 72,500 74,520 Q40,536 0,540"),
        pair(front, BERRY, *dots, braid(path("M28,430 L56,424"), darker(BERRY), 4), depth=9),
        pair(lapel, darker(BERRY, 0.25), depth=3),
        beads(path("M2,388 V508"), 5),
        cord(path("M4,448 Q28,476 44,430"), width=2.5),
        rose(52, 312, 12, BUTTER),
        cuffs(LINEN),
        wing_collar(),
        bow(0, 268, 24, TEAL),
    )


def court_coat():
    vest = solid(
        path("M-34,250 H34 L40,520 L14,544 L0,528 L-14,544 L-40,520Z"),
        GOLD,
        scrollwork(both(path("M16,370 V520")), 12, 9, LINEN),
        depth=5,
    )
    front = path(
        "M26,242 C45,254 72,260 89,272 C87,300 83,325 79,348 Q69,400 64,450 "
        "C72,500 90,570 94,640 Q70,640 54,622 C34,560 24,470 20,400 Q30,320 26,242Z"
    )
    edging = braid(path("M94,636 Q70,636 57,620 C37,560 27,470 23,400"), width=5)
    lapel = path("M27,240 L50,256 L46,280 L62,288 Q48,350 20,402 Q30,320 27,240Z")
    tiers = (
        scalloped(path(f"M-6,{y} H6 L{w},{y + 28} Q0,{y + 42} {-w},{y + 28}Z"), 11, 0.3)
        for y, w in ((306, 13), (284, 18), (260, 22))
    )
    return group(
        sleeves(CRIMSON),
        torso(CRIMSON, vest, beads(path("M0,370 V510"), 5, 4, CHERRY), hem="C66,480 72,500 74,520 H0"),
        pair(
            front,
            CRIMSON,
            edging,
            folds(path("M62,500 Q72,560 76,626"), CRIMSON),
            beads(path("M46,392 L44,430"), 2),
            depth=9,
        ),
        pair(lapel, LINEN, depth=3),
        stand_collar(LINEN),
        (solid(tier, LINEN, depth=3, line=1.5) for tier in tiers),
        jewel(0, 266, 6, TEAL),
        ruffles(),
        group(solid(arm.outline({3.25: 9, 3.8: 5}), GOLD, depth=4) for arm in ARMS),
    )


def brocade_robe():
    motifs = [fill(fleur(x, y, 8), BUTTER, 0.85) for x, y in repeat(Box(-190, 270, 150, 680), 40, 34)]
    hem = "C70,500 90,590 96,672 Q50,690 8,688 L0,600"
    border = group(
        braid(both(path("M96,662 Q50,680 8,678")), width=16),
        scrollwork(both(path("M92,663 Q50,680 12,678")), 12, 7, BERRY),
    )
    strings = (
        beads(path(f"M-30,252 C-44,{y} 44,{y} 30,252"), count, 4.2, CREAM)
        for y, count in ((330, 19), (376, 25))
    )
    return group(
        sleeves(ROSE, motifs),
        torso(
            ROSE,
            motifs,
            folds(both(path("M44,500 Q58,580 58,660")), ROSE, 7),
            braid(path("M0,262 V610"), width=11),
            beads(path("M0,390 V590"), 7, 3.5, BERRY),
            border,
            hem=hem,
        ),
        cuffs(GOLD),
        strings,
        jewel(0, 354, 8, TEAL),
        stand_collar(GOLD),
    )


def captain_jacket():
    stripes = (stroke(path(f"M-40,{y} Q0,{y + 8} 40,{y}"), NAVY, 6) for y in range(270, 350, 14))
    bib = solid(path("M-34,244 Q0,270 34,244 L0,356Z"), LINEN, stripes, depth=0)
    collar = path("M0,356 Q24,300 26,240 L84,266 Q70,320 0,356Z")
    scarf = path("M0,352 Q22,372 20,408 Q2,392 0,352Z")
    pocket = braid(path("M32,506 L64,500"), NAVY, 7)
    return group(
        sleeves(SKY, (braid(arm.ring(place, 4), width=4) for arm in ARMS for place in (3.25, 3.5, 3.75))),
        torso(
            SKY,
            bib,
            stroke(path("M0,356 L38,384 V552"), ink(SKY), 2),
            both(group(beads(path("M22,420 V480"), 3, 5.5), pocket)),
            braid(both(path("M80,537 Q40,553 0,553")), NAVY, 8),
        ),
        pair(collar, NAVY, stroke(path("M14,340 Q62,310 73,266"), LINEN, 3), depth=4),
        pair(scarf, CHERRY, depth=3),
        solid(ellipse(0, 356, 9, 8), CHERRY),
    )


def knight_tabard():
    links = [
        stroke(path(f"M{x - 5},{y} q5,9 10,0"), darker(STEEL, 0.4), 1.2)
        for x, y in repeat(Box(-195, 260, 150, 545), 12, 8)
        if abs(x) > 66
    ]
    hem = "C66,490 70,560 72,618 L36,640 L0,618"
    quarters = fill(rect(0, 240, 100, 220) + rect(-100, 460, 100, 200), GOLD)
    shield = path("M0,306 Q18,316 34,310 C38,360 24,388 0,402").symmetric()
    plates = (
        path("M60,258 C96,250 126,274 128,304 Q96,312 74,296Z")
        .moved(5 * i, 17 * i)
        .scaled(1 - 0.07 * i, about=(110, 300))
        for i in (2, 1, 0)
    )
    return group(
        sleeves(STEEL, links),
        torso(EMERALD, quarters, folds(both(path("M30,490 Q38,560 36,630")), EMERALD, 6), hem=hem),
        solid(shield, CHERRY, fill(fleur(0, 350, 26), BUTTER)),
        braid(shield, width=3),
        belt(CHESTNUT, buckle(0, 0, 26, 22)),
        cuffs(STEEL, 3.2, 9),
        (pair(plate, STEEL, depth=5, shine=0.9) for plate in plates),
        both(pearl(84, 276, 4.5, GOLD)),
        stand_collar(STEEL),
    )


SHIRTS = (
    hussar_jacket,
    parade_tunic,
    poet_shirt,
    forest_jerkin,
    puffed_doublet,
    waistcoat,
    court_coat,
    brocade_robe,
    captain_jacket,
    knight_tabard,
)
