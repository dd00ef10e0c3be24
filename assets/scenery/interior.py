"""The inside of the palace: walls, floors, windows, drapes, columns and lights."""

import math

from kit import *

from .castle import STONE, arch, rounded
from .land import hill
from .plants import cypress
from .sky import cloud, day_sky


def wallpaper(width, height, colour=BLUSH, spacing=96):
    """A striped wall with a small lily pattern, from (0, 0)."""
    petal = path("M2,6 C5,-6 17,-7 14,4 C11,0 7,2 2,6Z")
    lily = path("M0,-15 C7,-7 5,0 0,6").symmetric() + petal + petal.mirrored() + ellipse(0, 11, 2.6)
    columns, rows = range(math.ceil(width / spacing) + 1), range(math.ceil(height / spacing) + 1)
    wall = rect(0, 0, width, height)
    return group(
        fill(wall, linear(colour, lighter(colour, 0.45))),
        (fill(rect((i + 0.25) * spacing, 0, spacing / 2, height), WHITE, 0.2) for i in columns),
        (
            fill(lily.moved((i + j % 2 / 2) * spacing, (j + 0.5) * spacing), darker(colour, 0.2), 0.3)
            for i in columns
            for j in rows
        ),
    ).clipped(wall)


def wainscot(width, height, colour=CREAM):
    """Panelling for the foot of a wall, from (0, 0)."""
    count = max(1, round(width / 130))
    panels = [rect(i * width / count + 14, 28, width / count - 28, height - 58, 8) for i in range(count)]
    return group(
        fill(rect(0, 0, width, height), linear(colour, darker(colour, 0.08))),
        ((fill(each, WHITE, 0.4), stroke(each, mix(colour, GOLD, 0.7), 2.5)) for each in panels),
        (solid(rect(0, top, width, 14), BUTTER, line=1.4, depth=0) for top in (0, height - 14)),
    )


def tiled_floor(width, height, colours=(CREAM, BLUSH), tile=130):
    """A polished chequered floor in perspective, from (0, 0). `tile` is a tile's width at the near edge."""
    far = 0.45  # the size of a tile at the wall, as a share of that

    def corner(column, row):
        size = 1 / (1 + row * 0.36 * tile * (1 - far) / height)
        return width / 2 + column * tile * size, height * (size - far) / (1 - far)

    reach = math.ceil(width / 2 / tile / far)
    tiles = (
        polygon([corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)])
        for i in range(-reach, reach)
        for j in range(math.ceil(height / (0.36 * tile * far)))
        if (i + j) % 2
    )
    floor = rect(0, 0, width, height)
    return group(
        fill(floor, colours[0]),
        (fill(each, colours[1]) for each in tiles),
        fill(floor, linear((0, VIOLET, 0.28), (0.25, WHITE, 0.25), (1, WHITE, 0))),
        glow(width / 2, 0.45 * height, 0.5 * width, 0.45 * height, opacity=0.5),
    ).clipped(floor)


def garden_view(width, height):
    """What a window shows by day, from (0, 0)."""
    ridge = [(0, 0.8 * height), (0.35 * width, 0.74 * height), (width, 0.84 * height)]
    return group(
        day_sky(width, 0.85 * height),
        cloud().at(0.3 * width, 0.3 * height, width / 380),
        cloud().at(0.85 * width, 0.52 * height, width / 480),
        hill(ridge, height),
        cypress().at(0.24 * width, 0.85 * height, height / 900),
        cypress().at(0.76 * width, 0.92 * height, height / 760),
    )


def arched_window(width, height, view=garden_view, frame=CREAM):
    """A tall window, drawn about the middle of its sill. `view(width, height)` draws what lies outside."""
    pane, half, spring = arch(0, 0, width, height), width / 2, 0.62 * width - height
    bars = path(f"M0,0 V{spring} M{-half},{spring} h{width} M{-half},{spring / 2} h{width}")
    bars += arch(-half / 2, spring, half, 0.7 * half) + arch(half / 2, spring, half, 0.7 * half)
    gleam = polygon(
        [(-half, -0.3 * height), (half, -0.7 * height), (half, -0.58 * height), (-half, -0.18 * height)]
    )
    return group(
        rounded(arch(0, 0, 1.18 * width, height + 0.11 * width), frame),
        group(
            view(width, height).moved(-half, -height),
            fill(gleam, WHITE, 0.16),
            stroke(bars, darker(frame, 0.35), width / 32 + 2),
            stroke(bars, frame, width / 32),
        ).clipped(pane),
        stroke(pane, GOLD, width / 40),
        solid(rect(-0.66 * width, -3, 1.32 * width, 0.09 * width, 5), frame, line=1.8, depth=0),
    )


def drape(width, height, colour=ROSE):
    """A curtain that hangs from (0, 0) to (width, 0), tied back to the left. Mirror it for the other side."""
    tie, folds = 0.62 * height, 5

    def edge(share):
        top, waist, hem = share * width, share * 0.3 * width, share * 0.56 * width
        down = f"C{top},{0.55 * tie} {waist + 0.3 * top},{0.88 * tie} {waist},{tie} "
        down += f"C{0.8 * hem},{1.1 * tie} {hem},{0.85 * height} {hem},{height}"
        return path(f"M{top},0 {down}").contours[0][0]

    def fold(index):
        left, right = edge(index / folds), edge((index + 1) / folds)
        hem = [(left[-1][0], height + 12), (right[-1][0], height + 12)]
        body = Shape([(left + hem + right[::-1], True)])
        tones = lighter(colour, 0.3), colour, darker(colour, 0.16)
        return group(
            fill(body, linear(*tones, end=(0.4, 0.9))),
            rim(body, -0.06 * width, 0, darker(colour, 0.35), 0.35),
            stroke(body, darker(colour, 0.4), 1.6),
        )

    cord = path(f"M0,{tie - 8} Q{0.15 * width},{tie + 10} {0.32 * width},{tie - 2}")
    return group(
        (fold(i) for i in range(folds)),
        stroke(cord, ink(GOLD), 11),
        stroke(cord, GOLD, 8),
        tassel(0.3 * width, tie, 0.3 * width),
    )


def tassel(x, y, length, colour=GOLD):
    skirt = path("M0,20 C6,20 10,36 11,50 Q6,53 0,53").symmetric()
    threads = stroke(path("M-3,28 L-5,52 M3,28 L5,52"), darker(colour, 0.35), 1)
    cord = stroke(path("M0,0 V20"), darker(colour, 0.3), 2.4)
    return group(cord, rounded(skirt, colour, threads, line=1.3), pearl(0, 21, 5.5, colour)).at(
        x, y, length / 52
    )


def valance(width, swags=3, drop=80, colour=ROSE):
    """Swags of cloth that hang from (0, 0) to (width, 0)."""
    span = width / swags

    def sag(depth):
        return f"C{0.2 * span},{1.2 * depth} {0.8 * span},{1.2 * depth} {span},{0.25 * depth}"

    cloth = path(f"M0,0 V{0.25 * drop} {sag(drop)} V0Z")
    creases = [path(f"M0,{0.25 * share * drop} {sag(share * drop)}") for share in (0.3, 0.55, 0.78)]
    swag = group(
        stroke(path(f"M0,{0.25 * drop} {sag(drop)}"), GOLD, 11),
        fill(cloth, linear(darker(colour, 0.12), lighter(colour, 0.2), colour)),
        (fill(taper(each, (0, drop / 13, 0)), darker(colour, 0.3), 0.5) for each in creases),
        stroke(cloth, darker(colour, 0.45), 1.6),
    )
    return group(
        (swag.moved(i * span, 0) for i in range(swags)),
        (tassel(i * span, 0.2 * drop, 0.7 * drop) for i in range(swags + 1)),
        (pearl(i * span, 0.16 * drop, 0.13 * drop, GOLD) for i in range(swags + 1)),
    )


def column(width, height, colour=STONE):
    half = width / 2
    flutes = (
        stroke(
            path(f"M{share * half},{-0.6 * width} V{0.8 * width - height}"),
            darker(colour, 0.25),
            width / 16,
            0.45,
        )
        for share in (-0.62, -0.22, 0.22, 0.62)
    )
    bell = path("M0,-.12 H.72 C.7,.2 .52,.3 .5,.52 H0").symmetric().at(0, 0.25 * width - height, width)
    curl = path("M0,0 C.08,-.06 .1,.08 0,.1 C-.14,.1 -.14,-.12 0,-.13").scaled(width)
    volute = group(pearl(0, 0, 0.2 * width, BUTTER), stroke(curl, darker(GOLD, 0.3), 1.6))
    volute = volute.moved(0.6 * width, 0.32 * width - height)
    return group(
        rounded(rect(-half, -height, width, height), colour, flutes),
        rounded(bell, BUTTER),
        rounded(rect(-0.8 * width, -height, 1.6 * width, 0.16 * width, 3), colour),
        volute,
        volute.mirrored(),
        rounded(rect(-0.6 * width, -0.46 * width, 1.2 * width, 0.18 * width, 9), BUTTER),
        rounded(rect(-0.72 * width, -0.3 * width, 1.44 * width, 0.3 * width, 4), colour),
    )


def candle(x, y, height=34):
    flame = path("M0,-54 C7,-45 6,-37 0,-37").symmetric()
    return group(
        glow(0, -44, 26, colour=BUTTER, opacity=0.9),
        rounded(rect(-4.5, -34, 9, 34, 2), CREAM, line=1.2),
        fill(flame, linear(ORANGE, BUTTER, WHITE)),
        rounded(path("M-12,-2 H12 Q9,8 0,8 Q-9,8 -12,-2Z"), GOLD, line=1.2),
    ).at(x, y, height / 34)


def chandelier():
    """About 270 wide; it hangs 230 below its hook."""
    stem = path("M0,70 C12,72 10,90 4,98 C2,120 18,136 18,158 C18,176 6,180 0,196").symmetric()
    drop = path("M0,-9 C8,2 6,9 0,10").symmetric()

    def arm(x, y):
        curve = path(f"M0,160 C{0.35 * x},{y + 70} {x},{y + 62} {x},{y}")
        beads = path(f"M0,84 Q{0.4 * x},{y + 20} {x},{y + 4}").along(round(x / 8))
        return group(
            (fill(ellipse(bx, by, 2.6), WHITE, 0.95) for bx, by, _ in beads),
            stroke(curve, ink(GOLD), 7),
            stroke(curve, GOLD, 4.5),
            gem(drop.moved(0.72 * x, y + 62), lighter(SKY)),
            candle(x, y),
        )

    arms = group(arm(120, 130), arm(62, 146))
    return group(
        glow(0, 130, 190, 130, BUTTER, 0.5),
        stroke(path("M0,0 V72"), darker(GOLD, 0.2), 5, dashes="7 6"),
        arms,
        arms.mirrored(),
        rounded(stem, GOLD),
        gem(drop.at(0, 212, 1.6), ROSE),
    )
