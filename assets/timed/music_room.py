"""The music game's backdrop: a concert room at dusk, with a piano and a harp on its stage."""

from kit import *
from scenery import *

from .covers import lyre, moon, trumpet
from .hud import pelmet

WIDTH, HEIGHT = 768, 1280
FLOOR = 850
IVORY = lighter(BLUSH, 0.65)


def dusk(width, height):
    ridge = [(0, 0.9 * height), (0.4 * width, 0.84 * height), (width, 0.88 * height)]
    return group(
        evening_sky(width, 0.9 * height),
        glow(0.72 * width, 0.47 * height, 90, colour=BUTTER, opacity=0.5),
        moon().at(0.74 * width, 0.47 * height, 0.75),
        hazed(
            group(castle().at(0.3 * width, 0.87 * height, 0.36), hill(ridge, height, TEAL)),
            0.45,
            darker(LILAC),
        ),
    )


def keyboard(width, height, count):
    """Piano keys from (0, 0)."""
    step = width / count
    sharps = [i for i in range(1, count) if i % 7 not in (0, 3)]
    return group(
        fill(rect(0, 0, width, height), WHITE),
        (stroke(rect(i * step, 0, step, height, 1), ink(LILAC), 1) for i in range(count)),
        (fill(rect((i - 0.3) * step, 0, 0.6 * step, 0.6 * height, 1), PLUM) for i in sharps),
    )


def piano():
    """A grand piano about 380 wide with its lid up, drawn about the floor below it."""
    leg = path("M0,0 H15 C21,22 9,34 10,50 L6,92 C12,98 8,106 0,106").symmetric()
    lid = path("M-120,-196 L70,-372 C120,-392 176,-340 178,-290 C180,-250 150,-226 150,-196Z")
    case = path("M-170,-178 H130 C176,-178 186,-170 186,-156 V-122 C186,-106 160,-100 130,-100 H-170Z")
    harp_frame = path("M-168,-178 L-122,-202 H130 C180,-202 196,-180 176,-170Z")
    page = group(
        solid(rect(0, 0, 42, 54, 2), WHITE, line=1.4, depth=0),
        stroke(path("M7,14 h28 M7,26 h28 M7,38 h28"), LILAC, 3),
    )
    return group(
        ground_shadow(10, 0, 220, 30, 0.4),
        rounded(leg.at(30, -112, 0.9), darker(IVORY, 0.12)),
        solid(
            lid,
            IVORY,
            fill(lid.scaled(0.84, about=(76, -262)), ROSE, 0.55),
            stroke(lid.scaled(0.84, about=(76, -262)), GOLD, 3),
        ),
        solid(harp_frame, GOLD, depth=0),
        solid(taper(path("M126,-184 L104,-366"), [7, 6]), GOLD, line=1.4, depth=0),
        ((rounded(leg.moved(x, -106), IVORY), pearl(x, -2, 8, GOLD)) for x in (-146, 150)),
        solid(case, IVORY, stroke(path("M-170,-168 H190 M-170,-111 H190"), GOLD, 3)),
        garland(path("M56,-148 Q108,-122 164,-148"), 5, 10),
        solid(rect(-184, -146, 218, 44, 8), IVORY),
        keyboard(194, 26, 17).moved(-172, -143),
        page.at(-112, -222, turn=-3),
        page.at(-70, -224, turn=3),
        solid(rect(-122, -172, 104, 8, 4), GOLD, line=1.4, depth=0),
    )


def stool():
    legs = [rounded(taper(path(f"M{x},-52 Q{1.4 * x},-36 {1.1 * x},0"), [14, 9, 6]), GOLD) for x in (-38, 38)]
    cushion = path("M0,-84 C40,-84 58,-80 58,-64 C58,-50 30,-48 0,-48").symmetric()
    return group(
        ground_shadow(0, 0, 76), legs, solid(cushion, ROSE), (pearl(x, -68, 3, BUTTER) for x in (-30, 0, 30))
    )


def harp():
    """About 210 wide and 400 tall, drawn about its foot."""
    neck = path("M-62,-352 C-20,-400 10,-340 40,-306 C66,-278 104,-300 128,-290")
    body = path("M-14,-22 L128,-290")
    tops, feet = neck.along(14)[1:-1], path("M-40,-22 L126,-284").along(14)[1:-1]
    return group(
        ground_shadow(0, 0, 110, 18, 0.4),
        (
            stroke(polygon([top[:2], (top[0], foot[1])], closed=False), darker(GOLD, 0.2), 1.8)
            for top, foot in zip(tops, feet)
        ),
        solid(taper(body, [62, 44, 20]), PEACH, stroke(body, BUTTER, 4, dashes="1 14")),
        solid(taper(neck, [30, 30, 24, 22]), GOLD, depth=5),
        (pearl(x, y, 3) for x, y, _ in tops),
        rounded(taper(path("M-50,-20 L-64,-350"), [26, 17, 24]), GOLD),
        rounded(path("M-88,-384 L-76,-372 L-65,-392 L-54,-372 L-42,-384 L-48,-346 H-82Z"), GOLD),
        pearl(130, -290, 15, GOLD),
        solid(path("M-72,-30 H26 Q44,-20 44,0 H-90 Q-90,-20 -72,-30Z"), GOLD),
        garland(path("M-64,-330 C-80,-280 -40,-250 -58,-200"), 5, 10),
    )


def stage():
    """A round dais in two steps."""

    def step(y, rx, ry, colour):
        return group(
            rounded(ellipse(384, y + 24, rx, ry), darker(colour, 0.14)),
            fill(ellipse(384, y, rx, ry), linear(colour, lighter(colour, 0.55))),
            stroke(ellipse(384, y, rx, ry), GOLD, 4),
        )

    return group(step(1000, 440, 100, LILAC), step(968, 390, 86, BLUSH), glow(384, 970, 300, 70))


def medallion(instrument):
    oval = ellipse(0, 0, 50, 62)
    return group(
        stroke(path("M-26,-52 L0,-112 L26,-52"), ROSE, 4),
        pearl(0, -112, 7, GOLD),
        solid(oval, GOLD),
        solid(oval.scaled(0.84), lighter(LILAC, 0.6), depth=0, line=1.4),
        instrument.scaled(0.56),
        rose(0, -62, 12, ROSE),
    )


def melody():
    """A stave that winds up from the piano."""
    line = path("M250,720 C560,640 760,520 560,430 C400,360 120,470 150,330")
    quaver = ellipse(-6, 0, 8, 6) + path("M0,0 V-30 C4,-22 16,-22 12,-8 C10,-16 6,-17 3,-18 V0Z")
    return group(
        (fill(taper(line.moved(0, 9 * i), [0, 2.6, 2.6, 0]), WHITE, 0.6) for i in range(5)),
        (
            fill(quaver.at(x, y + 12 * (i % 3), 1.1), CREAM, 0.85)
            for i, (x, y, _) in enumerate(line.along(12)[1:-1])
        ),
    )


def rolling_keys():
    """The wave of piano keys that the bubbles rise from."""
    places = path("M-50,1150 C120,1090 250,1210 420,1190 S680,1110 820,1150").along(20)
    joints = [(x, y, heading / 3) for x, y, heading in places]
    tones = [lighter(tone, 0.6) for tone in (ROSE, PEACH, BUTTER, MINT, SKY, LILAC, WHITE)]
    naturals = [
        rounded(rect(0, 0, 50, 220, 12).at(x, y, turn=turn), tones[i % 7])
        for i, (x, y, turn) in enumerate(joints)
    ]
    sharps = [
        rounded(rect(-13, -6, 26, 78, 8).at(x, y, turn=turn), VIOLET)
        for i, (x, y, turn) in enumerate(joints)
        if i % 7 not in (0, 3)
    ]
    return group(naturals, sharps, garland(smooth([(x, y - 4) for x, y, _ in places], closed=False), 27, 15))


def walls():
    curtain = drape(190, 900, ROSE).moved(-14, 0)
    return group(
        wallpaper(WIDTH, FLOOR, darker(LILAC, 0.04)),
        wainscot(WIDTH, 170, lighter(LILAC, 0.65)).moved(0, FLOOR - 170),
        tiled_floor(WIDTH, HEIGHT - FLOOR, (CREAM, lighter(LILAC, 0.2))).moved(0, FLOOR),
        arched_window(270, 420, dusk).moved(384, 760),
        medallion(lyre()).at(162, 560, 0.9),
        medallion(trumpet()).at(606, 560, 0.9),
        curtain,
        curtain.mirrored(384),
        chandelier().at(384, 134, 0.82),
        pelmet(WIDTH, 144, ROSE),
    )


def assets():
    players = group(
        stage(), piano().at(286, 985, 0.92), stool().at(206, 1022, 0.9), harp().at(590, 1005, 0.9)
    )
    room = group(hazed(walls(), 0.3), melody(), hazed(players, 0.22), twinkles(60, 200, 650, 700, 30, 9))
    yield backdrop("Phase2_Background.png", group(room, hazed(rolling_keys(), 0.22)))
