"""The carriage's wheels, each about its hub: the mended one, eight designs to choose from, a broken one."""

from kit import *

RADIUS = 104
WORN = mix(WOOD, CHESTNUT, 0.25)
RAINBOW = (CHERRY, ORANGE, BUTTER, LEAF, TEAL, ROYAL, VIOLET, ROSE)


def band(line, colour, width):
    """A rounded bar of metal or painted wood along any curve."""
    return group(
        stroke(line, ink(colour), width + 4),
        stroke(line, darker(colour, 0.16), width),
        stroke(line.moved(-0.08 * width, -0.12 * width), colour, 0.68 * width),
        stroke(line.moved(-0.14 * width, -0.2 * width), lighter(colour, 0.7), 0.2 * width),
    )


def _around(shape, count, turn=0):
    return [shape.turned(turn + i * 360 / count) for i in range(count)]


def _places(radius, count, turn=0):
    return [polar(radius, turn + i * 360 / count) for i in range(count)]


def _tyre(colour, trim=GOLD):
    return band(ellipse(0, 0, RADIUS - 12), colour, 20), band(ellipse(0, 0, RADIUS - 24), trim, 4)


def _hub(colour=GOLD):
    return solid(ellipse(0, 0, 22), colour)


def _turned_spokes(colour, count, turn=0):
    spoke = taper(path("M0,-14 L0,-84"), (9, 8, 17, 8, 7, 12))
    return [solid(each, colour, line=1.8) for each in _around(spoke, count, turn)]


def mended():
    """Each eighth has a stone of its own colour, which tells the jigsaw's pieces apart."""
    stones = (gem(ellipse(x, y, 9.5), colour) for (x, y), colour in zip(_places(92, 8, 202.5), RAINBOW))
    return group(_turned_spokes(GOLD, 8, 22.5), _tyre(GOLD, ROSE), stones, _hub(), pearl(0, 0, 12, ROSE))


def _hearts():
    return group(
        (band(each, ROSE, 6) for each in _around(heart(0, -49, 33), 5)),
        _tyre(BERRY),
        (pearl(x, y, 5) for x, y in _places(92, 15)),
        solid(heart(0, 2, 25), GOLD),
        gem(heart(0, 2, 15), CHERRY),
    )


def _daisy():
    petal = path("M0,-10 C-20,-40 -20,-80 0,-82 C20,-80 20,-40 0,-10Z")
    return group(
        (solid(each, CREAM, line=1.8) for each in _around(petal, 10)),
        _tyre(LEAF, MINT),
        (flower(x, y, 11, ROSE) for x, y in _places(92, 10)),
        solid(scalloped(ellipse(0, 0, 22), 10), ORANGE),
        pearl(0, 0, 13, GOLD),
    )


def _starry():
    return group(
        (band(each, SILVER, 4) for each in _around(path("M0,0 V-82"), 5, 36)),
        band(star(0, 0, 80, inner=0.48), GOLD, 8),
        _tyre(ROYAL, SILVER),
        (gold_star(x, y, 9, BUTTER) for x, y in _places(92, 10, -90)),
        gold_star(0, 0, 28),
    )


def _snowflake():
    arm = path("M0,0 V-82 M-17,-54 L0,-38 L17,-54 M-12,-72 L0,-60 L12,-72")
    return group(
        (band(each, lighter(SKY, 0.65), 6) for each in _around(arm, 6)),
        _tyre(SKY, WHITE),
        (sparkle(x, y, 9) for x, y in _places(92, 12)),
        gem(polygon(_places(24, 6, 30)), SKY),
    )


def _sweet():
    swirl = taper(path("M0,0 C30,-20 30,-60 -4,-84"), (4, 15, 22))
    stripes = stroke(ellipse(0, 0, RADIUS - 12), CHERRY, 9, dashes="8 24.1")
    return group(
        (solid(each, CHERRY if i % 2 else CREAM, line=1.8) for i, each in enumerate(_around(swirl, 8))),
        _tyre(CREAM, CHERRY),
        stripes,
        _hub(MINT),
        pearl(0, 0, 11, WHITE),
    )


def _scrolls():
    curl = path("M0,-14 C-18,-40 -22,-78 6,-78 C26,-76 26,-52 10,-52 C2,-52 2,-62 8,-63")
    return group(
        (band(each, GOLD, 5.5) for each in _around(curl, 7)),
        _tyre(VIOLET),
        (gem(polygon(_places(8, 4)).moved(x, y), MINT) for x, y in _places(92, 14)),
        _hub(),
        gem(ellipse(0, 0, 14), VIOLET),
    )


def _sun():
    ray = path("M-10,-26 Q-14,-56 0,-86 Q14,-56 10,-26Z")
    return group(
        (solid(each, ORANGE if i % 2 else GOLD, line=1.8) for i, each in enumerate(_around(ray, 12))),
        solid(scalloped(ellipse(0, 0, 95), 20) + ellipse(0, 0, 84).mirrored(), GOLD, depth=0),
        band(ellipse(0, 0, 87), CORAL, 12),
        solid(ellipse(0, 0, 33), BUTTER, glow(-19, 7, 9, colour=CORAL), glow(19, 7, 9, colour=CORAL)),
        stroke(path("M-18,-4 q6,-9 12,0 M6,-4 q6,-9 12,0 M-10,10 q10,11 20,0"), ink(ORANGE), 2.6),
    )


def _rose_wreath():
    return group(
        _turned_spokes(lighter(MINT), 6),
        (leaf(*polar(20, angle), 44, angle + 90) for angle in range(0, 360, 60)),
        _tyre(TEAL, CREAM),
        (
            leaf(x, y, 24, 60 * i + 30 + turn)
            for i, (x, y) in enumerate(_places(89, 6, 30))
            for turn in (0, 180)
        ),
        (rose(x, y, 14, ROSE) for x, y in _places(89, 6, 30)),
        rose(0, 0, 26, ROSE),
    )


DESIGNS = (_hearts, _daisy, _starry, _snowflake, _sweet, _scrolls, _sun, _rose_wreath)


def broken():
    """A piece of the rim has fallen out, and the spokes beside it have snapped."""
    gap = polygon(
        [
            (0, 0),
            (14, -72),
            (26, -84),
            (14, -94),
            (30, -120),
            (130, -120),
            (130, 6),
            (98, -6),
            (92, 6),
            (74, -6),
        ]
    )
    stump = path("M-5,-14 L-7,-48 L-2,-41 L1,-54 L4,-43 L8,-47 L5,-14Z")
    cracks = path("M-100,-18 l9,5 l-3,7 l11,3 M-52,88 l3,-10 l8,2 l2,-11 M66,78 l-8,-6 l5,-6 l-8,-7")
    return group(
        [spoke for i, spoke in enumerate(_turned_spokes(WORN, 8, 22.5)) if i not in (0, 1, 5)],
        (solid(stump.turned(turn), WORN, line=1.8) for turn in (26, 72, 240)),
        group(_tyre(WORN, mix(ROSE, WOOD, 0.6))).without(gap),
        stroke(path("M15,-78 L26,-84 L14,-94 L19,-101 M102,-4 L98,-6 L92,6 L78,-3"), ink(WORN), 2.4),
        stroke(cracks, darker(WORN, 0.9), 2.4),
        _hub(WORN),
        pearl(0, 0, 10, WOOD),
    )


def debris():
    """What fell out of the broken wheel, lying about the origin."""
    piece = path("M-52,6 L-42,0 L-50,-9 Q0,-44 50,-10 L41,-3 L47,7 Q0,-18 -52,6Z")
    splinter = path("M-26,-4 L22,-6 L16,-1 L27,2 L20,6 L-24,4 L-19,0Z")
    return group(solid(splinter.at(-62, 8, turn=14), WORN, line=1.8), solid(piece, WORN))
