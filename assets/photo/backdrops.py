"""The three places where the couple can pose: the ballroom, the rose arbour and the terrace by night.

Emma can be dragged back until her feet are at y = 880, so the ground begins above that.
"""

import random

import scenery
from kit import *

WIDTH, HEIGHT = 768, 1280
MIDDLE = WIDTH / 2
GROUND = 850


def both_sides(*layers):
    side = group(layers)
    return group(side, side.mirrored(MIDDLE))


def fallen_petals(count):
    chance = random.Random(8)
    petal = path("M-9,0 C-6,-7 8,-7 10,-1 C6,6 -5,6 -9,0Z")
    for _ in range(count):
        x, y = chance.uniform(0, WIDTH), chance.uniform(GROUND + 50, HEIGHT)
        yield fill(petal.at(x, y, y / HEIGHT, chance.uniform(-30, 30)), chance.choice((ROSE, BLUSH, WHITE)))


def staircase():
    """Carpeted steps that rise from the floor to the great window."""

    def step(index):
        half, top = 190 + 22 * index, GROUND - 120 + 26 * index
        runner = 110 + 14 * index
        return group(
            scenery.rounded(rect(MIDDLE - half, top, 2 * half, 27, 8), CREAM),
            fill(rect(MIDDLE - runner, top, 2 * runner, 27), linear(lighter(ROSE, 0.4), ROSE)),
            stroke(path(f"M{MIDDLE - runner - 4},{top + 25} h{2 * runner + 8}"), GOLD, 3),
        )

    carpet = path(f"M{MIDDLE},{GROUND + 10} h170 L{MIDDLE + 470},{HEIGHT} H{MIDDLE}").symmetric(MIDDLE)
    edge = path(f"M{MIDDLE + 156},{GROUND + 10} L{MIDDLE + 440},{HEIGHT}")
    return group(
        fill(carpet, linear(ROSE, lighter(ROSE, 0.45))),
        both_sides(stroke(edge, BUTTER, 7)),
        map(step, range(5)),
    )


def stained_glass():
    """The great window, about the middle of its sill: rays of glass round a heart, above the couple."""
    pane, centre = scenery.arch(0, 0, 290, 640), (0, -500)
    colours = (SKY, BUTTER, LILAC, MINT, BLUSH)

    def glass(shape, colour):
        return group(fill(shape, lighter(colour, 0.2)), stroke(shape, CREAM, 4))

    def facet(ray, inner, outer):
        corners = ((inner, ray), (outer, ray), (outer, ray + 1), (inner, ray + 1))
        return polygon([polar(radius, 18 * step, centre) for radius, step in corners])

    rings = enumerate(((0, 130), (130, 230), (230, 360), (360, 540)))
    facets = (glass(facet(ray, *ring), colours[(ray + 2 * i) % 5]) for i, ring in rings for ray in range(20))
    return group(
        scenery.rounded(scenery.arch(0, 0, 334, 668), CREAM),
        group(facets, glow(*centre, 220, opacity=0.7)).clipped(pane),
        stroke(pane, GOLD, 8),
        solid(scalloped(ellipse(*centre, 88), 16), CREAM, depth=0, line=1.6),
        stroke(ellipse(*centre, 80), GOLD, 5),
        gem(heart(centre[0], centre[1] + 4, 58), ROSE),
    )


def ballroom():
    room = group(
        scenery.wallpaper(WIDTH, GROUND, mix(BUTTER, BLUSH, 0.45)),
        scenery.wainscot(WIDTH, 130).moved(0, GROUND - 130),
        scenery.tiled_floor(WIDTH, HEIGHT - GROUND, (CREAM, mix(BUTTER, PEACH, 0.5))).moved(0, GROUND),
        stained_glass().moved(MIDDLE, GROUND - 130),
        both_sides(
            scenery.arched_window(104, 330).moved(72, GROUND - 190),
            scenery.column(56, GROUND - 30).moved(180, GROUND + 16),
        ),
        staircase(),
        both_sides(scenery.bush(blooms=ROSE).at(60, GROUND + 40, 0.9)),
        both_sides(scenery.chandelier().at(90, 60, 0.62)),
        scenery.valance(WIDTH, 4, 90, ROSE),
        scenery.garland(path("M180,76 Q384,130 588,76"), 15, 14),
        fallen_petals(26),
        scenery.twinkles(120, 120, 530, 300, 14),
    )
    return scenery.hazed(room, 0.14)


def arbour():
    """A white trellis arch, smothered in roses."""
    outer = path(f"M36,{GROUND + 60} V470 C36,30 732,30 732,470 V{GROUND + 60}")
    inner = path(f"M92,{GROUND + 60} V480 C92,110 676,110 676,480 V{GROUND + 60}")
    rungs = [polygon([a[:2], b[:2]], closed=False) for a, b in zip(outer.along(40), inner.along(40))]
    frame = sum(rungs, outer + inner)
    crown = path("M58,640 V474 C58,66 710,66 710,474 V640")
    return group(
        stroke(frame, darker(CREAM, 0.4), 11),
        stroke(frame, WHITE, 8),
        (scenery.foliage(x, y, 46, 38, seed=i) for i, (x, y, _) in enumerate(crown.along(24))),
        scenery.garland(crown, 30, 20),
    )


def garden():
    lawn = [(0, 770), (220, 748), (540, 752), (WIDTH, 776)]
    walk = path(f"M340,756 H428 C470,840 700,880 790,1010 V{HEIGHT} H-22 V1010 C68,880 298,840 340,756Z")
    far = group(
        scenery.rainbow(330).moved(MIDDLE, 560),
        scenery.mountain(420, 230).moved(90, 770),
        scenery.mountain(380, 200).moved(690, 770),
        scenery.castle().at(MIDDLE, 762, 0.8),
    )
    near = group(
        scenery.hill(lawn, HEIGHT),
        scenery.meadow(0, 780, WIDTH, 200, 50),
        scenery.paving(walk),
        both_sides(scenery.blossom_tree().at(130, 800, 0.7)),
        arbour(),
        both_sides(scenery.bush(blooms=ROSE).at(56, GROUND + 84, 1.05)),
        fallen_petals(30),
    )
    return group(
        scenery.day_sky(WIDTH, 800),
        (scenery.cloud().at(*place) for place in ((150, 70, 0.9), (660, 110, 1.1), (230, 350, 0.6))),
        scenery.hazed(far, 0.3),
        scenery.hazed(near, 0.1),
        scenery.flower_bed(260).moved(690, HEIGHT + 24),
    )


def firework(x, y, radius, colour):
    def ray(turn, reach):
        trail = polygon([polar(0.25 * reach, turn), polar(0.86 * reach, turn)], closed=False)
        return group(
            fill(taper(trail, (0.3, 2, 4)), colour), sparkle(*polar(reach, turn), 5.5, lighter(colour, 0.6))
        )

    rays = (ray(15 * i, radius * (0.7 if i % 2 else 1)) for i in range(24))
    return group(glow(0, 0, 1.2 * radius, colour=colour, opacity=0.4), rays, sparkle(0, 0, 12)).moved(x, y)


def heart_firework(x, y, size, colour):
    def ring(share, count, radius):
        return (sparkle(*place[:2], radius, WHITE) for place in heart(0, 0, share * size).along(count))

    halo = glow(0, 0, 1.5 * size, colour=colour, opacity=0.6)
    trail = stroke(heart(0, 0, size), colour, 5, 0.8)
    return group(halo, trail, ring(1, 25, 8), ring(0.6, 15, 5), sparkle(0, 0, 12)).moved(x, y)


def lanterns(line, count):
    colours = (BUTTER, BLUSH, MINT, PEACH)
    globe = ellipse(0, 24, 19, 18)

    def lantern(colour):
        ribs = stroke(ellipse(0, 24, 9, 18), darker(colour, 0.3), 1)
        return group(
            glow(0, 24, 50, colour=BUTTER, opacity=0.6),
            fill(globe, radial(WHITE, colour, darker(colour, 0.15))),
            ribs,
            fill(rect(-7, 2, 14, 6, 2) + rect(-6, 40, 12, 5, 2), GOLD),
        )

    hung = (lantern(colours[i % 4]).moved(x, y) for i, (x, y, _) in enumerate(line.along(count)))
    return group(stroke(line, BUTTER, 2), hung)


def terrace():
    moon = path("M0,-52 C-70,-46 -66,56 6,52 Q30,50 44,30 C-14,44 -40,-18 0,-52Z")
    lake = rect(0, 690, WIDTH, GROUND - 690)
    shore = group(
        scenery.mountain(460, 190).moved(140, 694),
        scenery.mountain(400, 150).moved(660, 694),
        scenery.castle().at(676, 694, 0.56),
        scenery.water(lake),
    )
    stonework = group(
        scenery.tiled_floor(WIDTH, HEIGHT - GROUND, (CREAM, LILAC)).moved(0, GROUND),
        scenery.balustrade(WIDTH).moved(0, GROUND + 6),
        both_sides(
            scenery.garland(path(f"M30,{GROUND - 84} Q200,{GROUND - 10} {MIDDLE},{GROUND - 84}"), 13),
            scenery.cypress().at(16, GROUND + 40, 1.4),
            scenery.bush(blooms=CREAM).at(50, GROUND + 64, 1),
        ),
    )
    return group(
        scenery.evening_sky(WIDTH, 700),
        scenery.twinkles(0, 0, WIDTH, 520, 70, colour=BUTTER),
        glow(650, 220, 140, colour=BUTTER, opacity=0.5),
        solid(moon.moved(660, 220), BUTTER, line=0),
        firework(104, 218, 88, BUTTER),
        heart_firework(340, 226, 74, BLUSH),
        firework(700, 356, 50, MINT),
        scenery.hazed(shore, 0.4, LILAC),
        scenery.hazed(stonework, 0.2, LILAC),
        glow(MIDDLE, 1090, 400, 190, BUTTER, 0.45),
        lanterns(path("M-20,30 Q384,150 788,30"), 10),
    )


def assets():
    yield backdrop("Phase8_Background1.png", ballroom())
    yield backdrop("Phase8_Background2.jpg", garden())
    yield backdrop("Phase8_Background3.jpg", terrace())
