"""Emma's castle, and the towers, roofs and walls it is built from."""

import random

from kit import *

STONE = "#fff0ee"


def arch(x, bottom, width, height):
    """The outline of a gently pointed window or door."""
    half, spring = width / 2, width * 0.62 - height
    side = (
        f"M0,{-height} C{0.25 * width},{0.1 * width - height} {half},{0.24 * width - height} {half},{spring}"
    )
    return path(f"{side} V0 H0").symmetric().moved(x, bottom)


def rounded(shape, colour, *details, line=1.8):
    """A body shaded as an upright cylinder. It uses no blur, so a picture can afford dozens."""
    tones = (
        (0, colour),
        (0.24, lighter(colour, 0.5)),
        (0.6, colour),
        (1, darker(mix(colour, LILAC, 0.3), 0.2)),
    )
    return group(
        fill(shape, linear(*tones, end=(1, 0))),
        group(details).clipped(shape) if details else None,
        stroke(shape, darker(colour, 0.5), line),
    )


def masonry(box, colour=STONE, size=13):
    """A few stones picked out of a wall."""
    chance = random.Random(round(box.width * box.height))
    return group(
        fill(rect(x + row % 2 * size / 2, y, size - 1.5, size / 2 - 1, 2), darker(colour, 0.22), 0.4)
        for row, y in enumerate(range(round(box.top), round(box.bottom), size // 2))
        for x in range(round(box.left), round(box.right), size)
        if chance.random() < 0.14
    )


def small_window(x, bottom, width, glass=ROYAL):
    height = 1.85 * width
    pane = arch(x, bottom, width, height)
    bars = path(f"M{x},{bottom} v{-height} M{x - width / 2},{bottom - 0.48 * height} h{width}")
    return group(
        stroke(pane, darker(BLUSH, 0.12), 0.36 * width),
        fill(pane, linear(glass, lighter(glass, 0.6))),
        stroke(bars + pane, CREAM, 0.09 * width),
    )


def pennant(x, y, size, colour=GOLD):
    """A flag on a pole that stands at (x, y)."""
    cloth = path("M0,-30 C9,-36 14,-24 30,-29 C22,-20 12,-22 0,-17Z")
    return group(
        stroke(path("M0,0 V-32"), darker(GOLD, 0.35), 1.8),
        fill(cloth, colour),
        stroke(cloth, darker(colour, 0.45), 1.1),
        pearl(0, -1, 3.6, GOLD),
    ).at(x, y, size / 32)


def spire(width, height, colour=ROSE):
    """A tiled cone with flared eaves and a flag, drawn about the middle of its eaves."""
    half = width / 2
    body = path(
        f"M0,{-height} C{0.16 * half},{-0.62 * height} {0.52 * half},{-0.2 * height} {half},0 "
        f"Q{0.6 * half},{0.1 * width} 0,{0.1 * width}"
    ).symmetric()
    courses = (
        scalloped(path(f"M{half},{y - 4} Q0,{y + 0.18 * width} {-half},{y - 4}"), 7 + row % 2, 0.5)
        for row, y in enumerate(range(-11, -round(0.8 * height), -12))
    )
    tiles = (stroke(each, darker(colour, 0.3), 1.2, 0.6) for each in courses)
    return group(rounded(body, colour, tiles), pennant(0, -height, min(32, 0.5 * width)))


def tower(width, height, roof=ROSE, wall=STONE, windows=1):
    """A round tower whose wall is `height` tall; its spire adds about 1.7 times its width."""
    half = width / 2
    shaft = rect(-half, -height, width, height)
    gallery = path(
        f"M0,{-height} H{1.16 * half} v{0.2 * width} Q{0.6 * half},{0.3 * width - height} 0,{0.3 * width - height}"
    ).symmetric()
    corbels = scalloped(path(f"M{1.1 * half},0 Q0,{0.2 * width} {-1.1 * half},0"), 5, 0.7)
    return group(
        rounded(
            shaft, wall, masonry(shaft.box, wall), glow(0, 0.3 * width - height, width, half, VIOLET, 0.4)
        ),
        rounded(corbels.moved(0, 0.19 * width - height), mix(wall, roof, 0.4), line=1.3),
        rounded(gallery, wall),
        (small_window(0, (1.12 + 0.95 * i) * width - height, 0.28 * width) for i in range(windows)),
        spire(1.42 * width, 1.5 * width, roof).moved(0, -height),
    )


def battlement(width, height, wall=STONE):
    count = round(width / 26)
    step = width / (2 * count - 1)
    teeth = f"h{step} v10 h{step} v-10 " * (count - 1)
    body = path(f"M{-width / 2},0 v{-height} {teeth} h{step} v{height}Z")
    return group(
        fill(body, linear(lighter(wall), mix(wall, LILAC, 0.35))),
        group(masonry(body.box, wall), fill(rect(-width / 2, 18 - height, width, 5), BLUSH)).clipped(body),
        stroke(body, darker(wall, 0.5), 1.8),
    )


def gate(width, height, colour=VIOLET):
    door = arch(0, 0, width, height)
    planks = (stroke(path(f"M{i * width / 6},0 v{-height}"), darker(colour, 0.3), 1.2) for i in range(-2, 3))
    return group(
        rounded(arch(0, 0, width + 14, height + 9), BUTTER),
        fill(door, linear(colour, lighter(colour, 0.4))),
        group(planks).clipped(door),
        stroke(door + path(f"M0,0 v{-height}"), ink(colour), 1.6),
        (pearl(side * 0.11 * width, -0.36 * height, 0.06 * width, GOLD) for side in (-1, 1)),
    )


def gabled_hall(width, height, roof=ROSE, wall=STONE):
    """A house front with a sweeping gable and a heart window."""
    half, peak = width / 2, height + 0.55 * width
    eaves = f"C{0.2 * half},{0.3 * width - peak} {0.7 * half},{-0.1 * width - height} {half + 4},{-height}"
    front = path(f"M0,{-peak} {eaves} H{half} V0 H0").symmetric()
    edge = path(f"M0,{-peak} {eaves}")
    edge += edge.mirrored()
    return group(
        rounded(front, wall, masonry(front.box, wall)),
        stroke(edge, darker(roof, 0.5), 11),
        stroke(edge, roof, 8),
        stroke(heart(0, -height - 2, 0.14 * width), GOLD, 5),
        gem(heart(0, -height - 2, 0.14 * width), ROSE),
        pearl(0, -peak - 7, 5, GOLD),
    )


def castle():
    """The whole castle: about 490 wide and 520 tall."""

    def pair(x, art, y=0):
        return group(art.moved(-x, y), art.moved(x, y))

    keep_roof = path("M-124,-178 L-96,-226 H96 L124,-178Z")
    courses = [scalloped(path(f"M130,{y} H-130"), 20 + y % 2, 0.5) for y in (-221, -210, -199, -188)]
    return group(
        tower(36, 320, LILAC).moved(-62, 0),
        tower(40, 292, SKY).moved(68, 0),
        tower(66, 384, ROSE, windows=2),
        rounded(keep_roof, LILAC, (stroke(each, VIOLET, 1.2, 0.6) for each in courses)),
        battlement(250, 186),
        ((small_window(x, -118, 15) for x in (-84, -56, 56, 84))),
        pair(128, tower(54, 226, ROSE, windows=2)),
        battlement(400, 92),
        pair(206, tower(56, 128, LILAC)),
        pair(138, small_window(0, -24, 15)),
        gabled_hall(108, 136),
        gate(56, 88),
        pair(68, tower(34, 112, ROSE)),
    )


def balustrade(width, colour=STONE):
    """A stone railing 90 tall, drawn from x = 0 to `width` on the line y = 0."""
    post = path("M0,-76 H8 V-70 C2,-62 4,-54 10,-40 C15,-28 11,-20 5,-16 H9 V-10 H0").symmetric()
    count = round(width / 36)
    return group(
        (rounded(post.moved((i + 0.5) * width / count, 0), colour) for i in range(count)),
        (solid(rect(0, top, width, 14, 4), colour, line=1.8, depth=0) for top in (-90, -12)),
    )
