"""The pony's coat: trunk, neck and legs, what she wears on them, and the mud that the shower washes off.

She faces left and stands on y = -55, a little above the skeleton's origin.
"""

import random

from kit import *

COAT = mix(WHITE, BLUSH, 0.14)
COAT_SHADE = mix(LILAC, BLUSH, 0.45)
COAT_LINE = mix(VIOLET, "#b9708f", 0.65)
MUD = mix(WOOD, CHESTNUT, 0.55)

TRUNK = path(
    "M-60,-398 C-20,-396 0,-376 34,-378 C62,-380 84,-396 112,-390 C156,-381 176,-340 168,-298 "
    "C162,-262 130,-236 84,-232 C54,-216 -10,-208 -62,-220 C-120,-218 -168,-250 -171,-312 "
    "C-172,-366 -120,-400 -60,-398Z"
)
NECK = path(
    "M-150,-590 C-110,-630 -52,-600 -36,-530 C-26,-484 -22,-420 18,-380 C0,-320 -100,-290 -169,-300 "
    "C-176,-350 -160,-392 -158,-430 C-156,-470 -170,-540 -150,-590Z"
)
FORELEG = path(
    "M-46,-330 C-54,-280 -40,-250 -33,-222 C-29,-202 -24,-188 -24,-170 C-25,-158 -19,-146 -19,-132 "
    "C-19,-116 -24,-104 -27,-84 L27,-84 C26,-104 18,-116 17,-132 C17,-146 22,-158 22,-170 "
    "C23,-192 36,-218 41,-246 C46,-274 48,-300 44,-330Z"
)
HIND_LEG = path(
    "M-70,-350 C-92,-300 -78,-254 -50,-226 C-34,-208 -18,-196 -15,-174 C-13,-158 -14,-144 -15,-130 "
    "C-17,-114 -23,-102 -26,-84 L30,-84 C30,-104 22,-116 22,-132 C22,-150 34,-164 33,-180 "
    "C32,-196 20,-206 24,-232 C28,-256 42,-280 40,-312 C39,-328 36,-340 30,-350Z"
)
KNEE_Y = -170


def coat(shape, *details, depth=18, far=False):
    """White hair, shaded in lilac. The far legs stand in the body's shade."""
    colour = mix(COAT, COAT_SHADE, 0.5) if far else COAT
    return group(
        fill(shape, colour),
        group(details).clipped(shape) if details else None,
        rim(shape, -0.7 * depth, -depth, darker(COAT_SHADE, 0.15 if far else 0), 0.6, 0.25 * depth),
        stroke(shape, COAT_LINE, 2.6),
    )


def dissolving(art, gone, whole):
    """Fades from nothing at the point `gone` to full at `whole`, so that a limb grows out of its neighbour."""
    box = art.box.grown(2)
    cover = fill(
        rect(*box[:2], box.width, box.height), linear("#000", "#fff", start=gone, end=whole, absolute=True)
    )
    url, mask = define("mask", 'x="-.1" y="-.1" width="1.2" height="1.2"', cover.svg)
    return Art(f'<g mask="{url}">{art.svg}</g>', art.box, art.definitions | cover.definitions | {mask})


def trunk():
    light = glow(95, -362, 62, 26, WHITE, 0.9)
    under_cloth = glow(20, -300, 84, 30, COAT_SHADE, 0.55)
    return coat(TRUNK, light, under_cloth, depth=26)


def neck():
    under_jaw = glow(-128, -470, 74, 50, COAT_SHADE, 0.95)
    under_mane = glow(-60, -450, 50, 110, COAT_SHADE, 0.7)
    return dissolving(coat(NECK, under_jaw, under_mane, depth=0), (-76, -340), (-84, -378))


def _foot(far, x):
    gold = darker(GOLD, 0.16) if far else GOLD
    hoof = path("M-28,-92 C-33,-80 -37,-68 -38,-59 C-24,-49 16,-49 31,-58 C32,-70 30,-82 27,-92Z")
    feather = path(
        "M-18,-128 C-21,-108 -34,-98 -38,-82 Q-29,-81 -23,-88 Q-23,-78 -16,-72 Q-8,-76 -4,-86 "
        "Q0,-76 9,-72 Q14,-78 15,-87 Q24,-78 36,-80 C33,-96 21,-108 19,-128Z"
    )
    return group(
        solid(hoof, gold, stroke(path("M-24,-76 L-28,-62"), WHITE, 4, 0.7)),
        dissolving(coat(feather, depth=9, far=far), (0, -116), (0, -106)),
    ).moved(x, 0)


def leg(outline, knee_x, far, *details):
    """The upper and the lower half of a leg about x = 0, which overlap at a round knee."""
    whole = group(coat(outline, details, depth=13, far=far), _foot(far, 0.3 * knee_x))
    upper = whole.clipped(rect(-120, -380, 240, 380 + KNEE_Y + 10))
    upper = dissolving(upper, (0, KNEE_Y + 9), (0, KNEE_Y - 3))
    upper = dissolving(upper, (0, -306), (0, -256))
    knee = coat(ellipse(knee_x, KNEE_Y, 22.5), depth=9, far=far)
    return upper, group(knee, whole.clipped(rect(-120, KNEE_Y - 4, 240, 140)))


def dapples():
    spots = (
        (104, -366, 8),
        (128, -356, 10),
        (146, -332, 7),
        (110, -338, 6),
        (128, -322, 7.5),
        (146, -306, 4.5),
    )
    return group(fill(ellipse(x, y, size, 0.85 * size), COAT_SHADE, 0.6) for x, y, size in spots)


def saddle_cloth():
    hem = path("M-42,-392 C-58,-340 -46,-300 6,-298 C60,-296 82,-330 72,-386")
    cloth = path("M-42,-396 C-58,-340 -46,-300 6,-298 C60,-296 82,-330 72,-388 C40,-376 0,-380 -42,-396Z")
    quilting = [
        stroke(path(f"M{x},-410 l{lean},120"), WHITE, 1.4, 0.5)
        for x in range(-160, 200, 26)
        for lean in (-110, 110)
    ]
    return group(
        (pearl(x, y, 7.5) for x, y, _ in hem.scaled(1.07, about=(14, -384)).along(19)[1:-1]),
        solid(
            cloth, mix(SKY, MINT, 0.4), quilting, stroke(hem, ink(GOLD), 17), stroke(hem, GOLD, 14), depth=0
        ),
        solid(
            path("M-5,-326 L-10,-350 L2,-341 L13,-357 L24,-341 L36,-350 L31,-326 Q13,-321 -5,-326Z"),
            GOLD,
            line=1.8,
        ),
        (pearl(x, y, 3.4) for x, y in ((-10, -351), (13, -358), (36, -351))),
    )


def garland():
    """Flowers round the neck, with a heart on the chest."""
    string = path("M-168,-384 C-150,-344 -90,-346 -40,-412")
    places = string.along(7)
    colours = (ROSE, BUTTER, ROSE, SKY, ROSE, BUTTER, ROSE)
    return group(
        solid(heart(-140, -326, 19), GOLD),
        gem(heart(-140, -326, 12), BERRY),
        (leaf(x, y, 27, heading + turn) for x, y, heading in places for turn in (35, 150)),
        (
            rose(x, y, 14, colour) if colour == ROSE else flower(x, y, 14, colour)
            for (x, y, _), colour in zip(places, colours)
        ),
    )


def mud(size, seed):
    """A splash of mud about the origin."""
    chance = random.Random(seed)
    rim_points = []
    for lobe in range(5):
        angle, reach = 72 * lobe + chance.uniform(-10, 10), size * chance.uniform(0.85, 1.25)
        rim_points += [polar(reach, angle - 12), polar(reach, angle + 12), polar(0.72 * size, angle + 36)]
    splash = smooth(rim_points).turned(50 * seed).scaled(1.08, 0.82)
    spots = [
        ellipse(*polar(size * chance.uniform(1.15, 1.3), 90 * i + 25 * seed), chance.uniform(2.5, 5))
        for i in range(4)
    ]
    lumps = [fill(ellipse(*polar(0.4 * size, 130 * i + 40 * seed), 5, 3.5), ink(MUD), 0.3) for i in range(3)]
    return group(
        glow(0, 0, 1.5 * size, 1.25 * size, MUD, 0.5),
        (fill(each, MUD, 0.9) for each in spots),
        solid(splash, MUD, lumps, line=0, shine=0.3),
    )
