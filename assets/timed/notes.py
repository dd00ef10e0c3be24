"""The music game's bubble, its six smiling notes, the cross one, and the bursts that a tap leaves."""

from kit import *

from .faces import IRON, cross_face, happy_face
from .fruits import gloss

BUBBLE = 264
NOTE = 236
BURST = 420


def sticker(shapes, colour):
    """Overlapping shapes as one glossy body with a white edge."""
    body = linear(
        lighter(colour, 0.4), colour, darker(colour, 0.12), start=(-50, -70), end=(40, 70), absolute=True
    )
    return group(
        (stroke(shape, WHITE, 14) for shape in shapes),
        (stroke(shape, ink(colour), 5.6) for shape in shapes),
        (fill(shape, body) for shape in shapes),
    )


def head(x, y, size):
    return ellipse(0, 0, size, 0.82 * size).at(x, y, turn=-16)


def smiling(x, y, size, colour):
    """The shade, shine and face of a note's head."""
    return group(
        rim(head(x, y, size), -3, -6, darker(colour, 0.4), 0.4, 1.5),
        gloss(x - 0.66 * size, y - 0.26 * size, 0.36 * size, 32),
        happy_face().at(x + 2, y - 3, size / 42, -10),
    )


def flagged_note(colour, flags):
    """Worth one point: one head."""
    flag = path("M10,-76 C16,-54 60,-52 56,-14 C55,-6 51,2 46,6 C50,-26 26,-34 10,-40Z")
    tails = (
        [flag] if flags == 1 else [flag.scaled(1, 0.72, about=(0, -76)).moved(0, 30 * i) for i in range(2)]
    )
    return group(
        sticker([head(-22, 40, 42), rect(6, -78, 13, 116, 6), *tails], colour),
        stroke(path("M11,-68 V0"), WHITE, 3, 0.6),
        smiling(-22, 40, 42, colour),
    )


def beamed_note(colour, count, slope):
    """Worth as many points as it has heads."""
    size, apart = {2: (33, 78), 3: (26, 57)}[count]
    heads = [(x, 38 + slope * x) for x in (apart * (i - (count - 1) / 2) for i in range(count))]
    stems = [(x + size - 12, y - 98) for x, y in heads]
    (left, top), (right, end) = stems[0], stems[-1]
    beam = smooth(
        [(left, top - 4, 0.1), (right + 11, end - 4, 0.1), (right + 11, end + 22, 0), (left, top + 22, 0)]
    )
    shapes = [beam, *(rect(x, y, 11, 96, 5) for x, y in stems), *(head(x, y, size) for x, y in heads)]
    return group(
        sticker(shapes, colour),
        stroke(polygon([(left + 8, top + 4), (right - 4, end + 4)], closed=False), WHITE, 4, 0.7),
        (smiling(x, y, size, colour) for x, y in heads),
    )


def good_notes():
    return (
        flagged_note(ROSE, 1),
        flagged_note(mix(SKY, ROYAL, 0.25), 2),
        beamed_note(mix(LEAF, MINT, 0.35), 2, -0.18),
        beamed_note(ORANGE, 2, 0.14),
        beamed_note(mix(LILAC, VIOLET, 0.55), 3, -0.14),
        beamed_note(GOLD, 3, 0.1),
    )


def lit(note):
    """On a pool of light, which sets it off from whatever shows through its bubble."""
    pool = radial((0, WHITE, 0.95), (0.72, WHITE, 0.85), (1, WHITE, 0))
    return group(fill(ellipse(0, 0, NOTE / 2), pool), note)


def wrong_note():
    """Dark and cross on a red spiky burst, with a flag of lightning."""
    spikes = star(0, 0, 97, 13, 0.8, 0.08)
    stem = rect(27, -80, 14, 100, 4)
    bolt = polygon([(36, -78), (70, -52), (60, -47), (76, -16), (46, -42), (52, -48), (36, -54)])
    return group(
        solid(spikes, darker(CHERRY, 0.08), glow(0, 0, 84, colour=ORANGE), line=3, depth=5),
        sticker([head(-10, 24, 52), stem, bolt], IRON),
        cross_face().at(-10, 16, 0.86, -8),
    )


def bubble():
    ball = ellipse(0, 0, 120)
    film = radial((0, WHITE, 0.04), (0.68, WHITE, 0.1), (0.9, SKY, 0.5), (1, WHITE, 0.9))
    sheen = linear(SKY, WHITE, BLUSH, BUTTER, MINT, end=(1, 1))
    return group(
        fill(ball, film),
        rim(ball, -9, -11, ROSE, 0.45, 4),
        rim(ball, 10, -7, MINT, 0.5, 4),
        stroke(ellipse(0, 0, 122), VIOLET, 4, 0.85),
        stroke(ball, sheen, 4),
        fill(taper(path("M-100,-30 C-92,-60 -72,-84 -44,-96"), [2, 15, 6]), WHITE, 0.92),
        fill(ellipse(-27, -102, 6), WHITE, 0.92),
        fill(taper(path("M102,34 C94,62 72,88 40,101"), [1, 7, 1]), WHITE, 0.7),
        sparkle(86, -84, 20),
    )


def cheerful_burst():
    """Its rays deepen early, so that the white points shown on its right can be read."""
    rays = radial((0, WHITE), (0.28, BUTTER), (0.46, GOLD), (0.62, ORANGE), (0.9, CORAL))
    return group(
        fill(star(0, 0, 200, 16, 0.84, 0.5), rays),
        stroke(star(0, 0, 200, 16, 0.84, 0.5), BUTTER, 5),
        fill(star(0, 0, 118, 16, 0.62, 0.1), WHITE, 0.55),
        (sparkle(*polar(150, turn), 17) for turn in range(45, 316, 45)),
    )


def sour_burst():
    smoke = scalloped(ellipse(0, 0, 176), 12, 0.42)
    return group(
        fill(smoke, radial(LILAC, darker(VIOLET, 0.4), IRON)),
        stroke(smoke, CHERRY, 6),
        fill(star(0, 0, 165, 9, 0.5, 0.05), CHERRY, 0.8),
    )


def assets():
    notes = [lit(note) for note in good_notes()]
    for number, note in enumerate(notes, 1):
        yield centred_picture(f"Phase2_Music_Note{number}.png", NOTE, NOTE, note)
    yield centred_picture("Phase2_Music_Note_(6).png", NOTE, NOTE, notes[-1])
    yield centred_picture("Music_Note_(1).png", NOTE, NOTE, wrong_note())
    yield centred_picture("Phase2_Bubble.png", BUBBLE, BUBBLE, bubble())
    yield centred_picture("P2_YellowBlast.png", BURST, BURST, cheerful_burst())
    yield centred_picture("Phase2_Blast.png", BURST, BURST, sour_burst())
