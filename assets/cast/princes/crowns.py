"""The ten crowns and hats, each drawn about the middle of its brim."""

from kit import *

from .tailoring import *


def band(colour=GOLD, height=17):
    outline = path(f"M-62,0 Q0,16 62,0 L64,{-height} Q0,{16 - height} -64,{-height}Z")
    return solid(outline, colour, depth=3, shine=0.9)


def studs(colours, radius=5, lift=9):
    places = path(f"M-48,{3 - lift} Q0,{13 - lift} 48,{3 - lift}").along(len(colours))
    return group(gem(ellipse(x, y, radius), colour) for (x, y, _), colour in zip(places, colours))


def metal(half, colour=GOLD, *details):
    """A crown's wall from the outline of its right half, between the top of the middle and the brim."""
    glint = fill(path("M-40,-120 h14 L-22,10 h-12Z"), WHITE, 0.35)
    return solid(path(f"{half} L61,-8 Q30,0 0,0").symmetric(), colour, details, glint, depth=6, shine=0.9)


def velvet(colour, height):
    cap = path(f"M0,{-height} C50,{-height} 84,{-0.8 * height} 58,-10 H0").symmetric()
    return solid(cap, colour, folds(both(path(f"M22,-10 Q36,{-height / 2} 24,{-height}")), colour))


def pointed_crown():
    tips = ((0, -88), (-42, -76), (42, -76), (-76, -64), (76, -64))
    return group(
        velvet(CHERRY, 56),
        metal("M0,-86 Q8,-50 22,-36 Q36,-48 42,-74 Q44,-44 54,-34 Q66,-44 76,-62"),
        (pearl(x, y, 7) for x, y in tips),
        band(),
        studs((SKY, CHERRY, SKY, CHERRY, SKY)),
        gem(lozenge(0, -34, 10, 15), CHERRY),
    )


def lily_crown():
    lilies = ((-54, -54, 21, -14), (54, -54, 21, 14), (0, -60, 30, 0))
    return group(
        velvet(ROYAL, 50),
        (solid(fleur(0, 0, size).at(x, y, 1, turn), GOLD, depth=3, line=1.8) for x, y, size, turn in lilies),
        metal("M0,-42 Q14,-18 28,-22 Q42,-22 50,-42 Q58,-30 67,-32"),
        both(pearl(28, -27, 6)),
        band(ROYAL),
        beads(path("M-54,-7 Q0,6 54,-7"), 9, 4.2, CREAM),
        gem(ellipse(0, -54, 6), ROYAL),
    )


def arched_crown():
    arches = both(path("M56,-14 C92,-74 36,-96 0,-76"))
    return group(
        velvet(BERRY, 78),
        braid(arches, width=10),
        beads(path("M60,-26 C84,-74 36,-94 8,-80"), 8, 3.4, CREAM),
        beads(path("M-60,-26 C-84,-74 -36,-94 -8,-80"), 8, 3.4, CREAM),
        braid(path("M0,-8 V-78"), width=14),
        gold_star(0, -106, 15),
        pearl(0, -86, 10, GOLD),
        jewel(0, -42, 9, TEAL),
        fur(
            path("M-64,-18 Q0,-4 64,-18 Q72,-8 64,2 Q0,18 -64,2 Q-72,-8 -64,-18Z"),
            22,
            spots=path("M-48,-5 Q0,6 48,-5").along(5),
        ),
    )


def heart_coronet():
    curls = both(path("M8,-10 C20,-52 52,-46 44,-26 C40,-18 30,-24 34,-30 M44,-12 C52,-40 76,-42 72,-26"))
    return group(
        braid(curls, width=5),
        solid(heart(0, -40, 28), GOLD),
        gem(heart(0, -40, 19), BERRY),
        band(ROSE, 14),
        cord(path("M-62,0 Q0,16 62,0"), width=3.5),
        studs((LINEN,) * 7, 3.5, 8),
        both(pearl(72, -24, 5, ROSE)),
    )


def laurel_wreath():
    stem = path("M4,22 Q56,20 76,-8")
    leaves = group(
        leaf(x, y, 33, heading + 90 + spread, colour)
        for x, y, heading in reversed(stem.along(6))
        for spread, colour in ((-36, LEAF), (24, EMERALD))
    )
    berries = beads(path("M24,20 Q54,16 72,-4"), 4, 4, GOLD)
    return group(both(group(leaves, berries)), jewel(0, 21, 9, CHERRY))


def turban():
    dome = path("M0,-76 C50,-80 92,-50 86,-12 Q84,10 70,18 Q30,16 0,2").symmetric()
    wrap = path("M-6,4 C10,-30 44,-56 72,-54 C94,-34 92,6 70,20 Q30,20 -6,4Z")
    creases = folds(path("M8,0 Q40,-34 80,-38 M16,6 Q52,-12 86,-14"), TEAL, 5)
    return group(
        solid(dome, darker(TEAL, 0.12), folds(path("M-50,-56 Q0,-70 50,-60 M-30,-38 Q0,-54 40,-50"), TEAL)),
        pair(wrap, TEAL, creases, depth=7),
        both(beads(path("M10,-8 Q44,22 82,-6"), 10, 3.6, CREAM)),
        feather(path("M0,-20 C-8,-70 0,-104 34,-112"), 28, ROSE),
        jewel(0, -14, 13, BERRY),
    ).at(0, 17, 1.05)


def feathered_cap():
    cap = path("M-66,2 C-110,-14 -96,-56 -30,-66 C30,-76 92,-56 84,-24 Q80,-8 64,0Z")
    return group(
        feather(path("M40,-14 C56,-70 84,-90 122,-76"), 30, BUTTER),
        solid(
            cap,
            VIOLET,
            folds(path("M-50,-8 Q-66,-30 -56,-52 M-14,-4 Q-24,-36 -12,-62 M24,-4 Q26,-36 36,-60"), VIOLET),
        ),
        feather(path("M44,-10 C74,-44 108,-44 124,-14"), 26, LINEN),
        band().scaled(1.08, 1).moved(0, 8),
        scrollwork(path("M-56,0 Q-10,12 30,5"), 6, 7, VIOLET),
        jewel(46, -4, 10, CHERRY),
    ).at(0, 8, 1.1, -5)


def star_crown():
    stars = ((-70, -52, 13), (70, -52, 13), (-38, -68, 16), (38, -68, 16), (0, -84, 22))
    dust = (sparkle(x, y, 4, BUTTER) for x, y in ((-36, -34), (36, -34), (-56, -26), (56, -26)))
    moon = path("M4,-50 C-20,-50 -20,-18 4,-18 Q12,-19 16,-26 C-4,-22 -8,-44 4,-50Z")
    return group(
        metal("M0,-76 Q10,-44 22,-42 Q32,-46 38,-62 Q44,-36 54,-34 Q62,-36 70,-48", NAVY, dust),
        solid(moon, BUTTER, line=1.3),
        (gold_star(*each) for each in stars),
        band(height=12),
    )


def castle_crown():
    bricks = (
        stroke(rect(x - 11, y, 22, 12), darker(CORAL, 0.3), 1)
        for x, y in repeat(Box(-70, -84, 70, 0), 22, 12)
    )
    roof = path("M-22,-66 Q-6,-80 0,-104 Q6,-80 22,-66 Q0,-60 -22,-66Z")
    return group(
        solid(path("M0,-104 V-120 L22,-113 L0,-107Z"), GOLD, line=1.5),
        metal("M0,-70 H16 V-36 H26 V-50 H38 V-38 H47 V-58 H56 V-50 H62 V-60 H72", CORAL, bricks),
        solid(roof, TEAL),
        gem(path("M-8,-22 V-42 Q0,-56 8,-42 V-22Z"), SKY),
        band(),
        studs((TEAL,) * 5, 4.5),
    )


def crystal_crown():
    shard = path("M0,0 L-.17,-.62 L0,-1 L.17,-.62Z")
    shards = ((54, 56, 24), (38, 72, 15), (20, 86, 7))
    return group(
        both(group(gem(shard.at(x, 2, length, turn), mix(SKY, ROYAL, x / 90)) for x, length, turn in shards)),
        gem(shard.at(0, 4, 112), SKY),
        band(LILAC),
        studs((SKY,) * 5),
        sparkle(-46, -76, 9),
        sparkle(26, -96, 7),
    )


CROWNS = (
    pointed_crown,
    lily_crown,
    arched_crown,
    heart_coronet,
    laurel_wreath,
    turban,
    feathered_cap,
    star_crown,
    castle_crown,
    crystal_crown,
)
